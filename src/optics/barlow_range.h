#pragma once
// The Barlow lens or focal reducer factors the program works with: above 0.1 and
// below 30. The main window's Barlow box and the list of owned factors both hold
// to it.
#include "optics/decimal.h"

namespace optics {

enum class BarlowRange { Within, TooSmall, TooLarge };

BarlowRange barlowRange(const Decimal &factor);
// The bounds, themselves outside the range.
Decimal smallestBarlowExcluded(); // 0.1
Decimal largestBarlowExcluded();  // 30

} // namespace optics
