#pragma once
// What the advisor shows: each result's label text (the number alone, general format,
// the locale's separator) and its tool tip, the formula with the figures used.
#include "optics/advisor.h"

#include <QLocale>
#include <QString>

namespace optics {

struct AdvisorShownResult {
    QString text;
    QString toolTip;
};

struct AdvisorShownResults {
    AdvisorShownResult pixelsPerFwhm, verdict, bestBin, bestFactor, dawes, rayleigh, airy, airyPixels,
        planetaryFrom, planetaryTo, skyRate, subExposure;
};

AdvisorShownResults advisorShownResults(const AdvisorQuestion &question, const AdvisorResults &results,
                                        const QLocale &locale);

} // namespace optics
