#pragma once
// How an object sits in a camera field of W x H arc-minutes: the share of the
// field it fills, the panels of a mosaic, sharing 10 % of a side, that cover
// it, and the angle to frame it at. Every window that shows a fit takes it
// from fitOf(). Exact decimals decide the edges (100 %, one panel, two
// panels), since the figures are shown and must come out as they say.
#include "optics/decimal.h"
#include "optics/outline_fit.h"
#include "optics/sky_position.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace optics {

// An object's extent along the field's long side and along its short side,
// in arc-minutes, with the same as doubles for the quick decisions.
struct Extent {
    Decimal along, across;
    double alongApprox = 0, acrossApprox = 0;
};
Extent extentOf(const Decimal &along, const Decimal &across);

// What a fit needs to know of an object. Made by objectShape(), which works
// out the doubles once, so that one object is fitted to many fields quickly.
struct ObjectShape {
    // The extent the axes give: major x minor laid along the field when the
    // position angle is known, else the circle of the major axis (a x a);
    // nothing without a size.
    std::optional<Extent> axes;
    std::optional<double> positionAngle; // of the major axis, degrees from north through east
    // The object's outline, measured at every whole-degree framing angle;
    // where there is one, it decides the fit (see outline_fit.h).
    std::shared_ptr<const OutlineShape> outline;
};

// The shape of an object of major x minor arc-minutes (one known axis stands
// for both) and its position angle, if known. Without an angle the axes give
// the circle of the major axis.
ObjectShape objectShape(const std::optional<Decimal> &major, const std::optional<Decimal> &minor,
                        std::optional<double> positionAngle);

struct FieldSides {
    Decimal longSide, shortSide;            // arc-minutes
    double longApprox = 0, shortApprox = 0; // the same as doubles, for the quick decisions
};

// The field's sides, longer first; nothing when either is not above zero.
std::optional<FieldSides> fieldSides(const Decimal &width, const Decimal &height);

struct PanelCount {
    int across = 1; // along the field's long side
    int down = 1;
    int total() const { return across * down; }
};

struct TargetFit {
    // 100 x max(along / long side, across / short side), rounded to a whole
    // per cent (ties to even).
    long long fillPercent = 0;
    // Panels with a 10 % overlap: 1 when a side holds the extent, else
    // ceil((extent - 0.1 side) / (0.9 side)) along it.
    PanelCount panels;
    // The framing angle the fit holds for: the object's long axis along the
    // field's long side, the outline's best whole degree, or 0 for a circle.
    double framingAngle = 0;
    // Where a mosaic is centred: the middle of the outline's extent at that
    // angle; none for a fit by size, which is centred on the catalogue position.
    std::optional<SkyPosition> centre;
};

// The fit of the object in the field; nothing without a size or an outline.
// With an outline, the whole-degree framing angle that needs the fewest
// panels wins (then the snugger fill, then the smaller angle).
std::optional<TargetFit> fitOf(const FieldSides &field, const ObjectShape &object);

// "Fits in one panel": a fill of at most 90 %, which leaves a margin for the
// pointing and an object's faint outskirts.
inline constexpr long long onePanelFillPercent = 90;
inline bool fitsInOnePanel(const TargetFit &fit) { return fit.fillPercent <= onePanelFillPercent; }

// "1" for a single panel, else "3 x 2".
QString panelText(const PanelCount &panels);

// The position angle that lays the object's long axis along the field's long
// side: (position angle + 90) mod 180, 0 without an angle.
double framingAngle(std::optional<double> objectPositionAngle);

} // namespace optics
