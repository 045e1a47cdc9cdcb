#include "app/targets/target_fits.h"

namespace targets {

std::vector<TargetFit> targetFits(const std::vector<sky::DeepSkyObject> &objects,
                                  const std::optional<optics::FieldSides> &field)
{
    std::vector<TargetFit> fits(objects.size());
    if (!field) return fits;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].outline) {
            fits[i] = outlineTargetFit(*objects[i].outline, *field);
            continue;
        }
        const optics::ObjectSize size{objects[i].majorAxis, objects[i].minorAxis};
        fits[i].fillPercent = optics::fillPercent(*field, size);
        fits[i].panels = optics::panelCount(*field, size);
    }
    return fits;
}

TargetFit outlineTargetFit(const optics::OutlineShape &shape, const optics::FieldSides &field)
{
    TargetFit fit;
    fit.outline = optics::outlineFit(shape, field.longApprox, field.shortApprox);
    if (fit.outline) {
        fit.fillPercent = fit.outline->fillPercent;
        fit.panels = optics::PanelCount{fit.outline->across, fit.outline->down};
    }
    return fit;
}

} // namespace targets
