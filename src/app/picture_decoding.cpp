#include "app/picture_decoding.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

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

QImage read(QImageReader &reader, QSize shown, qreal density)
{
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const bool jpeg = reader.format() == "jpeg" || reader.format() == "jpg";
    const QSize wanted = decodeSize(full, shown * std::max<qreal>(1.0, density), jpeg);
    if (wanted.isValid() && wanted != full) reader.setScaledSize(wanted);
    return reader.read();
}

QImage readRaw(const QByteArray &bytes)
{
    constexpr qsizetype headerSize = 12;
    constexpr quint32 largestSide = 4096;
    if (bytes.size() < headerSize || !bytes.startsWith(QByteArrayLiteral("VRAW"))) return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) return {};
    if (bytes.size() != headerSize + qsizetype(width) * height * 4) return {};
    const QImage pixels(reinterpret_cast<const uchar *>(bytes.constData()) + headerSize, int(width),
                        int(height), int(width) * 4, QImage::Format_RGBA8888_Premultiplied);
    // The conversion also copies, so the picture does not depend on `bytes`.
    return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage bundled(const QString &resource, QSize shown)
{
    const int dot = resource.lastIndexOf(QLatin1Char('.'));
    const qreal density = displayDensity();
    if (density > 1.0) {
        // A sharper drawing if there is one, else the full picture decoded for the size.
        const QString sharp = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
        QImageReader reader(QFile::exists(sharp) ? sharp : resource);
        return read(reader, shown, density);
    }
    const QResource raw(resource.left(dot) + QStringLiteral(".rgba"));
    if (raw.isValid()) {
        const QByteArray bytes =
            raw.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(raw.data()), raw.size())
                : raw.uncompressedData();
        const QImage image = readRaw(bytes);
        if (!image.isNull()) return image;
    }
    QImageReader reader(resource);
    return read(reader, shown, density);
}

} // namespace pictures
