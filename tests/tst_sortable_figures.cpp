// Tables sorted by what their cells mean: figures by value, names without
// regard to case, sizes figure by figure, and cells without a figure last in
// both orders; a column of -1 gives the rows back in their own order.
#include "ui/common/sortable_figures_model.h"

#include <QStandardItemModel>
#include <QTest>

namespace {

// One column of keys, each row named by its display text.
struct Table {
    QStandardItemModel source;
    SortableFiguresModel sorted;
    explicit Table(const QList<std::pair<QString, QVariant>> &rows)
    {
        for (const auto &[name, key] : rows) {
            auto *item = new QStandardItem(name);
            item->setData(key, SortableFiguresModel::figureRole);
            source.appendRow(item);
        }
        sorted.setSourceModel(&source);
    }
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < sorted.rowCount(); ++row)
            names << sorted.index(row, 0).data().toString();
        return names;
    }
};

} // namespace

class SortableFiguresTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sorts_data();
    void sorts();
    void followsChangesAndRestoresOrder();
};

void SortableFiguresTest::sorts_data()
{
    QTest::addColumn<QVariantList>("keys");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");

    const QVariantList figures{602.0, QVariant(), 2032.0, 80.5, QVariant()};
    QTest::newRow("figures rising, missing last")
        << figures << Qt::AscendingOrder << QStringList{"r3", "r0", "r2", "r1", "r4"};
    QTest::newRow("figures falling, missing still last")
        << figures << Qt::DescendingOrder << QStringList{"r2", "r0", "r3", "r1", "r4"};
    QTest::newRow("names without regard to case")
        << QVariantList{QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("gamma")}
        << Qt::AscendingOrder << QStringList{"r1", "r0", "r2"};
    QTest::newRow("sizes by first, then second figure")
        << QVariantList{QVariantList{9.0, 9.0}, QVariantList{7.4, 9.0}, QVariantList{9.0, 4.0}, QVariant()}
        << Qt::AscendingOrder << QStringList{"r1", "r2", "r0", "r3"};
    QTest::newRow("equal figures keep their order")
        << QVariantList{2.0, 1.0, 2.0, 1.0} << Qt::DescendingOrder << QStringList{"r0", "r2", "r1", "r3"};
}

void SortableFiguresTest::sorts()
{
    QFETCH(QVariantList, keys);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);
    QList<std::pair<QString, QVariant>> rows;
    for (int i = 0; i < keys.size(); ++i)
        rows.append({QStringLiteral("r%1").arg(i), keys[i]});
    Table table(rows);
    table.sorted.sort(0, order);
    QCOMPARE(table.shown(), expected);
    QList<int> sourceRows;
    for (const QString &name : expected)
        sourceRows << name.mid(1).toInt();
    QCOMPARE(table.sorted.sourceRowsShown(), sourceRows);
}

void SortableFiguresTest::followsChangesAndRestoresOrder()
{
    Table table({{QStringLiteral("a"), 3.0}, {QStringLiteral("b"), QVariant()}, {QStringLiteral("c"), 1.0}});
    table.sorted.sort(0, Qt::DescendingOrder);
    QCOMPARE(table.shown(), (QStringList{"a", "c", "b"}));
    // A row added or a figure that changes takes its place at once.
    auto *added = new QStandardItem(QStringLiteral("d"));
    added->setData(2.0, SortableFiguresModel::figureRole);
    table.source.appendRow(added);
    QCOMPARE(table.shown(), (QStringList{"a", "d", "c", "b"}));
    table.source.item(1)->setData(5.0, SortableFiguresModel::figureRole);
    QCOMPARE(table.shown(), (QStringList{"b", "a", "d", "c"}));
    table.sorted.sort(-1);
    QCOMPARE(table.shown(), (QStringList{"a", "b", "c", "d"}));
}

QTEST_MAIN(SortableFiguresTest)
#include "tst_sortable_figures.moc"
