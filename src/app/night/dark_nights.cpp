#include "app/night/dark_nights.h"

#include "sky/night_events.h"

namespace night {

bool operator==(const DarkNights &a, const DarkNights &b)
{
    return a.site.latitudeDegrees == b.site.latitudeDegrees &&
           a.site.longitudeDegrees == b.site.longitudeDegrees &&
           a.site.elevationMetres == b.site.elevationMetres &&
           a.darknessAltitudeDegrees == b.darknessAltitudeDegrees &&
           a.minimumAltitudeDegrees == b.minimumAltitudeDegrees;
}

QDate firstOfMonth(const QDate &evening) { return QDate(evening.year(), evening.month(), 1); }

bool forEachDarkNight(const DarkNights &nights, const QDate &first, const QDate &end,
                      const std::function<void(const QDate &, const sky::FastHours &)> &each,
                      const sky::StopFlag *stop)
{
    for (QDate evening = first; evening < end; evening = evening.addDays(1)) {
        const std::optional<sky::DarkWindow> window =
            sky::darkWindow(nights.site, sky::nightSpan(evening, nights.site.longitudeDegrees),
                            nights.darknessAltitudeDegrees, stop);
        if (!window) return false;
        const sky::FastHours hours(nights.site, window->dark, window->moonDown,
                                   nights.minimumAltitudeDegrees);
        each(evening, hours);
    }
    return !(stop && stop->load());
}

} // namespace night
