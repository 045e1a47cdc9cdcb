#pragma once
// The user's decimal separator: numbers in the catalogue and the tables
// always use ".", numbers in the input boxes the user's separator.
#include <QLocale>
#include <QString>

class Platform;

// A number text from a table, a setting or a box, shown with `decimalSeparator`.
QString localizedNumber(const QString &value, const QString &decimalSeparator);

// The separator of a regional format: the second character of one half.
QString detectDecimalSeparator(const QLocale &locale);

// The separator of the regional format. The stored one is kept when it agrees;
// a missing, invalid or contradicting one is replaced by the detected one.
QString establishDecimalSeparator(Platform &platform, const QLocale &locale);
