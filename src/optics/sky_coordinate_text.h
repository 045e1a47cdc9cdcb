#pragma once
// Sky coordinates in sexagesimal form: as the panel table shows them, and as
// the mosaic files of sequencing programs write them.
#include <QLocale>
#include <QString>

namespace optics {

// "05h 34m 31.9s": right ascension (any degrees, normalised) in hours, minutes and
// seconds to a tenth, the locale's decimal separator. A rounding that reaches 60 s
// carries into the minutes and hours, and 24 h reads as 00h.
QString rightAscensionText(double raDegrees, const QLocale &locale);

// "+22° 00' 52\"": declination in degrees, minutes and whole seconds, always signed,
// with the same carry; a value that rounds to zero reads "+00° 00' 00\"".
QString declinationText(double decDegrees);

// "05hr 05' 30\"": right ascension in hours, minutes and whole seconds, as
// sequencers' mosaic files write it, with the same carry.
QString sequencerRightAscensionText(double raDegrees);

// "-07\u00ba 03' 20\"": declination always signed, the masculine ordinal after
// the degrees, minutes and whole seconds, as the same files write it.
QString sequencerDeclinationText(double decDegrees);

// Right ascension and declination at whole seconds, as those texts give
// them: a place read back from them is this one exactly.
double wholeSecondsRightAscension(double raDegrees);
double wholeSecondsDeclination(double decDegrees);

} // namespace optics
