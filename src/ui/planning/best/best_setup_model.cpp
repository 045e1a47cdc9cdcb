#include "ui/planning/best/best_setup_model.h"

#include "optics/number_text.h"
#include "optics/target_fit.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/common/unit_words.h"

#include <QLocale>

using best::RankedSetup;
using optics::Decimal;

namespace {

// Field sides are quotients; a tenth of an arc-minute is all anyone reads.
constexpr int fieldDecimals = 1;

QString numberText(const Decimal &value) { return optics::formatNumber(value, QLocale()); }

QVariant figureKey(const Decimal &value) { return value.toDouble(); }

// The default order's place of a verdict: well, over, under.
int verdictPlace(optics::Sampling verdict)
{
    return verdict == optics::Sampling::Well ? 0 : (verdict == optics::Sampling::Over ? 1 : 2);
}

bool isFigureColumn(int column)
{
    return column != BestSetupModel::TelescopeColumn && column != BestSetupModel::CameraColumn &&
           column != BestSetupModel::VerdictColumn;
}

} // namespace

void BestSetupModel::setRanking(best::RankingQuestion question, std::vector<RankedSetup> rows)
{
    beginResetModel();
    m_question = std::move(question);
    m_rows = std::move(rows);
    m_subExposures.assign(m_rows.size(), std::nullopt);
    endResetModel();
}

const std::optional<optics::Decimal> &BestSetupModel::subExposureAt(int row) const
{
    std::optional<std::optional<optics::Decimal>> &kept = m_subExposures.at(std::size_t(row));
    if (!kept) kept = best::subExposureSeconds(m_question, m_rows.at(std::size_t(row)));
    return *kept;
}

const RankedSetup &BestSetupModel::setupAt(int row) const { return m_rows.at(std::size_t(row)); }

const best::OwnedTelescope &BestSetupModel::telescopeAt(int row) const
{
    return m_question.telescopes.at(std::size_t(setupAt(row).telescope));
}

const best::OwnedCamera &BestSetupModel::cameraAt(int row) const
{
    return m_question.cameras.at(std::size_t(setupAt(row).camera));
}

int BestSetupModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BestSetupModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BestSetupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(isFigureColumn(index.column()) ? Qt::AlignRight | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    if (role == SortableFiguresModel::figureRole) return sortKey(index.column(), index.row());
    if (role != Qt::DisplayRole) return QVariant();
    const RankedSetup &row = setupAt(index.row());
    switch (index.column()) {
    case TelescopeColumn:
        return telescopeAt(index.row()).name;
    case FactorColumn:
        return numberText(row.factor);
    case CameraColumn:
        return cameraAt(index.row()).name;
    case BinColumn:
        return optics::binModeText(row.binFactor);
    case FieldColumn:
        return QStringLiteral("%1 x %2").arg(numberText(row.fieldWidth.round(fieldDecimals)),
                                             numberText(row.fieldHeight.round(fieldDecimals)));
    case FillColumn:
        return row.fit ? QStringLiteral("%1 %").arg(row.fit->fillPercent) : QString();
    case PanelsColumn:
        return row.fit ? optics::panelText(row.fit->panels) : QString();
    case PixelsPerFwhmColumn:
        return numberText(row.pixelsPerFwhm);
    case VerdictColumn:
        return optics::samplingVerdictText(row.verdict);
    case SubExposureColumn: {
        const std::optional<optics::Decimal> &seconds = subExposureAt(index.row());
        return seconds ? numberText(*seconds) : QString();
    }
    default:
        return QVariant();
    }
}

QVariant BestSetupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return QVariant();
    if (role == Qt::InitialSortOrderRole) return QVariant::fromValue(Qt::AscendingOrder);
    if (role != Qt::DisplayRole) return QVariant();
    switch (section) {
    case TelescopeColumn:
        return QStringLiteral("Telescope");
    case FactorColumn:
        return QStringLiteral("Factor");
    case CameraColumn:
        return QStringLiteral("Camera");
    case BinColumn:
        return QStringLiteral("Best bin");
    case FieldColumn:
        return unit_words::captionWithUnit(QStringLiteral("Field"), unit_words::arcMinutesShort());
    case FillColumn:
        return QStringLiteral("Fill");
    case PanelsColumn:
        return QStringLiteral("Panels");
    case PixelsPerFwhmColumn:
        return QStringLiteral("Pixels per FWHM");
    case VerdictColumn:
        return QStringLiteral("Sampling");
    case SubExposureColumn:
        return unit_words::captionWithUnit(QStringLiteral("Sub-exposure"), unit_words::secondsShort());
    default:
        return QVariant();
    }
}

QVariant BestSetupModel::sortKey(int column, int row) const
{
    const RankedSetup &setup = setupAt(row);
    switch (column) {
    case TelescopeColumn:
        return telescopeAt(row).name;
    case FactorColumn:
        return figureKey(setup.factor);
    case CameraColumn:
        return cameraAt(row).name;
    case BinColumn:
        return figureKey(setup.binFactor);
    case FieldColumn:
        return QVariantList{figureKey(setup.fieldWidth), figureKey(setup.fieldHeight)};
    case FillColumn:
        return setup.fit ? QVariant(setup.fit->fillPercent) : QVariant();
    case PanelsColumn:
        // By the number of panels, then by how many across.
        return setup.fit ? QVariant(QVariantList{setup.fit->panels.total(), setup.fit->panels.across})
                         : QVariant();
    case PixelsPerFwhmColumn:
        return figureKey(setup.pixelsPerFwhm);
    case VerdictColumn:
        return verdictPlace(setup.verdict);
    case SubExposureColumn: {
        const std::optional<optics::Decimal> &seconds = subExposureAt(row);
        return seconds ? figureKey(*seconds) : QVariant();
    }
    default:
        return QVariant();
    }
}
