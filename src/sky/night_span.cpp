#include "sky/night_span.h"

#include <cmath>

namespace sky {
namespace {

constexpr qint64 msecsPerDay = 86400000;
const QDate unixEpoch(1970, 1, 1);

// Local mean noon's distance from 12:00 UTC: east of Greenwich it comes earlier.
qint64 noonOffsetMsecs(double longitudeDegrees) { return std::llround(longitudeDegrees / 15.0 * 3600000.0); }

} // namespace

NightSpan nightSpan(const QDate &evening, double longitudeDegrees)
{
    const qint64 noon =
        unixEpoch.daysTo(evening) * msecsPerDay + msecsPerDay / 2 - noonOffsetMsecs(longitudeDegrees);
    return {noon, noon + msecsPerDay};
}

QDate eveningUnderWay(qint64 utcMsecs, double longitudeDegrees)
{
    // Local mean time less twelve hours falls on the evening's date all night.
    const qint64 shifted = utcMsecs + noonOffsetMsecs(longitudeDegrees) - msecsPerDay / 2;
    qint64 days = shifted / msecsPerDay;
    if (shifted % msecsPerDay < 0) --days;
    return unixEpoch.addDays(days);
}

} // namespace sky
