#include "app/night/night_inputs.h"

#include "survey/sky_position.h"

#include <QTimeZone>

#include <cmath>

namespace night {
namespace {

struct Range {
    const char *what;
    double low, high;
};

// The value of a typed number within its range, or the message naming the box.
std::optional<double> numberIn(const QString &text, const Range &range, const QString &separator,
                               QString *error)
{
    const std::optional<double> value = typedNumber(text, separator);
    if (value && *value >= range.low && *value <= range.high) return value;
    *error = QStringLiteral("%1 must be a number from %2 to %3.")
                 .arg(QString::fromLatin1(range.what))
                 .arg(range.low)
                 .arg(range.high);
    return std::nullopt;
}

} // namespace

double sunAltitudeFor(Darkness darkness)
{
    switch (darkness) {
    case Darkness::Nautical:
        return -12;
    case Darkness::Civil:
        return -6;
    case Darkness::Astronomical:
        break;
    }
    return -18;
}

QStringList darknessCaptions()
{
    return {QStringLiteral("Astronomical (-18°)"), QStringLiteral("Nautical (-12°)"),
            QStringLiteral("Civil (-6°)")};
}

std::optional<double> typedNumber(const QString &text, const QString &decimalSeparator)
{
    QString pointed = text.trimmed();
    if (!decimalSeparator.isEmpty()) pointed.replace(decimalSeparator, QStringLiteral("."));
    bool ok = false;
    const double value = pointed.toDouble(&ok); // no group separators, no locale
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

NightReading readNightInputs(const NightTexts &texts, const QString &decimalSeparator,
                             const NameLookup &lookup)
{
    NightReading reading;
    if (texts.latitude.trimmed().isEmpty() || texts.longitude.trimmed().isEmpty()) {
        reading.error = QStringLiteral("Enter your site's latitude and longitude to see the night.");
        return reading;
    }
    QString error;
    const auto latitude = numberIn(texts.latitude, {"Latitude", -90, 90}, decimalSeparator, &error);
    const auto longitude = latitude
                               ? numberIn(texts.longitude, {"Longitude", -180, 180}, decimalSeparator, &error)
                               : std::nullopt;
    const QString elevationText = texts.elevation.trimmed().isEmpty() ? QStringLiteral("0") : texts.elevation;
    const auto elevation = longitude
                               ? numberIn(elevationText, {"Elevation", -500, 9000}, decimalSeparator, &error)
                               : std::nullopt;
    const auto minimum =
        elevation ? numberIn(texts.minimumAltitude, {"Minimum altitude", -90, 90}, decimalSeparator, &error)
                  : std::nullopt;
    if (!minimum) {
        reading.error = error;
        return reading;
    }
    const QTimeZone zone(texts.timeZone.trimmed().toUtf8());
    if (!zone.isValid()) {
        reading.error = QStringLiteral("Unknown time zone \"%1\".").arg(texts.timeZone);
        return reading;
    }
    if (!texts.evening.isValid()) {
        reading.error = QStringLiteral("Choose the date of the evening.");
        return reading;
    }

    sky::NightQuery query;
    query.site = {*latitude, *longitude, *elevation};
    query.zone = zone;
    query.evening = texts.evening;
    query.darknessAltitudeDegrees = sunAltitudeFor(texts.darkness);
    query.minimumAltitudeDegrees = *minimum;

    const QString target = texts.target.trimmed();
    if (target.isEmpty()) {
        reading.error = QStringLiteral("Type a target's name or coordinates.");
    } else {
        const sky_survey::CoordinateReading coordinates = sky_survey::readCoordinates(target);
        if (coordinates.kind == sky_survey::CoordinateReading::Valid) {
            query.target = coordinates.position;
        } else if (coordinates.kind == sky_survey::CoordinateReading::Invalid) {
            reading.error = coordinates.error;
        } else if (const auto place = lookup ? lookup(target) : std::nullopt) {
            query.target = *place;
        } else {
            reading.error =
                QStringLiteral("Unknown target \"%1\": type a catalogue name or coordinates.").arg(target);
        }
    }
    reading.targetGiven = query.target.has_value();
    reading.query = query;
    return reading;
}

} // namespace night
