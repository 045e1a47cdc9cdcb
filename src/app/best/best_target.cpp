#include "app/best/best_target.h"

#include <cmath>

using optics::Decimal;

namespace best {

namespace {

const Decimal overlap = *Decimal::parse(u"0.1"); // of a panel's side, between neighbours

Decimal ceiling(const Decimal &value)
{
    const Decimal whole = value.round(0);
    return whole < value ? whole + 1 : whole;
}

// Panels along one side: one when the axis fits, else as many as cover it with
// the overlap between them.
int panelsAlong(const Decimal &axis, const Decimal &side)
{
    if (axis <= side) return 1;
    return int(ceiling((axis - overlap * side) / ((1 - overlap) * side)).toDouble());
}

} // namespace

std::optional<TargetFit> fitInField(const Target &target, const Decimal &fieldWidthArcmin,
                                    const Decimal &fieldHeightArcmin)
{
    if (!target.majorArcmin && !target.minorArcmin) return std::nullopt;
    const Decimal a = target.majorArcmin ? *target.majorArcmin : *target.minorArcmin;
    const Decimal b = target.minorArcmin ? *target.minorArcmin : a;
    const Decimal longSide = std::max(fieldWidthArcmin, fieldHeightArcmin);
    const Decimal shortSide = std::min(fieldWidthArcmin, fieldHeightArcmin);
    if (!(shortSide > Decimal())) return std::nullopt;
    TargetFit fit;
    fit.fillPercent = int((std::max(a / longSide, b / shortSide) * 100).round(0).toDouble());
    fit.panelsAcross = panelsAlong(a, longSide);
    fit.panelsDown = panelsAlong(b, shortSide);
    return fit;
}

double framingAngleDegrees(const Target &target)
{
    if (!target.positionAngleDegrees) return 0;
    const double angle = std::fmod(target.positionAngleDegrees->toDouble() + 90, 180);
    return angle < 0 ? angle + 180 : angle;
}

} // namespace best
