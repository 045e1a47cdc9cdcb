#pragma once
// One deep-sky object of the shipped catalogue: its designations and names,
// class, J2000 position, brightness and apparent size. A figure the catalogue
// does not give is absent, never zero.
#include "optics/decimal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sky {

enum class ObjectType {
    Galaxy,
    OpenCluster,
    GlobularCluster,
    EmissionNebula,
    ReflectionNebula,
    Nebula, // emission or reflection, where the source does not tell which
    PlanetaryNebula,
    SupernovaRemnant,
    DarkNebula,
    Other
};

// The word the catalogue file and the windows use for a type ("galaxy",
// "open cluster" ...), and its reading; nothing for an unknown word.
QString objectTypeWord(ObjectType type);
std::optional<ObjectType> objectTypeFromWord(QStringView word);

struct DeepSkyObject {
    QString identifier;      // "NGC 224"
    QString messier;         // "M 31", empty when none
    QStringList commonNames; // "Andromeda Galaxy"
    ObjectType type = ObjectType::Other;
    double raDegrees = 0;  // J2000, 0 up to 360
    double decDegrees = 0; // J2000, -90 to +90
    std::optional<double> magnitude;
    // Arc-minutes as the file gives them: exact, since fill and panels are shown.
    std::optional<optics::Decimal> majorAxis, minorAxis;
    std::optional<double> positionAngle; // of the major axis, degrees from north through east

    // The Messier number where there is one, else the identifier.
    QString displayName() const { return messier.isEmpty() ? identifier : messier; }
};

} // namespace sky
