#include "sky/deep_sky_object.h"

#include <QLocale>
#include <array>
#include <utility>

namespace sky {

namespace {

const std::array<std::pair<ObjectType, const char *>, 13> typeWords{{
    {ObjectType::EmissionNebula, "emission nebula"},
    {ObjectType::ReflectionNebula, "reflection nebula"},
    {ObjectType::DarkNebula, "dark nebula"},
    {ObjectType::Nebula, "nebula"},
    {ObjectType::ClusterWithNebula, "cluster with nebula"},
    {ObjectType::PlanetaryNebula, "planetary nebula"},
    {ObjectType::SupernovaRemnant, "supernova remnant"},
    {ObjectType::Galaxy, "galaxy"},
    {ObjectType::GalaxyGroup, "galaxy pair or group"},
    {ObjectType::OpenCluster, "open cluster"},
    {ObjectType::GlobularCluster, "globular cluster"},
    {ObjectType::StarGroup, "asterism or star group"},
    {ObjectType::Other, "other"},
}};

} // namespace

QString objectTypeWord(ObjectType type)
{
    for (const auto &[known, word] : typeWords)
        if (known == type) return QString::fromLatin1(word);
    return QStringLiteral("other");
}

std::optional<ObjectType> objectTypeFromWord(QStringView word)
{
    for (const auto &[type, known] : typeWords)
        if (word == QLatin1String(known)) return type;
    return std::nullopt;
}

QString magnitudeText(const DeepSkyObject &object, const QLocale &locale)
{
    if (!object.magnitude) return {};
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString figure = plain.toString(*object.magnitude, 'f', 1);
    switch (object.band) {
    case MagnitudeBand::V:
        return figure + QStringLiteral(" V");
    case MagnitudeBand::B:
        return figure + QStringLiteral(" B");
    case MagnitudeBand::Unknown:
        break;
    }
    return figure;
}

} // namespace sky
