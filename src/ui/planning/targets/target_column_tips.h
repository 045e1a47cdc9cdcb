#pragma once
// What the targets table's figures mean, over its column headers.
class SortableFiguresModel;

void explainTargetColumns(SortableFiguresModel &table);
// The best month's tip, saying so while the months are being worked out.
void explainBestMonthColumn(SortableFiguresModel &table, bool working);
