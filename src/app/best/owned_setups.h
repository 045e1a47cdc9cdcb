#pragma once
// The user's own telescopes and cameras out of the equipment tables, with the
// figures the ranking needs. Entries are matched to the marks by name, so a
// renamed or removed entry is no longer among them.
#include "app/best/setup_ranking.h"
#include "catalogue/records.h"

#include <QVector>
#include <functional>

class OwnedEquipment;

namespace best {

// A camera's read noise as the user typed it for the advisor, which goes before
// the catalogue's figure; nothing when none was typed.
using TypedReadNoise = std::function<std::optional<optics::Decimal>(const QString &cameraName)>;

std::vector<OwnedTelescope> ownedTelescopes(const QVector<catalogue::ScopeRecord> &scopes,
                                            const OwnedEquipment &owned);
// Whether a camera is a one-shot colour camera, as the advisor keeps it.
using CameraIsColour = std::function<bool(const QString &cameraName)>;

// Without `isColour`, the camera's name decides.
std::vector<OwnedCamera> ownedCameras(const QVector<catalogue::CameraRecord> &cameras,
                                      const OwnedEquipment &owned, const TypedReadNoise &typedReadNoise = {},
                                      const CameraIsColour &isColour = {});

} // namespace best
