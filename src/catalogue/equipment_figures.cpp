#include "catalogue/equipment_figures.h"

#include "optics/failure.h"
#include "optics/formulas.h"

namespace catalogue {

using optics::Decimal;

namespace {

// The formula of two figures, or nothing when a figure is missing or the
// result overflows.
template <typename Formula>
std::optional<Decimal> figureOf(const std::optional<Decimal> &a, const std::optional<Decimal> &b,
                                Formula formula)
{
    if (!a || !b) return std::nullopt;
    try {
        return formula(*a, *b);
    } catch (const optics::Failure &) {
        return std::nullopt;
    }
}

// The telescope's own focal length: no Barlow, the aperture in millimetres.
Decimal ownFocalLength(const Decimal &aperture, const Decimal &focalRatio)
{
    return optics::focalLengthMillimetres(aperture, focalRatio, optics::apertureUnitMillimetres(false),
                                          Decimal(1));
}

} // namespace

std::optional<Decimal> cellFigure(const QString &cell) { return Decimal::parse(QStringView(cell).trimmed()); }

ScopeFigures scopeFigures(const ScopeRecord &scope)
{
    ScopeFigures figures;
    figures.aperture = cellFigure(scope.aperture);
    figures.focalRatio = cellFigure(scope.focalRatio);
    figures.focalLength = figureOf(figures.aperture, figures.focalRatio, ownFocalLength);
    return figures;
}

CameraFigures cameraFigures(const CameraRecord &camera)
{
    CameraFigures figures;
    figures.pixelWidth = cellFigure(camera.pixelWidth);
    figures.pixelHeight = cellFigure(camera.pixelHeight);
    figures.pixelsAcross = cellFigure(camera.arrayWidth);
    figures.pixelsDown = cellFigure(camera.arrayHeight);
    figures.chipWidth = figureOf(figures.pixelsAcross, figures.pixelWidth, optics::chipSideMillimetres);
    figures.chipHeight = figureOf(figures.pixelsDown, figures.pixelHeight, optics::chipSideMillimetres);
    figures.readNoise = cellFigure(camera.readNoise);
    return figures;
}

} // namespace catalogue
