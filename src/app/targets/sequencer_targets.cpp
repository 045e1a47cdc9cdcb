#include "app/targets/sequencer_targets.h"

#include "optics/sky_projection.h"

namespace targets {

std::vector<framing::SequencerRow> targetRows(const std::vector<const sky::DeepSkyObject *> &objects,
                                              double fieldWidthArcmin, double fieldHeightArcmin)
{
    std::vector<framing::SequencerRow> rows;
    rows.reserve(objects.size());
    for (const sky::DeepSkyObject *object : objects) {
        framing::SequencerRow row;
        row.name = object->identifier;
        if (!object->commonNames.isEmpty()) row.name += u' ' + object->commonNames.first();
        row.position = object->position;
        row.angleDegrees = optics::normalizedDegrees(object->positionAngle.value_or(0));
        row.widthArcmin = fieldWidthArcmin;
        row.heightArcmin = fieldHeightArcmin;
        rows.push_back(row);
    }
    return rows;
}

} // namespace targets
