#pragma once
// A solved frame made into a sky picture for the framing window, which lays
// its panels over pictures that show north up and east left: the frame turned
// (and mirrored back when it is mirrored) so, written as a JPEG into the
// working folder, and its centre and width remembered as for a fetched picture.
#include "app/frame/frame_file.h"

#include <QImage>
#include <QString>

class Platform;

namespace frame {

// The frame's picture with north up and east left, and how wide it shows, in
// arc-minutes.
struct NorthUpPicture {
    QImage picture;
    double widthArcmin = 0;
};
NorthUpPicture northUpPicture(const OpenedFrame &frame);

// Writes the picture as "<frame name> frame.jpg" into the working folder and
// remembers where it lies; its file name, or an empty text after telling the
// user why it could not be written.
QString writePictureForFraming(Platform &platform, const OpenedFrame &frame);

} // namespace frame
