/*
 * Converts UTC milliseconds to the two-part dates ERFA takes, and folds its return codes into a
 * DateQuality that callers can combine.
 */
#include "sky/erfa_context.h"

#include <erfam.h>

namespace sky {
namespace {

constexpr double unixEpochJulianDate = 2440587.5;
constexpr qint64 msecsPerDay = 86400000;

} // namespace

JulianDate utcJulianDate(qint64 utcMsecs)
{
    // Floor division: -1 ms is the last millisecond of 1969-12-31, not of 1970-01-01.
    qint64 days = utcMsecs / msecsPerDay;
    // Division truncates toward zero: -1 gives day 0, corrected here to -1, and rest becomes
    // 86399999, so the fraction stays within [0, 1).
    if (utcMsecs % msecsPerDay < 0) --days;
    const qint64 rest = utcMsecs - days * msecsPerDay;
    return {unixEpochJulianDate + double(days), double(rest) / double(msecsPerDay)};
}

DateQuality qualityOf(int erfaReturnCode)
{
    if (erfaReturnCode < 0) return DateQuality::Unusable;
    return erfaReturnCode > 0 ? DateQuality::Approximate : DateQuality::Sound;
}

TerrestrialTime terrestrialTime(const JulianDate &utc)
{
    JulianDate tai;
    TerrestrialTime result;
    result.quality = qualityOf(eraUtctai(utc.day, utc.fraction, &tai.day, &tai.fraction));
    eraTaitt(tai.day, tai.fraction, &result.tt.day, &result.tt.fraction);
    return result;
}

DateQuality observingContext(const Site &site, const JulianDate &utc, eraASTROM *astrom)
{
    double equationOfOrigins = 0;
    // With pressure 0 the refraction constants come out as 0, so the temperature, humidity and
    // wavelength after it have no effect.
    return qualityOf(eraApco13(utc.day, utc.fraction, 0.0, site.longitudeDegrees * ERFA_DD2R,
                               site.latitudeDegrees * ERFA_DD2R, site.elevationMetres, 0.0, 0.0, 0.0, 10.0,
                               0.5, 0.55, astrom, &equationOfOrigins));
}

} // namespace sky
