#pragma once
// The nights of a stretch of evenings at a site, each night's dark window
// found once and handed on with the figures that give any target's hours in
// it, for windows that sum many nights or many targets.
#include "sky/fast_hours.h"
#include "sky/site.h"
#include "sky/time_intervals.h"

#include <QDate>

#include <functional>

namespace night {

struct DarkNights {
    sky::Site site;
    double darknessAltitudeDegrees = -18;
    double minimumAltitudeDegrees = 30;
};
bool operator==(const DarkNights &a, const DarkNights &b);
inline bool operator!=(const DarkNights &a, const DarkNights &b) { return !(a == b); }

// A year of nights: twelve whole calendar months from the first of the
// chosen evening's month, and on the chart 365 nights from the evening itself.
constexpr int monthsOfAYear = 12;
constexpr int nightsOfAYear = 365;

// The first of the chosen evening's month, where a year of nights begins.
QDate firstOfMonth(const QDate &evening);

// Calls `each` with every evening from `first` up to, not including, `end`
// and that night's hours. False when `stop` was raised meanwhile, `each`
// having seen only some of the nights.
bool forEachDarkNight(const DarkNights &nights, const QDate &first, const QDate &end,
                      const std::function<void(const QDate &, const sky::FastHours &)> &each,
                      const sky::StopFlag *stop = nullptr);

} // namespace night
