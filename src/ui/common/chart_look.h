#pragma once
// How the planning charts look, so that every chart reads alike: a chart
// with narrow margins and, where it has one, its legend below in the charts'
// small face; and its two axes, put on the chart, tied to every series
// already there and given that face.
class QAbstractAxis;
class QChart;

namespace chart_look {

enum class Legend { Below, None };

QChart *newChart(Legend legend);
void attachAxes(QChart *chart, QAbstractAxis *bottom, QAbstractAxis *left);

} // namespace chart_look
