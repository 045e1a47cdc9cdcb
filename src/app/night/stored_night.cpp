#include "app/night/stored_night.h"

#include "app/night/site_settings.h"
#include "app/platform.h"
#include "app/stored_number.h"
#include "sky/night_span.h"

namespace night {

QDate eveningUnderWayAtStoredSite(Platform &platform, const QDateTime &now)
{
    const QString longitude = platform.readSetting(keys::site::Longitude.key(), QString(),
                                                   QString::fromLatin1(keys::site::section));
    const std::optional<double> degrees = storedNumber(longitude.trimmed());
    if (degrees && *degrees >= -180 && *degrees <= 180)
        return sky::eveningUnderWay(now.toMSecsSinceEpoch(), *degrees);
    const QDateTime local = now.toTimeZone(QTimeZone::systemTimeZone());
    return local.time() < QTime(12, 0) ? local.date().addDays(-1) : local.date();
}

QString darknessPhrase(Darkness darkness)
{
    switch (darkness) {
    case Darkness::Nautical:
        return QStringLiteral("nautical darkness (Sun below -12\u00b0)");
    case Darkness::Civil:
        return QStringLiteral("civil darkness (Sun below -6\u00b0)");
    case Darkness::Astronomical:
        break;
    }
    return QStringLiteral("astronomical darkness (Sun below -18\u00b0)");
}

StoredNight nightAtStoredSite(Platform &platform, const QLocale &locale, const QDate &evening,
                              const QDateTime &now)
{
    const StoredSite stored = readStoredSite(platform, locale);
    NightTexts texts;
    texts.latitude = stored.latitude;
    texts.longitude = stored.longitude;
    texts.elevation = stored.elevation;
    texts.timeZone = stored.timeZone;
    texts.minimumAltitude = stored.minimumAltitude;
    texts.darkness = stored.darkness;
    texts.evening = evening.isValid() ? evening : eveningUnderWayAtStoredSite(platform, now);
    // No target: the reading's complaint about the missing one does not concern us.
    const NightReading reading = readNightInputs(texts, locale, {});
    StoredNight result;
    result.night = reading.query;
    result.zone = reading.zone;
    result.darkness = stored.darkness;
    if (!result.night) result.why = reading.error;
    return result;
}

} // namespace night
