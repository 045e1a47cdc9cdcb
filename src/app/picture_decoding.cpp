#include "app/picture_decoding.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>

namespace pictures {

qreal displayDensity() { return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0; }

QSize decodeSize(QSize full, QSize shown, bool jpeg)
{
    if (full.isEmpty() || shown.isEmpty()) return full;
    if (full.width() <= shown.width() && full.height() <= shown.height()) return full;
    // The box stretches the picture, so both sides must stay at least as large.
    if (!jpeg) return full.scaled(shown, Qt::KeepAspectRatioByExpanding).boundedTo(full);
    // libjpeg scales by n/8 and rounds each side up.
    auto scaledBy = [](int side, int eighths) { return (side * eighths + 7) / 8; };
    for (int eighths = 1; eighths < 8; ++eighths) {
        const QSize size(scaledBy(full.width(), eighths), scaledBy(full.height(), eighths));
        if (size.width() >= shown.width() && size.height() >= shown.height()) return size;
    }
    return full;
}

QImage read(QImageReader &reader, QSize shown)
{
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const bool jpeg = reader.format() == "jpeg" || reader.format() == "jpg";
    const QSize wanted = decodeSize(full, shown * displayDensity(), jpeg);
    if (wanted.isValid() && wanted != full) reader.setScaledSize(wanted);
    return reader.read();
}

QImage bundled(const QString &resource, QSize shown)
{
    QString path = resource;
    if (displayDensity() > 1.0) {
        const int dot = resource.lastIndexOf(QLatin1Char('.'));
        const QString sharp = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
        if (QFile::exists(sharp)) path = sharp;
    }
    QImageReader reader(path);
    return read(reader, shown);
}

} // namespace pictures
