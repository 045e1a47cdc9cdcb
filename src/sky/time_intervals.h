#pragma once
// Spans of time where a quantity that changes smoothly with time is at or
// above a threshold, found by stepping and then halving to the second.
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <vector>

namespace sky {

// A span of UTC time, milliseconds since 1970-01-01T00:00Z.
struct TimeInterval {
    qint64 startMsecs = 0;
    qint64 endMsecs = 0;
    double hours() const { return double(endMsecs - startMsecs) / 3600000.0; }
    bool operator==(const TimeInterval &other) const
    {
        return startMsecs == other.startMsecs && endMsecs == other.endMsecs;
    }
};

using TimeFunction = std::function<double(qint64 utcMsecs)>;

// Raised by another thread to give a search up; a search that sees it returns
// what it has, which its caller then throws away.
using StopFlag = std::atomic<bool>;

// The values of f at from, from + step, ... and at `to` itself; fewer when
// `stop` is raised meanwhile.
struct SampledFunction {
    std::vector<qint64> times;
    std::vector<double> values;
};
SampledFunction sample(const TimeFunction &f, qint64 from, qint64 to, qint64 stepMsecs,
                       const StopFlag *stop = nullptr);

// Where f >= threshold within the sampled span; each boundary is refined by
// halving until it is known to the second. A dip shorter than the step may be missed.
std::vector<TimeInterval> intervalsAtOrAbove(const TimeFunction &f, const SampledFunction &samples,
                                             double threshold);

std::vector<TimeInterval> intersection(const std::vector<TimeInterval> &a,
                                       const std::vector<TimeInterval> &b);
// The parts of [from, to] outside the sorted, separate intervals.
std::vector<TimeInterval> complement(const std::vector<TimeInterval> &intervals, qint64 from, qint64 to);
double totalHours(const std::vector<TimeInterval> &intervals);

} // namespace sky
