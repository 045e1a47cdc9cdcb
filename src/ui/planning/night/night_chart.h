#pragma once
// The night from noon to noon: the target's and the Moon's altitude against
// local time over the day, twilights and night shaded in steps, and the
// minimum altitude as a line.
#include "sky/altitude_track.h"

#include <QChartView>
#include <QTimeZone>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

class NightChart : public QChartView {
    Q_OBJECT
public:
    explicit NightChart(QWidget *parent = nullptr);

    void showNight(const std::vector<sky::AltitudeSample> &track, const QTimeZone &zone,
                   double minimumAltitude);
    void showNothing();

    // Drawn series, for tests: the target's and the Moon's altitude in degrees
    // against hours since the first sample.
    QLineSeries *targetCurve = nullptr;
    QLineSeries *moonCurve = nullptr;
    QLineSeries *minimumLine = nullptr;
    // Shading from day to night: day, civil, nautical, astronomical twilight, night.
    QList<QAreaSeries *> shading;

private:
    QCategoryAxis *timeAxis = nullptr;
    QValueAxis *altitudeAxis = nullptr;
};
