#include "optics/outline_fit.h"

#include "optics/mosaic_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace optics {

namespace {
// Past this many panels a side the count stops mattering.
constexpr int largestPanelCount = 9999;
} // namespace

std::optional<OutlineShape> outlineShape(const SkyPosition &position, const std::vector<OutlinePiece> &pieces,
                                         int level)
{
    std::vector<SkyOffset> offsets;
    for (const OutlinePiece &piece : pieces)
        for (const SkyPosition &vertex : piece)
            if (const std::optional<SkyOffset> offset = skyToOffset(position, vertex))
                offsets.push_back(*offset);
    if (offsets.empty()) return std::nullopt;
    OutlineShape shape;
    shape.position = position;
    shape.level = level;
    for (int angle = 0; angle < outlineAngleCount; ++angle) {
        const SkyOffset right = turnedOffset(1, 0, angle);
        const SkyOffset up = turnedOffset(0, 1, angle);
        double leftmost = std::numeric_limits<double>::infinity(), rightmost = -leftmost;
        double lowest = leftmost, highest = -leftmost;
        for (const SkyOffset &offset : offsets) {
            const double alongWidth =
                offset.eastArcmin * right.eastArcmin + offset.northArcmin * right.northArcmin;
            const double alongHeight =
                offset.eastArcmin * up.eastArcmin + offset.northArcmin * up.northArcmin;
            leftmost = std::min(leftmost, alongWidth);
            rightmost = std::max(rightmost, alongWidth);
            lowest = std::min(lowest, alongHeight);
            highest = std::max(highest, alongHeight);
        }
        OutlineExtent &extent = shape.extents[static_cast<size_t>(angle)];
        extent.widthArcmin = rightmost - leftmost;
        extent.heightArcmin = highest - lowest;
        extent.middle = turnedOffset((leftmost + rightmost) / 2, (lowest + highest) / 2, angle);
    }
    return shape;
}

int outlinePanelsAlong(double extentArcmin, double sideArcmin)
{
    if (extentArcmin <= sideArcmin) return 1;
    const double steps = std::ceil((extentArcmin - sideArcmin / 10) / (sideArcmin * 0.9));
    return steps >= largestPanelCount ? largestPanelCount : static_cast<int>(steps);
}

std::optional<OutlineFit> outlineFit(const OutlineShape &shape, double fieldWidthArcmin,
                                     double fieldHeightArcmin)
{
    if (!(fieldWidthArcmin > 0) || !(fieldHeightArcmin > 0) || !std::isfinite(fieldWidthArcmin) ||
        !std::isfinite(fieldHeightArcmin))
        return std::nullopt;
    int bestAngle = -1, bestAcross = 1, bestDown = 1;
    long long bestPanels = 0;
    double bestShare = 0;
    for (int angle = 0; angle < outlineAngleCount; ++angle) {
        const OutlineExtent &extent = shape.extents[static_cast<size_t>(angle)];
        const int across = outlinePanelsAlong(extent.widthArcmin, fieldWidthArcmin);
        const int down = outlinePanelsAlong(extent.heightArcmin, fieldHeightArcmin);
        const long long panels = static_cast<long long>(across) * down;
        const double share =
            std::max(extent.widthArcmin / fieldWidthArcmin, extent.heightArcmin / fieldHeightArcmin);
        // Strictly better only: of equals, the smaller angle stays.
        if (bestAngle < 0 || panels < bestPanels || (panels == bestPanels && share < bestShare)) {
            bestAngle = angle;
            bestAcross = across;
            bestDown = down;
            bestPanels = panels;
            bestShare = share;
        }
    }
    const OutlineExtent &chosen = shape.extents[static_cast<size_t>(bestAngle)];
    OutlineFit fit;
    fit.angleDegrees = bestAngle;
    fit.across = bestAcross;
    fit.down = bestDown;
    fit.fillPercent = Decimal(std::llround(std::min(100 * bestShare, 1e15)));
    fit.centre = offsetToSky(shape.position, chosen.middle);
    return fit;
}

} // namespace optics
