#include "app/targets/target_filter.h"

namespace targets {

QStringList typeGroupCaptions()
{
    return {
        QStringLiteral("All"),      QStringLiteral("Galaxies"),          QStringLiteral("Nebulae"),
        QStringLiteral("Clusters"), QStringLiteral("Planetary nebulae"), QStringLiteral("Supernova remnants"),
        QStringLiteral("Other")};
}

QStringList fitChoiceCaptions()
{
    return {QStringLiteral("Any size"), QStringLiteral("Fits in one panel"),
            QStringLiteral("Fills 30 to 90 %")};
}

bool inGroup(sky::ObjectType type, TypeGroup group)
{
    using sky::ObjectType;
    switch (group) {
    case TypeGroup::All:
        return true;
    case TypeGroup::Galaxies:
        return type == ObjectType::Galaxy;
    case TypeGroup::Nebulae:
        return type == ObjectType::EmissionNebula || type == ObjectType::ReflectionNebula ||
               type == ObjectType::Nebula || type == ObjectType::DarkNebula;
    case TypeGroup::Clusters:
        return type == ObjectType::OpenCluster || type == ObjectType::GlobularCluster;
    case TypeGroup::PlanetaryNebulae:
        return type == ObjectType::PlanetaryNebula;
    case TypeGroup::SupernovaRemnants:
        return type == ObjectType::SupernovaRemnant;
    case TypeGroup::Other:
        return type == ObjectType::Other;
    }
    return false;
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
        if (!inGroup(object.type, filter.group)) continue;
        if (filter.magnitudeLimit && !(object.magnitude && *object.magnitude <= *filter.magnitudeLimit))
            continue;
        if (filter.fit != FitChoice::AnySize &&
            (static_cast<size_t>(i) >= fits.size() || !fitAccepted(fits[static_cast<size_t>(i)], filter.fit)))
            continue;
        if (filter.minimumHoursTonight &&
            (!filter.hoursTonight || static_cast<size_t>(i) >= filter.hoursTonight->size() ||
             (*filter.hoursTonight)[static_cast<size_t>(i)] < *filter.minimumHoursTonight))
            continue;
        if (!filter.words.isEmpty() && !contents.index.matches(i, filter.words)) continue;
        shown.push_back(i);
    }
    return shown;
}

} // namespace targets
