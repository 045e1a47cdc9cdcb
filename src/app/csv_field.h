#pragma once
// One rule for every field of every CSV file the program writes.
//
// A text that a spreadsheet would take for a formula or a command (it begins
// with "=", "+", "-", "@" or a control character such as a tab or a line end)
// gets a leading apostrophe, so the cell shows the text and runs nothing.
// A field holding the separator, a double quote or a line end is enclosed in
// double quotes, inner double quotes doubled; other fields are written bare
// unless the caller always wants them quoted.
#include <QChar>
#include <QString>

namespace csv {

enum class Content {
    Text,   // names and captions: defused and quoted as needed
    Figure, // numbers the program wrote itself ("-12.5"): quoted as needed only
};
// SeparatorsOnly quotes a field only for the separator or a line end: an
// inner double quote stays bare, as the seconds mark of the coordinates in
// sequencers' mosaic files, which their readers take unquoted.
enum class Quoting { WhenNeeded, Always, SeparatorsOnly };

QString field(QString text, QChar separator, Content content = Content::Text,
              Quoting quoting = Quoting::WhenNeeded);

// The field separator beside a decimal separator: ";" where numbers are
// written with a decimal comma, "," otherwise.
QChar fieldSeparator(QChar decimalSeparator);

} // namespace csv
