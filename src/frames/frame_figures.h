#pragma once
// What a frame's world coordinates say about the camera behind the telescope:
// the scale, the field, which way the frame's top points on the sky, and where
// its centre lies.
#include "frames/frame_wcs.h"

namespace frames {

struct FrameFigures {
    double scaleArcsec = 0;                   // per pixel, the mean of the two axes
    double widthArcmin = 0, heightArcmin = 0; // pixels times the scale
    // Position angle of the frame's up direction as shown (the first row at
    // the top or at the bottom), degrees east of north in [0, 360).
    double upAngleDegrees = 0;
    // Whether east lies clockwise from north on the frame as shown, as in a
    // picture seen through a diagonal mirror.
    bool mirrored = false;
    optics::SkyPosition centre; // at the middle of the frame
};

// The figures of a `width` x `height` frame, or nothing where the projection
// gives no sky at its middle.
std::optional<FrameFigures> figuresOf(const FrameWcs &wcs, int width, int height, bool firstRowAtTop);

// The measured effective focal length in millimetres: 206.265 x the size of
// one binned pixel in microns / the scale in arc-seconds per pixel.
double measuredFocalLength(double binnedPixelMicrons, double scaleArcsec);

} // namespace frames
