#include "sky/moon_phases.h"

#include "sky/erfa_context.h"

#include <erfam.h>

#include <cmath>

namespace sky {
namespace {

constexpr qint64 msecsPerHour = 3600000;

// The Moon's ecliptic longitude less the Sun's, in degrees from 0 to 360:
// 0 at new Moon, 180 at full.
double elongationInLongitude(qint64 utcMsecs)
{
    const JulianDate tt = terrestrialTime(utcJulianDate(utcMsecs)).tt;
    double earthHeliocentric[2][3], earthBarycentric[2][3], moon[2][3];
    eraEpv00(tt.day, tt.fraction, earthHeliocentric, earthBarycentric);
    eraMoon98(tt.day, tt.fraction, moon);
    double sun[3];
    eraSxp(-1.0, earthHeliocentric[0], sun);
    double toEcliptic[3][3];
    eraEcm06(tt.day, tt.fraction, toEcliptic);
    double sunEcliptic[3], moonEcliptic[3];
    eraRxp(toEcliptic, sun, sunEcliptic);
    eraRxp(toEcliptic, moon[0], moonEcliptic);
    double sunLongitude = 0, moonLongitude = 0, latitude = 0;
    eraC2s(sunEcliptic, &sunLongitude, &latitude);
    eraC2s(moonEcliptic, &moonLongitude, &latitude);
    return std::fmod(eraAnp(moonLongitude - sunLongitude) * ERFA_DR2D, 360.0);
}

// How far past the phase `target` (0 or 180) the Moon is, in (-180, 180].
double pastPhase(qint64 utcMsecs, double target)
{
    double past = elongationInLongitude(utcMsecs) - target;
    if (past > 180) past -= 360;
    if (past <= -180) past += 360;
    return past;
}

} // namespace

std::vector<MoonPhase> moonPhases(qint64 fromMsecs, qint64 toMsecs)
{
    std::vector<MoonPhase> phases;
    // The elongation grows by about 12 degrees a day and never goes back: a
    // phase lies in the step where it passes 0 or 180.
    constexpr qint64 step = 6 * msecsPerHour;
    double before = elongationInLongitude(fromMsecs);
    for (qint64 start = fromMsecs; start < toMsecs; start += step) {
        const qint64 end = std::min(start + step, toMsecs);
        const double after = elongationInLongitude(end);
        for (const double target : {0.0, 180.0}) {
            const bool crossed = target == 0.0 ? after < before : (before < 180 && after >= 180);
            if (!crossed) continue;
            qint64 low = start, high = end;
            while (high - low > 30000) {
                const qint64 middle = low + (high - low) / 2;
                (pastPhase(middle, target) < 0 ? low : high) = middle;
            }
            phases.push_back({high, target != 0.0});
        }
        before = after;
    }
    return phases;
}

} // namespace sky
