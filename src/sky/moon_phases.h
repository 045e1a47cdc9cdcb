#pragma once
// New and full Moons between two instants: when the Moon's apparent
// geocentric ecliptic longitude equals the Sun's, or stands opposite it.
#include <QtGlobal>

#include <vector>

namespace sky {

struct MoonPhase {
    qint64 utcMsecs = 0; // within a minute
    bool full = false;   // else new
};

// In time order; UTC milliseconds since 1970-01-01T00:00Z.
std::vector<MoonPhase> moonPhases(qint64 fromMsecs, qint64 toMsecs);

} // namespace sky
