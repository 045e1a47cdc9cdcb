#pragma once
// The object a best setup is sought for, as the catalogue describes it, and how
// it lies in a field: the fill and the panels of the targets window's rule.
#include "app/best/setup_ranking.h"
#include "optics/decimal.h"

#include <QString>
#include <functional>
#include <optional>

namespace best {

struct Target {
    QString name;                                            // as the catalogue writes it: "M 31"
    double raDegrees = 0, decDegrees = 0;                    // J2000
    std::optional<optics::Decimal> majorArcmin, minorArcmin; // absent when unknown
    std::optional<optics::Decimal> positionAngleDegrees;
};

// The catalogue's object for a typed name, or nothing.
using TargetLookup = std::function<std::optional<Target>(const QString &typed)>;

// The target's fit in a field of width x height arc-minutes; nothing without a
// size. The long axis lies along the field's long side.
std::optional<TargetFit> fitInField(const Target &target, const optics::Decimal &fieldWidthArcmin,
                                    const optics::Decimal &fieldHeightArcmin);

// The framing angle that lays the long axis along the field's long side.
double framingAngleDegrees(const Target &target);

} // namespace best
