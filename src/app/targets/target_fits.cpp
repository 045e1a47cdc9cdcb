#include "app/targets/target_fits.h"

namespace targets {

optics::ObjectShape shapeOf(const sky::DeepSkyObject &object)
{
    optics::ObjectShape shape = optics::objectShape(object.majorAxis, object.minorAxis, object.positionAngle);
    shape.outline = object.outline;
    return shape;
}

TargetFits targetFits(const std::vector<sky::DeepSkyObject> &objects,
                      const std::optional<optics::FieldSides> &field)
{
    TargetFits fits(objects.size());
    if (!field) return fits;
    for (size_t i = 0; i < objects.size(); ++i)
        fits[i] = optics::fitOf(*field, shapeOf(objects[i]));
    return fits;
}

} // namespace targets
