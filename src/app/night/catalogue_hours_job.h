#pragma once
// Hours above the minimum altitude in one night's dark window, and the
// Moon-free part of them, for every object of a list, worked out on a worker
// thread so that a window showing them never waits. A new start() abandons
// the run before it, and only the latest run's figures are ever delivered.
#include "app/night/latest_run.h"
#include "optics/sky_position.h"
#include "sky/date_quality.h"
#include "sky/night_span.h"
#include "sky/site.h"

#include <QObject>

#include <vector>

namespace night {

// Everything the worker needs, as plain numbers worked out on the caller's thread.
struct CatalogueNight {
    sky::Site site;
    sky::NightSpan span;
    double darknessAltitudeDegrees = -18;
    double minimumAltitudeDegrees = 30;
};

struct CatalogueHours {
    std::vector<double> above;    // one per object, in the order given
    std::vector<double> moonFree; // of those hours, the ones with the Moon down
    double darkHours = 0;         // the whole dark window
    sky::DateQuality quality = sky::DateQuality::Sound;
};

class CatalogueHoursJob : public QObject {
    Q_OBJECT
public:
    explicit CatalogueHoursJob(QObject *parent = nullptr);

    void start(const CatalogueNight &night, std::vector<optics::SkyPosition> objects);
    // Abandons the run under way; it stops within one step of its search.
    void cancel() { m_run.cancel(); }
    bool isRunning() const { return m_run.isRunning(); }

    // The latest finished run's figures.
    const CatalogueHours &hours() const { return m_hours; }

Q_SIGNALS:
    void finished();

private:
    CatalogueHours m_hours;
    LatestRun m_run{this}; // last: its worker is waited for before the figures go
};

} // namespace night
