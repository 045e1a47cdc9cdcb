#pragma once
// A target's year of nights worked out on a worker thread: a new start()
// abandons the run before it within one step of its search, and only the
// latest run's nights are ever delivered.
#include "app/night/latest_run.h"
#include "app/night/year_of_nights.h"
#include "sky/moon_phases.h"

#include <QObject>

namespace night {

class YearJob : public QObject {
    Q_OBJECT
public:
    explicit YearJob(QObject *parent = nullptr);

    void start(const YearQuestion &question, const QDate &chosenEvening);
    void cancel() { m_run.cancel(); }
    bool isRunning() const { return m_run.isRunning(); }
    // The latest finished run's nights.
    const std::vector<NightHours> &nights() const { return m_nights; }
    // Its new and full Moons over the charted nights.
    const std::vector<sky::MoonPhase> &moonPhases() const { return m_phases; }

Q_SIGNALS:
    void finished();

private:
    std::vector<NightHours> m_nights;
    std::vector<sky::MoonPhase> m_phases;
    LatestRun m_run{this}; // last: its worker is waited for before the figures go
};

} // namespace night
