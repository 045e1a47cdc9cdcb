#include "app/night/hours_tonight_job.h"

#include "sky/tonight_hours.h"

#include <QMetaObject>

namespace night {

HoursTonightJob::HoursTonightJob(QObject *parent) : QObject(parent) {}

HoursTonightJob::~HoursTonightJob() { stopWorker(); }

void HoursTonightJob::stopWorker()
{
    if (m_abandoned) m_abandoned->store(true);
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
}

void HoursTonightJob::cancel()
{
    stopWorker();
    ++m_run; // a delivery already queued is dropped
}

void HoursTonightJob::start(const sky::NightQuery &night, std::vector<optics::SkyPosition> objects)
{
    cancel();
    m_abandoned = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    const unsigned run = m_run;
    m_worker = std::thread([this, run, night, objects = std::move(objects), abandoned = m_abandoned] {
        const qint64 from = sky::nightStartMsecs(night.evening, night.zone);
        const qint64 to = sky::nightEndMsecs(night.evening, night.zone);
        const sky::HoursAboveTonight figures(
            night.site, sky::darkWindow(night.site, from, to, night.darknessAltitudeDegrees),
            night.minimumAltitudeDegrees);
        std::vector<double> hours;
        hours.reserve(objects.size());
        for (const optics::SkyPosition &object : objects) {
            if ((hours.size() & 255) == 0 && abandoned->load()) return;
            hours.push_back(figures.hoursAbove(object));
        }
        // Delivered on this object's thread; dropped with the object if it is gone.
        QMetaObject::invokeMethod(
            this,
            [this, run, hours = std::move(hours)]() mutable {
                if (run != m_run) return;
                m_hours = std::move(hours);
                if (m_worker.joinable()) m_worker.join();
                m_running = false;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace night
