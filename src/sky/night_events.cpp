#include "sky/night_events.h"

#include "sky/ephemeris.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

// Twilight and target crossings are several minutes apart; halving finds each to the second.
constexpr qint64 stepMsecs = 5 * 60 * 1000;
constexpr qint64 oneSecond = 1000;
constexpr double pi = 3.14159265358979323846;

qint64 wholeSecond(qint64 msecs) { return (msecs + oneSecond / 2) / oneSecond * oneSecond; }

// The instant of the greatest value in [from, to], to the second, given that f
// has a single peak there (golden-section search).
qint64 peakBetween(const TimeFunction &f, qint64 from, qint64 to)
{
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double low = double(from), high = double(to);
    double a = high - ratio * (high - low), b = low + ratio * (high - low);
    double fa = f(qint64(a)), fb = f(qint64(b));
    while (high - low > oneSecond) {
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
    return wholeSecond(std::llround((low + high) / 2.0));
}

struct Highest {
    qint64 time = 0;
    double altitude = -90;
};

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
    const qint64 from = std::max(span.startMsecs, best.time - stepMsecs);
    const qint64 to = std::min(span.endMsecs, best.time + stepMsecs);
    const qint64 peak = peakBetween(altitude, from, to);
    const double atPeak = altitude(peak);
    if (atPeak > best.altitude) best = {peak, atPeak};
    return best;
}

// Where the hour angle passes 0 going up (upper culminations) and wraps from
// +pi to -pi (lower culminations), to the second.
struct Culminations {
    std::vector<qint64> upper, lower;
};

Culminations culminationsWithin(const TimeFunction &hourAngle, qint64 from, qint64 to)
{
    const SampledFunction samples = sample(hourAngle, from, to, stepMsecs);
    Culminations found;
    for (size_t i = 1; i < samples.times.size(); ++i) {
        const double before = samples.values[i - 1], after = samples.values[i];
        const bool upper = before < 0 && after >= 0 && after - before < pi;
        const bool lower = before > 0 && after <= 0 && before - after > pi;
        if (!upper && !lower) continue;
        // Halve on the side of 0 (upper) or of pi (lower) the angle is on.
        qint64 low = samples.times[i - 1], high = samples.times[i];
        while (high - low > oneSecond) {
            const qint64 middle = low + (high - low) / 2;
            ((hourAngle(middle) < 0) == upper ? low : high) = middle;
        }
        (upper ? found.upper : found.lower).push_back(wholeSecond(high));
    }
    return found;
}

// The samples with the culminations added in time order, so that a span above
// (or below) a threshold shorter than the step is seen all the same.
SampledFunction withCulminations(SampledFunction samples, const TimeFunction &f,
                                 const Culminations &culminations)
{
    for (const std::vector<qint64> *times : {&culminations.upper, &culminations.lower})
        for (qint64 time : *times) {
            const auto at = std::lower_bound(samples.times.begin(), samples.times.end(), time);
            if (at != samples.times.end() && *at == time) continue;
            const auto index = at - samples.times.begin();
            samples.times.insert(at, time);
            samples.values.insert(samples.values.begin() + index, f(time));
        }
    return samples;
}

const TimeInterval *longest(const std::vector<TimeInterval> &intervals)
{
    const auto found = std::max_element(intervals.begin(), intervals.end(),
                                        [](const TimeInterval &a, const TimeInterval &b) {
                                            return a.endMsecs - a.startMsecs < b.endMsecs - b.startMsecs;
                                        });
    return found == intervals.end() ? nullptr : &*found;
}

struct SunAndMoon {
    std::vector<TimeInterval> dark;
    std::vector<TimeInterval> moonUp; // over the whole span
};

std::optional<SunAndMoon> sunAndMoon(SiteSky &sky, const NightSpan &span, double darknessAltitudeDegrees,
                                     const StopFlag *stop)
{
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    // Dark while the Sun is below the altitude: its negated altitude at or above the negated limit.
    const TimeFunction sunDepth = [&sky](qint64 t) { return -sky.sunAltitude(t); };
    SunAndMoon result;
    result.dark =
        intervalsAtOrAbove(sunDepth, sample(sunDepth, span.startMsecs, span.endMsecs, stepMsecs, stop),
                           -darknessAltitudeDegrees);
    if (stopped()) return std::nullopt;
    const TimeFunction moonAltitude = [&sky](qint64 t) { return sky.moonAltitude(t); };
    result.moonUp = intervalsAtOrAbove(
        moonAltitude, sample(moonAltitude, span.startMsecs, span.endMsecs, stepMsecs, stop), 0.0);
    if (stopped()) return std::nullopt;
    return result;
}

} // namespace

std::optional<DarkWindow> darkWindow(const Site &site, const NightSpan &span, double darknessAltitudeDegrees,
                                     const StopFlag *stop)
{
    SiteSky sky(site);
    const std::optional<SunAndMoon> found = sunAndMoon(sky, span, darknessAltitudeDegrees, stop);
    if (!found) return std::nullopt;
    DarkWindow window;
    window.dark = found->dark;
    window.moonDown = intersection(found->dark, complement(found->moonUp, span.startMsecs, span.endMsecs));
    window.quality = sky.quality();
    return window;
}

NightEvents nightEvents(const NightQuery &query)
{
    NightEvents night;
    const NightSpan span = nightSpan(query.evening, query.site.longitudeDegrees);
    night.noonStartMsecs = span.startMsecs;
    night.noonEndMsecs = span.endMsecs;

    SiteSky sky(query.site);
    const SunAndMoon sunMoon = *sunAndMoon(sky, span, query.darknessAltitudeDegrees, nullptr);
    night.dark = sunMoon.dark;
    night.darkHours = totalHours(night.dark);
    if (!night.dark.empty()) {
        if (night.dark.front().startMsecs > span.startMsecs) night.dusk = night.dark.front().startMsecs;
        if (night.dark.back().endMsecs < span.endMsecs) night.dawn = night.dark.back().endMsecs;
    }
    night.moonUp = sunMoon.moonUp;
    night.moonHoursAbove = totalHours(intersection(night.dark, night.moonUp));

    const TimeInterval *middlePiece = longest(night.dark);
    night.moonInstantMsecs =
        middlePiece ? middlePiece->startMsecs + (middlePiece->endMsecs - middlePiece->startMsecs) / 2
                    : span.startMsecs + (span.endMsecs - span.startMsecs) / 2;
    const SkyAtInstant atMiddle = sky.at(night.moonInstantMsecs, query.target);
    night.moonIlluminatedFraction = atMiddle.moonIlluminatedFraction;
    night.moonSeparationDegrees = atMiddle.moonTargetSeparationDegrees;

    if (query.target) {
        const optics::SkyPosition target = *query.target;
        const TimeFunction altitude = [&sky, target](qint64 t) { return sky.targetAltitude(t, target); };
        const TimeFunction hourAngle = [&sky, target](qint64 t) { return sky.targetHourAngle(t, target); };
        const Culminations culminations = culminationsWithin(hourAngle, span.startMsecs, span.endMsecs);
        const SampledFunction samples = withCulminations(
            sample(altitude, span.startMsecs, span.endMsecs, stepMsecs), altitude, culminations);
        night.targetAbove =
            intersection(night.dark, intervalsAtOrAbove(altitude, samples, query.minimumAltitudeDegrees));
        night.hoursAbove = totalHours(night.targetAbove);
        night.targetAboveMoonDown =
            intersection(night.targetAbove, complement(night.moonUp, span.startMsecs, span.endMsecs));
        night.moonFreeHours = totalHours(night.targetAboveMoonDown);
        Highest best;
        for (const TimeInterval &piece : night.dark) {
            const Highest here = highestWithin(altitude, samples, piece);
            if (!night.highestTime || here.altitude > best.altitude) {
                best = here;
                night.highestTime = here.time;
            }
        }
        night.highestAltitudeDegrees = best.altitude;

        for (qint64 time : culminations.upper) {
            const Culmination here{time, altitude(time),
                                   sky.sunAltitude(time) > query.darknessAltitudeDegrees};
            if (!night.transit || (night.transit->inDaylight && !here.inDaylight)) night.transit = here;
        }
    }
    night.quality = sky.quality();
    return night;
}

} // namespace sky
