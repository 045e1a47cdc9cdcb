#pragma once
// Numbers as the add dialogs take them, whatever the user's regional format:
// blanks around the text are dropped, then an optional sign, digits, and at
// most one "." or "," followed by digits. The catalogue always holds "." as
// the decimal separator, so a comma is turned into a point.
#include <QString>
#include <optional>

namespace entry_number {

// The number in the catalogue's form ("," turned into "."), or nothing when
// the text is no number of that shape.
std::optional<QString> catalogueForm(const QString &typed);

// Whether a number in the catalogue's form is above zero (has a non-zero
// digit and no minus sign).
bool isPositive(const QString &catalogueNumber);

// A whole number from 0 to 99 written in digits only, blanks around it
// allowed: the largest bin mode a camera record may hold.
std::optional<QString> binMode(const QString &typed);

} // namespace entry_number
