#include "ui/planning/night/night_chart.h"

#include "ui/common/chart_look.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QLineSeries>
#include <QValueAxis>

namespace {

constexpr double lowestShown = -30;
constexpr double highestShown = 90;

// The shade a moment belongs to by the Sun's altitude: 0 day .. 4 night.
int shadeOf(double sunAltitude)
{
    if (sunAltitude >= 0) return 0;
    if (sunAltitude >= -6) return 1;
    if (sunAltitude >= -12) return 2;
    if (sunAltitude >= -18) return 3;
    return 4;
}

double hoursBetween(qint64 from, qint64 to) { return double(to - from) / 3600000.0; }

} // namespace

NightChart::NightChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chartNight"));
    setRenderHint(QPainter::Antialiasing);
    QChart *chart = chart_look::newChart(chart_look::Legend::Below);

    const QColor shades[] = {QColor(0xd8, 0xe8, 0xf8), QColor(0xa8, 0xc0, 0xe0), QColor(0x70, 0x88, 0xb8),
                             QColor(0x40, 0x50, 0x80), QColor(0x20, 0x24, 0x40)};
    const QString shadeNames[] = {QStringLiteral("Day"), QStringLiteral("Civil twilight"),
                                  QStringLiteral("Nautical twilight"),
                                  QStringLiteral("Astronomical twilight"), QStringLiteral("Night")};
    for (int i = 0; i < 5; ++i) {
        auto *area = new QAreaSeries(new QLineSeries(chart), new QLineSeries(chart));
        area->setName(shadeNames[i]);
        area->setColor(shades[i]);
        area->setBorderColor(shades[i]);
        shading.append(area);
        chart->addSeries(area);
    }
    minimumLine = new QLineSeries(chart);
    minimumLine->setName(QStringLiteral("Minimum altitude"));
    QPen dashed(QColor(0xe0, 0x90, 0x20));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    minimumLine->setPen(dashed);
    moonCurve = new QLineSeries(chart);
    moonCurve->setName(QStringLiteral("Moon"));
    moonCurve->setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 2));
    targetCurve = new QLineSeries(chart);
    targetCurve->setName(QStringLiteral("Target"));
    targetCurve->setPen(QPen(QColor(0xd0, 0x30, 0x30), 2));
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(minimumLine), static_cast<QAbstractSeries *>(moonCurve),
          static_cast<QAbstractSeries *>(targetCurve)})
        chart->addSeries(series);

    timeAxis = new QCategoryAxis(chart);
    timeAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    timeAxis->setTitleText(QStringLiteral("Local time"));
    altitudeAxis = new QValueAxis(chart);
    altitudeAxis->setRange(lowestShown, highestShown);
    altitudeAxis->setTickCount(9);
    altitudeAxis->setLabelFormat(QStringLiteral("%d"));
    altitudeAxis->setTitleText(QStringLiteral("Altitude (degrees)"));
    chart_look::attachAxes(chart, timeAxis, altitudeAxis);
    setChart(chart);
    setMinimumSize(480, 280);
    showNothing();
}

void NightChart::showNight(const std::vector<sky::AltitudeSample> &track, const QTimeZone &zone,
                           double minimumAltitude)
{
    showNothing();
    if (track.size() < 2) return;
    const qint64 start = track.front().utcMsecs;
    const double span = hoursBetween(start, track.back().utcMsecs);

    // Each shade is a band that is full height while the Sun is in its range and
    // flat elsewhere; the steps fall half-way between samples.
    QList<QPointF> upper[5], lower[5];
    QList<QPointF> target, moon;
    for (size_t i = 0; i < track.size(); ++i) {
        const double x = hoursBetween(start, track[i].utcMsecs);
        const double from = i == 0 ? 0 : (x + hoursBetween(start, track[i - 1].utcMsecs)) / 2;
        const double to = i + 1 == track.size() ? span : (x + hoursBetween(start, track[i + 1].utcMsecs)) / 2;
        const int shade = shadeOf(track[i].sunDegrees);
        for (int s = 0; s < 5; ++s) {
            const double top = s == shade ? highestShown : lowestShown;
            upper[s] << QPointF(from, top) << QPointF(to, top);
            lower[s] << QPointF(from, lowestShown) << QPointF(to, lowestShown);
        }
        moon << QPointF(x, track[i].moonDegrees);
        if (track[i].targetDegrees) target << QPointF(x, *track[i].targetDegrees);
    }
    for (int s = 0; s < 5; ++s) {
        shading[s]->upperSeries()->replace(upper[s]);
        shading[s]->lowerSeries()->replace(lower[s]);
    }
    moonCurve->replace(moon);
    targetCurve->replace(target);
    minimumLine->replace({QPointF(0, minimumAltitude), QPointF(span, minimumAltitude)});

    // A label at every second full hour of the local clock, placed at its true instant.
    for (const QString &label : timeAxis->categoriesLabels())
        timeAxis->remove(label);
    timeAxis->setRange(0, span);
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(start, zone);
    QDateTime hour(first.date(), QTime(first.time().hour(), 0), zone);
    if (hour.toMSecsSinceEpoch() < start) hour = hour.addSecs(3600);
    for (; hour.toMSecsSinceEpoch() <= track.back().utcMsecs; hour = hour.addSecs(3600)) {
        if (hour.time().hour() % 2 != 0) continue;
        const QString label = hour.toString(QStringLiteral("HH:mm"));
        if (!timeAxis->categoriesLabels().contains(label))
            timeAxis->append(label, hoursBetween(start, hour.toMSecsSinceEpoch()));
    }
}

void NightChart::showNothing()
{
    for (QAreaSeries *area : shading) {
        area->upperSeries()->clear();
        area->lowerSeries()->clear();
    }
    targetCurve->clear();
    moonCurve->clear();
    minimumLine->clear();
}
