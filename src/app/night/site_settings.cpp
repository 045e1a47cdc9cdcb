#include "app/night/site_settings.h"

#include "app/decimal_separator.h"
#include "app/platform.h"
#include "app/stored_number.h"

#include <QTimeZone>

namespace night {
namespace {

QString section() { return QString::fromLatin1(keys::site::section); }

QString read(Platform &platform, const SettingKey &key)
{
    return platform.readSetting(key.key(), key.fallback(), section());
}

// A stored number for its box; a hand-edited value that is no number reads as the default.
QString storedForBox(Platform &platform, const SettingKey &key, const QString &separator)
{
    const QString stored = read(platform, key).trimmed();
    const QString value = storedNumber(stored) ? stored : key.fallback();
    return value.isEmpty() ? value : localizedNumber(value, separator);
}

} // namespace

StoredSite readStoredSite(Platform &platform, const QString &decimalSeparator)
{
    StoredSite site;
    site.latitude = storedForBox(platform, keys::site::Latitude, decimalSeparator);
    site.longitude = storedForBox(platform, keys::site::Longitude, decimalSeparator);
    site.elevation = storedForBox(platform, keys::site::Elevation, decimalSeparator);
    site.minimumAltitude = storedForBox(platform, keys::site::MinAltitude, decimalSeparator);
    const QString zone = read(platform, keys::site::TimeZone).trimmed();
    site.timeZone = !zone.isEmpty() && QTimeZone(zone.toUtf8()).isValid()
                        ? zone
                        : QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const std::optional<int> darkness = storedPosition(read(platform, keys::site::Darkness));
    if (darkness && *darkness >= 0 && *darkness <= 2) site.darkness = Darkness(*darkness);
    return site;
}

void storeTypedNumber(Platform &platform, const SettingKey &key, const QString &typed,
                      const QString &decimalSeparator)
{
    if (typed.trimmed().isEmpty()) {
        platform.saveSetting(key.key(), QString(), section());
        return;
    }
    if (const std::optional<double> value = typedNumber(typed, decimalSeparator))
        platform.saveSetting(key.key(), QString::number(*value, 'g', 12), section());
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
