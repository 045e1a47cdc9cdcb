#pragma once
// One deep-sky object of the shipped catalogue: its designations and names,
// class, J2000 position, brightness and apparent size, and its outline where
// one is drawn for it. A figure the catalogue does not give is absent, never zero.
#include "optics/decimal.h"
#include "optics/outline_fit.h"
#include "optics/sky_position.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLocale;

namespace sky {

enum class ObjectType {
    EmissionNebula, // HII regions among them
    ReflectionNebula,
    DarkNebula,
    Nebula, // of a kind the source does not tell
    ClusterWithNebula,
    PlanetaryNebula,
    SupernovaRemnant,
    Galaxy,
    GalaxyGroup, // pairs, triplets and groups
    OpenCluster,
    GlobularCluster,
    StarGroup, // asterisms and star associations
    Other
};

// The word the catalogue file and the windows use for a type ("galaxy",
// "open cluster" ...), and its reading; nothing for an unknown word.
QString objectTypeWord(ObjectType type);
std::optional<ObjectType> objectTypeFromWord(QStringView word);

// The band a magnitude is measured in, where the catalogue says.
enum class MagnitudeBand { Unknown, V, B };

struct DeepSkyObject {
    QString identifier;       // "NGC 224"
    QString messier;          // "M 31", empty when none
    QStringList designations; // other designations it is found by ("NGC 2244")
    QStringList commonNames;  // "Andromeda Galaxy"
    ObjectType type = ObjectType::Other;
    optics::SkyPosition position; // J2000
    std::optional<double> magnitude;
    MagnitudeBand band = MagnitudeBand::Unknown;
    std::optional<double> surfaceBrightness; // mag/arcsec²
    // Arc-minutes as the file gives them: exact, since fill and panels are shown.
    std::optional<optics::Decimal> majorAxis, minorAxis;
    std::optional<double> positionAngle; // of the major axis, degrees from north through east
    // The outline that decides the fit, where the object has one.
    std::shared_ptr<const optics::OutlineShape> outline;

    // The Messier number where there is one, else the identifier.
    QString displayName() const { return messier.isEmpty() ? identifier : messier; }
};

// "9.4 V", "10.2 B", "8.0" where the band is not known; empty without a magnitude.
QString magnitudeText(const DeepSkyObject &object, const QLocale &locale);

} // namespace sky
