#pragma once
// A target's year of nights worked out on a worker thread: a new start()
// abandons the run before it within one step of its search, and only the
// latest run's nights are ever delivered.
#include "app/night/year_of_nights.h"
#include "sky/moon_phases.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

namespace night {

class YearJob : public QObject {
    Q_OBJECT
public:
    explicit YearJob(QObject *parent = nullptr);
    ~YearJob() override; // abandons and waits for a run that still works

    void start(const YearQuestion &question, const QDate &chosenEvening);
    void cancel();
    bool isRunning() const { return m_running; }
    // The latest finished run's nights.
    const std::vector<NightHours> &nights() const { return m_nights; }
    // Its new and full Moons over the charted nights.
    const std::vector<sky::MoonPhase> &moonPhases() const { return m_phases; }

Q_SIGNALS:
    void finished();

private:
    void stopWorker();

    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_abandoned;
    std::vector<NightHours> m_nights;
    std::vector<sky::MoonPhase> m_phases;
    unsigned m_run = 0;
    bool m_running = false;
};

} // namespace night
