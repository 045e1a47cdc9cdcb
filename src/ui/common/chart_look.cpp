#include "ui/common/chart_look.h"

#include "ui/common/fonts.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QLegend>

namespace chart_look {

QChart *newChart(Legend legend)
{
    auto *chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    if (legend == Legend::None) {
        chart->legend()->setVisible(false);
    } else {
        chart->legend()->setFont(fonts::sansSerif(8));
        chart->legend()->setAlignment(Qt::AlignBottom);
    }
    return chart;
}

void attachAxes(QChart *chart, QAbstractAxis *bottom, QAbstractAxis *left)
{
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(bottom);
        series->attachAxis(left);
    }
    const QFont axisFont = fonts::sansSerif(8);
    for (QAbstractAxis *axis : {bottom, left}) {
        axis->setLabelsFont(axisFont);
        axis->setTitleFont(axisFont);
    }
}

} // namespace chart_look
