#pragma once
// XISF frames: the XML header after the file's signature gives the image's
// geometry, sample format and where its pixels lie, and carries the FITS
// keywords, from which the world coordinates are read. Pixels attached to the
// file or written inline in base 64 are read; compressed ones are refused.
#include "frames/frame_image.h"

#include <QByteArray>
#include <QString>

namespace frames {

// Whether the bytes start as an XISF file does.
bool looksLikeXisf(const QByteArray &start);

FrameReading readXisfFile(const QString &path, bool headerOnly = false);
FrameReading readXisfBytes(const QByteArray &bytes, bool headerOnly = false);

} // namespace frames
