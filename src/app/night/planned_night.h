#pragma once
// The night that the planning windows' hours speak of: the night window's
// date, or, until it has one, the evening under way at the site the night
// window keeps. It works out every object's hours above the minimum altitude
// in that night's dark window (and the Moon-free part) on a worker thread,
// again whenever the site, the night's choices or the date change, and, while
// it follows the clock, when local mean noon at the site turns the evening
// over. It also writes the line that says what the hours are for.
#include "app/night/catalogue_hours_job.h"
#include "app/night/catalogue_year.h"
#include "app/night/night_inputs.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <vector>

class Platform;
class QTimer;

namespace night {

class PlannedNight : public QObject {
    Q_OBJECT
public:
    explicit PlannedNight(Platform &platform, QObject *parent = nullptr);

    // The positions whose hours are wanted, in the order the hours come back.
    void setObjects(std::vector<optics::SkyPosition> objects);
    // The night window's date; an invalid date follows the evening under way.
    void setChosenEvening(const QDate &evening);
    // The stored site or the night's choices changed: work the hours out again.
    void refresh();
    // Refreshes when the evening under way is no longer the one shown (what
    // the clock does every five minutes while no date is chosen).
    void refreshWhenTheEveningMoves();

    bool hasNight() const { return m_evening.isValid(); }
    QDate evening() const { return m_evening; }
    bool isWorking() const { return m_job->isRunning(); }
    // The latest hours, one per object; empty while they are worked out or without a night.
    const std::vector<double> &hoursAbove() const { return m_hoursAbove; }
    const std::vector<double> &moonFreeHours() const { return m_moonFreeHours; }
    // The twelve months from this night's month at its site, with its
    // darkness and minimum altitude; none without a night.
    const std::optional<CatalogueYearQuestion> &yearQuestion() const { return m_yearQuestion; }
    // "Hours on 2027-01-10" (just "Hours" without a night), for a column.
    QString hoursCaption() const;
    // What the hours are for, or why there are none.
    QString line() const { return m_line; }

Q_SIGNALS:
    // The night, its line or its hours changed.
    void changed();

private:
    void onHoursReady();

    Platform &m_platform;
    CatalogueHoursJob *m_job = nullptr;
    QTimer *m_clock = nullptr;
    std::vector<optics::SkyPosition> m_objects;
    QDate m_chosenEvening;
    QDate m_evening; // of the hours shown or worked out; invalid without a night
    std::optional<CatalogueYearQuestion> m_yearQuestion;
    QString m_line;
    QString m_readyLine; // the line once the hours are in
    Darkness m_darkness = Darkness::Astronomical;
    std::vector<double> m_hoursAbove, m_moonFreeHours;
};

} // namespace night
