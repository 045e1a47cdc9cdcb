#pragma once
// The night at the site the night window keeps: the night of a chosen
// evening, or of the evening under way at the site, with the stored darkness
// and minimum altitude, for windows that show figures for many objects.
#include "app/night/night_inputs.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

class Platform;

namespace night {

struct StoredNight {
    std::optional<sky::NightQuery> night; // without a target
    QTimeZone zone;                       // the clock the site keeps
    Darkness darkness = Darkness::Astronomical;
    QString why; // why there is none: no site, a bad stored figure
};

// The evening whose night is under way at the stored site at `now`; without a
// stored longitude, the clock zone's noon decides.
QDate eveningUnderWayAtStoredSite(Platform &platform, const QDateTime &now);
// How often a window that follows the evening under way looks at the clock.
constexpr int eveningCheckMsecs = 5 * 60 * 1000;

// The night of `evening`, or of the evening under way when it is invalid.
StoredNight nightAtStoredSite(Platform &platform, const QLocale &locale, const QDate &evening,
                              const QDateTime &now);

// "astronomical darkness (Sun below -18°)" and its like, for a line of text.
QString darknessPhrase(Darkness darkness);

} // namespace night
