#pragma once
// Fill and panels of every catalogue object for one camera field, worked out
// again after each change of the main window's setup.
#include "optics/target_fit.h"
#include "sky/deep_sky_object.h"

#include <optional>
#include <vector>

namespace targets {

struct TargetFit {
    std::optional<optics::Decimal> fillPercent; // whole per cent; none without a size
    std::optional<optics::PanelCount> panels;
};

// One fit per object, in the objects' order; all empty without a field.
std::vector<TargetFit> targetFits(const std::vector<sky::DeepSkyObject> &objects,
                                  const std::optional<optics::FieldSides> &field);

} // namespace targets
