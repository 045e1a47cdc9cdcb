#pragma once
// Reading the Sesame name resolver's answer.
#include "survey/sky_position.h"

#include <QByteArray>
#include <optional>

namespace sky_survey {

// The first J2000 position in degrees that a resolver gave: <jradeg> and
// <jdedeg> of one <Resolver> in the XML answer, or the "%J" line of the
// plain-text answer. Nothing when the answer holds no valid position,
// which is how the resolver says that it does not know the name.
std::optional<SkyPosition> readSesameAnswer(const QByteArray &answer);

} // namespace sky_survey
