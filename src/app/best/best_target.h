#pragma once
// The object a best setup is sought for, and how it lies in a field: the fill
// and the panels of the targets window's rule.
#include "app/best/setup_ranking.h"
#include "sky/deep_sky_object.h"

#include <QString>
#include <optional>

namespace best {

// The object's fit in a field of width x height arc-minutes, its long axis
// along the field's long side; nothing without a size.
std::optional<TargetFit> fitInField(const sky::DeepSkyObject &target, const optics::Decimal &fieldWidthArcmin,
                                    const optics::Decimal &fieldHeightArcmin);

// The same as the ranking's rule for one object, its axes read once.
FitRule fitRuleFor(const sky::DeepSkyObject &target);

} // namespace best
