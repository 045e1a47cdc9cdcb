#pragma once
// A night at the user's site, from local mean noon to the next at the site's
// longitude: when it is dark, when the target stands at or above the minimum
// altitude in the dark (and with the Moon down), when it culminates, how high
// it gets, and how bright and near the Moon is; with an altitude chart from
// noon to noon. The time zone only sets the clock the times are shown on. The
// date opens on the evening under way at the site and moves on with it when
// local mean noon passes, until the user picks a date. Every change recomputes
// at once; the site and the choices are remembered.
//
// Controls and their object names:
//   window frmNight
//   latitudeBox txtLatitude   longitudeBox txtLongitude   elevationBox txtElevation
//   timeZoneList cboTimeZone   dateBox dateNight   targetBox txtNightTarget
//   targetFoundLine lblNightTargetFound (what a typed name was found as)
//   minimumAltitudeBox txtMinAltitude   darknessList cboDarkness   errorLine lblNightError
//   duskResult lblDusk   dawnResult lblDawn   darkHoursResult lblDarkHours
//   aboveTimesResult lblAboveTimes   hoursAboveResult lblHoursAbove
//   highestResult lblHighest   highestAltitudeResult lblHighestAltitude
//   moonIlluminationResult lblMoonIllumination   moonSeparationResult lblMoonSeparation
//   moonAboveResult lblMoonAbove   chart chartNight   clockNote lblClockNote
//   moonFreeResult lblMoonFreeHours   transitResult lblTransit   moonTimesResult lblMoonTimes
//   yearTable tblYearMonths   bestMonthsLabel lblBestMonths   yearChart chartYear
//   yearNightLine lblYearNight (the night pointed at)   yearProgress barYear
#include "app/night/night_inputs.h"
#include "app/night/year_of_nights.h"

#include <QWidget>
#include <optional>

class HeldFigures;
namespace night {
class YearJob;
}
class NightChart;
class YearChart;
class Platform;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QTabWidget;

class NightWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own above `owner`; `lookup` finds target names in the
    // on-board catalogue (none: only coordinates are understood).
    NightWindow(Platform &platform, sky::NameLookup lookup, QWidget *owner);
    ~NightWindow() override;

    QLineEdit *latitudeBox = nullptr, *longitudeBox = nullptr, *elevationBox = nullptr;
    QLineEdit *targetBox = nullptr, *minimumAltitudeBox = nullptr;
    QComboBox *timeZoneList = nullptr, *darknessList = nullptr;
    QDateEdit *dateBox = nullptr;
    QLabel *errorLine = nullptr, *targetFoundLine = nullptr;
    QLabel *duskResult = nullptr, *dawnResult = nullptr, *darkHoursResult = nullptr;
    QLabel *aboveTimesResult = nullptr, *hoursAboveResult = nullptr;
    QLabel *highestResult = nullptr, *highestAltitudeResult = nullptr;
    QLabel *moonIlluminationResult = nullptr, *moonSeparationResult = nullptr, *moonAboveResult = nullptr;
    QLabel *moonFreeResult = nullptr, *transitResult = nullptr, *moonTimesResult = nullptr;
    QLabel *clockNote = nullptr;
    NightChart *chart = nullptr;
    // The chart of the night and the target's year from the evening's month, as tabs.
    QTabWidget *views = nullptr;
    QTableWidget *yearTable = nullptr;
    QLabel *bestMonthsLabel = nullptr, *yearNightLine = nullptr;
    YearChart *yearChart = nullptr;
    QProgressBar *yearProgress = nullptr; // shown while a year takes longer than a moment

    // Another window hands over its target (a name or coordinates).
    void setTarget(const QString &target);
    void recompute();

Q_SIGNALS:
    // The site, darkness or minimum altitude changed and was stored.
    void siteChanged();
    // The date in the date box changed: the night the planning windows speak of.
    void eveningChanged(const QDate &evening);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QGroupBox *buildSiteGroup(QWidget *parent);
    QGroupBox *buildPlanGroup(QWidget *parent);
    QGroupBox *buildResultsGroup(QWidget *parent); // and the clock note
    void showStoredSite();
    void connectInputs();
    void clearResults();
    QWidget *buildYearView();
    // Works out the target's year unless the same year is shown or under way.
    void askYear(const night::YearQuestion &question, const QDate &evening);
    void clearYear();
    void showYear();
    // Moves the date on to the evening under way, while no date was picked.
    void followTheEveningUnderWay();

    Platform &m_platform;
    sky::NameLookup m_lookup;
    HeldFigures *m_figures; // the site's figures as typed, until they are stored
    // The year shown or under way, and from which evening.
    std::optional<night::YearQuestion> m_yearQuestion;
    QDate m_yearEvening;
    night::YearJob *m_yearJob = nullptr;
    bool m_dateFollowsTheClock = true; // until the user picks a date
    bool m_movingTheDateOn = false;
};
