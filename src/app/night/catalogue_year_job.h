#pragma once
// Every catalogue object's best month worked out on a worker thread, kept
// for as long as the site, the darkness, the minimum altitude and the first
// month stay the same: asking again for the same year neither restarts a run
// nor drops its figures. Asking for another year abandons the run before it,
// and only the latest run's months are ever delivered.
#include "app/night/catalogue_year.h"
#include "app/night/latest_run.h"

#include <QObject>

namespace night {

class CatalogueYearJob : public QObject {
    Q_OBJECT
public:
    explicit CatalogueYearJob(QObject *parent = nullptr);

    // The objects whose months are wanted; a year already asked for is worked out again.
    void setObjects(std::vector<optics::SkyPosition> objects);
    // The year wanted, or none (no site): starts a run only when it differs from the last one asked for.
    void ask(const std::optional<CatalogueYearQuestion> &question);

    bool isWorking() const { return m_run.isRunning(); }
    // The year asked for last, whether worked out or under way.
    const std::optional<CatalogueYearQuestion> &question() const { return m_question; }
    // Its best months, one per object; empty while worked out or without a year.
    const std::vector<QDate> &bestMonths() const { return m_bestMonths; }
    // How many runs were started, finished or not.
    int runsStarted() const { return m_runsStarted; }

Q_SIGNALS:
    // A run started, finished or was given up.
    void changed();

private:
    void start();

    std::vector<optics::SkyPosition> m_objects;
    std::optional<CatalogueYearQuestion> m_question;
    std::vector<QDate> m_bestMonths;
    int m_runsStarted = 0;
    LatestRun m_run{this}; // last: its worker is waited for before the figures go
};

} // namespace night
