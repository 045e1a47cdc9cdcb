#include "ui/planning/compare/compare_table_model.h"

#include "app/advisor/one_shot_colour.h"
#include "app/advisor/read_noise_store.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/planning/compare/compare_colours.h"
#include "ui/planning/compare/compare_columns.h"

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
    case SortableFiguresModel::figureRole: {
        // Names by their text; figures by value; "N/A" and empty cells have none.
        const CompareCell &cell = row.texts[std::size_t(column)];
        if (cell.value) return cell.value->toDouble();
        if (column == int(CompareColumn::Telescope) || column == int(CompareColumn::Camera)) return cell.text;
        return {};
    }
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
    case Qt::ToolTipRole: {
        // A name may be longer than its cell: the tool tip shows it whole, as written.
        if (column == int(CompareColumn::Telescope) || column == int(CompareColumn::Camera))
            return plainToolTip(row.texts[std::size_t(column)].text);
        const QString meaning = compareColumnMeaning(CompareColumn(column));
        if (isBest(index.row(), column))
            return QStringLiteral("Best of the table: ") + bestRuleText(CompareColumn(column)) +
                   QStringLiteral(".\n") + meaning;
        return meaning;
    }
    default:
        return {};
    }
}

QVariant CompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= compareColumnCount) return {};
    if (role == Qt::DisplayRole) return compareColumnCaption(CompareColumn(section));
    if (role == Qt::ToolTipRole) return compareColumnMeaning(CompareColumn(section));
    return {};
}

bool CompareTableModel::arrange(const QList<int> &order)
{
    if (order.size() != m_rows.size()) return false;
    bool moved = false;
    for (int i = 0; i < order.size(); ++i)
        moved = moved || order[i] != i;
    if (!moved) return false;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<Row> arranged;
    QVector<int> newPlace(order.size());
    for (int i = 0; i < order.size(); ++i) {
        arranged.append(m_rows.at(order[i]));
        newPlace[order[i]] = i;
    }
    m_rows = arranged;
    // The persistent indexes, the selection among them, follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before)
        after.append(this->index(newPlace.value(index.row(), index.row()), index.column()));
    changePersistentIndexList(before, after);
    markBest();
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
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

void CompareTableModel::setOneShotColourStore(const OneShotColourStore *store) { m_colour = store; }

CompareRow CompareTableModel::textsOf(const CurrentSetup &setup) const
{
    const std::optional<optics::Decimal> readNoise =
        m_readNoise ? m_readNoise->inUse(setup.cameraName, setup.readNoise) : setup.readNoise;
    const bool colour =
        m_colour ? m_colour->isColour(setup.cameraName) : looksOneShotColour(setup.cameraName);
    return compareRow(setup, m_inputs, QLocale(), readNoise, colour);
}

void CompareTableModel::setInputs(const std::optional<optics::AdvisorInputs> &inputs)
{
    m_inputs = inputs;
    beginResetModel();
    for (Row &row : m_rows)
        row.texts = textsOf(row.stored.setup);
    markBest();
    endResetModel();
}

void CompareTableModel::setSetups(const QVector<ComparedSetup> &setups)
{
    beginResetModel();
    m_rows.clear();
    for (const ComparedSetup &setup : setups)
        m_rows.append({setup, textsOf(setup.setup)});
    markBest();
    endResetModel();
}

void CompareTableModel::append(const ComparedSetup &setup)
{
    beginResetModel();
    m_rows.append({setup, textsOf(setup.setup)});
    markBest();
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
