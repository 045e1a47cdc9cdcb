#pragma once
// Where the sky pictures fetched for framing lie on the sky: their centre and
// width, remembered by file name in the settings section "Framing", so that
// choosing such a picture again gives its panels their coordinates.
#include "optics/sky_projection.h"

#include <QString>
#include <optional>

class Platform;

namespace framing {

// The width a picture without remembered coordinates is taken to show.
inline constexpr double defaultPictureWidthArcmin = 60;
// Widths a typed or remembered picture width may have: wider pictures bend too
// much in the tangent plane to lay panels on.
inline constexpr double largestPictureWidthArcmin = 3600;

struct PictureFacts {
    optics::SkyPosition centre;
    double widthArcmin = 0;
};

// The facts remembered for a file; nothing when none are, or when the stored
// text is not a position and a width (an edited settings file).
std::optional<PictureFacts> rememberedPicture(Platform &platform, const QString &fileName);
void rememberPicture(Platform &platform, const QString &fileName, const PictureFacts &facts);

// The stored text, "<ra> <dec> <width>" in degrees and arc-minutes with "." as
// decimal separator, and its reading.
QString factsText(const PictureFacts &facts);
std::optional<PictureFacts> readFacts(const QString &text);

} // namespace framing
