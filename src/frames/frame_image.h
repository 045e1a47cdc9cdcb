#pragma once
// A frame from the user's camera as read from its file: the first plane of its
// pixels as numbers, its header keywords, and the header as FITS keyrecords
// for the world-coordinate reader.
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace frames {

struct FrameImage {
    int width = 0;
    int height = 0;
    // Row after row as stored in the file, `width` values each.
    std::vector<float> pixels;
    // Whether the file's first row is the top of the picture (raster files,
    // XISF, FITS written "TOP-DOWN") or its bottom (the FITS convention).
    bool firstRowAtTop = false;
    // The header as 80-character keyrecords, without the END record.
    QByteArray headerRecords;
    // Keyword -> value, strings without their quotes, numbers as written.
    QHash<QString, QString> keywords;
};

// A frame, or why it cannot be read: one line for the user.
struct FrameReading {
    std::optional<FrameImage> image;
    QString problem;
};

// The largest frame read: a header that claims more pixels lies or asks for
// more memory than a desktop can give.
inline constexpr qint64 largestFramePixels = 400LL * 1000 * 1000;
inline constexpr int largestFrameSide = 100000;

// A keyword's value as a number, when it holds a finite one.
std::optional<double> numberKeyword(const FrameImage &image, const char *name);

// The keyrecords of the keywords, for a frame whose header came as a list of
// keywords (XISF): "NAME    = value / comment", each cut or padded to 80.
QByteArray keyrecordOf(const QString &name, const QString &value, const QString &comment);

} // namespace frames
