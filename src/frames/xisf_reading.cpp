#include "frames/xisf_reading.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>

namespace frames {
namespace {

constexpr char signature[] = "XISF0100";
constexpr qsizetype signatureSize = 8;
// The XML header is read whole; a real one is a few kilobytes.
constexpr quint32 largestHeader = 16 * 1024 * 1024;

FrameReading failure(const QString &problem) { return FrameReading{std::nullopt, problem}; }

struct ImageElement {
    qint64 width = 0, height = 0, channels = 1;
    QString sampleFormat;
    QString location;
    QString compression;
    QString byteOrder;
    QString pixelStorage;
    QString inlineData;
};

// Bytes per sample of a sample format; 0 for one this reader does not know.
int sampleBytes(const QString &format)
{
    if (format == QLatin1String("UInt8")) return 1;
    if (format == QLatin1String("UInt16")) return 2;
    if (format == QLatin1String("UInt32") || format == QLatin1String("Float32")) return 4;
    if (format == QLatin1String("Float64")) return 8;
    return 0;
}

float sampleAt(const char *at, const QString &format, bool bigEndian)
{
    auto read = [&](auto zero) {
        using T = decltype(zero);
        T value;
        std::memcpy(&value, at, sizeof(T));
        return bigEndian ? qFromBigEndian(value) : qFromLittleEndian(value);
    };
    if (format == QLatin1String("UInt8")) return float(static_cast<unsigned char>(*at));
    if (format == QLatin1String("UInt16")) return float(read(quint16()));
    if (format == QLatin1String("UInt32")) return float(read(quint32()));
    if (format == QLatin1String("Float32")) {
        const quint32 bits = read(quint32());
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    const quint64 bits = read(quint64());
    double value;
    std::memcpy(&value, &bits, 8);
    return float(value);
}

// Reads the XML header: the first image and every FITS keyword.
QString readHeader(const QByteArray &xml, ImageElement *image, FrameImage *frame)
{
    QXmlStreamReader reader(xml);
    bool inImage = false, haveImage = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QLatin1String("Image") && !haveImage) {
                inImage = haveImage = true;
                const QStringList geometry =
                    attributes.value(QLatin1String("geometry")).toString().split(u':');
                if (geometry.size() < 3)
                    return QStringLiteral("The XISF image's geometry is \"%1\", not width:height:channels.")
                        .arg(attributes.value(QLatin1String("geometry")).toString());
                if (geometry.size() > 3)
                    return QStringLiteral("The XISF image has %1 dimensions; a frame has 2.")
                        .arg(geometry.size() - 1);
                image->width = geometry[0].toLongLong();
                image->height = geometry[1].toLongLong();
                image->channels = geometry[2].toLongLong();
                image->sampleFormat = attributes.value(QLatin1String("sampleFormat")).toString();
                image->location = attributes.value(QLatin1String("location")).toString();
                image->compression = attributes.value(QLatin1String("compression")).toString();
                image->byteOrder = attributes.value(QLatin1String("byteOrder")).toString();
                image->pixelStorage = attributes.value(QLatin1String("pixelStorage")).toString();
            } else if (name == QLatin1String("FITSKeyword")) {
                const QString keyword =
                    attributes.value(QLatin1String("name")).toString().trimmed().toUpper();
                const QString value = attributes.value(QLatin1String("value")).toString().trimmed();
                const QString comment = attributes.value(QLatin1String("comment")).toString();
                if (keyword.isEmpty() || keyword.size() > 8) continue;
                frame->headerRecords += keyrecordOf(keyword, value, comment);
                QString plain = value;
                if (plain.startsWith(u'\'')) {
                    plain = plain.mid(1);
                    if (plain.endsWith(u'\'')) plain.chop(1);
                    plain.replace(QStringLiteral("''"), QStringLiteral("'"));
                    plain = plain.trimmed();
                }
                frame->keywords.insert(keyword, plain);
            } else if (name == QLatin1String("Data") && inImage) {
                image->inlineData = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("Image")) {
            inImage = false;
        }
    }
    if (reader.hasError())
        return QStringLiteral("The XISF header is not well-formed XML: %1 (line %2).")
            .arg(reader.errorString(), QString::number(reader.lineNumber()));
    if (!haveImage) return QStringLiteral("The XISF file holds no image.");
    return {};
}

FrameReading readXisf(const QByteArray &start, qint64 fileSize, bool headerOnly,
                      const std::function<QByteArray(qint64 position, qint64 size)> &readBlock)
{
    if (!looksLikeXisf(start)) return failure(QStringLiteral("Not an XISF file: its signature is missing."));
    if (start.size() < 16) return failure(QStringLiteral("The XISF file is cut short."));
    const quint32 headerSize = qFromLittleEndian<quint32>(start.constData() + signatureSize);
    if (headerSize == 0 || headerSize > largestHeader || 16 + qint64(headerSize) > fileSize)
        return failure(
            QStringLiteral("The XISF file is cut short or its header's length (%1 bytes) is wrong.")
                .arg(headerSize));
    const QByteArray xml = readBlock(16, headerSize);
    if (xml.size() != qsizetype(headerSize)) return failure(QStringLiteral("The XISF file is cut short."));

    ImageElement element;
    FrameImage frame;
    frame.firstRowAtTop = true; // XISF stores rows from the top
    if (const QString problem = readHeader(xml, &element, &frame); !problem.isEmpty())
        return failure(problem);
    if (element.width < 1 || element.height < 1 || element.channels < 1 || element.width > largestFrameSide ||
        element.height > largestFrameSide || element.channels > 16 ||
        element.width * element.height > largestFramePixels)
        return failure(
            QStringLiteral("The XISF header gives an image of %1 x %2 pixels in %3 channels, which "
                           "cannot be a frame.")
                .arg(QString::number(element.width), QString::number(element.height),
                     QString::number(element.channels)));
    if (!element.compression.isEmpty())
        return failure(
            QStringLiteral("The XISF image is compressed (%1), which Vistrel does not read: save the "
                           "frame uncompressed.")
                .arg(element.compression.section(u':', 0, 0)));
    const int bytes = sampleBytes(element.sampleFormat);
    if (bytes == 0)
        return failure(QStringLiteral("The XISF image's sample format \"%1\" is not one Vistrel reads.")
                           .arg(element.sampleFormat));
    frame.width = int(element.width);
    frame.height = int(element.height);
    if (headerOnly) return FrameReading{std::move(frame), {}};

    const qint64 planeSamples = element.width * element.height;
    const qint64 needed = planeSamples * element.channels * bytes;
    QByteArray data;
    const QStringList location = element.location.split(u':');
    if (location.value(0) == QLatin1String("attachment") && location.size() == 3) {
        bool okPosition = false, okSize = false;
        const qint64 position = location[1].toLongLong(&okPosition);
        const qint64 size = location[2].toLongLong(&okSize);
        if (!okPosition || !okSize || position < 0 || size < needed || position > fileSize ||
            size > fileSize - position)
            return failure(QStringLiteral("The XISF file is cut short: its image data lies beyond its end."));
        data = readBlock(position, needed);
    } else if (location.value(0) == QLatin1String("inline") ||
               location.value(0) == QLatin1String("embedded")) {
        if (location.value(1, QStringLiteral("base64")) != QLatin1String("base64"))
            return failure(
                QStringLiteral("The XISF image is written inline as %1, which Vistrel does not read.")
                    .arg(location.value(1)));
        data = QByteArray::fromBase64(element.inlineData.toLatin1());
    } else {
        return failure(QStringLiteral("The XISF image's location \"%1\" is not one Vistrel reads.")
                           .arg(element.location));
    }
    if (data.size() < needed) return failure(QStringLiteral("The XISF file is cut short."));

    const bool bigEndian = element.byteOrder == QLatin1String("big");
    // Planar storage keeps each channel whole; normal storage interleaves them.
    const bool interleaved = element.pixelStorage == QLatin1String("Normal");
    const qint64 stride = interleaved ? element.channels * bytes : bytes;
    frame.pixels.resize(size_t(planeSamples));
    const char *at = data.constData();
    for (qint64 i = 0; i < planeSamples; ++i)
        frame.pixels[size_t(i)] = sampleAt(at + i * stride, element.sampleFormat, bigEndian);
    return FrameReading{std::move(frame), {}};
}

} // namespace

bool looksLikeXisf(const QByteArray &start) { return start.startsWith(QByteArray(signature, signatureSize)); }

FrameReading readXisfFile(const QString &path, bool headerOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString()));
    const QByteArray start = file.read(16);
    return readXisf(start, file.size(), headerOnly, [&file](qint64 position, qint64 size) {
        if (!file.seek(position)) return QByteArray();
        return file.read(size);
    });
}

FrameReading readXisfBytes(const QByteArray &bytes, bool headerOnly)
{
    return readXisf(bytes.left(16), bytes.size(), headerOnly,
                    [&bytes](qint64 position, qint64 size) { return bytes.mid(position, size); });
}

} // namespace frames
