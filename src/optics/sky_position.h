#pragma once
// A place on the sky, the one type for every position the program handles:
// typed or resolved targets, picture centres and mosaic panels.

namespace optics {

// J2000 (ICRS) right ascension and declination in degrees; right ascension
// in [0, 360), declination from -90 to +90.
struct SkyPosition {
    double raDegrees = 0;
    double decDegrees = 0;
};

} // namespace optics
