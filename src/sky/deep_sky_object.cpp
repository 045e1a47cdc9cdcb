#include "sky/deep_sky_object.h"

#include <array>
#include <utility>

namespace sky {

namespace {

const std::array<std::pair<ObjectType, const char *>, 10> typeWords{{
    {ObjectType::Galaxy, "galaxy"},
    {ObjectType::OpenCluster, "open cluster"},
    {ObjectType::GlobularCluster, "globular cluster"},
    {ObjectType::EmissionNebula, "emission nebula"},
    {ObjectType::ReflectionNebula, "reflection nebula"},
    {ObjectType::Nebula, "nebula"},
    {ObjectType::PlanetaryNebula, "planetary nebula"},
    {ObjectType::SupernovaRemnant, "supernova remnant"},
    {ObjectType::DarkNebula, "dark nebula"},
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

} // namespace sky
