#include "app/night/tonight.h"

#include "app/night/site_settings.h"

#include <QTimeZone>

namespace night {

QDate eveningOf(const QDateTime &moment, const QTimeZone &zone)
{
    const QDateTime local = moment.toTimeZone(zone);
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

Tonight tonightAtStoredSite(Platform &platform, const QLocale &locale, const QDateTime &moment)
{
    const StoredSite stored = readStoredSite(platform, locale);
    NightTexts texts;
    texts.latitude = stored.latitude;
    texts.longitude = stored.longitude;
    texts.elevation = stored.elevation;
    texts.timeZone = stored.timeZone;
    texts.minimumAltitude = stored.minimumAltitude;
    texts.darkness = stored.darkness;
    const QTimeZone zone(stored.timeZone.toUtf8());
    texts.evening = eveningOf(moment, zone.isValid() ? zone : QTimeZone::systemTimeZone());
    // No target: the reading's complaint about the missing one does not concern us.
    const NightReading reading = readNightInputs(texts, locale, {});
    Tonight tonight;
    tonight.night = reading.query;
    tonight.darkness = stored.darkness;
    if (!tonight.night) tonight.why = reading.error;
    return tonight;
}

} // namespace night
