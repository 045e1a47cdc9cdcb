#include "ui/planning/best/telescope_factors_table.h"

#include <QHeaderView>

TelescopeFactorsTable::TelescopeFactorsTable(QWidget *parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("tblMyTelescopes"));
    setHorizontalHeaderLabels({QStringLiteral("Telescope"), QStringLiteral("Own factors")});
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(TelescopeColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != OwnFactorsColumn || item->row() >= m_names.size()) return;
        Q_EMIT factorsTyped(m_names.at(item->row()), item->text());
    });
}

void TelescopeFactorsTable::showTelescopes(const QStringList &names, const QStringList &factorTexts)
{
    if (names == m_names) return;
    const QSignalBlocker quiet(this);
    m_names = names;
    setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        auto *name = new QTableWidgetItem(names.at(row));
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(row, TelescopeColumn, name);
        setItem(row, OwnFactorsColumn, new QTableWidgetItem(factorTexts.value(row)));
    }
}
