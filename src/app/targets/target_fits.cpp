#include "app/targets/target_fits.h"

namespace targets {

std::vector<TargetFit> targetFits(const std::vector<sky::DeepSkyObject> &objects,
                                  const std::optional<optics::FieldSides> &field)
{
    std::vector<TargetFit> fits(objects.size());
    if (!field) return fits;
    for (size_t i = 0; i < objects.size(); ++i) {
        const optics::ObjectSize size{objects[i].majorAxis, objects[i].minorAxis};
        fits[i].fillPercent = optics::fillPercent(*field, size);
        fits[i].panels = optics::panelCount(*field, size);
    }
    return fits;
}

} // namespace targets
