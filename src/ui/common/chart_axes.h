#pragma once
// The planning charts' two axes: each chart names its own, and this puts them
// on the chart, ties every series already there to both, and gives them the
// charts' small face, so that every chart reads alike.
class QAbstractAxis;
class QChart;

namespace chart_axes {

void attach(QChart *chart, QAbstractAxis *bottom, QAbstractAxis *left);

} // namespace chart_axes
