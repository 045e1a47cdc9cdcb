#include "app/night/catalogue_hours_job.h"

#include "sky/fast_hours.h"
#include "sky/night_events.h"

#include <QMetaObject>

namespace night {

CatalogueHoursJob::CatalogueHoursJob(QObject *parent) : QObject(parent) {}

CatalogueHoursJob::~CatalogueHoursJob() { stopWorker(); }

void CatalogueHoursJob::stopWorker()
{
    if (m_abandoned) m_abandoned->store(true);
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
}

void CatalogueHoursJob::cancel()
{
    stopWorker();
    ++m_run; // a delivery already queued is dropped
}

void CatalogueHoursJob::start(const CatalogueNight &night, std::vector<optics::SkyPosition> objects)
{
    cancel();
    m_abandoned = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    const unsigned run = m_run;
    m_worker = std::thread([this, run, night, objects = std::move(objects), abandoned = m_abandoned] {
        const std::optional<sky::DarkWindow> window =
            sky::darkWindow(night.site, night.span, night.darknessAltitudeDegrees, abandoned.get());
        if (!window) return;
        const sky::FastHours figures(night.site, window->dark, window->moonDown,
                                     night.minimumAltitudeDegrees);
        CatalogueHours hours;
        hours.darkHours = sky::totalHours(window->dark);
        hours.quality = window->quality;
        hours.above.reserve(objects.size());
        hours.moonFree.reserve(objects.size());
        for (const optics::SkyPosition &object : objects) {
            if ((hours.above.size() & 255) == 0 && abandoned->load()) return;
            const sky::FastHours::Hours those = figures.hoursOf(object);
            hours.above.push_back(those.above);
            hours.moonFree.push_back(those.moonFree);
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
