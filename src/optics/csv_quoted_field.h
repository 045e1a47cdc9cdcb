#pragma once
// The one reading of a CSV field in double quotes, for the readers of files
// that come from elsewhere (the deep-sky catalogue, sequencers' mosaic files);
// each reader keeps its own rule for what may stand around the quotes.
#include <QString>
#include <QStringView>
#include <optional>

namespace csv_reading {

// Reads the quoted field whose opening quote stands at line[quote] into
// `field` (emptied first), "" inside standing for one ". Returns the position
// just after the closing quote, or nothing when the quote is never closed
// (then `field` holds the rest of the line).
std::optional<qsizetype> readQuotedField(QStringView line, qsizetype quote, QString &field);

} // namespace csv_reading
