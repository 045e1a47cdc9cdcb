#pragma once
// Where the observer stands; targets sit at an optics::SkyPosition.
#include "optics/sky_position.h"

namespace sky {

// Geodetic position: north and east positive, metres above the ellipsoid.
struct Site {
    double latitudeDegrees = 0;
    double longitudeDegrees = 0;
    double elevationMetres = 0;
};

} // namespace sky
