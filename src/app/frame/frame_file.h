#pragma once
// Opening a frame the user chose: FITS and XISF by their contents, JPEG, PNG
// and TIFF through Qt with the world coordinates of a "name.wcs" beside them
// (as astrometry.net writes them); the picture to show, and the figures when
// the coordinates are known.
#include "frames/frame_figures.h"
#include "frames/frame_image.h"

#include <QImage>
#include <QString>
#include <optional>

namespace frame {

// The longer side of the picture shown.
inline constexpr int shownPictureSide = 1600;

struct OpenedFrame {
    QString path;
    QString kind; // "FITS", "XISF", "JPEG" ...
    frames::FrameImage image;
    QImage picture; // stretched, top up, at most shownPictureSide
    // Where the coordinates came from ("its header", "name.wcs", "solved"),
    // the coordinates and what they give; or why the header's were refused.
    QString coordinatesFrom;
    std::optional<frames::FrameWcs> wcs;
    std::optional<frames::FrameFigures> figures;
    QString coordinatesProblem;
};

struct FrameOpening {
    std::optional<OpenedFrame> frame;
    QString problem; // one line for the user when nothing could be opened
};

FrameOpening openFrame(const QString &path);

// Gives the frame the coordinates of `records`; the reason when they cannot
// be used, and then the frame keeps what it had.
QString takeCoordinates(OpenedFrame &frame, const QByteArray &records, const QString &from);

} // namespace frame
