#pragma once
// The object a best setup is sought for, found by the name the user typed.
#include "sky/deep_sky_object.h"

#include <QString>
#include <functional>
#include <optional>

namespace best {

// The catalogue's object for a typed name, or nothing.
using TargetLookup = std::function<std::optional<sky::DeepSkyObject>(const QString &typed)>;

} // namespace best
