#include "app/frame/frame_setup.h"

#include "frames/header_hints.h"
#include "optics/decimal.h"
#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"

#include <cmath>

namespace frame {

QString roundedText(double value, int decimals, const QLocale &locale)
{
    return optics::formatNumber(optics::Decimal::fromDouble(value).round(decimals), locale);
}

std::optional<MeasuredFocalLength> measuredFocalLength(const frames::FrameImage &image,
                                                       const frames::FrameFigures &figures,
                                                       const std::optional<CurrentSetup> &setup,
                                                       const QLocale &locale)
{
    MeasuredFocalLength measured;
    if (const std::optional<frames::HeaderPixel> pixel = frames::headerPixelOf(image)) {
        measured.binnedPixelMicrons = pixel->binnedMicrons;
        measured.source =
            pixel->binning > 1
                ? QStringLiteral("from the frame's %1 micron pixels, binned %2x%2")
                      .arg(roundedText(pixel->binnedMicrons, 3, locale), QString::number(pixel->binning))
                : QStringLiteral("from the frame's %1 micron pixels")
                      .arg(roundedText(pixel->binnedMicrons, 3, locale));
    } else if (setup && setup->pixelWidth.toDouble() > 0) {
        const double bin = setup->binFactor.toDouble() > 0 ? setup->binFactor.toDouble() : 1;
        measured.binnedPixelMicrons = setup->pixelWidth.toDouble() * bin;
        measured.source =
            QStringLiteral("from the main window's %1 micron pixels, binned %2x%2")
                .arg(roundedText(setup->pixelWidth.toDouble(), 3, locale), roundedText(bin, 0, locale));
    } else {
        return std::nullopt;
    }
    measured.millimetres = frames::measuredFocalLength(measured.binnedPixelMicrons, figures.scaleArcsec);
    if (!(measured.millimetres > 0) || !std::isfinite(measured.millimetres)) return std::nullopt;
    return measured;
}

QString versusSetupText(const frames::FrameFigures &figures, const std::optional<CurrentSetup> &setup,
                        const QLocale &locale)
{
    if (!setup || !(setup->imageScale.toDouble() > 0))
        return QStringLiteral("No setup to compare: the main window has no complete calculation.");
    const double computed = setup->imageScale.toDouble();
    const double difference = (figures.scaleArcsec - computed) / computed * 100;
    const QString percent = roundedText(std::abs(difference), 1, locale);
    QString relation;
    if (roundedText(difference, 1, locale) == roundedText(0, 1, locale))
        relation = QStringLiteral("the same as the frame's");
    else if (difference > 0)
        relation = QStringLiteral("the frame's is %1 % larger").arg(percent);
    else
        relation = QStringLiteral("the frame's is %1 % smaller").arg(percent);
    return QStringLiteral("Main window: %1 arc-seconds per pixel; %2")
        .arg(roundedText(computed, 3, locale), relation);
}

double expectedFieldArcmin(const frames::FrameImage &image, const std::optional<CurrentSetup> &setup)
{
    if (!setup || !(setup->imageScale.toDouble() > 0)) return 0;
    return std::max(image.width, image.height) * setup->imageScale.toDouble() / 60;
}

frames::SolveHints solveHints(const frames::FrameImage &image, const std::optional<CurrentSetup> &setup)
{
    frames::SolveHints hints;
    if (setup && setup->imageScale.toDouble() > 0) {
        // The setup's scale is for its own bin mode; a frame binned otherwise
        // in its header has its own pixels.
        double scale = setup->imageScale.toDouble();
        if (const std::optional<frames::HeaderPixel> pixel = frames::headerPixelOf(image)) {
            const double setupBinned = setup->pixelWidth.toDouble() * setup->binFactor.toDouble();
            if (setupBinned > 0) scale *= pixel->binnedMicrons / setupBinned;
        }
        hints.scaleArcsec = scale;
    }
    hints.position = frames::pointingOf(image);
    // Twice the frame's diagonal around where the header says it points.
    const double field = expectedFieldArcmin(image, setup);
    hints.radiusDegrees = field > 0 ? std::clamp(field / 60 * 2, 1.0, 30.0) : 10;
    hints.cpuLimitSeconds = 120;
    hints.downsample = std::max(image.width, image.height) > 2000 ? 2 : 1;
    return hints;
}

std::optional<double> focalLengthToType(double measuredMillimetres, double barlowFactor)
{
    if (!(barlowFactor > 0) || !(measuredMillimetres > 0)) return std::nullopt;
    return measuredMillimetres / barlowFactor;
}

QString scaleText(const frames::FrameFigures &figures, const QLocale &locale)
{
    return roundedText(figures.scaleArcsec, 3, locale);
}

QString fieldText(const frames::FrameFigures &figures, const QLocale &locale)
{
    return QStringLiteral("%1 x %2").arg(roundedText(figures.widthArcmin, 1, locale),
                                         roundedText(figures.heightArcmin, 1, locale));
}

QString angleText(const frames::FrameFigures &figures, const QLocale &locale)
{
    double angle = std::round(figures.upAngleDegrees * 10) / 10;
    if (angle >= 360) angle -= 360;
    const QString text = roundedText(angle, 1, locale);
    return figures.mirrored ? QStringLiteral("%1 (mirrored)").arg(text) : text;
}

QString centreText(const frames::FrameFigures &figures, const QLocale &locale)
{
    return QStringLiteral("%1 %2").arg(optics::rightAscensionText(figures.centre.raDegrees, locale),
                                       optics::declinationText(figures.centre.decDegrees));
}

QString focalLengthText(const MeasuredFocalLength &measured, const QLocale &locale)
{
    return QStringLiteral("%1 mm, %2").arg(roundedText(measured.millimetres, 1, locale), measured.source);
}

} // namespace frame
