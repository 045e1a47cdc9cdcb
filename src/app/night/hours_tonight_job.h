#pragma once
// Hours above the minimum altitude tonight for every object of a list, worked
// out on a worker thread so that a window showing them never waits. A new
// start() abandons the run before it (the site, date or settings changed), and
// only the latest run's figures are ever delivered.
#include "sky/night_events.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace night {

class HoursTonightJob : public QObject {
    Q_OBJECT
public:
    explicit HoursTonightJob(QObject *parent = nullptr);
    ~HoursTonightJob() override; // abandons and waits for a run that still works

    // The night's site, zone, evening, darkness and minimum altitude; its target is not used.
    void start(const sky::NightQuery &night, std::vector<optics::SkyPosition> objects);
    void cancel();
    bool isRunning() const { return m_running; }

    // The latest finished run's hours, one per object in the order given.
    const std::vector<double> &hours() const { return m_hours; }

Q_SIGNALS:
    void finished();

private:
    void stopWorker();

    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_abandoned;
    std::vector<double> m_hours;
    unsigned m_run = 0;
    bool m_running = false;
};

} // namespace night
