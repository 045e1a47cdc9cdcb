#include "support/synthetic_frame.h"

#include "frames/frame_wcs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <fitsio.h>

#include <cmath>
#include <random>

namespace synthetic {
namespace {

const QString indexFolder = QStringLiteral("/usr/share/astrometry");

QStringList indexFiles()
{
    QStringList files;
    for (const char *number : {"10", "11", "12"}) {
        const QStringList found =
            QDir(indexFolder)
                .entryList({QStringLiteral("index-tycho2-%1*.fits").arg(QLatin1String(number))}, QDir::Files);
        if (!found.isEmpty()) files << QDir(indexFolder).filePath(found.first());
    }
    return files;
}

double radians(double degrees) { return degrees * M_PI / 180; }

} // namespace

bool haveIndexStars()
{
    return !QStandardPaths::findExecutable(QStringLiteral("query-starkd")).isEmpty() &&
           !indexFiles().isEmpty();
}

QVector<Star> indexStars(const optics::SkyPosition &around, double radiusDegrees)
{
    QVector<Star> stars;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("query-starkd"));
    if (program.isEmpty()) return stars;
    for (const QString &file : indexFiles()) {
        QProcess query;
        query.start(program,
                    {QStringLiteral("-r"), QString::number(around.raDegrees, 'f', 6), QStringLiteral("-d"),
                     QString::number(around.decDegrees, 'f', 6), QStringLiteral("-R"),
                     QString::number(radiusDegrees, 'f', 4), QStringLiteral("-T"), file});
        if (!query.waitForFinished(60000)) continue;
        for (const QByteArray &line : query.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(',');
            if (fields.size() < 2 || line.startsWith('#')) continue;
            bool okRa = false, okDec = false, okMagnitude = false;
            Star star;
            star.position = {fields[0].trimmed().toDouble(&okRa), fields[1].trimmed().toDouble(&okDec)};
            if (fields.size() > 2) star.magnitude = fields[2].trimmed().toDouble(&okMagnitude);
            if (!okMagnitude) star.magnitude = 10;
            if (!okRa || !okDec) continue;
            // Index files of neighbouring scales share their brightest stars.
            bool known = false;
            for (const Star &other : stars)
                known = known || (std::abs(other.position.decDegrees - star.position.decDegrees) < 0.001 &&
                                  std::abs(other.position.raDegrees - star.position.raDegrees) < 0.002);
            if (!known) stars << star;
        }
    }
    return stars;
}

QByteArray card(const QString &text) { return text.toLatin1().left(80).leftJustified(80, ' '); }

QByteArray wcsRecords(const Projection &projection, Matrix matrix, bool firstRowAtTop)
{
    const double s = projection.scaleArcsec / 3600, t = radians(projection.angleDegrees);
    // Up (+y, the rows stored bottom first) points `angle` east of north,
    // right 90 degrees further round on the sky as seen.
    double cd11 = -s * std::cos(t), cd12 = s * std::sin(t), cd21 = s * std::sin(t), cd22 = s * std::cos(t);
    double crpix2 = (projection.height + 1) / 2.0;
    if (firstRowAtTop) {
        cd12 = -cd12;
        cd22 = -cd22;
        crpix2 = projection.height + 1 - crpix2;
    }
    auto number = [](double value) { return QString::number(value, 'E', 12); };
    QByteArray records;
    const bool sip = matrix == Matrix::CdWithSip;
    records += card(QStringLiteral("CTYPE1  = '%1'")
                        .arg(sip ? QStringLiteral("RA---TAN-SIP") : QStringLiteral("RA---TAN")));
    records += card(QStringLiteral("CTYPE2  = '%1'")
                        .arg(sip ? QStringLiteral("DEC--TAN-SIP") : QStringLiteral("DEC--TAN")));
    records += card(QStringLiteral("CUNIT1  = 'deg     '"));
    records += card(QStringLiteral("CUNIT2  = 'deg     '"));
    records += card(QStringLiteral("EQUINOX = 2000.0"));
    records += card(QStringLiteral("CRVAL1  = %1").arg(number(projection.centre.raDegrees)));
    records += card(QStringLiteral("CRVAL2  = %1").arg(number(projection.centre.decDegrees)));
    records += card(QStringLiteral("CRPIX1  = %1").arg(number((projection.width + 1) / 2.0)));
    records += card(QStringLiteral("CRPIX2  = %1").arg(number(crpix2)));
    switch (matrix) {
    case Matrix::CD:
    case Matrix::CdWithSip:
        records += card(QStringLiteral("CD1_1   = %1").arg(number(cd11)));
        records += card(QStringLiteral("CD1_2   = %1").arg(number(cd12)));
        records += card(QStringLiteral("CD2_1   = %1").arg(number(cd21)));
        records += card(QStringLiteral("CD2_2   = %1").arg(number(cd22)));
        break;
    case Matrix::PcCdelt:
        records += card(QStringLiteral("CDELT1  = %1").arg(number(s)));
        records += card(QStringLiteral("CDELT2  = %1").arg(number(s)));
        records += card(QStringLiteral("PC1_1   = %1").arg(number(cd11 / s)));
        records += card(QStringLiteral("PC1_2   = %1").arg(number(cd12 / s)));
        records += card(QStringLiteral("PC2_1   = %1").arg(number(cd21 / s)));
        records += card(QStringLiteral("PC2_2   = %1").arg(number(cd22 / s)));
        break;
    case Matrix::Crota2: {
        // CROTA2 turns the axes: CDELT1 negative for RA growing to the left.
        const double flip = firstRowAtTop ? -1 : 1;
        records += card(QStringLiteral("CDELT1  = %1").arg(number(-s)));
        records += card(QStringLiteral("CDELT2  = %1").arg(number(s * flip)));
        records += card(QStringLiteral("CROTA2  = %1").arg(number(-projection.angleDegrees)));
        break;
    }
    }
    if (sip) {
        // A small distortion that leaves the middle as it is.
        records += card(QStringLiteral("A_ORDER = 2"));
        records += card(QStringLiteral("A_2_0   = 1.0E-7"));
        records += card(QStringLiteral("B_ORDER = 2"));
        records += card(QStringLiteral("B_0_2   = 1.0E-7"));
    }
    return records;
}

std::vector<float> render(const Projection &projection, const QVector<Star> &stars)
{
    const int width = projection.width, height = projection.height;
    std::vector<float> pixels(size_t(width) * size_t(height));
    std::mt19937 random(1234);
    std::normal_distribution<float> noise(1000, 12);
    for (float &pixel : pixels)
        pixel = noise(random);
    QString problem;
    const std::optional<frames::FrameWcs> wcs =
        frames::FrameWcs::fromHeader(wcsRecords(projection), &problem);
    if (!wcs) return pixels;
    const double sigma = 1.6;
    for (const Star &star : stars) {
        const auto place = wcs->skyToPixel(star.position);
        if (!place) continue;
        const double x0 = place->first - 1, y0 = place->second - 1;
        if (x0 < -10 || y0 < -10 || x0 > width + 10 || y0 > height + 10) continue;
        const double peak = std::min(50000.0, 30000 * std::pow(10.0, -0.4 * (star.magnitude - 8)));
        for (int y = int(y0) - 8; y <= int(y0) + 8; ++y) {
            if (y < 0 || y >= height) continue;
            for (int x = int(x0) - 8; x <= int(x0) + 8; ++x) {
                if (x < 0 || x >= width) continue;
                const double r2 = (x - x0) * (x - x0) + (y - y0) * (y - y0);
                pixels[size_t(y) * size_t(width) + size_t(x)] +=
                    float(peak * std::exp(-r2 / (2 * sigma * sigma)));
            }
        }
    }
    for (float &pixel : pixels)
        pixel = std::clamp(pixel, 0.0f, 65535.0f);
    return pixels;
}

bool writeFits(const QString &path, const Projection &projection, const std::vector<float> &pixels,
               const QByteArray &records, int bitpix)
{
    QFile::remove(path);
    fitsfile *file = nullptr;
    int status = 0;
    const QByteArray name = QFile::encodeName(path);
    fits_create_diskfile(&file, name.constData(), &status);
    long axes[2] = {projection.width, projection.height};
    const int type = bitpix == 8 ? BYTE_IMG : bitpix == 16 ? USHORT_IMG : bitpix == 32 ? LONG_IMG : FLOAT_IMG;
    fits_create_img(file, type, 2, axes, &status);
    for (qsizetype at = 0; at + 80 <= records.size(); at += 80)
        fits_write_record(file, records.mid(at, 80).constData(), &status);
    std::vector<float> values = pixels;
    if (bitpix == 8)
        for (float &value : values)
            value = std::min(255.0f, value / 256);
    long first[2] = {1, 1};
    fits_write_pix(file, TFLOAT, first, LONGLONG(values.size()), values.data(), &status);
    fits_close_file(file, &status);
    return status == 0;
}

bool writeRaster(const QString &path, const Projection &projection, const std::vector<float> &pixels,
                 const QByteArray &sidecarRecords)
{
    QImage picture(projection.width, projection.height, QImage::Format_Grayscale8);
    for (int y = 0; y < projection.height; ++y) {
        uchar *line = picture.scanLine(projection.height - 1 - y); // top row first
        for (int x = 0; x < projection.width; ++x)
            line[x] = uchar(std::clamp((pixels[size_t(y) * size_t(projection.width) + size_t(x)] - 900) / 8,
                                       0.0f, 255.0f));
    }
    if (!picture.save(path)) return false;
    if (sidecarRecords.isEmpty()) return true;
    const QFileInfo info(path);
    const QString sidecar = info.dir().filePath(info.completeBaseName() + QStringLiteral(".wcs"));
    QFile::remove(sidecar);
    fitsfile *file = nullptr;
    int status = 0;
    const QByteArray name = QFile::encodeName(sidecar);
    fits_create_diskfile(&file, name.constData(), &status);
    fits_create_img(file, BYTE_IMG, 0, nullptr, &status);
    for (qsizetype at = 0; at + 80 <= sidecarRecords.size(); at += 80)
        fits_write_record(file, sidecarRecords.mid(at, 80).constData(), &status);
    fits_close_file(file, &status);
    return status == 0;
}

QByteArray xisfBytes(const Projection &projection, const std::vector<float> &pixels,
                     const QByteArray &records, const QString &imageAttributes)
{
    QByteArray data;
    data.reserve(qsizetype(pixels.size() * 2));
    for (int y = projection.height - 1; y >= 0; --y)
        for (int x = 0; x < projection.width; ++x) {
            const quint16 value = quint16(pixels[size_t(y) * size_t(projection.width) + size_t(x)]);
            char bytes[2];
            qToLittleEndian(value, bytes);
            data.append(bytes, 2);
        }
    QString keywords;
    for (qsizetype at = 0; at + 80 <= records.size(); at += 80) {
        const QString record = QString::fromLatin1(records.mid(at, 80));
        keywords += QStringLiteral("<FITSKeyword name=\"%1\" value=\"%2\" comment=\"\"/>")
                        .arg(record.left(8).trimmed(), record.mid(10).trimmed().toHtmlEscaped());
    }
    auto xmlWith = [&](qint64 position) {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xisf version=\"1.0\" "
                   "xmlns=\"http://www.pixinsight.com/xisf\"><Image geometry=\"%1:%2:1\" "
                   "sampleFormat=\"UInt16\" colorSpace=\"Gray\" location=\"attachment:%3:%4\" %5>%6"
                   "</Image></xisf>")
            .arg(QString::number(projection.width), QString::number(projection.height),
                 QString::number(position), QString::number(data.size()), imageAttributes, keywords)
            .toUtf8();
    };
    // The data follow the header; the header's length depends on where.
    QByteArray xml = xmlWith(100000000);
    const qint64 position = 16 + xml.size();
    xml = xmlWith(position).leftJustified(xml.size(), ' ');
    QByteArray bytes("XISF0100");
    char length[4];
    qToLittleEndian(quint32(xml.size()), length);
    bytes.append(length, 4);
    bytes.append(4, '\0');
    bytes += xml;
    bytes += data;
    return bytes;
}

QByteArray handMadeFits(const QStringList &cards, qint64 dataBytes)
{
    QByteArray bytes;
    for (const QString &text : cards)
        bytes += card(text);
    bytes += card(QStringLiteral("END"));
    bytes = bytes.leftJustified((bytes.size() + 2879) / 2880 * 2880, ' ');
    if (dataBytes > 0) bytes += QByteArray((dataBytes + 2879) / 2880 * 2880, '\0');
    return bytes;
}

} // namespace synthetic
