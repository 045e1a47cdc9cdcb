#include "frames/fits_reading.h"

#include <QFile>
#include <QFileInfo>
#include <fitsio.h>

#include <cmath>
#include <memory>

namespace frames {
namespace {

struct FitsCloser {
    void operator()(fitsfile *file) const
    {
        int status = 0;
        fits_close_file(file, &status);
    }
};
using FitsFile = std::unique_ptr<fitsfile, FitsCloser>;

QString cfitsioReason(int status)
{
    char text[FLEN_STATUS] = {};
    fits_get_errstatus(status, text);
    fits_clear_errmsg();
    return QString::fromLatin1(text);
}

FrameReading failure(const QString &problem) { return FrameReading{std::nullopt, problem}; }

// Moves to the first HDU that holds a two- or three-axis image; the image's
// bit depth and axes.
struct ImageShape {
    int bitpix = 0;
    int naxis = 0;
    long axes[3] = {0, 0, 0};
};

std::optional<ImageShape> findImage(fitsfile *file, QString *problem)
{
    int status = 0, count = 0;
    if (fits_get_num_hdus(file, &count, &status)) {
        *problem = QStringLiteral("Not a FITS file that can be read: %1.").arg(cfitsioReason(status));
        return std::nullopt;
    }
    for (int hdu = 1; hdu <= count; ++hdu) {
        int type = 0;
        if (fits_movabs_hdu(file, hdu, &type, &status)) break;
        if (type != IMAGE_HDU) continue;
        ImageShape shape;
        if (fits_get_img_param(file, 3, &shape.bitpix, &shape.naxis, shape.axes, &status)) break;
        if (shape.naxis == 0) continue;
        if (shape.naxis < 2 || shape.naxis > 3) {
            *problem = QStringLiteral("The FITS image has %1 axes; a frame has 2, or 3 for colour planes.")
                           .arg(shape.naxis);
            return std::nullopt;
        }
        return shape;
    }
    if (status)
        *problem = QStringLiteral("The FITS file is damaged: %1.").arg(cfitsioReason(status));
    else
        *problem = QStringLiteral("The FITS file holds no image.");
    return std::nullopt;
}

QString keywordValue(const char *record)
{
    char value[FLEN_VALUE] = {}, comment[FLEN_COMMENT] = {};
    int status = 0;
    if (fits_parse_value(const_cast<char *>(record), value, comment, &status)) return {};
    QString text = QString::fromLatin1(value).trimmed();
    if (text.startsWith(u'\'')) {
        text = text.mid(1);
        if (text.endsWith(u'\'')) text.chop(1);
        text.replace(QStringLiteral("''"), QStringLiteral("'"));
        text = text.trimmed();
    }
    return text;
}

FrameReading readOpened(fitsfile *file, bool headerOnly, qint64 fileBytes)
{
    QString problem;
    const std::optional<ImageShape> shape = findImage(file, &problem);
    if (!shape) return failure(problem);
    const long width = shape->axes[0], height = shape->axes[1];
    if (width < 1 || height < 1 || width > largestFrameSide || height > largestFrameSide ||
        qint64(width) * height > largestFramePixels)
        return failure(QStringLiteral("The FITS header gives an image of %1 x %2 pixels, which cannot be a "
                                      "frame.")
                           .arg(QString::number(width), QString::number(height)));

    FrameImage image;
    image.width = int(width);
    image.height = int(height);
    int status = 0;
    char *header = nullptr;
    int records = 0;
    if (fits_hdr2str(file, 0, nullptr, 0, &header, &records, &status)) {
        return failure(QStringLiteral("The FITS header cannot be read: %1.").arg(cfitsioReason(status)));
    }
    const QByteArray all(header);
    fits_free_memory(header, &status);
    status = 0;
    for (qsizetype at = 0; at + 80 <= all.size(); at += 80) {
        const QByteArray record = all.mid(at, 80);
        if (record.startsWith("END ")) break;
        image.headerRecords += record;
        const QString name = QString::fromLatin1(record.left(8)).trimmed();
        if (name.isEmpty() || record.mid(8, 2) != "= ") continue;
        image.keywords.insert(name, keywordValue(record.constData()));
    }
    image.firstRowAtTop = image.keywords.value(QStringLiteral("ROWORDER"))
                              .compare(QLatin1String("TOP-DOWN"), Qt::CaseInsensitive) == 0;
    if (headerOnly) return FrameReading{std::move(image), {}};

    // A plain image cannot hold more pixels than the file has bytes for them:
    // a header that says otherwise lies, and its memory is not taken.
    int compressed = fits_is_compressed_image(file, &status);
    status = 0;
    const qint64 count = qint64(width) * height;
    LONGLONG headerStart = 0, dataStart = 0, dataEnd = 0;
    fits_get_hduaddrll(file, &headerStart, &dataStart, &dataEnd, &status);
    status = 0;
    if (!compressed && fileBytes >= 0 && dataStart + count * (std::abs(shape->bitpix) / 8) > fileBytes)
        return failure(QStringLiteral("The FITS file is cut short: its header promises %1 x %2 pixels.")
                           .arg(QString::number(width), QString::number(height)));
    image.pixels.resize(size_t(count));
    long first[3] = {1, 1, 1};
    float nothing = std::nanf("");
    int anyNull = 0;
    if (fits_read_pix(file, TFLOAT, first, count, &nothing, image.pixels.data(), &anyNull, &status)) {
        if (status == END_OF_FILE || status == READ_ERROR)
            return failure(QStringLiteral("The FITS file is cut short: %1.").arg(cfitsioReason(status)));
        return failure(QStringLiteral("The FITS image cannot be read: %1.").arg(cfitsioReason(status)));
    }
    return FrameReading{std::move(image), {}};
}

} // namespace

FrameReading readFitsFile(const QString &path, bool headerOnly)
{
    const QFileInfo info(path);
    fitsfile *raw = nullptr;
    int status = 0;
    // The disk-file opener takes the name as it is: no filters or extensions in brackets.
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    if (fits_open_diskfile(&raw, name.constData(), READONLY, &status)) {
        if (raw) fits_close_file(raw, &status);
        return failure(QStringLiteral("Not a FITS file that can be read: %1.").arg(cfitsioReason(status)));
    }
    FitsFile file(raw);
    return readOpened(file.get(), headerOnly, info.size());
}

FrameReading readFitsBytes(const QByteArray &bytes, bool headerOnly)
{
    // cfitsio may grow or move the memory it is given; it works on its own copy.
    size_t size = size_t(bytes.size());
    void *memory = std::malloc(size ? size : 1);
    if (!memory) return failure(QStringLiteral("Out of memory."));
    if (size) std::memcpy(memory, bytes.constData(), size);
    fitsfile *raw = nullptr;
    int status = 0;
    if (fits_open_memfile(&raw, "frame.fits", READONLY, &memory, &size, 0, nullptr, &status)) {
        std::free(memory);
        return failure(QStringLiteral("Not a FITS file that can be read: %1.").arg(cfitsioReason(status)));
    }
    FrameReading reading;
    {
        FitsFile file(raw);
        reading = readOpened(file.get(), headerOnly, qint64(bytes.size()));
    }
    std::free(memory);
    return reading;
}

QByteArray readFitsHeaderRecords(const QString &path, QString *problem)
{
    fitsfile *raw = nullptr;
    int status = 0;
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (fits_open_diskfile(&raw, name.constData(), READONLY, &status)) {
        if (raw) fits_close_file(raw, &status);
        *problem = QStringLiteral("%1 cannot be read: %2.").arg(path, cfitsioReason(status));
        return {};
    }
    FitsFile file(raw);
    char *header = nullptr;
    int records = 0;
    if (fits_hdr2str(file.get(), 0, nullptr, 0, &header, &records, &status)) {
        *problem = QStringLiteral("%1 cannot be read: %2.").arg(path, cfitsioReason(status));
        return {};
    }
    QByteArray all(header);
    fits_free_memory(header, &status);
    for (qsizetype at = 0; at + 80 <= all.size(); at += 80)
        if (all.mid(at, 8) == "END     ") return all.left(at);
    return all.left(all.size() - all.size() % 80);
}

bool writeFitsImage(const QString &path, const FrameImage &image, QString *problem)
{
    QFile::remove(path);
    fitsfile *raw = nullptr;
    int status = 0;
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (fits_create_diskfile(&raw, name.constData(), &status)) {
        *problem = QStringLiteral("%1 cannot be written: %2.").arg(path, cfitsioReason(status));
        return false;
    }
    FitsFile file(raw);
    long axes[2] = {image.width, image.height};
    fits_create_img(file.get(), FLOAT_IMG, 2, axes, &status);
    for (qsizetype at = 0; !status && at + 80 <= image.headerRecords.size(); at += 80) {
        QByteArray record = image.headerRecords.mid(at, 80);
        // The structure keywords are cfitsio's own.
        static const char *const own[] = {"SIMPLE  ", "BITPIX  ", "NAXIS",    "EXTEND  ", "BZERO   ",
                                          "BSCALE  ", "XTENSION", "PCOUNT  ", "GCOUNT  "};
        bool skip = false;
        for (const char *prefix : own)
            skip = skip || record.startsWith(prefix);
        if (!skip) fits_write_record(file.get(), record.constData(), &status);
    }
    long first[2] = {1, 1};
    fits_write_pix(file.get(), TFLOAT, first, LONGLONG(image.pixels.size()),
                   const_cast<float *>(image.pixels.data()), &status);
    if (status) {
        *problem = QStringLiteral("%1 cannot be written: %2.").arg(path, cfitsioReason(status));
        return false;
    }
    return true;
}

} // namespace frames
