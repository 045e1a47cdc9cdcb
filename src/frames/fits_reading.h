#pragma once
// FITS frames through cfitsio: the primary image, or the first image
// extension when the primary holds none; 8, 16 and 32-bit integers and 32 and
// 64-bit floats, scaled by BSCALE and BZERO.
#include "frames/frame_image.h"

#include <QByteArray>
#include <QString>

namespace frames {

// Reads a FITS file; the header alone with `headerOnly` (no pixels).
FrameReading readFitsFile(const QString &path, bool headerOnly = false);
// The same from bytes in memory.
FrameReading readFitsBytes(const QByteArray &bytes, bool headerOnly = false);

// The header keyrecords of a FITS file that holds only a header, as
// astrometry.net writes its solutions ("name.wcs"); empty with a reason when
// it cannot be read.
QByteArray readFitsHeaderRecords(const QString &path, QString *problem);

// Writes the pixels as a 32-bit float FITS image with the given extra
// keyrecords; false with a reason when that failed.
bool writeFitsImage(const QString &path, const FrameImage &image, QString *problem);

} // namespace frames
