#pragma once
// Positions on the sky and the flat picture about a centre: the gnomonic (tangent-plane)
// projection, in which a camera's chip and a sky picture are flat.
//
// Double precision throughout: these are drawing and coordinates, accurate to far
// below an arc-second, not shown optics results, which stay exact decimal.
#include "optics/sky_position.h"

#include <optional>

namespace optics {

// A place on the tangent plane about a centre: standard coordinates in arc-minutes,
// east and north of the centre.
struct SkyOffset {
    double eastArcmin = 0;
    double northArcmin = 0;
};

// The angle in [0, 360): 360 and 0 are the same angle, -90 is 270.
double normalizedDegrees(double degrees);

// The sky position of a tangent-plane offset about the centre (inverse gnomonic
// projection). Right ascension comes back normalised, so a place across 0 h reads
// just below 360 degrees.
SkyPosition offsetToSky(const SkyPosition &centre, const SkyOffset &offset);

// The tangent-plane offset of a sky position about the centre; nothing for a position
// 90 degrees or more from the centre, which the projection cannot show.
std::optional<SkyOffset> skyToOffset(const SkyPosition &centre, const SkyPosition &position);

// Great-circle distance between two positions, in degrees.
double separationDegrees(const SkyPosition &a, const SkyPosition &b);

// Position angle at `from` of the great circle towards `to`, degrees from north
// through east, in [0, 360).
double positionAngleDegrees(const SkyPosition &from, const SkyPosition &to);

} // namespace optics
