#pragma once
// A frame's pixels made into a picture to look at: an automatic stretch that
// puts the sky background dark grey and the stars white, reduced to a size a
// screen shows, with the top of the frame at the top.
#include "frames/frame_image.h"

#include <QImage>

namespace frame {

// The stretched frame, at most `longestSide` pixels on its longer side (whole
// pixels averaged in blocks).
QImage stretchedPicture(const frames::FrameImage &image, int longestSide);

} // namespace frame
