// Draws every picture the program ships: the sky pictures in data/, and the
// splash background, logo, film strip, film frame, link mark, built-in sky
// picture and application icons in resources/.
//
//   QT_QPA_PLATFORM=offscreen gen_pictures [project-folder [name-part]]
//
// With a name part, only the pictures whose file names contain it are drawn.
// The drawing code lives in pictures/; every picture comes from fixed seeds,
// so a rerun writes the same files.

#include "pictures/app_icon.h"
#include "pictures/sky_pictures.h"
#include "pictures/window_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <cstdio>
#include <functional>

namespace {

using namespace pictures;

using Drawing = std::function<QImage()>;

// Draws and saves one picture, unless the name filter leaves it out.
bool save(const Drawing &draw, const QString &path, const QString &filter, int quality = -1)
{
    if (!filter.isEmpty() && !QFileInfo(path).fileName().contains(filter, Qt::CaseInsensitive)) return true;
    const QImage image = draw();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const char *format = path.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG";
    const bool ok = image.save(path, format, quality);
    std::printf("%s %-60s %4d x %-4d %8lld bytes\n", ok ? "wrote " : "FAILED", qPrintable(path),
                image.width(), image.height(), static_cast<long long>(QFileInfo(path).size()));
    return ok;
}

// A picture ready to show without decoding: "VRAW", width and height as
// little-endian 32-bit numbers, then premultiplied RGBA rows.
bool saveRaw(const QImage &image, const QString &path, const QString &filter)
{
    if (!filter.isEmpty() && !QFileInfo(path).fileName().contains(filter, Qt::CaseInsensitive)) return true;
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes("VRAW");
    for (const int side : {pixels.width(), pixels.height()}) {
        char number[4];
        qToLittleEndian<quint32>(quint32(side), number);
        bytes.append(number, 4);
    }
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    std::printf("%s %-60s %4d x %-4d %8lld bytes\n", ok ? "wrote " : "FAILED", qPrintable(path),
                pixels.width(), pixels.height(), static_cast<long long>(bytes.size()));
    return ok;
}

// A window picture, made at twice its shown size: saved as it is for
// high-density screens and, smoothly halved, ready to show for the others.
bool saveBothDensities(const Drawing &draw, const QString &sharpPath, const QString &plainPath,
                       const QString &filter)
{
    bool ok = save(draw, sharpPath, filter, sharpPath.endsWith(QLatin1String(".jpg")) ? 90 : -1);
    if (!filter.isEmpty() && !QFileInfo(plainPath).fileName().contains(filter, Qt::CaseInsensitive))
        return ok;
    const QImage sharp(sharpPath);
    ok &= saveRaw(sharp.scaled(sharp.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), plainPath,
                  filter);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QString resources = root.filePath(QStringLiteral("resources"));
    const QString data = root.filePath(QStringLiteral("data"));
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    constexpr int jpegQuality = 90;

    bool ok = true;
    ok &= saveBothDensities(drawSplash, resources + "/splash.jpg", resources + "/splash.rgba", filter);
    ok &= saveBothDensities(drawLogo, resources + "/logo@2x.png", resources + "/logo.rgba", filter);
    ok &= saveBothDensities(drawFilmStrip, resources + "/filmstrip@2x.png", resources + "/filmstrip.rgba",
                            filter);
    ok &= saveBothDensities(drawFilmFrame, resources + "/filmframe@2x.png", resources + "/filmframe.rgba",
                            filter);
    ok &=
        saveBothDensities(drawLinkMark, resources + "/linkmark@2x.png", resources + "/linkmark.rgba", filter);
    ok &= save(drawBuiltinSky, resources + "/builtin_sky.jpg", filter, jpegQuality);
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(resources).arg(size);
        ok &= save([size] { return drawIcon(size); }, folder + "/vistrel.png", filter);
    }

    ok &= save(drawM13, data + "/M13 Hercules Globular Cluster.jpg", filter, jpegQuality);
    ok &= save(drawM51, data + "/M51 Whirlpool Galaxy.jpg", filter, jpegQuality);
    ok &= save(drawM27, data + "/M27 Dumbbell Nebula.jpg", filter, jpegQuality);
    ok &= save(drawM57, data + "/M57 Ring Nebula.jpg", filter, jpegQuality);
    ok &= save(drawM35, data + "/M35 and NGC 2158 Open Clusters.jpg", filter, jpegQuality);
    ok &= save(drawCygnusField, data + "/Milky Way Star Field in Cygnus.jpg", filter, jpegQuality);
    ok &= save(drawHighLatitudeField, data + "/High Galactic Latitude Field.jpg", filter, jpegQuality);
    return ok ? 0 : 1;
}
