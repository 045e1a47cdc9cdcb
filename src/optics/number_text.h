#pragma once
// Numbers as the user types and reads them, in a regional format, and as the
// equipment tables hold them, with "." as decimal separator.
//
// A typed text is a number when the whole of it, blanks around it aside, reads in
// the locale: an optional sign, digits with at most one decimal separator, and an
// optional exponent. Group separators are refused, so "1,5" and "1,500" are not
// numbers in an English locale. The text becomes an exact decimal without passing
// through binary floating point.
#include "optics/decimal.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace optics {

// The typed text's value, or nothing when it is no number or too large to hold.
std::optional<Decimal> readNumber(const QString &text, const QLocale &locale);
bool isNumber(const QString &text, const QLocale &locale);
// Like readNumber, throwing Failure::typeMismatch() for a text that is no number and
// Failure::overflow() for a number too large to hold.
Decimal toNumber(const QString &text, const QLocale &locale);

// The typed text's value in double precision, or nothing when it is no number or
// beyond the range of a double.
std::optional<double> readDouble(const QString &text, const QLocale &locale);
// Like readDouble, throwing Failure::typeMismatch() or Failure::overflow().
double toDoubleNumber(const QString &text, const QLocale &locale);

// A table cell ("." separator, blanks around it allowed); an empty cell counts as 0.
// Throws Failure::typeMismatch() for a cell that is no number, Failure::overflow()
// for one too large to hold.
Decimal cellNumber(const QString &cell);

// The general format with the locale's decimal separator: no grouping, no exponent,
// no trailing zeros, "-" before negatives.
QString formatNumber(const Decimal &value, const QLocale &locale);
// A double in the same format with up to 15 significant digits, unrounded otherwise.
// Infinity and NaN throw Failure::overflow().
QString formatDouble(double value, const QLocale &locale);

// A figure to one decimal ("3.0", "-0.4") with the locale's decimal separator and
// no grouping, for hours, degrees, arc-minutes and magnitudes shown in a window.
// Whatever rounds to zero reads "0.0", never "-0.0".
QString oneDecimalText(double value, const QLocale &locale);

} // namespace optics
