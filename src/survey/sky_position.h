#pragma once
// Positions as the survey services are asked for them. The position type is
// the program's one sky position; typed coordinates are read in
// optics/sky_coordinate_reading.h.
#include "optics/sky_position.h"

#include <QString>

namespace sky_survey {

using optics::SkyPosition;

// Degrees as a request parameter: up to six decimals (a few milli-arc-seconds),
// no trailing zeros, no "+" (a "+" in a query would read as a blank).
QString formatDegrees(double degrees);

} // namespace sky_survey
