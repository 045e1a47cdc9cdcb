#include "optics/mosaic_layout.h"

#include <algorithm>
#include <cmath>

namespace optics {

namespace {
constexpr double radiansPerDegree = 3.14159265358979323846 / 180;

// One panel's step in the chip's frame: its side less the shared part.
double step(double sideArcmin, double overlapPercent) { return sideArcmin * (1 - overlapPercent / 100); }

SkyOffset sum(const SkyOffset &a, const SkyOffset &b)
{
    return {a.eastArcmin + b.eastArcmin, a.northArcmin + b.northArcmin};
}
} // namespace

SkyOffset turnedOffset(double rightArcmin, double upArcmin, double angleDegrees)
{
    // Up points to the position angle, (east, north) = (sin, cos); right is up turned
    // a quarter clockwise as seen on a north-up, east-left picture: (-cos, sin).
    const double angle = angleDegrees * radiansPerDegree;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    return {-rightArcmin * c + upArcmin * s, rightArcmin * s + upArcmin * c};
}

std::vector<MosaicPanel> mosaicPanels(const MosaicLayout &layout)
{
    const double stepRight = step(layout.panelWidthArcmin, layout.overlapPercent);
    const double stepUp = step(layout.panelHeightArcmin, layout.overlapPercent);
    const double halfWidth = layout.panelWidthArcmin / 2;
    const double halfHeight = layout.panelHeightArcmin / 2;
    const std::array<SkyOffset, 4> corners = {
        turnedOffset(-halfWidth, halfHeight, layout.angleDegrees),
        turnedOffset(halfWidth, halfHeight, layout.angleDegrees),
        turnedOffset(halfWidth, -halfHeight, layout.angleDegrees),
        turnedOffset(-halfWidth, -halfHeight, layout.angleDegrees),
    };

    std::vector<MosaicPanel> panels;
    panels.reserve(static_cast<std::size_t>(std::max(0, layout.across * layout.down)));
    for (int row = 0; row < layout.down; ++row) {
        for (int column = 0; column < layout.across; ++column) {
            MosaicPanel panel;
            panel.number = row * layout.across + column + 1;
            const double right = (column - (layout.across - 1) / 2.0) * stepRight;
            const double up = ((layout.down - 1) / 2.0 - row) * stepUp;
            panel.centre = turnedOffset(right, up, layout.angleDegrees);
            for (std::size_t i = 0; i < corners.size(); ++i)
                panel.corners[i] = sum(panel.centre, corners[i]);
            panels.push_back(panel);
        }
    }
    return panels;
}

std::vector<PanelOnSky> panelsOnSky(const std::vector<MosaicPanel> &panels, const SkyPosition &mosaicCentre,
                                    double mosaicAngleDegrees)
{
    // A straight line on the tangent plane is a great circle on the sky, so the chip's
    // up direction drawn from a panel's centre gives that panel's position angle
    // exactly, whatever the length of the step taken along it.
    const SkyOffset up = turnedOffset(0, 1, mosaicAngleDegrees);
    std::vector<PanelOnSky> placed;
    placed.reserve(panels.size());
    for (const MosaicPanel &panel : panels) {
        PanelOnSky onSky;
        onSky.number = panel.number;
        onSky.centre = offsetToSky(mosaicCentre, panel.centre);
        const SkyPosition above = offsetToSky(mosaicCentre, sum(panel.centre, up));
        onSky.angleDegrees = positionAngleDegrees(onSky.centre, above);
        placed.push_back(onSky);
    }
    return placed;
}

MosaicSize mosaicSize(const MosaicLayout &layout)
{
    const auto side = [&](double panelArcmin, int count) {
        return count < 1 ? 0.0 : panelArcmin + (count - 1) * step(panelArcmin, layout.overlapPercent);
    };
    return {side(layout.panelWidthArcmin, layout.across), side(layout.panelHeightArcmin, layout.down)};
}

double framingPictureWidthArcmin(const MosaicLayout &layout)
{
    const MosaicSize size = mosaicSize(layout);
    return std::clamp(1.6 * std::max(size.widthArcmin, size.heightArcmin), 60.0, 600.0);
}

} // namespace optics
