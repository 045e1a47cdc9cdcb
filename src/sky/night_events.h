#pragma once
// One night at a site, from local mean noon to the next at the site's
// longitude: when it is dark, when a target is high enough in the dark (and
// the Moon down), when it culminates, and where the Moon is.
#include "optics/sky_position.h"
#include "sky/date_quality.h"
#include "sky/night_span.h"
#include "sky/site.h"
#include "sky/time_intervals.h"

#include <QDate>

#include <optional>
#include <vector>

namespace sky {

struct NightQuery {
    Site site;
    QDate evening; // the date on which the night begins
    // Dark means the Sun's centre below this altitude (-18 astronomical, -12 nautical, -6 civil).
    double darknessAltitudeDegrees = -18;
    std::optional<optics::SkyPosition> target;
    double minimumAltitudeDegrees = 30;
};

// The target on the meridian above the pole's side it stands on.
struct Culmination {
    qint64 timeMsecs = 0;
    double altitudeDegrees = 0;
    bool inDaylight = false; // the Sun above the darkness altitude then
};

struct NightEvents {
    qint64 noonStartMsecs = 0;  // local mean noon of the evening, UTC milliseconds
    qint64 noonEndMsecs = 0;    // and of the next day
    std::optional<qint64> dusk; // the Sun going down through the darkness altitude
    std::optional<qint64> dawn; // and coming up through it
    std::vector<TimeInterval> dark;
    double darkHours = 0;
    // Parts of the dark window with the target at or above the minimum altitude.
    std::vector<TimeInterval> targetAbove;
    double hoursAbove = 0;
    // Of those, the parts with the Moon's centre below the horizon.
    std::vector<TimeInterval> targetAboveMoonDown;
    double moonFreeHours = 0;
    // The target's highest point within the dark window; empty without one.
    std::optional<qint64> highestTime;
    double highestAltitudeDegrees = 0;
    // The first upper culmination between the two noons (the one in the dark when there are two).
    std::optional<Culmination> transit;
    // The Moon at the middle of the longest dark piece (of the whole night without one).
    qint64 moonInstantMsecs = 0;
    double moonIlluminatedFraction = 0;
    double moonSeparationDegrees = 0; // 0 without a target
    double moonHoursAbove = 0;        // Moon's centre above the horizon in the dark window
    std::vector<TimeInterval> moonUp; // between the two noons
    DateQuality quality = DateQuality::Sound;
};

// The whole calculation through the full ERFA chain.
NightEvents nightEvents(const NightQuery &query);

// The dark window alone and its parts with the Moon down, for figures over
// many targets. Empty when `stop` was raised before the search finished.
struct DarkWindow {
    std::vector<TimeInterval> dark;
    std::vector<TimeInterval> moonDown; // the dark parts with the Moon below the horizon
    DateQuality quality = DateQuality::Sound;
};
std::optional<DarkWindow> darkWindow(const Site &site, const NightSpan &span, double darknessAltitudeDegrees,
                                     const StopFlag *stop = nullptr);

} // namespace sky
