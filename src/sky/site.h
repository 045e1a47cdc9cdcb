#pragma once
// Where the observer stands and where a target sits in the sky.

namespace sky {

// Geodetic position: north and east positive, metres above the ellipsoid.
struct Site {
    double latitudeDegrees = 0;
    double longitudeDegrees = 0;
    double elevationMetres = 0;
};

// A catalogue position, ICRS (J2000), in degrees.
struct CataloguePosition {
    double raDegrees = 0;
    double decDegrees = 0;
};

} // namespace sky
