#include "app/framing/object_outlines.h"

#include <algorithm>
#include <cmath>

namespace framing {

namespace {

bool bright(const sky::DeepSkyObject &object, double magnitudeLimit)
{
    if (object.magnitude) return *object.magnitude <= magnitudeLimit;
    const auto &major = object.majorAxis ? object.majorAxis : object.minorAxis;
    return major && major->toDouble() > unknownMagnitudeLeastSize;
}

} // namespace

std::vector<ObjectOutline> objectOutlines(const std::vector<sky::DeepSkyObject> &objects,
                                          const optics::SkyPicture &picture, double magnitudeLimit)
{
    std::vector<ObjectOutline> outlines;
    const double scale = picture.pixelsPerArcmin();
    if (!picture.centre || scale <= 0) return outlines;
    const double halfWidth = picture.widthArcmin / 2;
    const double halfHeight = picture.heightPixels / scale / 2;
    // A first cut by distance, cheaper than projecting every object.
    const double reachDegrees = std::hypot(halfWidth, halfHeight) / 60;
    for (const sky::DeepSkyObject &object : objects) {
        if (!bright(object, magnitudeLimit)) continue;
        const auto &majorAxis = object.majorAxis ? object.majorAxis : object.minorAxis;
        const double major = majorAxis ? majorAxis->toDouble() : 0;
        const double minor = object.minorAxis ? object.minorAxis->toDouble() : major;
        if (std::abs(object.decDegrees - picture.centre->decDegrees) > reachDegrees + major / 60) continue;
        const optics::SkyPosition position{object.raDegrees, object.decDegrees};
        if (optics::separationDegrees(*picture.centre, position) > reachDegrees + major / 60) continue;
        const std::optional<optics::SkyOffset> offset = optics::skyToOffset(*picture.centre, position);
        if (!offset) continue;
        const double reach = major / 2;
        if (std::abs(offset->eastArcmin) > halfWidth + reach ||
            std::abs(offset->northArcmin) > halfHeight + reach)
            continue;
        ObjectOutline outline;
        outline.name = object.displayName();
        outline.centre = optics::offsetToPixels(picture, *offset);
        outline.majorPixels = major * scale;
        outline.minorPixels = minor * scale;
        // North is up and east left: an angle from north through east turns
        // anticlockwise on the picture. North at the object leans from the
        // picture's up by the turn of the meridians between the two places.
        const double northThere = optics::positionAngleDegrees(position, *picture.centre) -
                                  optics::positionAngleDegrees(*picture.centre, position) - 180;
        outline.angleDegrees = object.positionAngle ? *object.positionAngle - northThere : 0;
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

} // namespace framing
