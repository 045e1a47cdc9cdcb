#include "app/frame/frame_file.h"

#include "app/frame/frame_stretch.h"
#include "frames/fits_reading.h"
#include "frames/xisf_reading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace frame {
namespace {

// A raster picture's pixels as grey levels, first row at the top.
frames::FrameImage rasterFrame(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale16);
    frames::FrameImage image;
    image.width = grey.width();
    image.height = grey.height();
    image.firstRowAtTop = true;
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto *line = reinterpret_cast<const quint16 *>(grey.constScanLine(y));
        std::copy(line, line + image.width, image.pixels.begin() + qsizetype(y) * image.width);
    }
    return image;
}

FrameOpening refused(const QString &problem) { return FrameOpening{std::nullopt, problem}; }

} // namespace

QString takeCoordinates(OpenedFrame &frame, const QByteArray &records, const QString &from)
{
    QString problem;
    std::optional<frames::FrameWcs> wcs = frames::FrameWcs::fromHeader(records, &problem);
    if (!wcs) return problem.isEmpty() ? QStringLiteral("%1 holds no world coordinates.").arg(from) : problem;
    std::optional<frames::FrameFigures> figures =
        frames::figuresOf(*wcs, frame.image.width, frame.image.height, frame.image.firstRowAtTop);
    if (!figures) return QStringLiteral("The world coordinates of %1 put the frame off the sky.").arg(from);
    frame.wcs = std::move(wcs);
    frame.figures = figures;
    frame.coordinatesFrom = from;
    frame.coordinatesProblem.clear();
    return {};
}

FrameOpening openFrame(const QString &path)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty()) return refused(QStringLiteral("Type or choose the path of a frame."));
    if (info.isDir()) return refused(QStringLiteral("%1 is a folder: choose a frame in it.").arg(path));
    if (!info.exists()) return refused(QStringLiteral("%1 does not exist.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString()));
    const QByteArray start = file.read(80);
    file.close();

    OpenedFrame frame;
    frame.path = info.absoluteFilePath();
    if (start.startsWith("SIMPLE  =")) {
        frames::FrameReading reading = frames::readFitsFile(path);
        if (!reading.image) return refused(reading.problem);
        frame.kind = QStringLiteral("FITS");
        frame.image = std::move(*reading.image);
    } else if (frames::looksLikeXisf(start)) {
        frames::FrameReading reading = frames::readXisfFile(path);
        if (!reading.image) return refused(reading.problem);
        frame.kind = QStringLiteral("XISF");
        frame.image = std::move(*reading.image);
    } else {
        QImageReader reader(path);
        const QByteArray format = reader.format();
        if (format != "jpeg" && format != "png" && format != "tiff")
            return refused(QStringLiteral("%1 is not a frame Vistrel reads: FITS, XISF, JPEG, PNG or TIFF.")
                               .arg(info.fileName()));
        reader.setAutoTransform(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            return refused(
                QStringLiteral("%1 cannot be read: %2.").arg(info.fileName(), reader.errorString()));
        frame.kind = QString::fromLatin1(format.toUpper());
        frame.image = rasterFrame(picture);
        frame.picture = picture.width() > shownPictureSide || picture.height() > shownPictureSide
                            ? picture.scaled(shownPictureSide, shownPictureSide, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation)
                            : picture;
        // astrometry.net's solution beside the picture: "name.wcs".
        const QString sidecar = info.dir().filePath(info.completeBaseName() + QStringLiteral(".wcs"));
        if (QFileInfo::exists(sidecar)) {
            QString problem;
            const QByteArray records = frames::readFitsHeaderRecords(sidecar, &problem);
            if (records.isEmpty())
                frame.coordinatesProblem = problem;
            else
                frame.coordinatesProblem = takeCoordinates(frame, records, QFileInfo(sidecar).fileName());
        }
        return FrameOpening{std::move(frame), {}};
    }
    frame.picture = stretchedPicture(frame.image, shownPictureSide);
    frame.coordinatesProblem =
        takeCoordinates(frame, frame.image.headerRecords, QStringLiteral("its header"));
    // A header without coordinates is no problem: the frame can be solved.
    if (!frame.wcs && frame.coordinatesProblem == QStringLiteral("its header holds no world coordinates."))
        frame.coordinatesProblem.clear();
    return FrameOpening{std::move(frame), {}};
}

} // namespace frame
