#pragma once
// The observing site and the night window's choices, kept in the settings
// section "Site": numbers stored with ".", shown with the regional separator.
#include "app/night/night_inputs.h"
#include "app/settings_keys.h"

class Platform;

namespace night {

struct StoredSite {
    QString latitude, longitude, elevation; // regional format, as the boxes show them
    QString timeZone;                       // the system's zone when none is stored
    QString minimumAltitude;
    Darkness darkness = Darkness::Astronomical;
};

StoredSite readStoredSite(Platform &platform, const QLocale &locale);

// The stored form of a site figure typed into its box (latitude, longitude,
// elevation or minimum altitude), when the whole text passes the box's check:
// a number in its range, or nothing at all for the site's place and height.
// Nothing for a text that does not pass, so the last good figure stays.
std::optional<QString> storedSiteFigure(const SettingKey &key, const QString &typed, const QLocale &locale);
void storeTimeZone(Platform &platform, const QString &zone);
void storeDarkness(Platform &platform, Darkness darkness);

} // namespace night
