#pragma once
// Hours above a minimum altitude in one night's dark window for many targets
// at once: the dark window is found once, and each target follows the sky's
// daily turn from its apparent place at the middle of the night. Agrees with
// the full calculation within a minute.
#include "optics/sky_position.h"
#include "sky/site.h"
#include "sky/time_intervals.h"

#include <memory>
#include <vector>

namespace sky {

class FastHours {
public:
    // `dark` is the night's dark window, `moonDown` its parts with the Moon below the horizon.
    FastHours(const Site &site, std::vector<TimeInterval> dark, std::vector<TimeInterval> moonDown,
              double minimumAltitudeDegrees);
    ~FastHours();
    FastHours(const FastHours &) = delete;
    FastHours &operator=(const FastHours &) = delete;

    struct Hours {
        double above = 0;    // at or above the minimum altitude in the dark
        double moonFree = 0; // of those, with the Moon down
    };
    Hours hoursOf(const optics::SkyPosition &target) const;
    const std::vector<TimeInterval> &dark() const { return m_dark; }

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    std::vector<TimeInterval> m_dark, m_moonDown;
    double m_sineMinimum = 0;
};

} // namespace sky
