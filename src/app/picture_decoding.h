#pragma once
// Pictures decoded for the size they are shown at: a JPEG is decoded at a
// reduced scale (libjpeg does that for a fraction of the full cost), and a
// bundled drawing comes ready to show, with an "@2x" file for high-density screens.
#include <QImage>
#include <QSize>

class QImageReader;

namespace pictures {

// The device pixel ratio of the sharpest screen attached. It asks the
// application object, so only the user-interface thread may call it; decoding
// on another thread is given the density taken there.
qreal displayDensity();

// The size to decode a picture of `full` pixels at so that both sides still
// cover `shown` device pixels: for a JPEG the smallest eighth-step reduction
// that does, for other formats the reduction to just that. Never larger than `full`.
QSize decodeSize(QSize full, QSize shown, bool jpeg);

// Reads the reader's picture decoded for a box of `shown` logical pixels on a
// screen of `density` device pixels to the logical pixel. Safe on any thread.
QImage read(QImageReader &reader, QSize shown, qreal density);

// A picture bundled with the program, for a box of `shown` logical pixels.
// On a high-density screen its "@2x" file if there is one; otherwise its
// ready-to-show ".rgba" file if there is one; else the named file decoded.
QImage bundled(const QString &resource, QSize shown);

// A ready-to-show picture: "VRAW", width and height as little-endian 32-bit
// numbers, then the rows as premultiplied RGBA bytes. Null when malformed.
QImage readRaw(const QByteArray &bytes);

} // namespace pictures
