#pragma once
// What the framing window is given for a catalogue object: the name to show
// and fetch by, its position, the angle that lays its long axis along the
// field's long side, and the panels that cover it.
#include "app/targets/target_fits.h"
#include "optics/sky_projection.h"
#include "sky/deep_sky_object.h"

#include <QMetaType>
#include <QString>

namespace targets {

struct FramingTarget {
    QString name; // "M 31", else the identifier
    optics::SkyPosition position;
    double angleDegrees = 0;
    int across = 1, down = 1;
};

// The camera's long side is its width where the field is wider than high, and
// the framing angle turns the width; a field higher than wide turns a quarter
// more so that its long side still lies along the object.
FramingTarget framingTarget(const sky::DeepSkyObject &object, const std::optional<optics::TargetFit> &fit,
                            bool fieldIsUpright);

} // namespace targets

Q_DECLARE_METATYPE(targets::FramingTarget)
