#pragma once
// The night's figures as the window shows them: local clock times rounded to
// the nearest minute, hours and degrees in the regional format, the Moon's lit
// share in whole per cent and its distance from the target in whole degrees;
// the window writes each unit beside its figure.
#include "sky/night_events.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace night {

struct NightFigures {
    QString dusk, dawn, darkHours;
    QString aboveTimes, hoursAbove, highest, highestAltitude; // empty without a target
    QString moonIllumination, moonSeparation, moonAbove;
};

NightFigures nightFigures(const sky::NightEvents &night, const QTimeZone &zone, bool withTarget,
                          const QLocale &locale);

// "HH:mm" on the zone's clock, rounded to the nearest minute.
QString clockTime(qint64 utcMsecs, const QTimeZone &zone);

} // namespace night
