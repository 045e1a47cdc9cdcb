#include "ui/common/chart_axes.h"

#include "ui/common/fonts.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>

namespace chart_axes {

void attach(QChart *chart, QAbstractAxis *bottom, QAbstractAxis *left)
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

} // namespace chart_axes
