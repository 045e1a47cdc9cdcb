#include "catalogue/bin_modes.h"

#include "optics/decimal.h"

namespace catalogue {

namespace {
constexpr int largestBinFactor = 9;
constexpr int largestBinWhenUnknown = 3;
} // namespace

QStringList binModeTexts(const QString &maxBinCell)
{
    optics::Decimal largest = largestBinWhenUnknown;
    if (const auto value = optics::Decimal::parse(maxBinCell.trimmed());
        value && !value->isZero() && value->round(0) == *value)
        largest = *value;
    QStringList items;
    for (int n = 1; n <= largestBinFactor && optics::Decimal(n) <= largest; ++n) {
        if (n < 5 || n == 9) items << QStringLiteral("%1x%1").arg(n);
    }
    return items;
}

} // namespace catalogue
