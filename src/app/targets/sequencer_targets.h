#pragma once
// A list of catalogue objects in the sequencers' CSV form: one centre row per
// object, named by its designation and common name, at its catalogue place,
// turned to its position angle (0 without one), with the setup's field.
#include "app/framing/sequencer_csv.h"
#include "sky/deep_sky_object.h"

#include <vector>

namespace targets {

std::vector<framing::SequencerRow> targetRows(const std::vector<const sky::DeepSkyObject *> &objects,
                                              double fieldWidthArcmin, double fieldHeightArcmin);

} // namespace targets
