#include "app/best/owned_setups.h"

#include "app/advisor/advisor_setup.h"
#include "app/advisor/one_shot_colour.h"
#include "app/best/owned_equipment.h"
#include "catalogue/bin_modes.h"
#include "catalogue/equipment_figures.h"

using optics::Decimal;

namespace best {

namespace {
Decimal orZero(const std::optional<Decimal> &figure) { return figure.value_or(Decimal()); }
} // namespace

std::vector<OwnedTelescope> ownedTelescopes(const QVector<catalogue::ScopeRecord> &scopes,
                                            const OwnedEquipment &owned)
{
    std::vector<OwnedTelescope> found;
    for (int row = 0; row < scopes.size(); ++row) {
        const catalogue::ScopeRecord &scope = scopes.at(row);
        if (!owned.isMine(catalogue::Kind::Telescope, scope.name)) continue;
        const catalogue::ScopeFigures figures = catalogue::scopeFigures(scope);
        found.push_back({scope.name, row, orZero(figures.aperture), orZero(figures.focalRatio), {}});
    }
    return found;
}

std::vector<OwnedCamera> ownedCameras(const QVector<catalogue::CameraRecord> &cameras,
                                      const OwnedEquipment &owned, const TypedReadNoise &typedReadNoise,
                                      const CameraIsColour &isColour)
{
    std::vector<OwnedCamera> found;
    for (int row = 0; row < cameras.size(); ++row) {
        const catalogue::CameraRecord &camera = cameras.at(row);
        if (!owned.isMine(catalogue::Kind::Camera, camera.name)) continue;
        const catalogue::CameraFigures figures = catalogue::cameraFigures(camera);
        OwnedCamera mine{camera.name,
                         row,
                         orZero(figures.pixelWidth),
                         orZero(figures.pixelHeight),
                         orZero(figures.pixelsAcross),
                         orZero(figures.pixelsDown),
                         {},
                         {},
                         false};
        for (const QString &mode : catalogue::binModeTexts(camera.maxBin))
            if (const std::optional<Decimal> factor = binFactorOfMode(mode))
                mine.binFactors.push_back(*factor);
        // A figure typed in the advisor stands for the camera as the user sets
        // it up, so it goes before the catalogue's.
        if (typedReadNoise) mine.readNoiseElectrons = typedReadNoise(camera.name);
        if (!mine.readNoiseElectrons) mine.readNoiseElectrons = catalogue::cellFigure(camera.readNoise);
        mine.oneShotColour = isColour ? isColour(camera.name) : looksOneShotColour(camera.name);
        found.push_back(std::move(mine));
    }
    return found;
}

} // namespace best
