#pragma once
// The catalogue objects on a sky picture whose centre is known, as outlines
// to draw: an object's own outline where the catalogue has one, else an
// ellipse of its size turned to its position angle (a small circle where no
// size is known), each with its name; and the outlines of sky regions
// (Cygnus, Orion ...). Objects fainter than the magnitude limit are left out,
// except those with an outline of their own; an object without a magnitude is
// drawn when it is larger than two arc-minutes.
#include "optics/mosaic_on_picture.h"
#include "sky/deep_sky_contents.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <vector>

namespace framing {

inline constexpr double defaultOutlineMagnitude = 12;
// An object without a magnitude is drawn from this size up (arc-minutes).
inline constexpr double unknownMagnitudeLeastSize = 2;

struct ObjectOutline {
    QString name;           // "M 31", else the identifier; a region's name
    QPointF centre;         // picture pixels
    double majorPixels = 0; // 0 where the catalogue gives no size
    double minorPixels = 0;
    double angleDegrees = 0; // of the major axis on the picture, anticlockwise from up
    // The catalogue's outline in picture pixels, one polygon a piece; drawn
    // instead of the ellipse where there is one.
    std::vector<QPolygonF> pieces;
    bool region = false; // a sky region's outline, belonging to no object
};

// The outlines of the objects and regions that reach into the picture.
std::vector<ObjectOutline> objectOutlines(const sky::DeepSkyContents &contents,
                                          const optics::SkyPicture &picture, double magnitudeLimit);

} // namespace framing
