#include "optics/sky_projection.h"

#include <cmath>

namespace optics {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double radiansPerDegree = pi / 180;
constexpr double radiansPerArcmin = radiansPerDegree / 60;

double radians(double degrees) { return degrees * radiansPerDegree; }
double degrees(double radians) { return radians / radiansPerDegree; }
} // namespace

double normalizedDegrees(double degrees)
{
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0) angle += 360.0;
    // A tiny negative angle plus 360 rounds to 360 itself; -0 becomes 0.
    if (angle >= 360.0 || angle == 0) angle = 0;
    return angle;
}

SkyPosition offsetToSky(const SkyPosition &centre, const SkyOffset &offset)
{
    const double xi = offset.eastArcmin * radiansPerArcmin;
    const double eta = offset.northArcmin * radiansPerArcmin;
    const double dec0 = radians(centre.decDegrees);
    const double sinDec0 = std::sin(dec0);
    const double cosDec0 = std::cos(dec0);
    // The plane's point as a direction from the sphere's centre, in the equatorial frame
    // turned to the centre's right ascension: xi east, this part towards that right
    // ascension, the declination's numerator towards the pole.
    const double meridianPart = cosDec0 - eta * sinDec0;
    const double ra = radians(centre.raDegrees) + std::atan2(xi, meridianPart);
    const double dec = std::atan2(sinDec0 + eta * cosDec0, std::hypot(xi, meridianPart));
    return {normalizedDegrees(degrees(ra)), degrees(dec)};
}

std::optional<SkyOffset> skyToOffset(const SkyPosition &centre, const SkyPosition &position)
{
    const double dec0 = radians(centre.decDegrees);
    const double dec = radians(position.decDegrees);
    const double dRa = radians(position.raDegrees - centre.raDegrees);
    const double cosDistance =
        std::sin(dec0) * std::sin(dec) + std::cos(dec0) * std::cos(dec) * std::cos(dRa);
    // At 90 degrees the cosine comes out as a rounding error of either sign, not zero.
    if (cosDistance < 1e-12) return std::nullopt;
    const double xi = std::cos(dec) * std::sin(dRa) / cosDistance;
    const double eta =
        (std::cos(dec0) * std::sin(dec) - std::sin(dec0) * std::cos(dec) * std::cos(dRa)) / cosDistance;
    return SkyOffset{xi / radiansPerArcmin, eta / radiansPerArcmin};
}

double separationDegrees(const SkyPosition &a, const SkyPosition &b)
{
    // The arc tangent of the cross and dot products stays accurate for tiny and for
    // nearly opposite positions alike, unlike the arc cosine.
    const double decA = radians(a.decDegrees);
    const double decB = radians(b.decDegrees);
    const double dRa = radians(b.raDegrees - a.raDegrees);
    const double across = std::cos(decB) * std::sin(dRa);
    const double along = std::cos(decA) * std::sin(decB) - std::sin(decA) * std::cos(decB) * std::cos(dRa);
    const double toward = std::sin(decA) * std::sin(decB) + std::cos(decA) * std::cos(decB) * std::cos(dRa);
    return degrees(std::atan2(std::hypot(across, along), toward));
}

double positionAngleDegrees(const SkyPosition &from, const SkyPosition &to)
{
    const double decA = radians(from.decDegrees);
    const double decB = radians(to.decDegrees);
    const double dRa = radians(to.raDegrees - from.raDegrees);
    const double east = std::cos(decB) * std::sin(dRa);
    const double north = std::cos(decA) * std::sin(decB) - std::sin(decA) * std::cos(decB) * std::cos(dRa);
    return normalizedDegrees(degrees(std::atan2(east, north)));
}

} // namespace optics
