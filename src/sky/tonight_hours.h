#pragma once
// Hours above a minimum altitude tonight for many targets at once: the dark
// window is found once, and each target follows the sky's daily turn from its
// apparent place at the middle of the night. Agrees with the full calculation
// to well within a minute, except for targets that only graze the minimum altitude.
#include "sky/site.h"
#include "sky/time_intervals.h"

#include <memory>
#include <vector>

namespace sky {

class HoursAboveTonight {
public:
    HoursAboveTonight(const Site &site, std::vector<TimeInterval> dark, double minimumAltitudeDegrees);
    ~HoursAboveTonight();
    HoursAboveTonight(const HoursAboveTonight &) = delete;
    HoursAboveTonight &operator=(const HoursAboveTonight &) = delete;

    double hoursAbove(const optics::SkyPosition &target) const;
    const std::vector<TimeInterval> &dark() const { return darkWindow; }

private:
    struct Context;
    std::unique_ptr<Context> context;
    std::vector<TimeInterval> darkWindow;
    double sineMinimum = 0;
};

} // namespace sky
