#pragma once
// Lines of equal right ascension and declination over a sky frame whose
// centre is known, as polylines in the frame's pixels with a label each:
// what the framing window draws where no picture shows the target. The
// spacing is a round step that gives a handful of lines across the frame.
#include "optics/mosaic_on_picture.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace framing {

struct GridLine {
    bool rightAscension = false;              // else a line of equal declination
    std::vector<std::vector<QPointF>> pieces; // broken where the projection cannot reach
    QString label;                            // "13h 30m", "+47° 10'"
    QPointF labelAt;                          // pixels, inside the frame; none when nothing of the line is
    bool labelled = false;
};

std::vector<GridLine> skyGrid(const optics::SkyPicture &frame);

} // namespace framing
