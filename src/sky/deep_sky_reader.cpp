#include "sky/deep_sky_reader.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <cmath>

namespace sky {

namespace {

constexpr int columnCount = 10;

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
// False when a quote is left open or stray text follows a closing quote.
bool splitFields(QStringView line, QStringList &fields)
{
    fields.clear();
    QString field;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        field.clear();
        if (i < size && line[i] == u'"') {
            ++i;
            while (true) {
                if (i >= size) return false;
                if (line[i] == u'"') {
                    if (i + 1 < size && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < size && line[i] != u',') return false;
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? size : comma;
            field = line.mid(i, end - i).toString();
            i = end;
        }
        fields.append(field);
        if (i >= size) return true;
        ++i; // the comma
    }
}

// An optional number: empty gives nothing; false for text that is no number.
bool readOptional(const QString &text, std::optional<double> &value)
{
    value.reset();
    if (text.isEmpty()) return true;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return false;
    value = number;
    return true;
}

bool readSize(const QString &text, std::optional<optics::Decimal> &value)
{
    value.reset();
    if (text.isEmpty()) return true;
    const std::optional<optics::Decimal> number =
        optics::Decimal::parse(text.startsWith(u'+') ? QStringView(text).mid(1) : QStringView(text));
    if (!number || number->isNegative() || number->isZero()) return false;
    value = number;
    return true;
}

// The object of one line, or the reason it cannot be read.
QString readObject(const QStringList &fields, DeepSkyObject &object)
{
    if (fields.size() != columnCount)
        return QStringLiteral("%1 fields instead of %2").arg(fields.size()).arg(columnCount);
    object.identifier = fields[0].simplified();
    if (object.identifier.isEmpty()) return QStringLiteral("no identifier");
    object.messier = fields[1].simplified();
    object.commonNames.clear();
    for (const QString &name : fields[2].split(u';')) {
        const QString simplified = name.simplified();
        if (!simplified.isEmpty()) object.commonNames.append(simplified);
    }
    const std::optional<ObjectType> type = objectTypeFromWord(fields[3].trimmed());
    if (!type) return QStringLiteral("unknown type \"%1\"").arg(fields[3]);
    object.type = *type;

    bool raOk = false, decOk = false;
    object.raDegrees = fields[4].toDouble(&raOk);
    object.decDegrees = fields[5].toDouble(&decOk);
    if (!raOk || !(object.raDegrees >= 0 && object.raDegrees < 360))
        return QStringLiteral("right ascension \"%1\" is not a number of degrees from 0 up to 360")
            .arg(fields[4]);
    if (!decOk || !(object.decDegrees >= -90 && object.decDegrees <= 90))
        return QStringLiteral("declination \"%1\" is not a number of degrees from -90 to +90").arg(fields[5]);
    if (!readOptional(fields[6].trimmed(), object.magnitude))
        return QStringLiteral("magnitude \"%1\" is not a number").arg(fields[6]);
    if (!readSize(fields[7].trimmed(), object.majorAxis))
        return QStringLiteral("major axis \"%1\" is not a size in arc-minutes").arg(fields[7]);
    if (!readSize(fields[8].trimmed(), object.minorAxis))
        return QStringLiteral("minor axis \"%1\" is not a size in arc-minutes").arg(fields[8]);
    if (!readOptional(fields[9].trimmed(), object.positionAngle))
        return QStringLiteral("position angle \"%1\" is not a number").arg(fields[9]);
    return {};
}

} // namespace

QString deepSkyHeader()
{
    return QStringLiteral(
        "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle");
}

DeepSkyReading readDeepSky(const QByteArray &content)
{
    DeepSkyReading reading;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    reading.objects.reserve(lines.size());
    QSet<QString> identifiers;
    identifiers.reserve(lines.size());
    QStringList fields;
    bool headerSeen = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView line = lines[index];
        if (line.endsWith(u'\r')) line.chop(1);
        const int lineNumber = static_cast<int>(index + 1);
        if (line.trimmed().isEmpty()) continue;
        if (!headerSeen) {
            headerSeen = true;
            if (line.trimmed() != deepSkyHeader()) {
                reading.problems.push_back(
                    {lineNumber, QStringLiteral("the first line is not the catalogue's column header")});
                return reading;
            }
            continue;
        }
        if (line.contains(QChar::ReplacementCharacter)) {
            reading.problems.push_back({lineNumber, QStringLiteral("not UTF-8 text")});
            continue;
        }
        if (!splitFields(line, fields)) {
            reading.problems.push_back({lineNumber, QStringLiteral("a quoted field is not closed properly")});
            continue;
        }
        DeepSkyObject object;
        const QString reason = readObject(fields, object);
        if (!reason.isEmpty()) {
            reading.problems.push_back({lineNumber, reason});
            continue;
        }
        if (identifiers.contains(object.identifier)) {
            reading.problems.push_back(
                {lineNumber,
                 QStringLiteral("the identifier \"%1\" is listed before").arg(object.identifier)});
            continue;
        }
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
    if (file.error() != QFileDevice::NoError) {
        DeepSkyReading reading;
        reading.fileError = file.errorString();
        return reading;
    }
    return readDeepSky(content);
}

QString problemsText(const DeepSkyReading &reading, int limit)
{
    QStringList lines;
    const int count = static_cast<int>(reading.problems.size());
    for (int i = 0; i < count && i < limit; ++i)
        lines.append(
            QStringLiteral("Line %1: %2").arg(reading.problems[i].line).arg(reading.problems[i].reason));
    if (count > limit) lines.append(QStringLiteral("... and %1 more.").arg(count - limit));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace sky
