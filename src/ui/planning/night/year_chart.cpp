/*
 * Draws a target's year as curves of hours against nights, and turns mouse positions back into
 * nights. The constructor makes the series and axes once; showYear empties them through
 * showNothing and then fills them again. A night is known by its index throughout: m_nights,
 * m_phaseWords and the x of the drawn points all count from the first evening. The mouse handlers
 * go through nightAt and emit a signal only when it finds a night.
 */
#include "ui/planning/night/year_chart.h"

#include "sky/night_span.h"
#include "ui/common/chart_look.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

YearChart::YearChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chartYear"));
    setRenderHint(QPainter::Antialiasing);
    // Pointing at a night tells its figures without a button held.
    viewport()->setMouseTracking(true);
    QChart *chart = chart_look::newChart(chart_look::Legend::Below);

    aboveCurve = new QLineSeries(chart);
    aboveCurve->setName(QStringLiteral("Dark hours above the minimum"));
    aboveCurve->setPen(QPen(QColor(0x40, 0x50, 0x80), 2));
    moonFreeCurve = new QLineSeries(chart);
    moonFreeCurve->setName(QStringLiteral("Moon-free hours"));
    moonFreeCurve->setPen(QPen(QColor(0xd0, 0x30, 0x30), 2));
    newMoons = new QScatterSeries(chart);
    newMoons->setName(QStringLiteral("New Moon"));
    newMoons->setMarkerSize(9);
    newMoons->setColor(QColor(0x20, 0x20, 0x20));
    newMoons->setBorderColor(QColor(0x20, 0x20, 0x20));
    fullMoons = new QScatterSeries(chart);
    fullMoons->setName(QStringLiteral("Full Moon"));
    fullMoons->setMarkerSize(9);
    fullMoons->setColor(QColor(0xf0, 0xe0, 0x90));
    fullMoons->setBorderColor(QColor(0x60, 0x60, 0x60));
    // The series join the chart before the axes are attached, since Qt ties an axis only to a
    // series of the same chart.
    for (QAbstractSeries *series :
         std::initializer_list<QAbstractSeries *>{aboveCurve, moonFreeCurve, newMoons, fullMoons})
        chart->addSeries(series);

    // Labels stand at their value instead of in the middle of a range, so a month's name marks the
    // night of its first day.
    timeAxis = new QCategoryAxis(chart);
    timeAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    timeAxis->setTitleText(QStringLiteral("Evening"));
    hoursAxis = new QValueAxis(chart);
    hoursAxis->setLabelFormat(QStringLiteral("%d"));
    hoursAxis->setTitleText(QStringLiteral("Hours"));
    chart_look::attachAxes(chart, timeAxis, hoursAxis);
    setChart(chart);
    setMinimumSize(400, 200);
    // Comes last because it uses all four series and both axes.
    showNothing();
}

void YearChart::showYear(std::vector<night::NightHours> nights, const std::vector<sky::MoonPhase> &phases,
                         double longitudeDegrees)
{
    // Old month labels must go first: the category axis ignores a label it already holds, so a
    // month would keep its former place. With no nights the chart stays in this empty state.
    showNothing();
    if (nights.empty()) return;
    m_nights = std::move(nights);
    const QDate first = m_nights.front().evening;
    QList<QPointF> above, moonFree;
    double most = 0;
    for (size_t i = 0; i < m_nights.size(); ++i) {
        above << QPointF(double(i), m_nights[i].above);
        moonFree << QPointF(double(i), m_nights[i].moonFree);
        most = std::max(most, m_nights[i].above);
    }
    aboveCurve->replace(above);
    moonFreeCurve->replace(moonFree);

    // Each phase on the night, noon to noon at the site, that holds it.
    m_phaseWords.assign(m_nights.size(), QString());
    for (const sky::MoonPhase &phase : phases) {
        // The days since the first evening serve as the index, which holds only while the nights
        // follow each other without a gap. A phase before the first evening gives a negative
        // number and is skipped.
        const qint64 night = first.daysTo(sky::eveningUnderWay(phase.utcMsecs, longitudeDegrees));
        if (night < 0 || night >= qint64(m_nights.size())) continue;
        (phase.full ? fullMoons : newMoons)->append(double(night), 0);
        m_phaseWords[size_t(night)] = phase.full ? QStringLiteral("full Moon") : QStringLiteral("new Moon");
    }

    // Whole hours, at most seven labels: every hour, every second or every fourth.
    const double step = most > 12 ? 4 : most > 6 ? 2 : 1;
    // Rounds up to a whole number of steps: 9.3 hours take steps of 2, so the top is 10 with 6
    // ticks. The floor of one step keeps the axis from collapsing when the target has no hours all
    // year.
    const double top = std::max(1.0, std::ceil(most / step)) * step;
    hoursAxis->setRange(0, top);
    hoursAxis->setTickCount(int(top / step) + 1);
    // The first of each month, at its night; the year beside January's.
    timeAxis->setRange(0, double(m_nights.size() - 1));
    const QLocale locale;
    for (size_t i = 0; i < m_nights.size(); ++i) {
        const QDate evening = m_nights[i].evening;
        if (evening.day() != 1) continue;
        QString label = locale.standaloneMonthName(evening.month(), QLocale::ShortFormat);
        if (evening.month() == 1) label += QStringLiteral(" ") + QString::number(evening.year());
        timeAxis->append(label, double(i));
    }
}

void YearChart::showNothing()
{
    m_nights.clear();
    m_phaseWords.clear();
    for (QXYSeries *series :
         std::initializer_list<QXYSeries *>{aboveCurve, moonFreeCurve, newMoons, fullMoons})
        series->clear();
    // The labels come as a list of their own, so removing categories does not disturb the loop.
    for (const QString &label : timeAxis->categoriesLabels())
        timeAxis->remove(label);
    timeAxis->setRange(0, 364);
    hoursAxis->setRange(0, 12);
    // Seven ticks over 12 hours put a label at every second hour.
    hoursAxis->setTickCount(7);
}

int YearChart::nightAt(const QPoint &viewPoint) const
{
    const QPointF scenePoint = mapToScene(viewPoint);
    if (m_nights.empty() || !chart()->plotArea().contains(scenePoint)) return -1;
    // Rounds to the nearest night, so 41.6 gives night 42. Any series would do for the mapping, as
    // they share the axes.
    const long night = std::lround(chart()->mapToValue(scenePoint, aboveCurve).x());
    return night >= 0 && night < long(m_nights.size()) ? int(night) : -1;
}

QPoint YearChart::pointOf(int night) const
{
    // A night outside the charted ones is placed on the zero line instead of being read from the
    // vector.
    const double hours = night >= 0 && night < int(m_nights.size()) ? m_nights[size_t(night)].above : 0;
    return mapFromScene(chart()->mapToPosition(QPointF(night, hours), aboveCurve));
}

QString YearChart::nightText(int night) const
{
    // One check covers both vectors, because showYear gives m_phaseWords the size of m_nights.
    if (night < 0 || night >= int(m_nights.size())) return {};
    return night::yearNightText(m_nights[size_t(night)], m_phaseWords[size_t(night)], QLocale());
}

void YearChart::mouseMoveEvent(QMouseEvent *event)
{
    const int night = nightAt(event->position().toPoint());
    if (night >= 0) Q_EMIT nightPointed(nightText(night));
    QChartView::mouseMoveEvent(event);
}

void YearChart::mousePressEvent(QMouseEvent *event)
{
    const int night = nightAt(event->position().toPoint());
    if (night >= 0) Q_EMIT nightPointed(nightText(night));
    QChartView::mousePressEvent(event);
}

// Qt delivers the first click as an ordinary press, so nightPointed goes out before eveningChosen.
void YearChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int night = nightAt(event->position().toPoint());
    if (night >= 0) Q_EMIT eveningChosen(m_nights[size_t(night)].evening);
    QChartView::mouseDoubleClickEvent(event);
}
