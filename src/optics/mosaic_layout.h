#pragma once
// Panels of a mosaic: their centres and outlines on the tangent plane about the
// mosaic's centre, turned to the chip's position angle, and their places on the sky.
//
// The chip's frame: "right" along its width, "up" towards its top edge. The position
// angle of the top edge is counted from north through east, so at 0 the top edge faces
// north and the width runs east-west; seen north up and east left, as pictures of the
// sky are shown, the chip's right then points west and a larger angle turns the chip
// anticlockwise. Double precision, as for the projection.
#include "optics/sky_projection.h"

#include <array>
#include <vector>

namespace optics {

struct MosaicLayout {
    double panelWidthArcmin = 0;  // one panel's field along the chip's width
    double panelHeightArcmin = 0; // and along its height
    int across = 1;               // panels along the chip's width
    int down = 1;                 // panels along the chip's height
    double overlapPercent = 0;    // of a panel's side, shared with its neighbour
    double angleDegrees = 0;      // position angle of the chip's top edge
};

struct MosaicPanel {
    // 1 upwards, row by row from the top row, each row from the chip's left as drawn.
    int number = 0;
    SkyOffset centre; // about the mosaic's centre
    // The outline for drawing: the chip's top-left, top-right, bottom-right and
    // bottom-left corners.
    std::array<SkyOffset, 4> corners;
};

// A step in the chip's frame (right, up), in arc-minutes, as an east/north offset.
SkyOffset turnedOffset(double rightArcmin, double upArcmin, double angleDegrees);

// Every panel, in number order. Neighbouring centres lie a panel's width (or height)
// times (1 - overlap) apart in the chip's frame, the whole set centred on the mosaic's
// centre.
std::vector<MosaicPanel> mosaicPanels(const MosaicLayout &layout);

// Where a panel sits on the sky, and the position angle to turn the camera to there.
// The angle differs from the mosaic's away from its centre, most near a pole, because
// the direction of north turns from place to place.
struct PanelOnSky {
    int number = 0;
    SkyPosition centre;
    double angleDegrees = 0;
};
std::vector<PanelOnSky> panelsOnSky(const std::vector<MosaicPanel> &panels, const SkyPosition &mosaicCentre,
                                    double mosaicAngleDegrees);

// The whole mosaic's size in the chip's frame, in arc-minutes, before turning.
struct MosaicSize {
    double widthArcmin = 0;
    double heightArcmin = 0;
};
MosaicSize mosaicSize(const MosaicLayout &layout);

// Width of a square sky picture to fetch for the mosaic: 1.6 times its larger side (room
// for any turn: a diagonal is at most 1.42 times the larger side), at least 60 and at
// most 600 arc-minutes.
double framingPictureWidthArcmin(const MosaicLayout &layout);

} // namespace optics
