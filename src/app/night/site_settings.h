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

StoredSite readStoredSite(Platform &platform, const QString &decimalSeparator);

// Stores a typed number in canonical form; an empty box clears the key; text
// that is no number is not stored, so the last good figure stays.
void storeTypedNumber(Platform &platform, const SettingKey &key, const QString &typed,
                      const QString &decimalSeparator);
void storeTimeZone(Platform &platform, const QString &zone);
void storeDarkness(Platform &platform, Darkness darkness);

} // namespace night
