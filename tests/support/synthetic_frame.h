#pragma once
// Frames made at test time: the Tycho-2 stars astrometry.net's own index
// holds around a place (query-starkd), drawn as Gaussian stars with noise
// through a known TAN projection (wcslib), and written with cfitsio, with or
// without that projection in the header. Also hand-written FITS and XISF
// bytes for headers that lie.
#include "optics/sky_position.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

namespace synthetic {

struct Projection {
    optics::SkyPosition centre{83.82, -5.39};
    double scaleArcsec = 3.1;
    double angleDegrees = 23; // the frame's up direction, east of north
    int width = 3000, height = 2000;
};

struct Star {
    optics::SkyPosition position;
    double magnitude = 10;
};

// The index's stars within `radiusDegrees`; empty when query-starkd or the
// Tycho-2 index is not installed.
QVector<Star> indexStars(const optics::SkyPosition &around, double radiusDegrees);
// Whether query-starkd and an index file are there.
bool haveIndexStars();

// The projection's keyrecords: CD matrix, reference pixel at the middle.
// With `firstRowAtTop` they describe the rows stored top first.
enum class Matrix { CD, PcCdelt, Crota2, CdWithSip };
QByteArray wcsRecords(const Projection &projection, Matrix matrix = Matrix::CD, bool firstRowAtTop = false);

// The frame's pixels, first row at the bottom: background, noise and stars.
std::vector<float> render(const Projection &projection, const QVector<Star> &stars);

// Writes a FITS frame of the pixels; `bitpix` 8, 16, 32 or -32; extra
// keyrecords (the projection's, OBJCTRA ...) go into the header.
bool writeFits(const QString &path, const Projection &projection, const std::vector<float> &pixels,
               const QByteArray &records, int bitpix = 16);

// Writes the pixels as an 8-bit picture in a raster format Qt writes (PNG,
// TIFF), top row first, and `name.wcs` beside it when records are given.
bool writeRaster(const QString &path, const Projection &projection, const std::vector<float> &pixels,
                 const QByteArray &sidecarRecords);

// An XISF file of 16-bit pixels (rows top first) with the keyrecords as FITS
// keywords; `imageAttributes` are added to the Image element.
QByteArray xisfBytes(const Projection &projection, const std::vector<float> &pixels,
                     const QByteArray &records, const QString &imageAttributes = QString());

// A FITS file written by hand: the cards as given (each padded to 80), END,
// and `dataBytes` of zeros, each part padded to 2880 bytes.
QByteArray handMadeFits(const QStringList &cards, qint64 dataBytes);

// One keyrecord.
QByteArray card(const QString &text);

} // namespace synthetic
