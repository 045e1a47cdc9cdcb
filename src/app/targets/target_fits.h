#pragma once
// Fill and panels of every catalogue object for one camera field, worked out
// again after each change of the main window's setup. An object with an
// outline is fitted by its outline, at the framing angle that needs the
// fewest panels; the others by their size, long axis along the field's long
// side. Both are worked out with the field lying wide (its long side as the
// chip's width); an upright field turns the result a quarter.
#include "optics/outline_fit.h"
#include "optics/target_fit.h"
#include "sky/deep_sky_object.h"

#include <optional>
#include <vector>

namespace targets {

struct TargetFit {
    std::optional<optics::Decimal> fillPercent; // whole per cent; none without a size
    std::optional<optics::PanelCount> panels;   // along the field's long and short sides
    std::optional<optics::OutlineFit> outline;  // where the object's outline decides the fit
};

// One fit per object, in the objects' order; all empty without a field.
std::vector<TargetFit> targetFits(const std::vector<sky::DeepSkyObject> &objects,
                                  const std::optional<optics::FieldSides> &field);

// The fit an outline gives in the field lying wide.
TargetFit outlineTargetFit(const optics::OutlineShape &shape, const optics::FieldSides &field);

} // namespace targets
