#include "ui/planning/best/best_setup_model.h"

#include "optics/number_text.h"
#include "optics/target_fit.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

using best::RankedSetup;
using optics::Decimal;

namespace {

// Field sides are quotients; a tenth of an arc-minute is all anyone reads.
constexpr int fieldDecimals = 1;

QString numberText(const Decimal &value) { return optics::formatNumber(value, QLocale()); }

template <typename Key> int compareValues(const Key &a, const Key &b) { return a < b ? -1 : (b < a ? 1 : 0); }

// The default order's place of a verdict: well, over, under.
int verdictPlace(optics::Sampling verdict)
{
    return verdict == optics::Sampling::Well ? 0 : (verdict == optics::Sampling::Over ? 1 : 2);
}

bool hasValue(int column, const RankedSetup &row)
{
    switch (column) {
    case BestSetupModel::FillColumn:
    case BestSetupModel::PanelsColumn:
        return row.fit.has_value();
    case BestSetupModel::SubExposureColumn:
        return row.subExposureSeconds.has_value();
    default:
        return true;
    }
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
    arrange();
    endResetModel();
}

const RankedSetup &BestSetupModel::setupAt(int row) const
{
    return m_rows.at(std::size_t(m_shown.at(std::size_t(row))));
}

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
    return parent.isValid() ? 0 : int(m_shown.size());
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
        return row.fit ? optics::panelText({row.fit->panelsAcross, row.fit->panelsDown}) : QString();
    case PixelsPerFwhmColumn:
        return numberText(row.pixelsPerFwhm);
    case VerdictColumn:
        return optics::samplingVerdictText(row.verdict);
    case SubExposureColumn:
        return row.subExposureSeconds ? numberText(*row.subExposureSeconds) : QString();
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
        return QStringLiteral("Field (')");
    case FillColumn:
        return QStringLiteral("Fill");
    case PanelsColumn:
        return QStringLiteral("Panels");
    case PixelsPerFwhmColumn:
        return QStringLiteral("Pixels per FWHM");
    case VerdictColumn:
        return QStringLiteral("Sampling");
    case SubExposureColumn:
        return QStringLiteral("Sub-exposure (s)");
    default:
        return QVariant();
    }
}

void BestSetupModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The view's current row and selection follow their setups.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> setupOfIndex;
    for (const QModelIndex &index : before)
        setupOfIndex.push_back(m_shown.at(std::size_t(index.row())));
    arrange();
    std::vector<int> rowOfSetup(m_rows.size());
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        rowOfSetup[std::size_t(m_shown[row])] = int(row);
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(
            index(rowOfSetup.at(std::size_t(setupOfIndex.at(std::size_t(i)))), before.at(i).column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void BestSetupModel::arrange()
{
    m_shown.resize(m_rows.size());
    std::iota(m_shown.begin(), m_shown.end(), 0);
    const int column = m_sortColumn;
    if (column < 0 || column >= ColumnCount) return;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Equal values keep the ranking's order.
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](int i, int j) {
        const RankedSetup &a = m_rows[std::size_t(i)], &b = m_rows[std::size_t(j)];
        const bool hasA = hasValue(column, a), hasB = hasValue(column, b);
        if (hasA != hasB) return hasA;
        if (!hasA) return false;
        const int c = compare(column, a, b);
        return ascending ? c < 0 : c > 0;
    });
}

int BestSetupModel::compare(int column, const RankedSetup &a, const RankedSetup &b) const
{
    switch (column) {
    case TelescopeColumn:
        return QString::compare(m_question.telescopes[std::size_t(a.telescope)].name,
                                m_question.telescopes[std::size_t(b.telescope)].name, Qt::CaseInsensitive);
    case FactorColumn:
        return compareValues(a.factor, b.factor);
    case CameraColumn:
        return QString::compare(m_question.cameras[std::size_t(a.camera)].name,
                                m_question.cameras[std::size_t(b.camera)].name, Qt::CaseInsensitive);
    case BinColumn:
        return compareValues(a.binFactor, b.binFactor);
    case FieldColumn:
        if (const int c = compareValues(a.fieldWidth, b.fieldWidth)) return c;
        return compareValues(a.fieldHeight, b.fieldHeight);
    case FillColumn:
        return compareValues(a.fit->fillPercent, b.fit->fillPercent);
    case PanelsColumn:
        if (const int c = compareValues(a.fit->panels(), b.fit->panels())) return c;
        return compareValues(a.fit->panelsAcross, b.fit->panelsAcross);
    case PixelsPerFwhmColumn:
        return compareValues(a.pixelsPerFwhm, b.pixelsPerFwhm);
    case VerdictColumn:
        return compareValues(verdictPlace(a.verdict), verdictPlace(b.verdict));
    case SubExposureColumn:
        return compareValues(*a.subExposureSeconds, *b.subExposureSeconds);
    default:
        return 0;
    }
}
