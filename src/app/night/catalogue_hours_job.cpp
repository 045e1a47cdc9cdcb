#include "app/night/catalogue_hours_job.h"

#include "sky/fast_hours.h"
#include "sky/night_events.h"

namespace night {

CatalogueHoursJob::CatalogueHoursJob(QObject *parent) : QObject(parent) {}

void CatalogueHoursJob::start(const CatalogueNight &night, std::vector<optics::SkyPosition> objects)
{
    m_run.start(
        [night, objects = std::move(objects)](const sky::StopFlag *stop) -> std::optional<CatalogueHours> {
            const std::optional<sky::DarkWindow> window =
                sky::darkWindow(night.site, night.span, night.darknessAltitudeDegrees, stop);
            if (!window) return std::nullopt;
            const sky::FastHours figures(night.site, window->dark, window->moonDown,
                                         night.minimumAltitudeDegrees);
            CatalogueHours hours;
            hours.darkHours = sky::totalHours(window->dark);
            hours.quality = window->quality;
            hours.above.reserve(objects.size());
            hours.moonFree.reserve(objects.size());
            for (const optics::SkyPosition &object : objects) {
                if ((hours.above.size() & 255) == 0 && stop->load()) return std::nullopt;
                const sky::FastHours::Hours those = figures.hoursOf(object);
                hours.above.push_back(those.above);
                hours.moonFree.push_back(those.moonFree);
            }
            return hours;
        },
        [this](CatalogueHours hours) {
            m_hours = std::move(hours);
            Q_EMIT finished();
        });
}

} // namespace night
