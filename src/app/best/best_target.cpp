#include "app/best/best_target.h"

#include "optics/target_fit.h"

namespace best {

std::optional<TargetFit> fitInField(const sky::DeepSkyObject &target, const optics::Decimal &fieldWidthArcmin,
                                    const optics::Decimal &fieldHeightArcmin)
{
    const std::optional<optics::FieldSides> field = optics::fieldSides(fieldWidthArcmin, fieldHeightArcmin);
    if (!field) return std::nullopt;
    const optics::ObjectSize size{target.majorAxis, target.minorAxis};
    const std::optional<optics::Decimal> fill = optics::fillPercent(*field, size);
    const std::optional<optics::PanelCount> panels = optics::panelCount(*field, size);
    if (!fill || !panels) return std::nullopt;
    TargetFit fit;
    fit.fillPercent = int(fill->toDouble()); // already whole
    fit.panelsAcross = panels->across;
    fit.panelsDown = panels->down;
    return fit;
}

} // namespace best
