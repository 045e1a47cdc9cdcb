#include "optics/target_fit.h"

#include "optics/failure.h"

#include <algorithm>
#include <cmath>

namespace optics {

namespace {

// Past this many panels a side the count stops mattering and would only risk
// an overflow of int; past this fill likewise.
constexpr int largestPanelCount = 9999;
constexpr long long largestFillPercent = 999'999'999'999'999;

// Doubles decide wherever they lie clear of an edge (a whole number of panels,
// half a per cent); exact decimals decide at the edges. Doubles are good to
// about 1e-15 here, far inside this margin.
constexpr double edgeMargin = 1e-7;

// The panels along one side, decided by doubles when clear of an edge: the
// extent just fitting the side, or a whole number of steps.
std::optional<int> quickPanelsAlong(double extent, double side)
{
    if (!(side > 0) || !(extent < 1e15)) return std::nullopt;
    if (extent < side * (1 - edgeMargin)) return 1;
    if (extent <= side * (1 + edgeMargin)) return std::nullopt;
    const double steps = (extent - side / 10) / (side * 0.9);
    if (!(steps < largestPanelCount)) return std::nullopt;
    const double whole = std::ceil(steps);
    if (whole - steps <= edgeMargin || steps - (whole - 1) <= edgeMargin) return std::nullopt;
    return static_cast<int>(whole);
}

int panelsAlong(const Decimal &extent, const Decimal &side, double extentApprox, double sideApprox)
{
    if (const std::optional<int> quick = quickPanelsAlong(extentApprox, sideApprox)) return *quick;
    if (extent <= side) return 1;
    const Decimal steps = (extent - side / 10) / (side * 9 / 10);
    Decimal whole = steps.round(0);
    if (whole < steps) whole = whole + 1;
    if (whole > Decimal(largestPanelCount)) return largestPanelCount;
    return static_cast<int>(whole.toDouble());
}

long long fillAlong(const FieldSides &field, const Extent &extent)
{
    if (field.longApprox > 0 && field.shortApprox > 0) {
        const double larger = std::max(100 * extent.alongApprox / field.longApprox,
                                       100 * extent.acrossApprox / field.shortApprox);
        const double fraction = larger - std::floor(larger);
        if (larger < 1e15 && std::abs(fraction - 0.5) > edgeMargin) return std::llround(larger);
    }
    const Decimal along = extent.along / field.longSide;
    const Decimal across = extent.across / field.shortSide;
    const Decimal larger = ((along >= across ? along : across) * 100).round(0);
    if (larger > Decimal(largestFillPercent)) return largestFillPercent;
    return std::llround(larger.toDouble()); // whole, and exact below 2^53
}

TargetFit fitAlong(const FieldSides &field, const Extent &extent)
{
    TargetFit fit;
    fit.fillPercent = fillAlong(field, extent);
    fit.panels.across = panelsAlong(extent.along, field.longSide, extent.alongApprox, field.longApprox);
    fit.panels.down = panelsAlong(extent.across, field.shortSide, extent.acrossApprox, field.shortApprox);
    return fit;
}

} // namespace

Extent extentOf(const Decimal &along, const Decimal &across)
{
    return Extent{along, across, along.toDouble(), across.toDouble()};
}

ObjectShape objectShape(const std::optional<Decimal> &major, const std::optional<Decimal> &minor,
                        std::optional<double> positionAngle)
{
    ObjectShape shape;
    if (positionAngle && std::isfinite(*positionAngle)) shape.positionAngle = positionAngle;
    if (!major && !minor) return shape;
    const Decimal a = major ? *major : *minor;
    // Without an angle the object may lie any way across the field: only the
    // circle of its major axis is sure to be held.
    const Decimal b = shape.positionAngle && minor ? *minor : a;
    shape.axes = extentOf(a, b);
    return shape;
}

std::optional<FieldSides> fieldSides(const Decimal &width, const Decimal &height)
{
    if (!(width > Decimal(0)) || !(height > Decimal(0))) return std::nullopt;
    const Decimal &longer = width >= height ? width : height;
    const Decimal &shorter = width >= height ? height : width;
    return FieldSides{longer, shorter, longer.toDouble(), shorter.toDouble()};
}

std::optional<TargetFit> fitOf(const FieldSides &field, const ObjectShape &object)
{
    try {
        if (object.outline) {
            const std::optional<OutlineFit> outline =
                outlineFit(*object.outline, field.longApprox, field.shortApprox);
            if (!outline) return std::nullopt;
            TargetFit fit;
            fit.fillPercent = std::llround(outline->fillPercent.toDouble()); // already whole
            fit.panels = PanelCount{outline->across, outline->down};
            fit.framingAngle = outline->angleDegrees;
            fit.centre = outline->centre;
            return fit;
        }
        if (!object.axes) return std::nullopt;
        TargetFit fit = fitAlong(field, *object.axes);
        fit.framingAngle = framingAngle(object.positionAngle);
        return fit;
    } catch (const Failure &) {
        return std::nullopt; // beyond any figure worth showing
    }
}

QString panelText(const PanelCount &panels)
{
    if (panels.across == 1 && panels.down == 1) return QStringLiteral("1");
    return QStringLiteral("%1 x %2").arg(QString::number(panels.across), QString::number(panels.down));
}

double framingAngle(std::optional<double> objectPositionAngle)
{
    if (!objectPositionAngle || !std::isfinite(*objectPositionAngle)) return 0;
    const double angle = std::fmod(*objectPositionAngle + 90, 180);
    return angle < 0 ? angle + 180 : angle;
}

} // namespace optics
