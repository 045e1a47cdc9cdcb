#pragma once
// A target's year, night by night from the chosen evening: the hours it
// stands at or above the minimum altitude in the dark, and the Moon-free part
// of them, with new and full Moons marked along the time axis. Pointing at a
// night, or clicking it, tells its date and figures; a double click chooses
// that evening.
#include "app/night/year_of_nights.h"
#include "sky/moon_phases.h"

#include <QChartView>

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class YearChart : public QChartView {
    Q_OBJECT
public:
    explicit YearChart(QWidget *parent = nullptr);

    // `nights` are the charted ones, in order; each phase is marked on the
    // night that holds it at the site's longitude.
    void showYear(std::vector<night::NightHours> nights, const std::vector<sky::MoonPhase> &phases,
                  double longitudeDegrees);
    void showNothing();

    // The night under a point of the view; -1 outside the nights drawn.
    int nightAt(const QPoint &viewPoint) const;
    // Where a night's figures stand in the view, for pointing at it.
    QPoint pointOf(int night) const;
    // The words for a charted night; empty outside them.
    QString nightText(int night) const;

    // Drawn series, for tests: hours against nights since the chosen evening.
    QLineSeries *aboveCurve = nullptr;
    QLineSeries *moonFreeCurve = nullptr;
    QScatterSeries *newMoons = nullptr;
    QScatterSeries *fullMoons = nullptr;

Q_SIGNALS:
    // Pointed at or clicked: the night's words.
    void nightPointed(const QString &text);
    void eveningChosen(const QDate &evening);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::vector<night::NightHours> m_nights;
    std::vector<QString> m_phaseWords; // per night: "new Moon", "full Moon" or empty
    QCategoryAxis *timeAxis = nullptr;
    QValueAxis *hoursAxis = nullptr;
};
