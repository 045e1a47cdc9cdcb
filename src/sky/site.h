#pragma once
// Where the observer stands; targets sit at an optics::SkyPosition.
#include "optics/sky_position.h"

namespace sky {

// Geodetic position: north and east positive; the height in metres above sea
// level, which ERFA takes as above the WGS84 ellipsoid (the two differ by
// under 110 m). The height only moves the Moon's parallax a little: times
// change by seconds at most, and the horizon's dip from a height is not counted.
struct Site {
    double latitudeDegrees = 0;
    double longitudeDegrees = 0;
    double elevationMetres = 0;
};

} // namespace sky
