#pragma once
// How far ERFA vouches for a figure at a date. Its leap-second table holds for
// the years around its release: later, a leap second announced since may be
// missing (a second at most each); before 1960 there was no UTC at all.
namespace sky {

enum class DateQuality { Sound, Approximate, Unusable };

inline DateQuality worse(DateQuality a, DateQuality b) { return int(a) > int(b) ? a : b; }

} // namespace sky
