#pragma once
// Tonight at the user's site: when it is dark, when the target stands at or
// above the minimum altitude in the dark, how high it gets, and how bright and
// near the Moon is; with an altitude chart from noon to noon. Every change
// recomputes at once; the site and the choices are remembered.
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
//   moonAboveResult lblMoonAbove   chart chartNight
#include "app/night/night_inputs.h"

#include <QWidget>

class HeldFigures;
class NightChart;
class Platform;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class NightWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own above `owner`; `lookup` finds target names in the
    // on-board catalogue (none: only coordinates are understood).
    NightWindow(Platform &platform, sky::NameLookup lookup, QWidget *owner);

    QLineEdit *latitudeBox = nullptr, *longitudeBox = nullptr, *elevationBox = nullptr;
    QLineEdit *targetBox = nullptr, *minimumAltitudeBox = nullptr;
    QComboBox *timeZoneList = nullptr, *darknessList = nullptr;
    QDateEdit *dateBox = nullptr;
    QLabel *errorLine = nullptr, *targetFoundLine = nullptr;
    QLabel *duskResult = nullptr, *dawnResult = nullptr, *darkHoursResult = nullptr;
    QLabel *aboveTimesResult = nullptr, *hoursAboveResult = nullptr;
    QLabel *highestResult = nullptr, *highestAltitudeResult = nullptr;
    QLabel *moonIlluminationResult = nullptr, *moonSeparationResult = nullptr, *moonAboveResult = nullptr;
    NightChart *chart = nullptr;

    // Another window hands over its target (a name or coordinates).
    void setTarget(const QString &target);
    void recompute();

Q_SIGNALS:
    // The site, darkness or minimum altitude changed and was stored.
    void siteChanged();

private:
    void buildLayout();
    void showStoredSite();
    void connectInputs();
    void clearResults();

    Platform &m_platform;
    sky::NameLookup m_lookup;
    HeldFigures *m_figures; // the site's figures as typed, until they are stored
};
