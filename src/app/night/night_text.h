#pragma once
// The night's figures as the window shows them: clock times rounded to the
// nearest minute on the chosen zone's clock, hours and degrees in the
// regional format, the Moon's lit share in whole per cent and its distance
// from the target in whole degrees; the window writes each unit beside its
// figure.
#include "sky/night_events.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace night {

struct NightFigures {
    QString dusk, dawn, darkHours;
    // Empty without a target.
    QString aboveTimes, hoursAbove, moonFreeHours, highest, highestAltitude, transit;
    QString moonIllumination, moonSeparation, moonAbove, moonTimes;
};

NightFigures nightFigures(const sky::NightEvents &night, const QTimeZone &zone, bool withTarget,
                          const QLocale &locale);

// "HH:mm" on the zone's clock, rounded to the nearest minute. In the hour a
// clock repeats when it falls back, the time says which of the two it is:
// "02:30 (UTC+02:00)".
QString clockTime(qint64 utcMsecs, const QTimeZone &zone);

// When the zone's clock is more than three hours from the Sun's time at the
// site's longitude, a sentence that says so; empty otherwise.
QString clockNote(const sky::NightEvents &night, double longitudeDegrees, const QTimeZone &zone,
                  const QLocale &locale);

// Why figures for this date are only approximate or missing; empty when ERFA vouches for them.
QString dateQualityNote(sky::DateQuality quality);

} // namespace night
