#pragma once
// The noise chart: how much read noise raises a sub's total noise, in %,
// against the sub's length from 1 second to 30 minutes on a logarithmic axis,
// with the recommended length marked where the curve meets the allowed share.
#include <QChartView>
#include <QString>

class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

class NoiseChart : public QChartView {
    Q_OBJECT
public:
    explicit NoiseChart(QWidget *parent = nullptr);

    static constexpr double shortestSeconds = 1;
    static constexpr double longestSeconds = 30 * 60;
    static constexpr int curvePoints = 200;

    // The curve for the camera's read noise (electrons) and the sky rate
    // (electrons per second per pixel), the allowed share in %, and the
    // recommended length in seconds with its text as the window shows it.
    void showCurve(double readNoise, double skyRate, double sharePercent, double recommendedSeconds,
                   const QString &recommendedText);
    // An empty chart with the reason in its title.
    void showNothing(const QString &reason);

    QLineSeries *curve = nullptr;       // noise increase against seconds
    QLineSeries *recommended = nullptr; // the recommended length, a vertical line
    QScatterSeries *meeting = nullptr;  // where the curve meets the allowed share
    QLogValueAxis *secondsAxis = nullptr;
    QValueAxis *percentAxis = nullptr;
};
