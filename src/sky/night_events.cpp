/*
 * Works out one night by sampling altitudes from noon to noon and turning them into time
 * intervals. The dark window comes first, because the Moon's hours, the target's hours and the
 * target's highest point are all confined to it. One SiteSky serves the Sun, Moon and target
 * calculations of a night, and the altitude functions hold it by reference, so it must outlive
 * them.
 */
#include "sky/night_events.h"

#include "sky/ephemeris.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

// Twilight and target crossings are several minutes apart; halving finds each to the second.
constexpr qint64 stepMsecs = 5 * 60 * 1000;
constexpr qint64 oneSecond = 1000;

qint64 localNoon(const QDate &date, const QTimeZone &zone)
{
    return QDateTime(date, QTime(12, 0), zone).toMSecsSinceEpoch();
}

// The instant of the greatest value in [from, to], to the second, given that f
// has a single peak there (golden-section search).
qint64 peakBetween(const TimeFunction &f, qint64 from, qint64 to)
{
    // The golden ratio's inverse, about 0.618, places the two probes so that after each cut one of
    // them is already in position for the next round. Each round then needs just one new call of
    // f: a bracket of ten minutes shrinks below a second in 14 rounds.
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double low = double(from), high = double(to);
    double a = high - ratio * (high - low), b = low + ratio * (high - low);
    double fa = f(qint64(a)), fb = f(qint64(b));
    while (high - low > oneSecond) {
        // The peak cannot lie left of a when f is lower there than at b, so that part is dropped;
        // otherwise the part right of b goes.
        if (fa < fb) {
            low = a;
            a = b;
            fa = fb;
            b = low + ratio * (high - low);
            fb = f(qint64(b));
        } else {
            high = b;
            b = a;
            fb = fa;
            a = high - ratio * (high - low);
            fa = f(qint64(a));
        }
    }
    return (qint64(std::llround((low + high) / 2.0)) + oneSecond / 2) / oneSecond * oneSecond;
}

struct Highest {
    qint64 time = 0;
    double altitude = -90;
};

// Finds the highest point in two stages: the samples and the span's ends give the rough place,
// then a peak search refines it. The samples must have been taken at stepMsecs, as the bracket
// below relies on that spacing.
Highest highestWithin(const TimeFunction &altitude, const SampledFunction &samples, const TimeInterval &span)
{
    // The best sampled instant inside the span, with the span's ends as candidates too.
    Highest best{span.startMsecs, altitude(span.startMsecs)};
    const double atEnd = altitude(span.endMsecs);
    if (atEnd > best.altitude) best = {span.endMsecs, atEnd};
    for (size_t i = 0; i < samples.times.size(); ++i)
        if (samples.times[i] > span.startMsecs && samples.times[i] < span.endMsecs &&
            samples.values[i] > best.altitude)
            best = {samples.times[i], samples.values[i]};
    // The neighbours of the best sample are no higher, so the peak lies within one step of it.
    // Clamping keeps the search inside the span.
    const qint64 from = std::max(span.startMsecs, best.time - stepMsecs);
    const qint64 to = std::min(span.endMsecs, best.time + stepMsecs);
    const qint64 peak = peakBetween(altitude, from, to);
    const double atPeak = altitude(peak);
    // When the target only rises or sets during the span, the highest point is an end, and the
    // search merely comes close to it; the end is then kept.
    if (atPeak > best.altitude) best = {peak, atPeak};
    return best;
}

std::vector<TimeInterval> darkWindowOf(SiteSky &sky, qint64 fromMsecs, qint64 toMsecs,
                                       double darknessAltitudeDegrees)
{
    // Dark while the Sun is below the altitude: its negated altitude at or above the negated limit.
    const TimeFunction sunDepth = [&sky](qint64 t) { return -sky.sunAltitude(t); };
    // With a limit of -18 the threshold is 18: a Sun at -20 gives 20 and counts as dark, one at
    // -10 gives 10 and does not.
    return intervalsAtOrAbove(sunDepth, sample(sunDepth, fromMsecs, toMsecs, stepMsecs),
                              -darknessAltitudeDegrees);
}

} // namespace

qint64 nightStartMsecs(const QDate &evening, const QTimeZone &zone) { return localNoon(evening, zone); }
qint64 nightEndMsecs(const QDate &evening, const QTimeZone &zone)
{
    // The next date's noon, not 24 hours on: a night in which the clocks change lasts 23 or 25
    // hours where they shift by one.
    return localNoon(evening.addDays(1), zone);
}

std::vector<TimeInterval> darkWindow(const Site &site, qint64 fromMsecs, qint64 toMsecs,
                                     double darknessAltitudeDegrees)
{
    SiteSky sky(site);
    return darkWindowOf(sky, fromMsecs, toMsecs, darknessAltitudeDegrees);
}

NightEvents nightEvents(const NightQuery &query)
{
    NightEvents night;
    night.noonStartMsecs = nightStartMsecs(query.evening, query.zone);
    night.noonEndMsecs = nightEndMsecs(query.evening, query.zone);

    SiteSky sky(query.site);
    night.dark = darkWindowOf(sky, night.noonStartMsecs, night.noonEndMsecs, query.darknessAltitudeDegrees);
    night.darkHours = totalHours(night.dark);
    if (!night.dark.empty()) {
        // A window that touches a noon was cut off there, not bounded by the Sun crossing the
        // limit, so dusk or dawn stays empty, as in a polar night.
        if (night.dark.front().startMsecs > night.noonStartMsecs) night.dusk = night.dark.front().startMsecs;
        if (night.dark.back().endMsecs < night.noonEndMsecs) night.dawn = night.dark.back().endMsecs;
    }

    const TimeFunction moonAltitude = [&sky](qint64 t) { return sky.moonAltitude(t); };
    night.moonHoursAbove = totalHours(intersection(
        night.dark,
        intervalsAtOrAbove(moonAltitude,
                           sample(moonAltitude, night.noonStartMsecs, night.noonEndMsecs, stepMsecs), 0.0)));

    // Measured from the first dark start to the last dark end, so with several dark spans the
    // middle may fall between them. Dark from 20:00 to 04:00 gives midnight.
    night.moonInstantMsecs = night.dark.empty()
                                 ? night.noonStartMsecs + (night.noonEndMsecs - night.noonStartMsecs) / 2
                                 : night.dark.front().startMsecs +
                                       (night.dark.back().endMsecs - night.dark.front().startMsecs) / 2;
    const SkyAtInstant atMiddle = sky.at(night.moonInstantMsecs, query.target);
    night.moonIlluminatedFraction = atMiddle.moonIlluminatedFraction;
    night.moonSeparationDegrees = atMiddle.moonTargetSeparationDegrees;

    if (query.target) {
        const optics::SkyPosition target = *query.target;
        const TimeFunction altitude = [&sky, target](qint64 t) { return sky.targetAltitude(t, target); };
        // Sampled once and used twice, for the hours above the minimum and for the highest point.
        const SampledFunction samples = sample(altitude, night.noonStartMsecs, night.noonEndMsecs, stepMsecs);
        night.targetAbove =
            intersection(night.dark, intervalsAtOrAbove(altitude, samples, query.minimumAltitudeDegrees));
        night.hoursAbove = totalHours(night.targetAbove);
        Highest best;
        for (const TimeInterval &span : night.dark) {
            const Highest here = highestWithin(altitude, samples, span);
            // The first span is taken whatever its altitude; later ones must be strictly higher,
            // so the earlier wins a tie.
            if (!night.highestTime || here.altitude > best.altitude) {
                best = here;
                night.highestTime = here.time;
            }
        }
        // Without a dark span this is -90, the starting value of Highest, so highestTime has to be
        // checked first.
        night.highestAltitudeDegrees = best.altitude;
    }
    return night;
}

} // namespace sky
