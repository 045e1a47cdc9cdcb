#include "app/night/year_job.h"

#include "sky/night_span.h"

#include <QMetaObject>

namespace night {

YearJob::YearJob(QObject *parent) : QObject(parent) {}

YearJob::~YearJob() { stopWorker(); }

void YearJob::stopWorker()
{
    if (m_abandoned) m_abandoned->store(true);
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
}

void YearJob::cancel()
{
    stopWorker();
    ++m_run; // a delivery already queued is dropped
}

void YearJob::start(const YearQuestion &question, const QDate &chosenEvening)
{
    cancel();
    m_abandoned = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    const unsigned run = m_run;
    m_worker = std::thread([this, run, question, chosenEvening, abandoned = m_abandoned] {
        std::optional<std::vector<NightHours>> nights =
            yearOfNights(question, chosenEvening, abandoned.get());
        if (!nights || abandoned->load()) return;
        const sky::NightSpan first = sky::nightSpan(chosenEvening, question.site.longitudeDegrees);
        const sky::NightSpan last =
            sky::nightSpan(chosenEvening.addDays(364), question.site.longitudeDegrees);
        std::vector<sky::MoonPhase> phases = sky::moonPhases(first.startMsecs, last.endMsecs);
        // Delivered on this object's thread; dropped with the object if it is gone.
        QMetaObject::invokeMethod(
            this,
            [this, run, nights = std::move(*nights), phases = std::move(phases)]() mutable {
                if (run != m_run) return;
                m_nights = std::move(nights);
                m_phases = std::move(phases);
                if (m_worker.joinable()) m_worker.join();
                m_running = false;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace night
