#include "ui/planning/compare/compare_table_model.h"

#include "app/advisor/read_noise_store.h"
#include "ui/planning/compare/compare_colours.h"

#include <QFont>
#include <QLocale>
#include <algorithm>

namespace {

bool holdsText(int column)
{
    return column == int(CompareColumn::Telescope) || column == int(CompareColumn::Camera) ||
           column == int(CompareColumn::Sampling);
}

} // namespace

CompareTableModel::CompareTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int CompareTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CompareTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : compareColumnCount;
}

QVariant CompareTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const Row &row = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return row.texts[std::size_t(column)].text;
    case Qt::TextAlignmentRole:
        return holdsText(column) ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                 : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return compare_colours::rowTint(row.stored.colour);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::DecorationRole:
        if (column == 0) return compare_colours::outline(row.stored.colour);
        return {};
    case Qt::FontRole:
        if (isBest(index.row(), column)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        if (isBest(index.row(), column))
            return QStringLiteral("Best of the table: ") + bestRuleText(CompareColumn(column));
        return row.texts[std::size_t(column)].text;
    default:
        return {};
    }
}

QVariant CompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= compareColumnCount) return {};
    if (role == Qt::DisplayRole) return compareColumnTitle(CompareColumn(section));
    if (role == Qt::ToolTipRole) {
        const QString rule = bestRuleText(CompareColumn(section));
        return rule.isEmpty()
                   ? compareColumnTitle(CompareColumn(section))
                   : compareColumnTitle(CompareColumn(section)) + QStringLiteral("; marked: ") + rule;
    }
    return {};
}

void CompareTableModel::sort(int column, Qt::SortOrder order)
{
    if (column >= compareColumnCount) return;
    m_sortColumn = column;
    m_sortOrder = order;
    if (column < 0) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QVector<int> origin = applyOrder();
    QVector<int> newPlace(origin.size());
    for (int i = 0; i < origin.size(); ++i)
        newPlace[origin[i]] = i;
    // The persistent indexes, the selection among them, follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before)
        after.append(this->index(newPlace.value(index.row(), index.row()), index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QVector<int> CompareTableModel::applyOrder()
{
    QVector<int> origin(m_rows.size());
    for (int i = 0; i < origin.size(); ++i)
        origin[i] = i;
    if (m_sortColumn >= 0) {
        const auto c = std::size_t(m_sortColumn);
        const bool ascending = m_sortOrder == Qt::AscendingOrder;
        // Cells without a figure stay last in either order.
        std::stable_sort(origin.begin(), origin.end(), [&](int a, int b) {
            const CompareCell &x = m_rows[a].texts[c];
            const CompareCell &y = m_rows[b].texts[c];
            if (x.value.has_value() != y.value.has_value()) return x.value.has_value();
            const int order = compareCells(x, y);
            return ascending ? order < 0 : order > 0;
        });
        QVector<Row> sorted;
        for (int i : origin)
            sorted.append(m_rows[i]);
        m_rows = sorted;
    }
    markBest();
    return origin;
}

void CompareTableModel::markBest() { m_best = bestCells(rowsTexts()); }

bool CompareTableModel::isBest(int row, int column) const
{
    return row >= 0 && std::size_t(row) < m_best.size() && column >= 0 && column < compareColumnCount &&
           m_best[std::size_t(row)][std::size_t(column)];
}

std::vector<CompareRow> CompareTableModel::rowsTexts() const
{
    std::vector<CompareRow> rows;
    for (const Row &row : m_rows)
        rows.push_back(row.texts);
    return rows;
}

QVector<ComparedSetup> CompareTableModel::setups() const
{
    QVector<ComparedSetup> setups;
    for (const Row &row : m_rows)
        setups.append(row.stored);
    return setups;
}

void CompareTableModel::setReadNoiseStore(const ReadNoiseStore *store) { m_readNoise = store; }

CompareRow CompareTableModel::textsOf(const CurrentSetup &setup) const
{
    const std::optional<optics::Decimal> readNoise =
        m_readNoise ? m_readNoise->inUse(setup.cameraName, setup.readNoise) : setup.readNoise;
    return compareRow(setup, m_inputs, QLocale(), readNoise);
}

void CompareTableModel::setInputs(const std::optional<optics::AdvisorInputs> &inputs)
{
    m_inputs = inputs;
    beginResetModel();
    for (Row &row : m_rows)
        row.texts = textsOf(row.stored.setup);
    applyOrder();
    endResetModel();
}

void CompareTableModel::setSetups(const QVector<ComparedSetup> &setups)
{
    beginResetModel();
    m_rows.clear();
    for (const ComparedSetup &setup : setups)
        m_rows.append({setup, textsOf(setup.setup)});
    applyOrder();
    endResetModel();
}

void CompareTableModel::append(const ComparedSetup &setup)
{
    beginResetModel();
    m_rows.append({setup, textsOf(setup.setup)});
    applyOrder();
    endResetModel();
}

void CompareTableModel::removeAt(int row)
{
    if (row < 0 || row >= m_rows.size()) return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    markBest();
    if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(m_rows.size() - 1, compareColumnCount - 1));
}

void CompareTableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_best.clear();
    endResetModel();
}
