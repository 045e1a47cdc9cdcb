#pragma once
// One worker thread at a time on behalf of an object: a new run abandons the
// one before it (its stop flag is raised and it is waited for), and only the
// latest run's result is ever delivered, on the object's own thread. A run
// whose work returns nothing, or that was abandoned, delivers nothing.
#include "sky/time_intervals.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace night {

class LatestRun {
public:
    // Results are delivered with `owner` as their context, so none reaches an
    // owner already gone; the run lives inside the owner and waits for its
    // worker when it goes.
    explicit LatestRun(QObject *owner) : m_owner(owner) {}
    ~LatestRun() { cancel(); }
    LatestRun(const LatestRun &) = delete;
    LatestRun &operator=(const LatestRun &) = delete;

    // `work(stop)` runs on the worker and returns std::optional<Result>;
    // `deliver(Result)` runs on the owner's thread once it is done.
    template <class Work, class Deliver> void start(Work work, Deliver deliver)
    {
        cancel();
        auto abandoned = std::make_shared<sky::StopFlag>(false);
        m_abandoned = abandoned;
        m_running = true;
        const unsigned run = m_run;
        m_worker = std::thread(
            [this, run, work = std::move(work), deliver = std::move(deliver), abandoned]() mutable {
                auto result = work(abandoned.get());
                if (!result || abandoned->load()) return;
                QMetaObject::invokeMethod(
                    m_owner,
                    [this, run, deliver = std::move(deliver), result = std::move(*result)]() mutable {
                        if (run != m_run) return; // a later run, or a cancel, came meanwhile
                        if (m_worker.joinable()) m_worker.join();
                        m_running = false;
                        deliver(std::move(result));
                    },
                    Qt::QueuedConnection);
            });
    }

    // Abandons the run under way, waits for its worker, and drops a delivery
    // already on its way.
    void cancel()
    {
        if (m_abandoned) m_abandoned->store(true);
        if (m_worker.joinable()) m_worker.join();
        m_running = false;
        ++m_run;
    }

    bool isRunning() const { return m_running; }

private:
    QObject *const m_owner;
    std::thread m_worker;
    std::shared_ptr<sky::StopFlag> m_abandoned;
    unsigned m_run = 0;
    bool m_running = false;
};

} // namespace night
