/*
 * Holds the rows of the targets table as indices into the catalogue's object list, and answers the
 * view and the sorting with text or with comparable figures. A row leads to an object index, and
 * that same index looks up the fits, the hours and the best months, so those vectors must follow
 * catalogue order, not row order. Contents come first, since setting them clears the rows; the
 * per-object figures may arrive later and in any order, and until they do their cells stay blank.
 * The setters announce just the columns they change, while new rows reset the whole model.
 */
#include "ui/planning/targets/target_table_model.h"

#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"
#include "ui/common/sortable_figures_model.h"

namespace {

// Gives "177.83 x 69.66'" with both axes and "12'" with one of them, whichever it is; without
// either the text is empty.
QString sizeText(const sky::DeepSkyObject &object, const QLocale &locale)
{
    const auto &major = object.majorAxis ? object.majorAxis : object.minorAxis;
    if (!major) return {};
    const QString first = optics::formatNumber(*major, locale);
    if (!object.majorAxis || !object.minorAxis) return first + u'\'';
    return QStringLiteral("%1 x %2'").arg(first, optics::formatNumber(*object.minorAxis, locale));
}

// How the object's fill and panels are worked out: by its outline (at the
// level drawn), by its size, or not at all without one.
QString fitByText(const sky::DeepSkyObject &object)
{
    // An outline wins over the axes, so an object with both reads "outline 2" rather than "size".
    if (object.outline) return QStringLiteral("outline %1").arg(object.outline->level);
    if (object.majorAxis || object.minorAxis) return QStringLiteral("size");
    return {};
}

// "M 31" sorts as 31; a name without a number keeps its text.
QVariant messierValue(const QString &messier)
{
    // An empty QVariant, not 0, marks an object outside the Messier list, so it can't pass for a
    // number.
    if (messier.isEmpty()) return {};
    bool ok = false;
    const int number = messier.mid(2).toInt(&ok);
    return ok ? QVariant(number) : QVariant(messier);
}

// "NGC 224" sorts as "NGC 000224": by catalogue, then by number, then by
// what follows the number ("NGC 224A", "IC 80 NED01").
QString identifierKey(const QString &identifier)
{
    // Finds the first run of digits; later runs are left alone, so "IC 80 NED01" becomes "IC
    // 000080 NED01".
    qsizetype start = 0;
    while (start < identifier.size() && !identifier[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < identifier.size() && identifier[end].isDigit())
        ++end;
    // Without a digit there is nothing to pad, and the identifier serves as its own key.
    if (start == end) return identifier;
    // Padding makes text order agree with number order: "NGC 000224" comes before "NGC 007000",
    // where the bare "224" and "7000" would too, but "NGC 80" would follow "NGC 224". A number
    // longer than six digits is kept whole, not cut.
    return identifier.left(start) + identifier.mid(start, end - start).rightJustified(6, u'0') +
           identifier.mid(end);
}

} // namespace

TargetTableModel::TargetTableModel(QObject *parent) : QAbstractTableModel(parent) {}

// The rows index the previous contents, so they are dropped within the same reset; a new list has
// to follow through setRows().
void TargetTableModel::setContents(const sky::DeepSkyContents *contents)
{
    beginResetModel();
    m_contents = contents;
    m_rows.clear();
    endResetModel();
}

// Every call is a full reset, which costs the view its current row and selection.
// TargetsWindow::refresh() notes the current object beforehand and finds it again afterwards.
void TargetTableModel::setRows(std::vector<int> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TargetTableModel::setFits(targets::TargetFits fits)
{
    m_fits = std::move(fits);
    // "Fit by" lies outside the range because it depends on the object alone. With no rows the
    // last index would be at row -1, hence the check.
    if (!m_rows.empty()) Q_EMIT dataChanged(index(0, FillColumn), index(rowCount() - 1, PanelsColumn));
}

void TargetTableModel::setHours(const QString &caption, std::vector<double> above,
                                std::vector<double> moonFree)
{
    // The vectors are stored whole, for unlisted objects as well, so a later setRows() needs no
    // new calculation.
    m_hoursAbove = std::move(above);
    m_moonFreeHours = std::move(moonFree);
    if (caption != m_hoursCaption) {
        m_hoursCaption = caption;
        Q_EMIT headerDataChanged(Qt::Horizontal, HoursColumn, HoursColumn);
    }
    // One rectangle covers both hour columns because they are neighbours in the Column enum; a
    // column put between them would be announced too.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, HoursColumn), index(rowCount() - 1, MoonFreeHoursColumn));
}

void TargetTableModel::setBestMonths(std::vector<QDate> months)
{
    m_bestMonths = std::move(months);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, BestMonthColumn), index(rowCount() - 1, BestMonthColumn));
}

// Translates the row to its catalogue index before reading. An empty vector, as when the hours are
// not known yet, gives no value instead of reading past the end, and the cell stays blank.
std::optional<double> TargetTableModel::hoursAt(const std::vector<double> &hours, int row) const
{
    if (row < 0 || row >= rowCount()) return std::nullopt;
    const auto objectIndex = static_cast<size_t>(m_rows[static_cast<size_t>(row)]);
    if (objectIndex >= hours.size()) return std::nullopt;
    return hours[objectIndex];
}

// A null result covers missing contents and a row out of range, including the -1 of an invalid
// index; the window's handlers rely on that when no row is current. The pointer leads into the
// catalogue's own list, which the model does not own.
const sky::DeepSkyObject *TargetTableModel::objectAt(int row) const
{
    if (!m_contents || row < 0 || row >= rowCount()) return nullptr;
    return &m_contents->reading.objects[static_cast<size_t>(m_rows[static_cast<size_t>(row)])];
}

// Null when the fits don't reach this object or hold none for it. The pointer leads into m_fits,
// so it must not be kept across a setFits().
const optics::TargetFit *TargetTableModel::fitAt(int row) const
{
    if (row < 0 || row >= rowCount()) return nullptr;
    const auto objectIndex = static_cast<size_t>(m_rows[static_cast<size_t>(row)]);
    if (objectIndex >= m_fits.size() || !m_fits[objectIndex]) return nullptr;
    return &*m_fits[objectIndex];
}

// The reverse of rows(): a linear search for a catalogue index, with -1 for an object the filter
// has left out.
int TargetTableModel::rowOf(int objectIndex) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (m_rows[static_cast<size_t>(row)] == objectIndex) return row;
    return -1;
}

int TargetTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TargetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TargetTableModel::data(const QModelIndex &index, int role) const
{
    const sky::DeepSkyObject *object = objectAt(index.row());
    if (!object) return {};
    const optics::TargetFit *fit = fitAt(index.row());
    // Hours and best months live in the model's own vectors, not in the object, so they are
    // answered here, before text() and value(). Other roles, such as alignment, go on to the
    // switch.
    if ((index.column() == HoursColumn || index.column() == MoonFreeHoursColumn) &&
        (role == Qt::DisplayRole || role == SortableFiguresModel::figureRole)) {
        const std::optional<double> hours =
            hoursAt(index.column() == HoursColumn ? m_hoursAbove : m_moonFreeHours, index.row());
        if (!hours) return {};
        return role == Qt::DisplayRole ? QVariant(optics::oneDecimalText(*hours, m_locale))
                                       : QVariant(*hours);
    }
    if (index.column() == BestMonthColumn &&
        (role == Qt::DisplayRole || role == SortableFiguresModel::figureRole)) {
        // The row needs no check of its own, since objectAt() has already accepted it; the object
        // index is still held against the length of the months.
        const auto objectIndex = static_cast<size_t>(m_rows[static_cast<size_t>(index.row())]);
        const QDate month = objectIndex < m_bestMonths.size() ? m_bestMonths[objectIndex] : QDate();
        if (!month.isValid()) return {};
        // The figure counts months so that neighbours differ by one across a new year: 2026-12
        // gives 2026 * 12 + 11 = 24323 and 2027-01 gives 24324.
        return role == Qt::DisplayRole ? QVariant(month.toString(QStringLiteral("yyyy-MM")))
                                       : QVariant(month.year() * 12 + month.month() - 1);
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(*object, fit, index.column());
    case SortableFiguresModel::figureRole:
        return value(*object, fit, index.column());
    case Qt::TextAlignmentRole:
        // Relies on the enum's order: everything from the magnitude on is set to the right, so a
        // new column's place also decides its alignment.
        if (index.column() >= MagnitudeColumn) return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TargetTableModel::text(const sky::DeepSkyObject &object, const optics::TargetFit *fit,
                                int column) const
{
    switch (column) {
    case IdentifierColumn:
        return object.identifier;
    case MessierColumn:
        return object.messier;
    case NameColumn:
        return object.commonNames.join(QStringLiteral("; "));
    case TypeColumn:
        return sky::objectTypeWord(object.type);
    case MagnitudeColumn:
        return sky::magnitudeText(object, m_locale);
    case SurfaceBrightnessColumn:
        return object.surfaceBrightness ? optics::oneDecimalText(*object.surfaceBrightness, m_locale)
                                        : QString();
    case SizeColumn:
        return sizeText(object, m_locale);
    case RaColumn:
        return optics::rightAscensionText(object.position.raDegrees, m_locale);
    case DecColumn:
        return optics::declinationText(object.position.decDegrees);
    case FillColumn:
        return fit ? QString::number(fit->fillPercent) + QStringLiteral(" %") : QString();
    case PanelsColumn:
        return fit ? optics::panelText(fit->panels) : QString();
    case FitByColumn:
        return fitByText(object);
    default:
        return {};
    }
}

// The counterpart of text() for sorting: numbers stay numbers, so a fill of 9 comes before 100,
// where the texts "9 %" and "100 %" would compare the other way round. A missing figure is an
// empty QVariant.
QVariant TargetTableModel::value(const sky::DeepSkyObject &object, const optics::TargetFit *fit,
                                 int column) const
{
    switch (column) {
    case IdentifierColumn:
        return identifierKey(object.identifier);
    case MessierColumn:
        return messierValue(object.messier);
    case NameColumn:
        return object.commonNames.isEmpty() ? QVariant() : QVariant(object.commonNames.join(u' '));
    case TypeColumn:
        return sky::objectTypeWord(object.type);
    case MagnitudeColumn:
        return object.magnitude ? QVariant(*object.magnitude) : QVariant();
    case SurfaceBrightnessColumn:
        return object.surfaceBrightness ? QVariant(*object.surfaceBrightness) : QVariant();
    case SizeColumn: {
        // Sorts by the major axis, or the minor one if it stands alone, matching the first number
        // sizeText() shows.
        const auto &major = object.majorAxis ? object.majorAxis : object.minorAxis;
        return major ? QVariant(major->toDouble()) : QVariant();
    }
    case RaColumn:
        return object.position.raDegrees;
    case DecColumn:
        return object.position.decDegrees;
    case FillColumn:
        return fit ? QVariant(fit->fillPercent) : QVariant();
    case PanelsColumn:
        // Fewer panels first; of as many, the fewer across.
        if (!fit) return {};
        return QVariantList{fit->panels.total(), fit->panels.across};
    case FitByColumn: {
        const QString by = fitByText(object);
        return by.isEmpty() ? QVariant() : QVariant(by);
    }
    default:
        return {};
    }
}

QVariant TargetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The hours caption changes with the night, so it comes from setHours(); the list below holds
    // an empty string in its place to keep the later captions in step with the enum.
    if (section == HoursColumn) return m_hoursCaption;
    static const QStringList captions{QStringLiteral("Identifier"),
                                      QStringLiteral("Messier"),
                                      QStringLiteral("Common name"),
                                      QStringLiteral("Type"),
                                      QStringLiteral("Mag."),
                                      QStringLiteral("Surface br."),
                                      QStringLiteral("Size"),
                                      QStringLiteral("RA"),
                                      QStringLiteral("Dec"),
                                      QStringLiteral("Fill"),
                                      QStringLiteral("Panels"),
                                      QStringLiteral("Fit by"),
                                      QString(),
                                      QStringLiteral("Moon-free hours"),
                                      QStringLiteral("Best month")};
    // value() gives an empty string for a section outside the list, where indexing would fail.
    return captions.value(section);
}
