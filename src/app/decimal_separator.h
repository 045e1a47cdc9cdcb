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

// Reads the stored separator, or detects it and stores it when unknown.
QString establishDecimalSeparator(Platform &platform, const QLocale &locale);
