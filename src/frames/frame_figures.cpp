#include "frames/frame_figures.h"

#include "optics/sky_projection.h"

#include <cmath>

namespace frames {

std::optional<FrameFigures> figuresOf(const FrameWcs &wcs, int width, int height, bool firstRowAtTop)
{
    if (width < 1 || height < 1) return std::nullopt;
    const double cx = (width + 1) / 2.0, cy = (height + 1) / 2.0;
    const std::optional<optics::SkyPosition> centre = wcs.pixelToSky(cx, cy);
    if (!centre) return std::nullopt;
    // Steps of a few pixels about the middle: short enough for the local
    // scale, long enough for the digits.
    const double step = 5;
    const double up = firstRowAtTop ? -step : step;
    const auto north = wcs.pixelToSky(cx, cy + up);
    const auto right = wcs.pixelToSky(cx + step, cy);
    const auto left = wcs.pixelToSky(cx - step, cy);
    const auto down = wcs.pixelToSky(cx, cy - up);
    if (!north || !right || !left || !down) return std::nullopt;
    const double across = optics::separationDegrees(*left, *right) * 3600 / (2 * step);
    const double along = optics::separationDegrees(*down, *north) * 3600 / (2 * step);
    if (!(across > 0) || !(along > 0) || !std::isfinite(across) || !std::isfinite(along)) return std::nullopt;

    FrameFigures figures;
    figures.centre = *centre;
    figures.scaleArcsec = std::sqrt(across * along);
    figures.widthArcmin = width * figures.scaleArcsec / 60;
    figures.heightArcmin = height * figures.scaleArcsec / 60;
    figures.upAngleDegrees = optics::positionAngleDegrees(*centre, *north);
    const double rightAngle = optics::positionAngleDegrees(*centre, *right);
    // Seen on the sky, with north up east is on the left: the right side lies
    // 90 degrees anticlockwise (270 east of north) from the top.
    figures.mirrored = optics::normalizedDegrees(rightAngle - figures.upAngleDegrees) < 180;
    return figures;
}

double measuredFocalLength(double binnedPixelMicrons, double scaleArcsec)
{
    if (!(scaleArcsec > 0)) return 0;
    return 206.265 * binnedPixelMicrons / scaleArcsec;
}

} // namespace frames
