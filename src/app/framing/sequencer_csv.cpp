/*
 * Writes mosaics as sequencer CSV and reads such files back. For writing, mosaicRows turns a
 * mosaic into a centre row followed by its panes, and sequencerCsv formats the rows. For reading,
 * readSequencerCsv decodes the bytes, finds the columns by their header texts and reads each later
 * line by itself, so a bad line becomes a reported problem while the others are kept. firstMosaic
 * then rebuilds one mosaic from the rows. Writer and reader must agree on header texts, the dash
 * in a centre row and the blank after each comma.
 */
#include "app/framing/sequencer_csv.h"

#include "app/csv_field.h"
#include "optics/csv_quoted_field.h"
#include "optics/mosaic_layout.h"
#include "optics/sky_coordinate_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>

namespace framing {

namespace {

constexpr double largestPanelArcmin = 6000;
constexpr int largestRowOrColumn = 1000;
// Problems told one by one; beyond these, only how many more there are.
constexpr int problemsTold = 20;

// A minus sign is dropped only if nothing but zeros and the point follow it: "-0.00" becomes
// "0.00", while "-0.50" leaves a 5 behind and keeps its sign.
QString fixed(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    // "-0.00" is 0.
    return text.startsWith(u'-') && text.mid(1).remove(u'0').remove(u'.').isEmpty() ? text.mid(1) : text;
}

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Rounding can bring a normalized angle back up to 360, as with 359.996, so the limit is tested
// again afterwards and the result stays from 0 to below 360.
double angleAsWritten(double degrees)
{
    double angle = rounded(optics::normalizedDegrees(degrees), 2);
    return angle >= 360 ? 0 : angle;
}

// --- Reading -------------------------------------------------------------

// One line's fields: separated by commas, a field that begins (after blanks)
// with a double quote runs to the closing one, "" inside standing for ".
QStringList splitFields(const QString &line)
{
    // There is always at least one field, and a comma at the end of the line adds an empty one:
    // "a," gives "a" and "". Column indexes rely on empty fields being kept.
    QStringList fields;
    QString field;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        field.clear();
        // Blanks are skipped before looking for a quote because the writer puts one after each
        // comma; otherwise a quoted field would be read as plain text and split at its inner
        // commas.
        while (i < size && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        if (i < size && line[i] == u'"') {
            // An unclosed quote takes the rest of the line.
            i = csv_reading::readQuotedField(line, i, field).value_or(size);
            while (i < size && line[i] != u',')
                field += line[i++]; // what follows the closing quote
        } else {
            while (i < size && line[i] != u',')
                field += line[i++];
        }
        fields << field.trimmed();
        if (i >= size) break;
        ++i; // the comma
    }
    return fields;
}

// The numbers of a coordinate, with the marks that may stand between them:
// "05hr 05' 30\"", "5h5m30s", "05:05:30", "-07º 03' 20\"", "-7d3m20s".
struct Sexagesimal {
    bool negative = false;
    std::vector<double> parts;
};

// Collects the numbers in order and uses words and marks only as separators, so a number's place
// decides its unit, not the mark after it. Any other character refuses the whole text. The range
// of the first number is left to the callers.
std::optional<Sexagesimal> readSexagesimal(const QString &text, const QStringList &words, bool signAllowed)
{
    Sexagesimal value;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text[i].isSpace())
        ++i;
    // The sign is kept apart from the numbers because a leading zero would lose it: "-00º 30'"
    // must come out as -0.5. The typographic minus sign is accepted too.
    if (signAllowed && i < size && (text[i] == u'+' || text[i] == u'-' || text[i] == u'\u2212')) {
        value.negative = text[i] != u'+';
        ++i;
    }
    while (i < size) {
        const QChar ch = text[i];
        if (ch.isDigit() && ch.unicode() < 128) {
            const qsizetype start = i;
            while (i < size && ((text[i].isDigit() && text[i].unicode() < 128) || text[i] == u'.'))
                ++i;
            // The run may have gathered several points, as in "5.5.5"; the conversion is what
            // refuses it.
            bool ok = false;
            const double number = text.mid(start, i - start).toDouble(&ok);
            if (!ok || !std::isfinite(number)) return std::nullopt;
            value.parts.push_back(number);
        } else if (ch.isLetter() && ch != u'\u00ba') {
            const qsizetype start = i;
            while (i < size && text[i].isLetter() && text[i] != u'\u00ba')
                ++i;
            if (!words.contains(text.mid(start, i - start).toLower())) return std::nullopt;
        } else if (ch.isSpace() || QStringLiteral(":'\"\u00ba\u00b0\u2032\u2033").contains(ch)) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (value.parts.empty() || value.parts.size() > 3) return std::nullopt;
    // Minutes and seconds must stay below 60, so "05:75:00" is refused instead of being carried
    // over into the hours.
    for (std::size_t part = 1; part < value.parts.size(); ++part)
        if (value.parts[part] >= 60) return std::nullopt;
    return value;
}

// Each part counts a sixtieth of the one before: 5, 5 and 30 give 5 + 5/60 + 30/3600, about
// 5.0917.
double combined(const Sexagesimal &value)
{
    double total = 0, unit = 1;
    for (double part : value.parts) {
        total += part / unit;
        unit *= 60;
    }
    return total;
}

// An hour is 15 degrees, so "05:05:30" gives 76.375. No sign is allowed, and 24 hours or more is
// refused, not wrapped round.
std::optional<double> readRightAscension(const QString &text)
{
    static const QStringList words{"h", "hr", "hrs", "hour", "hours", "m", "min", "mins", "s", "sec", "secs"};
    const std::optional<Sexagesimal> value = readSexagesimal(text, words, false);
    if (!value) return std::nullopt;
    const double hours = combined(*value);
    if (hours >= 24) return std::nullopt;
    return hours * 15;
}

// The limit is tested on the unsigned size, which covers both poles at once; the sign is applied
// last.
std::optional<double> readDeclination(const QString &text)
{
    static const QStringList words{"d", "deg", "degs", "m", "min", "mins", "s", "sec", "secs"};
    const std::optional<Sexagesimal> value = readSexagesimal(text, words, true);
    if (!value) return std::nullopt;
    const double degrees = combined(*value);
    if (degrees > 90) return std::nullopt;
    return value->negative ? -degrees : degrees;
}

// The conversion follows the C locale, so the decimal mark must be a point. It also accepts "nan"
// and "inf", which the finite test turns away before they can reach the range checks.
std::optional<double> readNumber(QString text)
{
    text = text.trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The columns the reader knows, by their header texts in lower case.
enum Column { Pane, Ra, Dec, Angle, Width, Height, Overlap, Row, ColumnNumber, ColumnCount };
// Both tables are indexed by Column and must keep its order. The texts here must be lower case
// with single blanks, because headers are brought to that form before they are compared.
const char *const columnHeaders[ColumnCount] = {
    "pane",    "ra",  "dec",   "position angle (east)", "pane width (arcmins)", "pane height (arcmins)",
    "overlap", "row", "column"};
const char *const columnNames[ColumnCount] = {
    "Pane",    "RA",  "DEC",   "Position Angle (East)", "Pane width (arcmins)", "Pane height (arcmins)",
    "Overlap", "Row", "Column"};

// UTF-8 is tried first because it can fail, while Latin-1 accepts any bytes. In the reverse order
// the degree mark of a UTF-8 file would turn into two characters.
QString decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    // A file saved in a Windows code page: the ordinal is one byte there.
    return QString::fromLatin1(bytes);
}

} // namespace

QByteArray sequencerCsv(const std::vector<SequencerRow> &rows)
{
    const QChar comma = u',';
    auto figure = [&](const QString &text) {
        return csv::field(text, comma, csv::Content::Figure, csv::Quoting::SeparatorsOnly);
    };
    QString text = QString::fromLatin1(sequencerHeader) + QStringLiteral("\r\n");
    for (const SequencerRow &row : rows) {
        const QString place = row.isCentre() ? QStringLiteral("-") : QString();
        // Sizes and angles are rounded here just as in mosaicRows, so rows built there are written
        // without a further change. The overlap is written as a whole per cent.
        const QStringList fields{csv::field(row.name, comma, csv::Content::Text),
                                 figure(optics::sequencerRightAscensionText(row.position.raDegrees)),
                                 figure(optics::sequencerDeclinationText(row.position.decDegrees)),
                                 fixed(angleAsWritten(row.angleDegrees), 2),
                                 fixed(row.widthArcmin, 2),
                                 fixed(row.heightArcmin, 2),
                                 QString::number(std::lround(row.overlapPercent)) + u'%',
                                 row.isCentre() ? place : QString::number(row.row),
                                 row.isCentre() ? place : QString::number(row.column)};
        text += fields.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

// The centre row comes first and the panes follow, the order by which firstMosaic tells which
// panes belong to a centre. Rounding happens before the layout, so the pane positions follow from
// the same size, overlap and angle that the rows state; rounding only on writing would let the two
// disagree.
std::vector<SequencerRow> mosaicRows(const SequencerMosaic &mosaic)
{
    // The figures exactly as the file will hold them.
    const optics::SkyPosition centre{optics::wholeSecondsRightAscension(mosaic.centre.raDegrees),
                                     optics::wholeSecondsDeclination(mosaic.centre.decDegrees)};
    optics::MosaicLayout layout;
    layout.panelWidthArcmin = rounded(mosaic.widthArcmin, 2);
    layout.panelHeightArcmin = rounded(mosaic.heightArcmin, 2);
    // At least one panel each way: the row and column below are found by dividing by across, which
    // must not be 0.
    layout.across = std::max(1, mosaic.across);
    layout.down = std::max(1, mosaic.down);
    layout.overlapPercent = std::round(mosaic.overlapPercent);
    layout.angleDegrees = angleAsWritten(mosaic.angleDegrees);

    std::vector<SequencerRow> rows;
    SequencerRow middle;
    middle.name =
        mosaic.target.isEmpty() ? QStringLiteral("Center") : mosaic.target + QStringLiteral(" Center");
    middle.position = centre;
    middle.angleDegrees = layout.angleDegrees;
    middle.widthArcmin = layout.panelWidthArcmin;
    middle.heightArcmin = layout.panelHeightArcmin;
    middle.overlapPercent = layout.overlapPercent;
    rows.push_back(middle);
    const std::vector<optics::MosaicPanel> panels = optics::mosaicPanels(layout);
    const std::vector<optics::PanelOnSky> onSky = optics::panelsOnSky(panels, centre, layout.angleDegrees);
    for (const optics::PanelOnSky &panel : onSky) {
        // Starting from the centre row gives each pane the shared size and overlap; the name,
        // position, angle and grid place are then its own.
        SequencerRow row = middle;
        row.name = (mosaic.target.isEmpty() ? QString() : mosaic.target + u' ') +
                   QStringLiteral("Pane %1").arg(panel.number);
        row.position = panel.centre;
        row.angleDegrees = panel.angleDegrees;
        // Panel numbers start at 1 and run along the rows: with 3 across, panel 5 gives 4 / 3 + 1
        // = row 2 and 4 % 3 + 1 = column 2.
        row.row = (panel.number - 1) / layout.across + 1;
        row.column = (panel.number - 1) % layout.across + 1;
        rows.push_back(row);
    }
    return rows;
}

namespace {

// The columns the first line that is not empty names, each at its field;
// -1 for one it does not name. The line's index; -1 when every line is empty.
qsizetype readColumnHeader(const QStringList &lines, int (&columnAt)[ColumnCount])
{
    std::fill(std::begin(columnAt), std::end(columnAt), -1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        const QStringList headers = splitFields(lines[i]);
        // Headers may stand in any order, and unknown ones are ignored. When a header appears
        // twice, the first one keeps the column.
        for (int c = 0; c < ColumnCount; ++c)
            for (qsizetype h = 0; h < headers.size(); ++h)
                if (headers[h].simplified().toLower() == QLatin1String(columnHeaders[c]) && columnAt[c] < 0)
                    columnAt[c] = int(h);
        return i;
    }
    return -1;
}

// One pane's line read into a row; nothing, and what is wrong with it, when
// a field cannot be read.
std::optional<SequencerRow> readPaneLine(const QStringList &fields, const int (&columnAt)[ColumnCount],
                                         QString *problem)
{
    // A column the header does not name and a field missing at the end of a short line both read
    // as empty, which the optional columns below take as not given.
    auto field = [&](Column column) {
        return columnAt[column] < 0 ? QString() : fields.value(columnAt[column]);
    };
    // Only the three required columns set the minimum: with Pane, RA and DEC at 0, 1 and 2, three
    // fields are enough even if the header names more.
    const int needed = std::max({columnAt[Pane], columnAt[Ra], columnAt[Dec]}) + 1;
    if (fields.size() < needed) {
        *problem = QStringLiteral("it has %1 fields, too few for the columns named in the first line.")
                       .arg(fields.size());
        return std::nullopt;
    }
    SequencerRow row;
    row.name = field(Pane);
    const std::optional<double> ra = readRightAscension(field(Ra));
    if (!ra) {
        *problem = QStringLiteral("the RA \"%1\" is not hours, minutes and seconds.").arg(field(Ra));
        return std::nullopt;
    }
    const std::optional<double> dec = readDeclination(field(Dec));
    if (!dec) {
        *problem = QStringLiteral("the DEC \"%1\" is not degrees, minutes and seconds from -90 to +90.")
                       .arg(field(Dec));
        return std::nullopt;
    }
    row.position = {optics::normalizedDegrees(*ra), *dec};
    if (!field(Angle).isEmpty()) {
        const std::optional<double> angle = readNumber(field(Angle));
        if (!angle) {
            *problem =
                QStringLiteral("the position angle \"%1\" is not a number of degrees.").arg(field(Angle));
            return std::nullopt;
        }
        row.angleDegrees = optics::normalizedDegrees(*angle);
    }
    for (const auto &[column, into] :
         {std::pair{Width, &row.widthArcmin}, std::pair{Height, &row.heightArcmin}}) {
        // An empty size keeps the row's default, whereas a written 0 is refused.
        if (field(column).isEmpty()) continue;
        const std::optional<double> size = readNumber(field(column));
        if (!size || *size <= 0 || *size > largestPanelArcmin) {
            *problem =
                QStringLiteral("the pane %1 \"%2\" is not a number of arc-minutes above 0, at most %3.")
                    .arg(column == Width ? QStringLiteral("width") : QStringLiteral("height"), field(column),
                         QString::number(largestPanelArcmin));
            return std::nullopt;
        }
        *into = *size;
    }
    if (!field(Overlap).isEmpty()) {
        QString overlapText = field(Overlap);
        // The per cent sign is optional. In "10 %" the blank left after dropping it is trimmed by
        // readNumber.
        if (overlapText.endsWith(u'%')) overlapText.chop(1);
        const std::optional<double> overlap = readNumber(overlapText);
        if (!overlap || *overlap < 0 || *overlap >= 100) {
            *problem =
                QStringLiteral("the overlap \"%1\" is not a per cent from 0 to 99.").arg(field(Overlap));
            return std::nullopt;
        }
        row.overlapPercent = *overlap;
    }
    // Returns false only for text that is wrong. An empty field or a dash succeeds and leaves the
    // target as it was, which marks a row without a place in the grid.
    auto place = [&](Column column, int *into) {
        const QString text = field(column);
        if (text.isEmpty() || text == QLatin1String("-")) return true;
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 1 || value > largestRowOrColumn) return false;
        *into = value;
        return true;
    };
    // Both places must be read before they are compared, which the order of the tests ensures. A
    // row of 2 with a column of "-" is refused, since a pane needs both.
    if (!place(Row, &row.row) || !place(ColumnNumber, &row.column) || ((row.row == 0) != (row.column == 0))) {
        *problem = QStringLiteral("the row \"%1\" and column \"%2\" are not both \"-\" or both whole numbers "
                                  "from 1 to %3.")
                       .arg(field(Row), field(ColumnNumber), QString::number(largestRowOrColumn));
        return std::nullopt;
    }
    return row;
}

} // namespace

SequencerReading readSequencerCsv(const QByteArray &bytes)
{
    SequencerReading reading;
    // The size is tested before decoding, so an oversized file is never converted or split into
    // lines.
    if (bytes.size() > largestSequencerFileBytes) {
        reading.failure = QStringLiteral("The file holds %1 bytes, more than a mosaic or a list of targets "
                                         "(at most %2).")
                              .arg(QString::number(bytes.size()), QString::number(largestSequencerFileBytes));
        return reading;
    }
    QString text = decoded(bytes);
    // Left in place, a byte order mark would become part of the first header, and "Pane" would not
    // be recognized.
    if (text.startsWith(u'\uFEFF')) text.remove(0, 1);
    // CR LF stands first among the choices so that it counts as one line end; otherwise each such
    // line would be followed by an empty one and the reported line numbers would be wrong.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));

    int columnAt[ColumnCount];
    const qsizetype headerLine = readColumnHeader(lines, columnAt);
    if (headerLine < 0) {
        reading.failure = QStringLiteral("The file is empty: it holds no line naming the columns.");
        return reading;
    }
    for (const Column needed : {Pane, Ra, Dec})
        if (columnAt[needed] < 0) {
            reading.failure = QStringLiteral("The file has no \"%1\" column: its first line must name the "
                                             "columns, such as \"%2\".")
                                  .arg(QLatin1String(columnNames[needed]), QLatin1String(sequencerHeader));
            return reading;
        }

    int untold = 0;
    for (qsizetype i = headerLine + 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        QString problem;
        std::optional<SequencerRow> row = readPaneLine(splitFields(lines[i]), columnAt, &problem);
        if (row) {
            // Counted from 1 over all lines, empty ones and the header included, so the number
            // matches what a text editor shows.
            row->line = int(i + 1);
            reading.rows.push_back(*row);
        } else if (reading.problems.size() < problemsTold) {
            reading.problems << QStringLiteral("Line %1: %2").arg(QString::number(i + 1), problem);
        } else {
            ++untold;
        }
    }
    // With 23 unreadable lines, 20 are told one by one and this adds that there are 3 more.
    if (untold > 0) reading.problems << QStringLiteral("%1 more lines could not be read.").arg(untold);
    return reading;
}

// Takes the first centre row and the panes up to the next one; rows before that centre are passed
// over. Without any centre row, all rows count as panes of one mosaic. The notes pointer may be
// null, and then nothing is told.
std::optional<SequencerMosaic> firstMosaic(const std::vector<SequencerRow> &rows, QStringList *notes)
{
    if (rows.empty()) return std::nullopt;
    std::size_t first = 0;
    while (first < rows.size() && !rows[first].isCentre())
        ++first;
    const bool hasCentre = first < rows.size();
    // For a centre, four panes, another centre and two panes, first is 0, begin 1 and end 5, so
    // only the first four panes are used.
    std::size_t begin = hasCentre ? first + 1 : 0, end = begin;
    while (end < rows.size() && !rows[end].isCentre())
        ++end;
    if (!hasCentre) end = rows.size();
    const std::size_t centres =
        std::count_if(rows.begin(), rows.end(), [](const SequencerRow &row) { return row.isCentre(); });

    SequencerMosaic mosaic;
    // Without a centre row the first pane supplies the angle, size and overlap for the whole
    // mosaic.
    const SequencerRow &model = hasCentre ? rows[first] : rows.front();
    mosaic.angleDegrees = model.angleDegrees;
    mosaic.widthArcmin = model.widthArcmin;
    mosaic.heightArcmin = model.heightArcmin;
    mosaic.overlapPercent = model.overlapPercent;
    // Captures what stands before the pane's number: "M 31 Pane 4" gives "M 31", and a bare "Pane
    // 4" gives an empty text.
    static const QRegularExpression paneName(QStringLiteral("^(.*?)\\s*\\bpane\\s*\\d+$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression centreName(QStringLiteral("^(.*?)\\s*\\bcent(er|re)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (hasCentre) {
        mosaic.centre = model.position;
        const QRegularExpressionMatch match = centreName.match(model.name);
        // A name without the closing word is the target as it stands. A bare "Center" leaves the
        // target empty, and the pane names are tried below.
        mosaic.target = (match.hasMatch() ? match.captured(1) : model.name).trimmed();
    } else {
        // The middle of the panes: their mean direction.
        double x = 0, y = 0, z = 0;
        // Summing unit vectors avoids the jump at 0 hours: right ascensions of 359 and 1 degrees
        // on the equator give 0, where averaging the numbers would give 180. The sum needs no
        // division, since atan2 uses only its direction.
        for (std::size_t i = begin; i < end; ++i) {
            const double ra = rows[i].position.raDegrees * M_PI / 180,
                         dec = rows[i].position.decDegrees * M_PI / 180;
            x += std::cos(dec) * std::cos(ra);
            y += std::cos(dec) * std::sin(ra);
            z += std::sin(dec);
        }
        mosaic.centre = {optics::normalizedDegrees(std::atan2(y, x) * 180 / M_PI),
                         std::atan2(z, std::hypot(x, y)) * 180 / M_PI};
        if (notes)
            *notes << QStringLiteral("The file has no centre row: the mosaic is centred between its panes.");
    }
    for (std::size_t i = begin; i < end; ++i) {
        // The grid's size is the highest column and row seen, so panes missing from the middle of
        // the grid do not shrink it.
        mosaic.across = std::max(mosaic.across, rows[i].column);
        mosaic.down = std::max(mosaic.down, rows[i].row);
        if (mosaic.target.isEmpty()) {
            const QRegularExpressionMatch match = paneName.match(rows[i].name);
            if (match.hasMatch()) mosaic.target = match.captured(1).trimmed();
        }
    }
    if (centres > 1 && notes)
        *notes << QStringLiteral("The file holds %1 targets; the first is shown.").arg(centres);
    return mosaic;
}

} // namespace framing
