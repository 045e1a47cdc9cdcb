#include "optics/barlow_range.h"

namespace optics {

namespace {
const Decimal smallestExcluded = *Decimal::parse(u"0.1");
const Decimal largestExcluded = 30;
} // namespace

Decimal smallestBarlowExcluded() { return smallestExcluded; }
Decimal largestBarlowExcluded() { return largestExcluded; }

BarlowRange barlowRange(const Decimal &factor)
{
    if (factor <= smallestExcluded) return BarlowRange::TooSmall;
    if (factor >= largestExcluded) return BarlowRange::TooLarge;
    return BarlowRange::Within;
}

} // namespace optics
