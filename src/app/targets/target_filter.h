#pragma once
// Which catalogue objects the targets list shows: the words of a name, a group
// of types, a magnitude limit and how the object fits the field.
#include "app/targets/target_fits.h"
#include "sky/deep_sky_catalogue.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace targets {

enum class TypeGroup { All, Galaxies, Nebulae, Clusters, PlanetaryNebulae, SupernovaRemnants, Other };
enum class FitChoice { AnySize, OnePanel, FillsThirtyToNinety };

// The captions of the two lists, in the order of the enums.
QStringList typeGroupCaptions();
QStringList fitChoiceCaptions();

bool inGroup(sky::ObjectType type, TypeGroup group);

struct TargetFilter {
    QStringList words; // folded words of the name typed; empty for any name
    TypeGroup group = TypeGroup::All;
    std::optional<double> magnitudeLimit; // as bright as this or brighter; objects without one drop out
    FitChoice fit = FitChoice::AnySize;
    // At least this many hours above the minimum altitude tonight, by the
    // hours given one per object; without hours nothing passes.
    std::optional<double> minimumHoursTonight;
    const std::vector<double> *hoursTonight = nullptr;
};

// "Up tonight": at least an hour above the minimum altitude in tonight's dark window.
inline constexpr double upTonightHours = 1.0;

// The indexes of the objects the filter lets through, in catalogue order.
// `fits` holds one entry per object.
std::vector<int> filterTargets(const sky::DeepSkyContents &contents, const TargetFits &fits,
                               const TargetFilter &filter);

} // namespace targets
