#include "sky/altitude_track.h"

#include "sky/ephemeris.h"

#include <algorithm>

namespace sky {

std::vector<AltitudeSample> altitudeTrack(const Site &site, qint64 fromMsecs, qint64 toMsecs,
                                          qint64 stepMsecs, const std::optional<optics::SkyPosition> &target)
{
    std::vector<AltitudeSample> track;
    if (stepMsecs <= 0 || toMsecs < fromMsecs) return track;
    SiteSky sky(site);
    for (qint64 t = fromMsecs;; t = std::min(t + stepMsecs, toMsecs)) {
        const SkyAtInstant now = sky.at(t, target);
        AltitudeSample sample{t, now.sun.altitudeDegrees, now.moon.altitudeDegrees, std::nullopt};
        if (now.target) sample.targetDegrees = now.target->altitudeDegrees;
        track.push_back(sample);
        if (t == toMsecs) break;
    }
    return track;
}

} // namespace sky
