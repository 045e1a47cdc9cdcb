/*
 * Turns the text of a deep-sky catalogue into checked objects and a list of refused lines.
 * readDeepSkyFile fetches the bytes and hands them to readDeepSky, which decodes them, cuts them
 * into lines and takes the first non-blank line as the header. The layout found there drives the
 * later lines: splitFields cuts a line into views, and readObject checks them and copies them into
 * an object. One Fields buffer serves the whole run, so a line's views hold only until the next
 * split. A bad header ends the reading, while a bad line costs only itself.
 */
#include "sky/deep_sky_reader.h"
#include "optics/csv_quoted_field.h"
#include "sky/plain_number.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace sky {

namespace {

// The columns a file may hold, by their header names.
enum Column {
    // These values index both columnNames and Layout::at, so a new column goes before
    // KnownColumnCount and its name into the same place in columnNames.
    IdentifierColumn,
    MessierColumn,
    DesignationsColumn,
    CommonNamesColumn,
    TypeColumn,
    RaColumn,
    DecColumn,
    MagnitudeColumn,
    BandColumn,
    SurfaceBrightnessColumn,
    MajorAxisColumn,
    MinorAxisColumn,
    PositionAngleColumn,
    KnownColumnCount
};

const std::array<const char *, KnownColumnCount> columnNames{
    "identifier", "messier",    "designations",  "common_names", "type",
    "ra",         "dec",        "magnitude",     "band",         "surface_brightness",
    "major_axis", "minor_axis", "position_angle"};

// A file's columns are read no further than this; a longer header is refused.
constexpr int largestFieldCount = 64;

// The fields of one CSV line: views into the line, or into `unquoted` for a
// quoted field, which may hold commas and doubled quotes. False when a quote
// is left open, stray text follows a closing quote, or the line has more
// fields than `limit` (then `count` is limit + 1).
struct Fields {
    std::array<QStringView, largestFieldCount + 1> views;
    std::array<QString, largestFieldCount + 1> unquoted;
    int count = 0;
};

bool splitFields(QStringView line, Fields &fields, int limit)
{
    fields.count = 0;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        // With a limit of 3, "a,b,c" returns after c, while "a,b,c," comes back here for a fourth
        // field and gives a count of 4. The result is still true, so callers must compare the
        // count themselves.
        if (fields.count == limit) {
            fields.count = limit + 1; // too many; counted no further
            return true;
        }
        const int index = fields.count++;
        // A quote opens a quoted field only as its first character; after a leading blank or
        // inside plain text it stays an ordinary character.
        if (i < size && line[i] == u'"') {
            QString &field = fields.unquoted[static_cast<size_t>(index)];
            const std::optional<qsizetype> afterQuote = csv_reading::readQuotedField(line, i, field);
            if (!afterQuote) return false;
            i = *afterQuote;
            if (i < size && line[i] != u',') return false;
            fields.views[static_cast<size_t>(index)] = field;
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? size : comma;
            fields.views[static_cast<size_t>(index)] = line.mid(i, end - i);
            i = end;
        }
        // The end is tested before the comma is stepped over, so "a," yields a second, empty
        // field.
        if (i >= size) return true;
        ++i; // the comma
    }
}

// Where each known column sits in a file's lines (-1 when absent), and how
// many fields a line has.
struct Layout {
    std::array<int, KnownColumnCount> at{};
    int fieldCount = 0;
};

std::optional<Layout> layoutOf(QStringView header, Fields &fields)
{
    // A header of 65 or more fields still splits with true and is caught by its count. The bound
    // also keeps later lines inside the arrays, as fieldCount becomes their limit.
    if (!splitFields(header, fields, largestFieldCount) || fields.count > largestFieldCount)
        return std::nullopt;
    Layout layout;
    // Zero would mean the first field, so every column starts as absent.
    layout.at.fill(-1);
    layout.fieldCount = fields.count;
    for (int field = 0; field < fields.count; ++field) {
        // Apart from outer blanks the match is exact: "RA" is not ra. An unknown name gets no
        // place in the layout but still counts as a field.
        const QStringView name = fields.views[static_cast<size_t>(field)].trimmed();
        for (int column = 0; column < KnownColumnCount; ++column) {
            if (name != QLatin1String(columnNames[static_cast<size_t>(column)])) continue;
            if (layout.at[static_cast<size_t>(column)] >= 0) return std::nullopt; // named twice
            layout.at[static_cast<size_t>(column)] = field;
        }
    }
    for (const Column needed : {IdentifierColumn, TypeColumn, RaColumn, DecColumn})
        if (layout.at[needed] < 0) return std::nullopt;
    return layout;
}

// An optional number: empty gives nothing; false for text that is no number.
bool readOptional(QStringView text, std::optional<double> &value)
{
    // Reset first, so a failed reading leaves no older number behind.
    value.reset();
    if (text.isEmpty()) return true;
    double number = 0;
    if (!readPlainNumber(text, number)) return false;
    value = number;
    return true;
}

// A size as the file writes it, "177.83", made exact from its digits: a
// whole number times a power of ten is cheap where reading the text in
// general is not. Other forms take the general reading.
std::optional<optics::Decimal> readDecimal(QStringView text)
{
    // Entry i holds ten to the power -i, from 1 down to 1e-9; the table is built once, on the
    // first call.
    static const std::array<optics::Decimal, 10> tenths = [] {
        std::array<optics::Decimal, 10> powers;
        for (int i = 0; i < 10; ++i)
            powers[static_cast<size_t>(i)] = optics::Decimal::fromPlainText(QStringLiteral("1e-%1").arg(i));
        return powers;
    }();
    // "177.83" gathers whole = 17783 and decimals = 2, and the result is 17783 times tenths[2].
    // decimals stays -1 until a point is met.
    long long whole = 0;
    int digits = 0, decimals = -1;
    for (const QChar c : text) {
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A sign, an exponent, a second point or a sixteenth digit hands the whole text to the
        // general reading. Fifteen digits fit a long long, so whole cannot overflow.
        if (c < u'0' || c > u'9' || digits == 15) return optics::Decimal::parse(text);
        whole = whole * 10 + (c.unicode() - u'0');
        ++digits;
        if (decimals >= 0) ++decimals;
    }
    // A lone "." has no digits, and ten or more decimals lie past the table's last entry.
    if (digits == 0 || decimals >= int(tenths.size())) return optics::Decimal::parse(text);
    return optics::Decimal(whole) * tenths[static_cast<size_t>(std::max(decimals, 0))];
}

bool readSize(QStringView text, std::optional<optics::Decimal> &value)
{
    value.reset();
    if (text.isEmpty()) return true;
    // A leading plus would fail the digit test and send "+12" to the general reading.
    const std::optional<optics::Decimal> number = readDecimal(text.startsWith(u'+') ? text.mid(1) : text);
    // An empty size is merely unknown, but a written zero or negative one refuses the line.
    if (!number || number->isNegative() || number->isZero()) return false;
    value = number;
    return true;
}

// Blanks inside a name fold to one; the file's own names have none to fold.
QString cleanName(QStringView text)
{
    text = text.trimmed();
    // Single plain spaces between words may stay. A tab or a doubled space, as in "NGC  224",
    // sends the text through simplified(), which gives "NGC 224".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isSpace() && (text[i] != u' ' || (i + 1 < text.size() && text[i + 1].isSpace())))
            return text.toString().simplified();
    return text.toString();
}

// A list of names separated by ";", each cleaned; empty entries dropped.
QStringList nameList(QStringView text)
{
    QStringList names;
    if (text.trimmed().isEmpty()) return names;
    for (const QStringView name : text.split(u';')) {
        QString cleaned = cleanName(name);
        if (!cleaned.isEmpty()) names.append(std::move(cleaned));
    }
    return names;
}

// The object of one line, or the reason it cannot be read.
QString readObject(const Layout &layout, const Fields &fields, DeepSkyObject &object)
{
    // splitFields stops at fieldCount + 1, so a longer line's real count is not known and the
    // message can only say "more than". The check must come before field() is used: on a short
    // line the remaining views would still be those of an earlier line.
    if (fields.count != layout.fieldCount)
        return fields.count > layout.fieldCount
                   ? QStringLiteral("more than %1 fields").arg(layout.fieldCount)
                   : QStringLiteral("%1 fields instead of %2")
                         .arg(QString::number(fields.count), QString::number(layout.fieldCount));
    // A column missing from the file reads as empty text, which the optional fields below take as
    // no value. The needed columns are present, since layoutOf refuses a header without them.
    const auto field = [&layout, &fields](Column column) {
        const int at = layout.at[column];
        return at < 0 ? QStringView() : fields.views[static_cast<size_t>(at)];
    };
    object.identifier = cleanName(field(IdentifierColumn));
    if (object.identifier.isEmpty()) return QStringLiteral("no identifier");
    // A name of marks or control characters only could never be looked up.
    if (std::none_of(object.identifier.cbegin(), object.identifier.cend(),
                     [](QChar c) { return c.isLetterOrNumber(); }))
        return QStringLiteral("no letter or digit in the identifier");
    object.messier = cleanName(field(MessierColumn));
    object.designations = nameList(field(DesignationsColumn));
    object.commonNames = nameList(field(CommonNamesColumn));
    const std::optional<ObjectType> type = objectTypeFromWord(field(TypeColumn).trimmed());
    if (!type) return QStringLiteral("unknown type \"%1\"").arg(field(TypeColumn));
    object.type = *type;

    const bool raOk = readPlainNumber(field(RaColumn).trimmed(), object.position.raDegrees);
    const bool decOk = readPlainNumber(field(DecColumn).trimmed(), object.position.decDegrees);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!raOk || !(object.position.raDegrees >= 0 && object.position.raDegrees < 360))
        return QStringLiteral("right ascension \"%1\" is not a number of degrees from 0 up to 360")
            .arg(field(RaColumn));
    if (!decOk || !(object.position.decDegrees >= -90 && object.position.decDegrees <= 90))
        return QStringLiteral("declination \"%1\" is not a number of degrees from -90 to +90")
            .arg(field(DecColumn));
    if (!readOptional(field(MagnitudeColumn).trimmed(), object.magnitude))
        return QStringLiteral("magnitude \"%1\" is not a number").arg(field(MagnitudeColumn));
    // The band is case-sensitive, and an empty one leaves object.band at its initial value.
    const QStringView band = field(BandColumn).trimmed();
    if (band == u'V')
        object.band = MagnitudeBand::V;
    else if (band == u'B')
        object.band = MagnitudeBand::B;
    else if (!band.isEmpty())
        return QStringLiteral("band \"%1\" is neither V nor B").arg(field(BandColumn));
    if (!readOptional(field(SurfaceBrightnessColumn).trimmed(), object.surfaceBrightness))
        return QStringLiteral("surface brightness \"%1\" is not a number")
            .arg(field(SurfaceBrightnessColumn));
    if (!readSize(field(MajorAxisColumn).trimmed(), object.majorAxis))
        return QStringLiteral("major axis \"%1\" is not a size in arc-minutes").arg(field(MajorAxisColumn));
    if (!readSize(field(MinorAxisColumn).trimmed(), object.minorAxis))
        return QStringLiteral("minor axis \"%1\" is not a size in arc-minutes").arg(field(MinorAxisColumn));
    if (!readOptional(field(PositionAngleColumn).trimmed(), object.positionAngle))
        return QStringLiteral("position angle \"%1\" is not a number").arg(field(PositionAngleColumn));
    // An empty string means the object is complete; after any other return it may be partly
    // filled, and readDeepSky drops it.
    return {};
}

} // namespace

// Repeats the names of columnNames in the same order. A renamed column has to change in both, or
// layoutOf would not find it under this header.
QString deepSkyHeader()
{
    return QStringLiteral("identifier,messier,designations,common_names,type,ra,dec,magnitude,band,"
                          "surface_brightness,major_axis,minor_axis,position_angle");
}

DeepSkyReading readDeepSky(const QByteArray &content)
{
    DeepSkyReading reading;
    QString text = QString::fromUtf8(content);
    // A byte order mark left in place would become part of the first column's name, and that
    // column would not be found.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Lines are cut before quotes are looked at, so a quoted field cannot run over a line end. The
    // views point into `text`, which must stay unchanged from here on.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    reading.objects.reserve(lines.size());
    QSet<QString> identifiers;
    identifiers.reserve(lines.size());
    Fields fields;
    Layout layout;
    bool headerSeen = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView line = lines[index];
        // With CRLF line ends, a quoted last field would otherwise be followed by a stray
        // character and refused.
        if (line.endsWith(u'\r')) line.chop(1);
        // Blank lines are counted too, so the number matches what a text editor shows.
        const int lineNumber = static_cast<int>(index + 1);
        if (line.trimmed().isEmpty()) continue;
        if (!headerSeen) {
            headerSeen = true;
            const std::optional<Layout> found = layoutOf(line, fields);
            if (!found) {
                reading.problems.push_back(
                    {lineNumber, QStringLiteral("the first line is not the catalogue's column header")});
                return reading;
            }
            layout = *found;
            continue;
        }
        // fromUtf8 puts this character in place of bytes it cannot decode, so its presence marks a
        // damaged line.
        if (line.contains(QChar::ReplacementCharacter)) {
            reading.problems.push_back({lineNumber, QStringLiteral("not UTF-8 text")});
            continue;
        }
        if (!splitFields(line, fields, layout.fieldCount)) {
            reading.problems.push_back({lineNumber, QStringLiteral("a quoted field is not closed properly")});
            continue;
        }
        DeepSkyObject object;
        const QString reason = readObject(layout, fields, object);
        if (!reason.isEmpty()) {
            reading.problems.push_back({lineNumber, reason});
            continue;
        }
        // The first accepted line keeps the identifier. Cleaning comes before the comparison, so
        // "NGC  224" repeats "NGC 224".
        if (identifiers.contains(object.identifier)) {
            reading.problems.push_back(
                {lineNumber,
                 QStringLiteral("the identifier \"%1\" is listed before").arg(object.identifier)});
            continue;
        }
        // Only accepted objects are entered, so a refused line does not block a later good one
        // with the same identifier. The insert must precede the move, which may empty the string.
        identifiers.insert(object.identifier);
        reading.objects.push_back(std::move(object));
    }
    if (!headerSeen) reading.problems.push_back({1, QStringLiteral("the file is empty")});
    return reading;
}

DeepSkyReading readDeepSkyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DeepSkyReading reading;
        reading.fileError = file.errorString();
        return reading;
    }
    const QByteArray content = file.readAll();
    // readAll itself reports no failure, so the error is asked for here; otherwise a catalogue cut
    // short would pass as a whole one.
    if (file.error() != QFileDevice::NoError) {
        DeepSkyReading reading;
        reading.fileError = file.errorString();
        return reading;
    }
    return readDeepSky(content);
}

QString problemsText(const std::vector<DeepSkyProblem> &problems, int limit)
{
    QStringList lines;
    const int count = static_cast<int>(problems.size());
    // Both values go in through one arg call, so a "%1" quoted from the file inside a reason is
    // not replaced.
    for (int i = 0; i < count && i < limit; ++i)
        lines.append(
            QStringLiteral("Line %1: %2").arg(QString::number(problems[i].line), problems[i].reason));
    // Twelve problems with a limit of 10 give ten lines and "... and 2 more."
    if (count > limit) lines.append(QStringLiteral("... and %1 more.").arg(count - limit));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace sky
