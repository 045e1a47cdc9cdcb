#pragma once
// How catalogue objects fit a camera field: each object's shape as the fit
// reads it, and the fits of every object for one field, worked out again
// after each change of the main window's setup. Fits are worked out with the
// field lying wide (its long side as the chip's width); an upright field
// turns the result a quarter.
#include "optics/target_fit.h"
#include "sky/deep_sky_object.h"

#include <optional>
#include <vector>

namespace targets {

// The object's shape for optics::fitOf(): its axes and position angle, and
// its outline where it has one.
optics::ObjectShape shapeOf(const sky::DeepSkyObject &object);

// One fit per object, in the objects' order; none for an object without a
// size, and all empty without a field.
using TargetFits = std::vector<std::optional<optics::TargetFit>>;
TargetFits targetFits(const std::vector<sky::DeepSkyObject> &objects,
                      const std::optional<optics::FieldSides> &field);

} // namespace targets
