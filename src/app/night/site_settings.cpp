#include "app/night/site_settings.h"

#include "app/held_figures.h"
#include "app/platform.h"
#include "app/stored_number.h"
#include "optics/number_text.h"

#include <QTimeZone>

namespace night {
namespace {

QString section() { return QString::fromLatin1(keys::site::section); }

QString read(Platform &platform, const SettingKey &key)
{
    return platform.readSetting(key.key(), key.fallback(), section());
}

// A stored number for its box; a hand-edited value that is no number reads as the default.
QString storedForBox(Platform &platform, const SettingKey &key, const QLocale &locale)
{
    const QString stored = read(platform, key).trimmed();
    const QString value = storedNumber(stored) ? stored : key.fallback();
    const std::optional<optics::Decimal> number = optics::Decimal::parse(value);
    return number ? optics::formatNumber(*number, locale) : QString();
}

} // namespace

StoredSite readStoredSite(Platform &platform, const QLocale &locale)
{
    StoredSite site;
    site.latitude = storedForBox(platform, keys::site::Latitude, locale);
    site.longitude = storedForBox(platform, keys::site::Longitude, locale);
    site.elevation = storedForBox(platform, keys::site::Elevation, locale);
    site.minimumAltitude = storedForBox(platform, keys::site::MinAltitude, locale);
    const QString zone = read(platform, keys::site::TimeZone).trimmed();
    site.timeZone = !zone.isEmpty() && QTimeZone(zone.toUtf8()).isValid()
                        ? zone
                        : QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const std::optional<int> darkness = storedPosition(read(platform, keys::site::Darkness));
    if (darkness && *darkness >= 0 && *darkness <= 2) site.darkness = Darkness(*darkness);
    return site;
}

std::optional<QString> storedSiteFigure(const SettingKey &key, const QString &typed, const QLocale &locale)
{
    const struct {
        const SettingKey *key;
        FigureRange range;
        bool mayBeEmpty;
    } boxes[] = {{&keys::site::Latitude, latitudeRange, true},
                 {&keys::site::Longitude, longitudeRange, true},
                 {&keys::site::Elevation, elevationRange, true},
                 {&keys::site::MinAltitude, minimumAltitudeRange, false}};
    for (const auto &box : boxes) {
        if (box.key->key() != key.key()) continue;
        if (box.mayBeEmpty && typed.trimmed().isEmpty()) return QString();
        return checkedFigure(typed, locale, box.range.low, box.range.high);
    }
    return std::nullopt;
}

void storeTimeZone(Platform &platform, const QString &zone)
{
    platform.saveSetting(keys::site::TimeZone.key(), zone, section());
}

void storeDarkness(Platform &platform, Darkness darkness)
{
    platform.saveSetting(keys::site::Darkness.key(), QString::number(int(darkness)), section());
}

} // namespace night
