#include "optics/sky_coordinate_reading.h"

#include <QRegularExpression>
#include <QStringList>

namespace optics {

namespace {

const char *const formsHint = "Type RA and Dec as \"13 29 52.7 +47 11 43\", \"13:29:52.7 +47:11:43\" or in "
                              "decimal degrees as \"202.4696 47.1952\".";

struct Field {
    bool hasSign = false;
    bool negative = false;
    bool hasDecimals = false;
    double value = 0;
};

// Unit marks written after a number ("13h29m52.7s", "+47°11'43\"") part the
// fields like blanks, and so does a sign right after a number ("52.7+47").
QString separatedFields(QString text)
{
    text.replace(QChar(0x2212), u'-'); // the typographic minus
    static const QRegularExpression marks(QStringLiteral("(?<=[0-9.])[hmsd°'\"′″]"));
    static const QRegularExpression signAfterNumber(QStringLiteral("(?<=[0-9.])(?=[+-])"));
    text.replace(marks, QStringLiteral(" "));
    text.replace(signAfterNumber, QStringLiteral(" "));
    return text;
}

bool readField(const QString &token, Field *field)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QRegularExpressionMatch match = number.match(token);
    if (!match.hasMatch()) return false;
    field->hasSign = !match.capturedView(1).isEmpty();
    field->negative = match.capturedView(1) == u'-';
    field->hasDecimals = match.capturedView(2).contains(u'.');
    field->value = match.captured(2).toDouble();
    return true;
}

// Joins degrees (or hours), minutes and seconds into one unsigned value;
// the sign of the first field is the sign of the whole.
QString combine(const QList<Field> &fields, double *total)
{
    *total = 0;
    double unit = 1;
    for (int i = 0; i < fields.size(); ++i) {
        const Field &field = fields.at(i);
        if (i > 0 && field.hasSign)
            return QStringLiteral("Only the first field of RA and of Dec may carry a sign.");
        if (i + 1 < fields.size() && field.hasDecimals)
            return QStringLiteral("Only the last field of RA and of Dec may have decimals.");
        if (i > 0 && field.value >= 60) return QStringLiteral("Minutes and seconds must be less than 60.");
        *total += field.value / unit;
        unit *= 60;
    }
    return QString();
}

CoordinateReading invalid(const QString &error)
{
    CoordinateReading reading;
    reading.kind = CoordinateReading::Invalid;
    reading.error = error;
    return reading;
}

} // namespace

CoordinateReading readCoordinates(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s:,]+"));
    const QStringList tokens = separatedFields(text).split(separators, Qt::SkipEmptyParts);
    QList<Field> fields;
    for (const QString &token : tokens) {
        Field field;
        if (!readField(token, &field)) return CoordinateReading(); // a name
        fields << field;
    }
    if (fields.isEmpty()) return CoordinateReading();
    if (fields.size() != 2 && fields.size() != 4 && fields.size() != 6)
        return invalid(QString::fromUtf8(formsHint));

    const int perPart = int(fields.size() / 2);
    const QList<Field> raFields = fields.mid(0, perPart);
    const QList<Field> decFields = fields.mid(perPart);
    double ra = 0, dec = 0;
    QString error = combine(raFields, &ra);
    if (error.isEmpty()) error = combine(decFields, &dec);
    if (!error.isEmpty()) return invalid(error);

    const bool inDegrees = perPart == 1;
    if (raFields.first().negative || ra >= (inDegrees ? 360 : 24))
        return invalid(inDegrees
                           ? QStringLiteral("The right ascension must be at least 0° and less than 360°.")
                           : QStringLiteral("The right ascension must be at least 0 h and less than 24 h."));
    if (dec > 90) return invalid(QStringLiteral("The declination must lie between -90° and +90°."));

    CoordinateReading reading;
    reading.kind = CoordinateReading::Valid;
    reading.position.raDegrees = inDegrees ? ra : ra * 15;
    reading.position.decDegrees = decFields.first().negative ? -dec : dec;
    return reading;
}

} // namespace optics
