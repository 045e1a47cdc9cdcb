#pragma once
// Reading the Sesame name resolver's answer.
#include "survey/sky_position.h"

#include <QByteArray>

namespace sky_survey {

struct SesameAnswer {
    enum class Kind {
        Found,     // a resolver gave a valid position
        NotFound,  // a Sesame document without a valid position: the name is unknown
        Unexpected // no Sesame document at all: an outage page, an error document, nothing
    };
    Kind kind = Kind::Unexpected;
    SkyPosition position; // when found
};

// The first J2000 position in degrees that a resolver gave: <jradeg> and
// <jdedeg> of one <Resolver> in the XML answer (root element <Sesame>), or
// the "%J" line of the plain-text answer (its first line a "#" comment).
SesameAnswer readSesameAnswer(const QByteArray &answer);

} // namespace sky_survey
