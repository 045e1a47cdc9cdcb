#include "ui/planning/advisor/noise_chart.h"

#include "optics/sampling_formulas.h"
#include "ui/common/chart_look.h"
#include "ui/common/fonts.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

NoiseChart::NoiseChart(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    QChart *chart = chart_look::newChart(chart_look::Legend::None);
    chart->setTitleFont(fonts::sansSerif(9, true));

    curve = new QLineSeries(chart);
    curve->setName(QStringLiteral("Noise increase"));
    recommended = new QLineSeries(chart);
    recommended->setName(QStringLiteral("Recommended sub"));
    QPen dashed(QColor(0xc0, 0x30, 0x30));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    recommended->setPen(dashed);
    meeting = new QScatterSeries(chart);
    meeting->setMarkerSize(9);
    meeting->setColor(QColor(0xc0, 0x30, 0x30));
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(curve), static_cast<QAbstractSeries *>(recommended),
          static_cast<QAbstractSeries *>(meeting)})
        chart->addSeries(series);

    secondsAxis = new QLogValueAxis(chart);
    secondsAxis->setBase(10);
    secondsAxis->setRange(shortestSeconds, longestSeconds);
    secondsAxis->setLabelFormat(QStringLiteral("%g"));
    secondsAxis->setMinorTickCount(8);
    secondsAxis->setTitleText(QStringLiteral("Sub length (seconds)"));
    percentAxis = new QValueAxis(chart);
    percentAxis->setLabelFormat(QStringLiteral("%g"));
    percentAxis->setTitleText(QStringLiteral("Noise increase (%)"));
    percentAxis->setRange(0, 10);
    chart_look::attachAxes(chart, secondsAxis, percentAxis);
    setChart(chart);
    // Small enough to leave the inputs and results room on a low screen.
    setMinimumSize(360, 200);
}

void NoiseChart::showCurve(double readNoise, double skyRate, double sharePercent, double recommendedSeconds,
                           const QString &recommendedText)
{
    QList<QPointF> points;
    points.reserve(curvePoints);
    // Evenly spaced on the logarithmic axis.
    const double span = std::log(longestSeconds / shortestSeconds);
    for (int i = 0; i < curvePoints; ++i) {
        const double seconds = shortestSeconds * std::exp(span * i / (curvePoints - 1));
        points.append(QPointF(seconds, optics::readNoiseIncreasePercent(readNoise, skyRate, seconds)));
    }
    curve->replace(points);

    // Room for the allowed share four times over, so the knee of the curve shows.
    const double top = std::max(10.0, std::ceil(4 * sharePercent / 5) * 5);
    percentAxis->setRange(0, top);
    // Past either end of the axis, the mark stands at that end.
    const double markAt = std::clamp(recommendedSeconds, shortestSeconds, longestSeconds);
    recommended->replace({QPointF(markAt, 0), QPointF(markAt, top)});
    meeting->replace({QPointF(recommendedSeconds, sharePercent)});
    meeting->setVisible(recommendedSeconds >= shortestSeconds && recommendedSeconds <= longestSeconds);
    chart()->setTitle(QStringLiteral("Recommended sub: %1 seconds").arg(recommendedText));
}

void NoiseChart::showNothing(const QString &reason)
{
    curve->clear();
    recommended->clear();
    meeting->clear();
    chart()->setTitle(reason);
}
