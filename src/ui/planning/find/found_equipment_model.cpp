#include "ui/planning/find/found_equipment_model.h"

#include "app/best/owned_equipment.h"
#include "optics/number_text.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/common/unit_words.h"

#include <QLocale>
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

// The figure as a sort key: nothing when missing.
QVariant figureKey(const Figure &figure) { return figure ? QVariant(figure->toDouble()) : QVariant(); }

// A size sorts by its first figure, then its second; without the first it
// has no figure.
QVariant pairKey(const Figure &first, const Figure &second)
{
    if (!first) return QVariant();
    return QVariantList{figureKey(first), figureKey(second)};
}

// What a column sorts by: the kind, the name, or its figures.
QVariant sortKey(int column, const FoundEquipmentModel::Entry &entry)
{
    switch (column) {
    case FoundEquipmentModel::KindColumn:
        return int(entry.match.kind == Kind::Camera);
    case FoundEquipmentModel::NameColumn:
        return entry.name;
    case FoundEquipmentModel::ApertureColumn:
        return figureKey(entry.scope.aperture);
    case FoundEquipmentModel::FocalRatioColumn:
        return figureKey(entry.scope.focalRatio);
    case FoundEquipmentModel::FocalLengthColumn:
        return figureKey(entry.scope.focalLength);
    case FoundEquipmentModel::PixelSizeColumn:
        return pairKey(entry.camera.pixelWidth, entry.camera.pixelHeight);
    case FoundEquipmentModel::ArraySizeColumn:
        return pairKey(entry.camera.pixelsAcross, entry.camera.pixelsDown);
    case FoundEquipmentModel::ChipSizeColumn:
        return pairKey(entry.camera.chipWidth, entry.camera.chipHeight);
    case FoundEquipmentModel::ReadNoiseColumn:
        return figureKey(entry.camera.readNoise);
    default:
        return QVariant();
    }
}

bool isFigureColumn(int column) { return column >= FoundEquipmentModel::ApertureColumn; }

} // namespace

bool FoundEquipmentModel::isTelescopeColumn(int column)
{
    return column == ApertureColumn || column == FocalRatioColumn || column == FocalLengthColumn;
}

bool FoundEquipmentModel::isCameraColumn(int column)
{
    return column == PixelSizeColumn || column == ArraySizeColumn || column == ChipSizeColumn ||
           column == ReadNoiseColumn;
}

FoundEquipmentModel::FoundEquipmentModel(OwnedEquipment &owned, QObject *parent)
    : QAbstractTableModel(parent), m_owned(&owned)
{
    connect(&owned, &OwnedEquipment::changed, this, &FoundEquipmentModel::marksChanged);
}

bool FoundEquipmentModel::isMine(int row) const
{
    const Entry &entry = entryAt(row);
    return m_owned && m_owned->isMine(entry.match.kind, entry.name);
}

void FoundEquipmentModel::marksChanged()
{
    if (m_found.isEmpty()) return;
    Q_EMIT dataChanged(index(0, MineColumn), index(rowCount() - 1, MineColumn),
                       {Qt::CheckStateRole, SortableFiguresModel::figureRole});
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
    endResetModel();
}

const FoundEquipmentModel::Entry &FoundEquipmentModel::entryAt(int row) const { return m_found.at(row); }

int FoundEquipmentModel::rowOf(const EquipmentMatch &match) const
{
    for (int row = 0; row < m_found.size(); ++row)
        if (m_found.at(row).match == match) return row;
    return -1;
}

int FoundEquipmentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_found.size());
}

int FoundEquipmentModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundEquipmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_found.size()) return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(isFigureColumn(index.column()) ? Qt::AlignRight | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    if (index.column() == MineColumn) {
        if (role == Qt::CheckStateRole) return isMine(index.row()) ? Qt::Checked : Qt::Unchecked;
        // The user's own first.
        if (role == SortableFiguresModel::figureRole) return int(!isMine(index.row()));
        if (role == Qt::ToolTipRole)
            return QStringLiteral("Mine: ranked in \u201cBest setup for a target\u201d");
        return QVariant();
    }
    const Entry &entry = entryAt(index.row());
    if (role == SortableFiguresModel::figureRole) return sortKey(index.column(), entry);
    if (role != Qt::DisplayRole) return QVariant();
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
    case ReadNoiseColumn:
        return figureText(camera.readNoise);
    default:
        return QVariant();
    }
}

bool FoundEquipmentModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_found.size() || index.column() != MineColumn ||
        role != Qt::CheckStateRole)
        return false;
    const Entry &entry = entryAt(index.row());
    if (!m_owned) return false;
    m_owned->setMine(entry.match.kind, entry.name, value.toInt() == Qt::Checked);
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
    using namespace unit_words;
    if (orientation != Qt::Horizontal) return QVariant();
    if (role == Qt::InitialSortOrderRole) return QVariant::fromValue(Qt::AscendingOrder);
    if (role == Qt::ToolTipRole) return columnToolTip(section);
    if (role != Qt::DisplayRole) return QVariant();
    switch (section) {
    case MineColumn:
        return QStringLiteral("Mine");
    case KindColumn:
        return QStringLiteral("Kind");
    case NameColumn:
        return QStringLiteral("Name");
    case ApertureColumn:
        return captionWithUnit(QStringLiteral("Aperture"), millimetres());
    case FocalRatioColumn:
        return QStringLiteral("Focal ratio");
    case FocalLengthColumn:
        return captionWithUnit(QStringLiteral("Focal length"), millimetres());
    case PixelSizeColumn:
        return captionWithUnit(QStringLiteral("Pixel size"), micronsShort());
    case ArraySizeColumn:
        return QStringLiteral("Array size");
    case ChipSizeColumn:
        return captionWithUnit(QStringLiteral("Chip size"), millimetres());
    case ReadNoiseColumn:
        return captionWithUnit(QStringLiteral("Read noise"), QStringLiteral("e-"));
    default:
        return QVariant();
    }
}

QVariant FoundEquipmentModel::columnToolTip(int section)
{
    using namespace unit_words;
    switch (section) {
    case MineColumn:
        return QStringLiteral("Tick your own telescopes and cameras: \u201cBest setup for a target\u201d "
                              "ranks the setups made of them.");
    case ApertureColumn:
        return QStringLiteral("The telescope's aperture in %1: a larger one gathers more light and "
                              "resolves finer detail.")
            .arg(millimetres());
    case FocalRatioColumn:
        return QStringLiteral("The telescope's focal ratio: a smaller one is a faster telescope.\n"
                              "focal length / aperture");
    case FocalLengthColumn:
        return QStringLiteral("The telescope's focal length in %1: a longer one gives a larger image of a "
                              "smaller field.\naperture x focal ratio")
            .arg(millimetres());
    case PixelSizeColumn:
        return QStringLiteral("The camera's pixel size in %1, width x height.").arg(microns());
    case ArraySizeColumn:
        return QStringLiteral("The camera's chip in %1, width x height.").arg(pixels());
    case ChipSizeColumn:
        return QStringLiteral("The size of the camera's chip in %1: a larger chip takes in a larger field.\n"
                              "pixel size x pixels / 1000, width x height")
            .arg(millimetres());
    case ReadNoiseColumn:
        return QStringLiteral(
            "The camera's read noise in electrons, where the catalogue gives it. Makers publish "
            "read noise against the gain setting, so a camera that carries it is often listed "
            "for one gain, as “(gain 100)”: pick that entry when you image at that "
            "gain. The sub-exposure of the advisor, the comparison and the best setups needs "
            "it.");
    default:
        return QVariant();
    }
}
