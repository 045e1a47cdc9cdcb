#pragma once
// The Barlow and reducer factors a user owns, typed as one text: factors
// separated by blanks or semicolons, each in the regional number format
// ("1 0.8 2", or "1; 0,8; 2" where the comma is the decimal separator).
#include "optics/decimal.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

struct OwnedFactors {
    // Ascending and distinct; 1 (no Barlow or reducer) is always among them.
    std::vector<optics::Decimal> factors;
    // One sentence for each piece of the text that is no usable factor, in
    // the order typed; those pieces are left out of `factors`.
    QStringList problems;
};

// Every factor must be one the main window's Barlow box takes.
OwnedFactors readOwnedFactors(const QString &text, const QLocale &locale);

// The factors as the settings keep them: "." separator, one blank between.
QString storedFactorsText(const std::vector<optics::Decimal> &factors);
// The same in the regional format, for the box.
QString shownFactorsText(const std::vector<optics::Decimal> &factors, const QLocale &locale);
