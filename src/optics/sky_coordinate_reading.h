#pragma once
// A place on the sky typed by the user: right ascension and declination,
// in sexagesimal ("13 29 52.7 +47 11 43", "13:29:52.7 +47:11:43",
// "13h29m52.7s +47d11m43s") or in decimal degrees ("202.4696 47.1952").
// The reading beside the text the windows show (sky_coordinate_text.h).
#include "optics/sky_position.h"

#include <QString>

namespace optics {

struct CoordinateReading {
    enum Kind {
        NotCoordinates, // some field is no number: the text is a target name
        Valid,
        Invalid // numbers only, but not a position; error says why
    };
    Kind kind = NotCoordinates;
    SkyPosition position;
    QString error;
};

// Reads typed coordinates. Fields are separated by blanks, ":" or ","; the
// decimal point is "."; only the first field of RA and of Dec may carry a
// sign, only their last field decimals. Two fields are decimal degrees, four
// are hours and minutes / degrees and minutes, six add the seconds.
CoordinateReading readCoordinates(const QString &text);

} // namespace optics
