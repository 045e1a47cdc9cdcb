#pragma once
// Altitudes of the Sun, the Moon and a target through a night, at even steps,
// for drawing.
#include "sky/site.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace sky {

struct AltitudeSample {
    qint64 utcMsecs = 0;
    double sunDegrees = 0;
    double moonDegrees = 0;
    std::optional<double> targetDegrees;
};

// From `fromMsecs` to `toMsecs` inclusive, every `stepMsecs`.
std::vector<AltitudeSample> altitudeTrack(const Site &site, qint64 fromMsecs, qint64 toMsecs,
                                          qint64 stepMsecs, const std::optional<optics::SkyPosition> &target);

} // namespace sky
