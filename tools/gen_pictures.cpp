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
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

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

// A window drawing, made at twice its shown size: saved as "<name>@2x.png" for
// high-density screens and, smoothly halved, as "<name>.png" for the others.
bool saveBothDensities(const Drawing &draw, const QString &path, const QString &filter)
{
    const QString sharp = QString(path).replace(QLatin1String(".png"), QLatin1String("@2x.png"));
    bool ok = save(draw, sharp, filter);
    ok &= save(
        [&] {
            const QImage image(sharp);
            return image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        },
        path, filter);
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
    ok &= save(drawSplash, resources + "/splash.jpg", filter, jpegQuality);
    ok &= saveBothDensities(drawLogo, resources + "/logo.png", filter);
    ok &= saveBothDensities(drawFilmStrip, resources + "/filmstrip.png", filter);
    ok &= saveBothDensities(drawFilmFrame, resources + "/filmframe.png", filter);
    ok &= saveBothDensities(drawLinkMark, resources + "/linkmark.png", filter);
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
