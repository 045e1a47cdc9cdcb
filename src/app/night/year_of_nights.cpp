#include "app/night/year_of_nights.h"

#include "sky/fast_hours.h"
#include "sky/night_events.h"

#include <algorithm>

namespace night {

std::optional<std::vector<NightHours>> yearOfNights(const YearQuestion &question, const QDate &chosenEvening,
                                                    const sky::StopFlag *stop)
{
    const QDate first(chosenEvening.year(), chosenEvening.month(), 1);
    const QDate end = first.addMonths(12);
    std::vector<NightHours> nights;
    nights.reserve(size_t(first.daysTo(end)));
    for (QDate evening = first; evening < end; evening = evening.addDays(1)) {
        const std::optional<sky::DarkWindow> window =
            sky::darkWindow(question.site, sky::nightSpan(evening, question.site.longitudeDegrees),
                            question.darknessAltitudeDegrees, stop);
        if (!window) return std::nullopt;
        const sky::FastHours hours(question.site, window->dark, window->moonDown,
                                   question.minimumAltitudeDegrees);
        const sky::FastHours::Hours those = hours.hoursOf(question.target);
        nights.push_back({evening, those.above, those.moonFree});
    }
    return nights;
}

std::vector<MonthHours> monthsOf(const std::vector<NightHours> &nights)
{
    std::vector<MonthHours> months;
    for (const NightHours &night : nights) {
        const QDate month(night.evening.year(), night.evening.month(), 1);
        if (months.empty() || months.back().month != month)
            months.push_back({month, 0, 0, night.evening, -1});
        MonthHours &sum = months.back();
        sum.above += night.above;
        sum.moonFree += night.moonFree;
        if (night.moonFree > sum.bestMoonFree) {
            sum.bestMoonFree = night.moonFree;
            sum.bestEvening = night.evening;
        }
    }
    return months;
}

QStringList bestMonths(const std::vector<MonthHours> &months)
{
    double best = 0;
    for (const MonthHours &month : months)
        best = std::max(best, month.moonFree);
    QStringList names;
    if (best <= 0) return names;
    for (const MonthHours &month : months)
        if (month.moonFree >= 0.8 * best) names << month.month.toString(QStringLiteral("yyyy-MM"));
    return names;
}

} // namespace night
