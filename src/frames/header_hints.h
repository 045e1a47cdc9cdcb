#pragma once
// What a frame's header tells beyond its world coordinates: where the
// telescope pointed, and the camera's pixel size and binning.
#include "frames/frame_image.h"
#include "optics/sky_position.h"

#include <optional>

namespace frames {

// RA and DEC in degrees, else OBJCTRA and OBJCTDEC in sexagesimal
// ("05 35 17.3", "-05 23 28" or with colons); nothing when neither is there
// or readable.
std::optional<optics::SkyPosition> pointingOf(const FrameImage &image);

// The size of a pixel as the frame holds it, in microns, and the binning, from
// XPIXSZ and XBINNING. XPIXSZ gives the pixel after binning.
struct HeaderPixel {
    double binnedMicrons = 0;
    int binning = 1;
};
std::optional<HeaderPixel> headerPixelOf(const FrameImage &image);

} // namespace frames
