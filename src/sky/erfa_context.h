#pragma once
// What every ERFA calculation of this folder starts from: a UTC instant as
// ERFA's two-part Julian date, and the star-independent context of a site at
// an instant. Internal to sky/: it names ERFA's own types.
#include "sky/date_quality.h"
#include "sky/site.h"

#include <erfa.h>

#include <QtGlobal>

namespace sky {

// A two-part Julian date: whole days and the fraction apart, so the fraction
// keeps sub-millisecond precision.
struct JulianDate {
    double day = 0;
    double fraction = 0;
};

// UTC milliseconds since 1970-01-01T00:00Z; days counted down for earlier instants.
JulianDate utcJulianDate(qint64 utcMsecs);

// The same instant in Terrestrial Time, which the Sun's and Moon's series take.
struct TerrestrialTime {
    JulianDate tt;
    DateQuality quality = DateQuality::Sound;
};
TerrestrialTime terrestrialTime(const JulianDate &utc);

// An ERFA function's return code: negative refuses the date, positive doubts it.
DateQuality qualityOf(int erfaReturnCode);

// The site's context at the instant: no refraction (pressure 0), UT1 taken as
// UTC, no polar motion.
DateQuality observingContext(const Site &site, const JulianDate &utc, eraASTROM *astrom);

} // namespace sky
