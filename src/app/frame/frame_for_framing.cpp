#include "app/frame/frame_for_framing.h"

#include "app/file_saving.h"
#include "app/framing/framing_pictures.h"
#include "app/platform.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace frame {

NorthUpPicture northUpPicture(const OpenedFrame &frame)
{
    if (!frame.figures || frame.picture.isNull()) return {};
    const frames::FrameFigures &figures = *frame.figures;
    // A mirrored frame, flipped left to right, shows the sky as it is with
    // its top still pointing the same way.
    QImage shown = frame.picture.convertToFormat(QImage::Format_RGB32);
    if (figures.mirrored) shown = shown.mirrored(true, false);
    // The top points `upAngle` east of north: turned that far anticlockwise
    // on a north-up, east-left picture (screen angles run clockwise).
    QTransform turn;
    turn.rotate(-figures.upAngleDegrees);
    const QRect bounds = turn.mapRect(QRectF(shown.rect())).toAlignedRect();
    QImage turned(bounds.size(), QImage::Format_RGB32);
    turned.fill(Qt::black);
    {
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(turned.width() / 2.0, turned.height() / 2.0);
        painter.rotate(-figures.upAngleDegrees);
        painter.drawImage(QPointF(-shown.width() / 2.0, -shown.height() / 2.0), shown);
    }
    const double arcminPerShownPixel = figures.widthArcmin / frame.picture.width();
    return NorthUpPicture{turned, turned.width() * arcminPerShownPixel};
}

QString writePictureForFraming(Platform &platform, const OpenedFrame &frame)
{
    const NorthUpPicture northUp = northUpPicture(frame);
    if (northUp.picture.isNull()) return {};
    const QString name = QFileInfo(frame.path).completeBaseName() + QStringLiteral(" frame.jpg");
    const QString path = QDir(platform.currentDirectory()).filePath(name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    northUp.picture.save(&buffer, "JPEG", 90);
    if (!file_saving::writeWholeOrSay(platform, path, file_saving::bytesWriter(bytes))) return {};
    framing::rememberPicture(
        platform, name,
        framing::PictureFacts{frame.figures->centre,
                              std::min(northUp.widthArcmin, framing::largestPictureWidthArcmin)});
    return name;
}

} // namespace frame
