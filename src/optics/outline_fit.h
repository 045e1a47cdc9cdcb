#pragma once
// How an object drawn as an outline sits in a camera field. The outline's
// vertices are projected onto the tangent plane about the object's catalogue
// position; at each framing angle from 0 to 179 degrees, whole degrees, the
// outline spans some extent along the field's width and along its height. The
// fit takes the angle that needs the fewest panels (sharing 10 % of a side),
// then the one the field holds most snugly, then the smallest angle.
#include "optics/decimal.h"
#include "optics/sky_projection.h"

#include <array>
#include <optional>
#include <vector>

namespace optics {

// One closed piece of an outline, its first vertex repeated at its end.
using OutlinePiece = std::vector<SkyPosition>;

// The outline's extent at one framing angle (the chip's top edge at that
// position angle), in arc-minutes along the chip's width and height, and the
// middle of that extent as an offset from the catalogue position.
struct OutlineExtent {
    double widthArcmin = 0;
    double heightArcmin = 0;
    SkyOffset middle;
};

inline constexpr int outlineAngleCount = 180;

// An outline ready for fitting: its extents at every whole-degree angle,
// worked out once, since they do not depend on the field.
struct OutlineShape {
    SkyPosition position; // the catalogue position the vertices are projected about
    int level = 2;        // the brightness level drawn and fitted
    std::array<OutlineExtent, outlineAngleCount> extents;
};

// Nothing when no vertex can be projected (all 90 degrees or more away).
std::optional<OutlineShape> outlineShape(const SkyPosition &position, const std::vector<OutlinePiece> &pieces,
                                         int level);

struct OutlineFit {
    int angleDegrees = 0;     // the framing angle: the position angle of the chip's top edge
    int across = 1, down = 1; // panels along the chip's width and height
    Decimal fillPercent;      // 100 x max(width extent / W, height extent / H), whole per cent
    SkyPosition centre;       // the middle of the outline's extent at that angle
};

// The fit in a field of width x height arc-minutes; nothing without a field.
std::optional<OutlineFit> outlineFit(const OutlineShape &shape, double fieldWidthArcmin,
                                     double fieldHeightArcmin);

// Panels along one side of the field, 10 % shared: 1 when the side holds the
// extent, else ceil((extent - 0.1 side) / (0.9 side)).
int outlinePanelsAlong(double extentArcmin, double sideArcmin);

} // namespace optics
