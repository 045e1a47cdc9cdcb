#pragma once
// A target's year at a site: for every night of twelve whole calendar months,
// the hours at or above the minimum altitude in the dark and the Moon-free
// part of them, summed by month with each month's best night, and the months
// whose Moon-free sum comes near the best one's.
#include "optics/sky_position.h"
#include "sky/site.h"
#include "sky/time_intervals.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace night {

struct YearQuestion {
    sky::Site site;
    optics::SkyPosition target;
    double darknessAltitudeDegrees = -18;
    double minimumAltitudeDegrees = 30;
};

// The same year: a change of the clock shown, for one, asks nothing new.
bool operator==(const YearQuestion &a, const YearQuestion &b);

struct NightHours {
    QDate evening;
    double above = 0;    // hours at or above the minimum altitude in the dark
    double moonFree = 0; // of those, with the Moon below the horizon
};

struct MonthHours {
    QDate month; // its first day
    double above = 0;
    double moonFree = 0;
    QDate bestEvening; // the most Moon-free hours, the earlier of equals
    double bestMoonFree = 0;
};

// Every night from the first of the chosen evening's month through twelve
// whole months, and on to 365 nights from the chosen evening when that goes
// further; nothing when `stop` was raised meanwhile.
std::optional<std::vector<NightHours>> yearOfNights(const YearQuestion &question, const QDate &chosenEvening,
                                                    const sky::StopFlag *stop = nullptr);

// The nights summed into their calendar months, in order, up to twelve.
std::vector<MonthHours> monthsOf(const std::vector<NightHours> &nights);

// The nights a year's chart shows: 365 of them from the chosen evening.
std::vector<NightHours> chartedNights(const std::vector<NightHours> &nights, const QDate &chosenEvening);

// "2027-01" for each month whose Moon-free sum is at least 80 % of the best
// month's; none when no month has any.
QStringList bestMonths(const std::vector<MonthHours> &months);

// One charted night in words: "2027-01-10: 7.3 h above the minimum in the
// dark, 5.1 h of them Moon-free", with the Moon's phase when one falls in it.
QString yearNightText(const NightHours &night, const QString &moonPhase, const QLocale &locale);

} // namespace night
