#pragma once
// Sky coordinates as the panel table shows them, in sexagesimal form.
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

} // namespace optics
