#include "app/night/year_of_nights.h"

#include "app/night/dark_nights.h"
#include "optics/number_text.h"

#include <algorithm>

namespace night {
namespace {

// The site, darkness and minimum altitude a year's nights are found for.
DarkNights nightsOf(const YearQuestion &question)
{
    return {question.site, question.darknessAltitudeDegrees, question.minimumAltitudeDegrees};
}

} // namespace

std::optional<std::vector<NightHours>> yearOfNights(const YearQuestion &question, const QDate &chosenEvening,
                                                    const sky::StopFlag *stop)
{
    const QDate first = firstOfMonth(chosenEvening);
    const QDate end = std::max(first.addMonths(monthsOfAYear), chosenEvening.addDays(nightsOfAYear));
    std::vector<NightHours> nights;
    nights.reserve(size_t(first.daysTo(end)));
    const bool whole = forEachDarkNight(
        nightsOf(question), first, end,
        [&](const QDate &evening, const sky::FastHours &hours) {
            const sky::FastHours::Hours those = hours.hoursOf(question.target);
            nights.push_back({evening, those.above, those.moonFree});
        },
        stop);
    if (!whole) return std::nullopt;
    return nights;
}

std::vector<MonthHours> monthsOf(const std::vector<NightHours> &nights)
{
    std::vector<MonthHours> months;
    for (const NightHours &night : nights) {
        const QDate month = firstOfMonth(night.evening);
        if (months.empty() || months.back().month != month) {
            if (months.size() == size_t(monthsOfAYear)) break;
            months.push_back({month, 0, 0, night.evening, -1});
        }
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

bool operator==(const YearQuestion &a, const YearQuestion &b)
{
    return nightsOf(a) == nightsOf(b) && a.target.raDegrees == b.target.raDegrees &&
           a.target.decDegrees == b.target.decDegrees;
}

std::vector<NightHours> chartedNights(const std::vector<NightHours> &nights, const QDate &chosenEvening)
{
    const auto first = std::find_if(nights.begin(), nights.end(),
                                    [&](const NightHours &night) { return night.evening >= chosenEvening; });
    const auto end = nights.end() - first > nightsOfAYear ? first + nightsOfAYear : nights.end();
    return {first, end};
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

QString yearNightText(const NightHours &night, const QString &moonPhase, const QLocale &locale)
{
    QString text =
        QStringLiteral("%1: %2 h above the minimum in the dark, %3 h of them Moon-free")
            .arg(night.evening.toString(QStringLiteral("yyyy-MM-dd")),
                 optics::oneDecimalText(night.above, locale), optics::oneDecimalText(night.moonFree, locale));
    if (!moonPhase.isEmpty()) text += QStringLiteral("; ") + moonPhase;
    return text;
}

} // namespace night
