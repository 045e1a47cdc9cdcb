#pragma once
// One night at a site, from local noon to the next local noon: when it is
// dark, when a target is high enough in the dark, and where the Moon is.
#include "sky/site.h"
#include "sky/time_intervals.h"

#include <QDate>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace sky {

struct NightQuery {
    Site site;
    QTimeZone zone;
    QDate evening; // the date on which the night begins
    // Dark means the Sun's centre below this altitude (-18 astronomical, -12 nautical, -6 civil).
    double darknessAltitudeDegrees = -18;
    std::optional<optics::SkyPosition> target;
    double minimumAltitudeDegrees = 30;
};

struct NightEvents {
    qint64 noonStartMsecs = 0;  // local noon of the evening, UTC milliseconds
    qint64 noonEndMsecs = 0;    // local noon of the next day
    std::optional<qint64> dusk; // the Sun going down through the darkness altitude
    std::optional<qint64> dawn; // and coming up through it
    std::vector<TimeInterval> dark;
    double darkHours = 0;
    // Parts of the dark window with the target at or above the minimum altitude.
    std::vector<TimeInterval> targetAbove;
    double hoursAbove = 0;
    // The target's highest point within the dark window; empty without one.
    std::optional<qint64> highestTime;
    double highestAltitudeDegrees = 0;
    // The Moon at the middle of the dark window (of the whole night without one).
    qint64 moonInstantMsecs = 0;
    double moonIlluminatedFraction = 0;
    double moonSeparationDegrees = 0; // 0 without a target
    double moonHoursAbove = 0;        // Moon's centre above the horizon in the dark window
};

// The whole calculation through the full ERFA chain. The zone must be valid.
NightEvents nightEvents(const NightQuery &query);

// Local noon of the evening and of the next day, UTC milliseconds.
qint64 nightStartMsecs(const QDate &evening, const QTimeZone &zone);
qint64 nightEndMsecs(const QDate &evening, const QTimeZone &zone);

// The dark window alone (the Sun only), for figures over many targets.
std::vector<TimeInterval> darkWindow(const Site &site, qint64 fromMsecs, qint64 toMsecs,
                                     double darknessAltitudeDegrees);

} // namespace sky
