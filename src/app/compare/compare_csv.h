#pragma once
// The comparison table as CSV text: a header line of column titles, then one
// line per row as the table shows it, lines ending in CR LF (RFC 4180). Fields
// are separated by "," or, where "," is the decimal separator, by ";", as
// spreadsheets of that region expect. A field holding the separator, a quote or
// a line break is quoted; a name beginning with "=", "+", "-", "@" or a control
// character is written after a "'" so that a spreadsheet shows it as text
// instead of running it as a formula.
#include "app/compare/compare_row.h"

#include <QChar>
#include <QString>
#include <vector>

QString compareCsv(const std::vector<CompareRow> &rows, QChar decimalSeparator);
