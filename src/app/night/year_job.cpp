#include "app/night/year_job.h"

#include "app/night/dark_nights.h"
#include "sky/night_span.h"

namespace night {

YearJob::YearJob(QObject *parent) : QObject(parent) {}

void YearJob::start(const YearQuestion &question, const QDate &chosenEvening)
{
    struct Year {
        std::vector<NightHours> nights;
        std::vector<sky::MoonPhase> phases;
    };
    m_run.start(
        [question, chosenEvening](const sky::StopFlag *stop) -> std::optional<Year> {
            std::optional<std::vector<NightHours>> nights = yearOfNights(question, chosenEvening, stop);
            if (!nights) return std::nullopt;
            const double longitude = question.site.longitudeDegrees;
            const sky::NightSpan first = sky::nightSpan(chosenEvening, longitude);
            const sky::NightSpan last = sky::nightSpan(chosenEvening.addDays(nightsOfAYear - 1), longitude);
            return Year{std::move(*nights), sky::moonPhases(first.startMsecs, last.endMsecs)};
        },
        [this](Year year) {
            m_nights = std::move(year.nights);
            m_phases = std::move(year.phases);
            Q_EMIT finished();
        });
}

} // namespace night
