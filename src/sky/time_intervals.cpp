/*
 * Finds when a function of time is at or above a threshold, and combines the resulting spans.
 * sample evaluates the function at steps, and intervalsAtOrAbove looks for neighbouring samples on
 * different sides of the threshold. It then calls the function again between them, so it must be
 * given the same function that was sampled.
 */
#include "sky/time_intervals.h"

#include <algorithm>

namespace sky {
namespace {

constexpr qint64 oneSecond = 1000;

// The instant within (low, high] where f first reaches the side of the
// threshold that `high` is on, to the second.
qint64 refineCrossing(const TimeFunction &f, double threshold, qint64 low, qint64 high)
{
    // Throughout the loop high stays on this side of the threshold and low on the other, so the
    // crossing remains between them. A gap of five minutes takes nine halvings.
    const bool highAbove = f(high) >= threshold;
    while (high - low > oneSecond) {
        const qint64 middle = low + (high - low) / 2;
        if ((f(middle) >= threshold) == highAbove)
            high = middle;
        else
            low = middle;
    }
    // Whole seconds keep the shown times stable under re-rounding.
    return (high + oneSecond / 2) / oneSecond * oneSecond;
}

} // namespace

SampledFunction sample(const TimeFunction &f, qint64 from, qint64 to, qint64 stepMsecs, const StopFlag *stop)
{
    SampledFunction samples;
    // The step must be positive. The end is added after the loop, so the last gap may be shorter:
    // 0 to 12 in steps of 5 gives 0, 5, 10, 12.
    for (qint64 t = from; t < to; t += stepMsecs) {
        // Checked before either list grows, so times and values keep equal length. Relaxed order
        // is enough because no other data is read on the strength of the flag.
        if (stop && stop->load(std::memory_order_relaxed)) return samples;
        samples.times.push_back(t);
        samples.values.push_back(f(t));
    }
    samples.times.push_back(to);
    samples.values.push_back(f(to));
    return samples;
}

std::vector<TimeInterval> intervalsAtOrAbove(const TimeFunction &f, const SampledFunction &samples,
                                             double threshold)
{
    std::vector<TimeInterval> intervals;
    if (samples.times.empty()) return intervals;
    bool above = samples.values.front() >= threshold;
    // Has meaning only while above is true; each upward crossing sets it anew.
    qint64 start = samples.times.front();
    for (size_t i = 1; i < samples.times.size(); ++i) {
        const bool nowAbove = samples.values[i] >= threshold;
        if (nowAbove == above) continue;
        const qint64 crossing = refineCrossing(f, threshold, samples.times[i - 1], samples.times[i]);
        if (nowAbove)
            start = crossing;
        else if (crossing > start)
            intervals.push_back({start, crossing});
        above = nowAbove;
    }
    // A span still open at the last sample ends there, as one already above at the first sample
    // begins there.
    if (above && samples.times.back() > start) intervals.push_back({start, samples.times.back()});
    return intervals;
}

std::vector<TimeInterval> intersection(const std::vector<TimeInterval> &a, const std::vector<TimeInterval> &b)
{
    std::vector<TimeInterval> result;
    for (const TimeInterval &x : a)
        for (const TimeInterval &y : b) {
            const qint64 start = std::max(x.startMsecs, y.startMsecs);
            const qint64 end = std::min(x.endMsecs, y.endMsecs);
            // Spans that merely touch share no time and give nothing; 1 to 5 and 3 to 8 give 3 to
            // 5.
            if (end > start) result.push_back({start, end});
        }
    std::sort(result.begin(), result.end(),
              [](const TimeInterval &l, const TimeInterval &r) { return l.startMsecs < r.startMsecs; });
    return result;
}

std::vector<TimeInterval> complement(const std::vector<TimeInterval> &intervals, qint64 from, qint64 to)
{
    std::vector<TimeInterval> gaps;
    qint64 start = from;
    for (const TimeInterval &interval : intervals) {
        if (interval.startMsecs > start) gaps.push_back({start, std::min(interval.startMsecs, to)});
        // The maximum keeps start from moving back for an interval that ends before `from`. Within
        // 0 to 50, the intervals 10 to 20 and 30 to 40 leave 0 to 10, 20 to 30 and 40 to 50.
        start = std::max(start, interval.endMsecs);
        if (start >= to) return gaps;
    }
    if (to > start) gaps.push_back({start, to});
    return gaps;
}

// Overlapping intervals would have their common time counted twice.
double totalHours(const std::vector<TimeInterval> &intervals)
{
    double hours = 0;
    for (const TimeInterval &interval : intervals)
        hours += interval.hours();
    return hours;
}

} // namespace sky
