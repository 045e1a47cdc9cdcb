#include "catalogue/equipment_figures.h"

#include "optics/failure.h"

namespace catalogue {

using optics::Decimal;

namespace {

// a x b / divisor, or nothing when a figure is missing or the result overflows.
std::optional<Decimal> product(const std::optional<Decimal> &a, const std::optional<Decimal> &b,
                               int divisor = 1)
{
    if (!a || !b) return std::nullopt;
    try {
        return *a * *b / Decimal(divisor);
    } catch (const optics::Failure &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<Decimal> cellFigure(const QString &cell) { return Decimal::parse(QStringView(cell).trimmed()); }

ScopeFigures scopeFigures(const ScopeRecord &scope)
{
    ScopeFigures figures;
    figures.aperture = cellFigure(scope.aperture);
    figures.focalRatio = cellFigure(scope.focalRatio);
    figures.focalLength = product(figures.aperture, figures.focalRatio);
    return figures;
}

CameraFigures cameraFigures(const CameraRecord &camera)
{
    CameraFigures figures;
    figures.pixelWidth = cellFigure(camera.pixelWidth);
    figures.pixelHeight = cellFigure(camera.pixelHeight);
    figures.pixelsAcross = cellFigure(camera.arrayWidth);
    figures.pixelsDown = cellFigure(camera.arrayHeight);
    figures.chipWidth = product(figures.pixelsAcross, figures.pixelWidth, 1000);
    figures.chipHeight = product(figures.pixelsDown, figures.pixelHeight, 1000);
    return figures;
}

} // namespace catalogue
