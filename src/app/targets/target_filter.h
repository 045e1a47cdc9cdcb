#pragma once
// Which catalogue objects the targets list shows: the words of a name, a kind
// of object, a magnitude limit, how the object fits the field, and when it is
// up: for an hour that night, or best in that month.
#include "app/targets/target_fits.h"
#include "sky/deep_sky_contents.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace targets {

// One entry of the type list: a group ("Nebulae" takes in every nebula kind)
// or one kind, shown indented under its group.
struct TypeChoice {
    QString caption;
    std::vector<sky::ObjectType> types; // empty for every type
};

// The type list's entries, in order.
const std::vector<TypeChoice> &typeChoices();
QStringList typeChoiceCaptions();

enum class FitChoice { AnySize, OnePanel, FillsThirtyToNinety };
QStringList fitChoiceCaptions();

struct TargetFilter {
    QStringList words;                    // folded words of the name typed; empty for any name
    std::vector<sky::ObjectType> types;   // empty for every type
    std::optional<double> magnitudeLimit; // as bright as this or brighter
    bool withoutMagnitude = true;         // objects without a magnitude pass a limit
    FitChoice fit = FitChoice::AnySize;
    // At least this many hours above the minimum altitude tonight, by the
    // hours given one per object; without hours nothing passes.
    std::optional<double> minimumHoursTonight;
    const std::vector<double> *hoursTonight = nullptr;
    // Only the objects whose best month, by the months given one per object
    // (first days), is this one; without months nothing passes.
    std::optional<QDate> bestMonth;
    const std::vector<QDate> *bestMonths = nullptr;
};

// "Up tonight": at least an hour above the minimum altitude in tonight's dark window.
inline constexpr double upTonightHours = 1.0;

// The indexes of the objects the filter lets through, in catalogue order, but
// the object whose designation or whole name the words are comes first.
// `fits` holds one entry per object.
std::vector<int> filterTargets(const sky::DeepSkyContents &contents, const TargetFits &fits,
                               const TargetFilter &filter);

} // namespace targets
