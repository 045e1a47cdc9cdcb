#include "app/night/night_inputs.h"

#include "optics/number_text.h"

#include <QTimeZone>

#include <cmath>

namespace night {
namespace {

// The value of a typed number within its range, or the message naming the box.
std::optional<double> numberIn(const QString &text, const FigureRange &range, const QLocale &locale,
                               QString *error)
{
    const std::optional<double> value = optics::readDouble(text, locale);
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

NightReading readNightInputs(const NightTexts &texts, const QLocale &locale, const sky::NameLookup &lookup)
{
    NightReading reading;
    // Read first, so that the window can say what the target box names
    // while the site is still being typed.
    reading.target = resolveTarget(texts.target, lookup);
    if (texts.latitude.trimmed().isEmpty() || texts.longitude.trimmed().isEmpty()) {
        reading.error = QStringLiteral("Enter your site's latitude and longitude to see the night.");
        return reading;
    }
    QString error;
    const auto latitude = numberIn(texts.latitude, latitudeRange, locale, &error);
    const auto longitude =
        latitude ? numberIn(texts.longitude, longitudeRange, locale, &error) : std::nullopt;
    const QString elevationText = texts.elevation.trimmed().isEmpty() ? QStringLiteral("0") : texts.elevation;
    const auto elevation = longitude ? numberIn(elevationText, elevationRange, locale, &error) : std::nullopt;
    const auto minimum =
        elevation ? numberIn(texts.minimumAltitude, minimumAltitudeRange, locale, &error) : std::nullopt;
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
    query.evening = texts.evening;
    query.darknessAltitudeDegrees = sunAltitudeFor(texts.darkness);
    query.minimumAltitudeDegrees = *minimum;

    if (reading.target.position)
        query.target = *reading.target.position;
    else
        reading.error = reading.target.problem;
    reading.targetGiven = query.target.has_value();
    reading.query = query;
    reading.zone = zone;
    return reading;
}

} // namespace night
