#include "app/best/best_target.h"

#include "optics/outline_fit.h"
#include "optics/target_fit.h"

namespace best {

namespace {

std::optional<TargetFit> fitOf(const optics::ObjectAxes &axes, const optics::Decimal &fieldWidthArcmin,
                               const optics::Decimal &fieldHeightArcmin)
{
    const std::optional<optics::FieldSides> field = optics::fieldSides(fieldWidthArcmin, fieldHeightArcmin);
    if (!field) return std::nullopt;
    const std::optional<optics::Decimal> fill = optics::fillPercent(*field, axes);
    const std::optional<optics::PanelCount> panels = optics::panelCount(*field, axes);
    if (!fill || !panels) return std::nullopt;
    TargetFit fit;
    fit.fillPercent = int(fill->toDouble()); // already whole
    fit.panelsAcross = panels->across;
    fit.panelsDown = panels->down;
    return fit;
}

// The fit the object's outline gives, its panels along the field's long and short sides.
std::optional<TargetFit> outlineFitOf(const optics::OutlineShape &outline,
                                      const optics::Decimal &fieldWidthArcmin,
                                      const optics::Decimal &fieldHeightArcmin)
{
    const std::optional<optics::FieldSides> field = optics::fieldSides(fieldWidthArcmin, fieldHeightArcmin);
    if (!field) return std::nullopt;
    const std::optional<optics::OutlineFit> fit =
        optics::outlineFit(outline, field->longApprox, field->shortApprox);
    if (!fit) return std::nullopt;
    TargetFit result;
    result.fillPercent = int(fit->fillPercent.toDouble()); // already whole
    result.panelsAcross = fit->across;
    result.panelsDown = fit->down;
    return result;
}

optics::ObjectAxes axesOf(const sky::DeepSkyObject &target)
{
    return optics::objectAxes(optics::ObjectSize{target.majorAxis, target.minorAxis});
}

} // namespace

std::optional<TargetFit> fitInField(const sky::DeepSkyObject &target, const optics::Decimal &fieldWidthArcmin,
                                    const optics::Decimal &fieldHeightArcmin)
{
    if (target.outline) return outlineFitOf(*target.outline, fieldWidthArcmin, fieldHeightArcmin);
    return fitOf(axesOf(target), fieldWidthArcmin, fieldHeightArcmin);
}

FitRule fitRuleFor(const sky::DeepSkyObject &target)
{
    if (target.outline)
        return [outline = target.outline](const optics::Decimal &width, const optics::Decimal &height) {
            return outlineFitOf(*outline, width, height);
        };
    return [axes = axesOf(target)](const optics::Decimal &width, const optics::Decimal &height) {
        return fitOf(axes, width, height);
    };
}

} // namespace best
