#include "app/targets/framing_target.h"

#include <cmath>

namespace targets {

FramingTarget framingTarget(const sky::DeepSkyObject &object, const std::optional<optics::TargetFit> &fit,
                            bool fieldIsUpright)
{
    FramingTarget target;
    target.name = object.displayName();
    target.position = fit && fit->centre ? *fit->centre : object.position;
    target.angleDegrees = fit ? fit->framingAngle : optics::framingAngle(object.positionAngle);
    if (fit) {
        target.across = fit->panels.across;
        target.down = fit->panels.down;
    }
    if (fieldIsUpright) {
        // The chip's width is its short side: the long side, and the panels
        // along it, run down the chip.
        target.angleDegrees = std::fmod(target.angleDegrees + 90, 180);
        std::swap(target.across, target.down);
    }
    return target;
}

} // namespace targets
