#include "ui/planning/find/found_equipment_model.h"

#include "app/best/owned_equipment.h"
#include "optics/number_text.h"

#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>

using catalogue::EquipmentMatch;
using catalogue::Kind;
using optics::Decimal;
using Figure = std::optional<Decimal>;

namespace {

// Chip sizes are products with up to five decimals; two are all anyone reads.
constexpr int chipDecimals = 2;

QString figureText(const Figure &figure)
{
    return figure ? optics::formatNumber(*figure, QLocale()) : QString();
}

// "w x h", a missing half as "?"; nothing when both are missing.
QString pairText(const Figure &across, const Figure &down)
{
    if (!across && !down) return QString();
    auto half = [](const Figure &figure) { return figure ? figureText(figure) : QStringLiteral("?"); };
    return half(across) + QStringLiteral(" x ") + half(down);
}

Figure rounded(const Figure &figure, int decimals)
{
    return figure ? Figure(figure->round(decimals)) : std::nullopt;
}

// What a figure column sorts by: its first figure, then its second.
struct SortKey {
    Figure first, second;
};

SortKey figureKey(int column, const FoundEquipmentModel::Entry &entry)
{
    switch (column) {
    case FoundEquipmentModel::ApertureColumn:
        return {entry.scope.aperture, {}};
    case FoundEquipmentModel::FocalRatioColumn:
        return {entry.scope.focalRatio, {}};
    case FoundEquipmentModel::FocalLengthColumn:
        return {entry.scope.focalLength, {}};
    case FoundEquipmentModel::PixelSizeColumn:
        return {entry.camera.pixelWidth, entry.camera.pixelHeight};
    case FoundEquipmentModel::ArraySizeColumn:
        return {entry.camera.pixelsAcross, entry.camera.pixelsDown};
    case FoundEquipmentModel::ChipSizeColumn:
        return {entry.camera.chipWidth, entry.camera.chipHeight};
    default:
        return {};
    }
}

// Below, equal or above as -1, 0, 1; a missing figure after any present one.
int compareFigures(const Figure &a, const Figure &b)
{
    if (a && b) return *a < *b ? -1 : (*b < *a ? 1 : 0);
    return int(!a) - int(!b);
}

bool isFigureColumn(int column) { return column >= FoundEquipmentModel::ApertureColumn; }

} // namespace

bool FoundEquipmentModel::isTelescopeColumn(int column)
{
    return column == ApertureColumn || column == FocalRatioColumn || column == FocalLengthColumn;
}

bool FoundEquipmentModel::isCameraColumn(int column)
{
    return column == PixelSizeColumn || column == ArraySizeColumn || column == ChipSizeColumn;
}

FoundEquipmentModel::FoundEquipmentModel(OwnedEquipment &owned, QObject *parent)
    : QAbstractTableModel(parent), m_owned(owned)
{
    connect(&m_owned, &OwnedEquipment::changed, this, &FoundEquipmentModel::marksChanged);
}

bool FoundEquipmentModel::isMine(int row) const
{
    const Entry &entry = entryAt(row);
    return m_owned.isMine(entry.match.kind, entry.name);
}

void FoundEquipmentModel::marksChanged()
{
    if (m_shown.isEmpty()) return;
    Q_EMIT dataChanged(index(0, MineColumn), index(rowCount() - 1, MineColumn), {Qt::CheckStateRole});
}

FoundEquipmentModel::Entry FoundEquipmentModel::entryOf(const EquipmentMatch &match,
                                                        const catalogue::ScopeRecord &scope)
{
    return Entry{match, scope.name, catalogue::scopeFigures(scope), {}};
}

FoundEquipmentModel::Entry FoundEquipmentModel::entryOf(const EquipmentMatch &match,
                                                        const catalogue::CameraRecord &camera)
{
    return Entry{match, camera.name, {}, catalogue::cameraFigures(camera)};
}

void FoundEquipmentModel::setEntries(QVector<Entry> entries)
{
    beginResetModel();
    m_found = std::move(entries);
    arrange();
    endResetModel();
}

const FoundEquipmentModel::Entry &FoundEquipmentModel::entryAt(int row) const
{
    return m_found.at(m_shown.at(row));
}

int FoundEquipmentModel::rowOf(const EquipmentMatch &match) const
{
    for (int row = 0; row < m_shown.size(); ++row)
        if (m_found.at(m_shown.at(row)).match == match) return row;
    return -1;
}

int FoundEquipmentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int FoundEquipmentModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundEquipmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size()) return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(isFigureColumn(index.column()) ? Qt::AlignRight | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    if (index.column() == MineColumn) {
        if (role == Qt::CheckStateRole) return isMine(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::ToolTipRole)
            return QStringLiteral("Mine: ranked in \u201cBest setup for a target\u201d");
        return QVariant();
    }
    if (role != Qt::DisplayRole) return QVariant();
    const Entry &entry = entryAt(index.row());
    const catalogue::ScopeFigures &scope = entry.scope;
    const catalogue::CameraFigures &camera = entry.camera;
    switch (index.column()) {
    case KindColumn:
        return entry.match.kind == Kind::Telescope ? QStringLiteral("Telescope") : QStringLiteral("Camera");
    case NameColumn:
        return entry.name;
    case ApertureColumn:
        return figureText(scope.aperture);
    case FocalRatioColumn:
        return figureText(scope.focalRatio);
    case FocalLengthColumn:
        return figureText(scope.focalLength);
    case PixelSizeColumn:
        if (camera.pixelWidth && camera.pixelHeight && *camera.pixelWidth == *camera.pixelHeight)
            return figureText(camera.pixelWidth);
        return pairText(camera.pixelWidth, camera.pixelHeight);
    case ArraySizeColumn:
        return pairText(camera.pixelsAcross, camera.pixelsDown);
    case ChipSizeColumn:
        return pairText(rounded(camera.chipWidth, chipDecimals), rounded(camera.chipHeight, chipDecimals));
    default:
        return QVariant();
    }
}

bool FoundEquipmentModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_shown.size() || index.column() != MineColumn ||
        role != Qt::CheckStateRole)
        return false;
    const Entry &entry = entryAt(index.row());
    m_owned.setMine(entry.match.kind, entry.name, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags FoundEquipmentModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == MineColumn) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant FoundEquipmentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return QVariant();
    if (role == Qt::InitialSortOrderRole) return QVariant::fromValue(Qt::AscendingOrder);
    if (role != Qt::DisplayRole) return QVariant();
    switch (section) {
    case MineColumn:
        return QStringLiteral("Mine");
    case KindColumn:
        return QStringLiteral("Kind");
    case NameColumn:
        return QStringLiteral("Name");
    case ApertureColumn:
        return QStringLiteral("Aperture (mm)");
    case FocalRatioColumn:
        return QStringLiteral("Focal ratio");
    case FocalLengthColumn:
        return QStringLiteral("Focal length (mm)");
    case PixelSizeColumn:
        return QStringLiteral("Pixel size (\u00b5m)");
    case ArraySizeColumn:
        return QStringLiteral("Array size");
    case ChipSizeColumn:
        return QStringLiteral("Chip size (mm)");
    default:
        return QVariant();
    }
}

void FoundEquipmentModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The view's current row and selection follow their entries.
    const QModelIndexList before = persistentIndexList();
    QVector<int> entryOfIndex;
    for (const QModelIndex &index : before)
        entryOfIndex.append(m_shown.at(index.row()));
    arrange();
    QVector<int> rowOfEntry(m_found.size());
    for (int row = 0; row < m_shown.size(); ++row)
        rowOfEntry[m_shown[row]] = row;
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(index(rowOfEntry.at(entryOfIndex.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FoundEquipmentModel::arrange()
{
    m_shown.resize(m_found.size());
    std::iota(m_shown.begin(), m_shown.end(), 0);
    const int column = m_sortColumn;
    if (column < 0 || column >= ColumnCount) return;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Below, equal or above in the ascending order.
    auto compare = [this, column](const Entry &a, const Entry &b) {
        // The user's own first.
        if (column == MineColumn)
            return int(!m_owned.isMine(a.match.kind, a.name)) - int(!m_owned.isMine(b.match.kind, b.name));
        if (column == KindColumn)
            return int(a.match.kind == Kind::Camera) - int(b.match.kind == Kind::Camera);
        if (column == NameColumn) return QString::compare(a.name, b.name, Qt::CaseInsensitive);
        const SortKey keyA = figureKey(column, a), keyB = figureKey(column, b);
        const int first = compareFigures(keyA.first, keyB.first);
        return first != 0 ? first : compareFigures(keyA.second, keyB.second);
    };
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](int i, int j) {
        const Entry &a = m_found.at(i), &b = m_found.at(j);
        if (isFigureColumn(column)) {
            // Entries without the figure stay at the end in either order.
            const bool hasA = figureKey(column, a).first.has_value();
            const bool hasB = figureKey(column, b).first.has_value();
            if (hasA != hasB) return hasA;
        }
        const int c = compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
}
