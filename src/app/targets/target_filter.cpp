#include "app/targets/target_filter.h"

#include <algorithm>

namespace targets {

const std::vector<TypeChoice> &typeChoices()
{
    using sky::ObjectType;
    // Kinds under a group are indented in the list.
    static const std::vector<TypeChoice> choices{
        {QStringLiteral("All types"), {}},
        {QStringLiteral("Nebulae"),
         {ObjectType::EmissionNebula, ObjectType::ReflectionNebula, ObjectType::DarkNebula,
          ObjectType::Nebula, ObjectType::ClusterWithNebula, ObjectType::PlanetaryNebula,
          ObjectType::SupernovaRemnant}},
        {QStringLiteral("   Emission nebulae and HII regions"), {ObjectType::EmissionNebula}},
        {QStringLiteral("   Reflection nebulae"), {ObjectType::ReflectionNebula}},
        {QStringLiteral("   Dark nebulae"), {ObjectType::DarkNebula}},
        {QStringLiteral("   Clusters with nebula"), {ObjectType::ClusterWithNebula}},
        {QStringLiteral("   Planetary nebulae"), {ObjectType::PlanetaryNebula}},
        {QStringLiteral("   Supernova remnants"), {ObjectType::SupernovaRemnant}},
        {QStringLiteral("Galaxies"), {ObjectType::Galaxy, ObjectType::GalaxyGroup}},
        {QStringLiteral("   Single galaxies"), {ObjectType::Galaxy}},
        {QStringLiteral("   Galaxy pairs and groups"), {ObjectType::GalaxyGroup}},
        {QStringLiteral("Star clusters"),
         {ObjectType::OpenCluster, ObjectType::GlobularCluster, ObjectType::StarGroup,
          ObjectType::ClusterWithNebula}},
        {QStringLiteral("   Open clusters"), {ObjectType::OpenCluster}},
        {QStringLiteral("   Globular clusters"), {ObjectType::GlobularCluster}},
        {QStringLiteral("   Asterisms and star groups"), {ObjectType::StarGroup}},
        {QStringLiteral("Other"), {ObjectType::Other}},
    };
    return choices;
}

QStringList typeChoiceCaptions()
{
    QStringList captions;
    for (const TypeChoice &choice : typeChoices())
        captions.append(choice.caption);
    return captions;
}

QStringList fitChoiceCaptions()
{
    return {QStringLiteral("Any size"), QStringLiteral("Fits in one panel"),
            QStringLiteral("Fills 30 to 90 %")};
}

namespace {

bool fitAccepted(const std::optional<optics::TargetFit> &fit, FitChoice choice)
{
    switch (choice) {
    case FitChoice::AnySize:
        return true;
    case FitChoice::OnePanel:
        return fit && optics::fitsInOnePanel(*fit);
    case FitChoice::FillsThirtyToNinety:
        return fit && fit->fillPercent >= 30 && fit->fillPercent <= 90;
    }
    return false;
}

} // namespace

std::vector<int> filterTargets(const sky::DeepSkyContents &contents, const TargetFits &fits,
                               const TargetFilter &filter)
{
    const std::vector<sky::DeepSkyObject> &objects = contents.reading.objects;
    std::vector<int> shown;
    shown.reserve(objects.size());
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const sky::DeepSkyObject &object = objects[static_cast<size_t>(i)];
        if (!filter.types.empty() &&
            std::find(filter.types.cbegin(), filter.types.cend(), object.type) == filter.types.cend())
            continue;
        if (filter.magnitudeLimit &&
            (object.magnitude ? *object.magnitude > *filter.magnitudeLimit : !filter.withoutMagnitude))
            continue;
        if (filter.fit != FitChoice::AnySize &&
            (static_cast<size_t>(i) >= fits.size() || !fitAccepted(fits[static_cast<size_t>(i)], filter.fit)))
            continue;
        if (filter.minimumHoursTonight &&
            (!filter.hoursTonight || static_cast<size_t>(i) >= filter.hoursTonight->size() ||
             (*filter.hoursTonight)[static_cast<size_t>(i)] < *filter.minimumHoursTonight))
            continue;
        if (filter.bestMonth && (!filter.bestMonths || static_cast<size_t>(i) >= filter.bestMonths->size() ||
                                 (*filter.bestMonths)[static_cast<size_t>(i)] != *filter.bestMonth))
            continue;
        if (!filter.words.isEmpty() && !contents.index.matches(i, filter.words)) continue;
        shown.push_back(i);
    }
    // The object the words name exactly comes first: "m 42" lists M 42 before
    // M 106 (NGC 4258), whose words merely begin with them.
    if (const std::optional<int> exact = contents.index.exactName(filter.words.join(u' '))) {
        const auto found = std::find(shown.begin(), shown.end(), *exact);
        if (found != shown.end()) std::rotate(shown.begin(), found, found + 1);
    }
    return shown;
}

} // namespace targets
