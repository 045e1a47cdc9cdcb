#pragma once
// The catalogue objects on a sky picture whose centre is known, as outlines
// to draw: an ellipse of each object's size turned to its position angle (a
// small circle where no size is known) with its name. Objects fainter than the
// magnitude limit are left out; an object without a magnitude is drawn when
// it is larger than two arc-minutes.
#include "optics/mosaic_on_picture.h"
#include "sky/deep_sky_object.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace framing {

inline constexpr double defaultOutlineMagnitude = 12;
// An object without a magnitude is drawn from this size up (arc-minutes).
inline constexpr double unknownMagnitudeLeastSize = 2;

struct ObjectOutline {
    QString name;           // "M 31", else the identifier
    QPointF centre;         // picture pixels
    double majorPixels = 0; // 0 where the catalogue gives no size
    double minorPixels = 0;
    double angleDegrees = 0; // of the major axis on the picture, anticlockwise from up
};

// The outlines of the objects whose ellipse reaches into the picture.
std::vector<ObjectOutline> objectOutlines(const std::vector<sky::DeepSkyObject> &objects,
                                          const optics::SkyPicture &picture, double magnitudeLimit);

} // namespace framing
