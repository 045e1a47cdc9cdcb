#include "sky/tonight_hours.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

constexpr double twoPi = 2.0 * ERFA_DPI;
// The Earth turns 1.00273781191135448 times per UT1 day against the celestial
// intermediate origin; UT1 is taken as UTC.
constexpr double radiansPerMsec = twoPi * 1.00273781191135448 / 86400000.0;

} // namespace

struct HoursAboveTonight::Context {
    eraASTROM astrom;
    qint64 referenceMsecs = 0;
};

HoursAboveTonight::HoursAboveTonight(const Site &site, std::vector<TimeInterval> dark,
                                     double minimumAltitudeDegrees)
    : context(std::make_unique<Context>()), darkWindow(std::move(dark)),
      sineMinimum(std::sin(minimumAltitudeDegrees * ERFA_DD2R))
{
    const qint64 reference = darkWindow.empty()
                                 ? 0
                                 : darkWindow.front().startMsecs +
                                       (darkWindow.back().endMsecs - darkWindow.front().startMsecs) / 2;
    context->referenceMsecs = reference;
    const qint64 days = reference / 86400000;
    const double utc1 = 2440587.5 + double(days);
    const double utc2 = double(reference - days * 86400000) / 86400000.0;
    double equationOfOrigins = 0;
    eraApco13(utc1, utc2, 0.0, site.longitudeDegrees * ERFA_DD2R, site.latitudeDegrees * ERFA_DD2R,
              site.elevationMetres, 0.0, 0.0, 0.0, 10.0, 0.5, 0.55, &context->astrom, &equationOfOrigins);
}

HoursAboveTonight::~HoursAboveTonight() = default;

double HoursAboveTonight::hoursAbove(const optics::SkyPosition &target) const
{
    if (darkWindow.empty()) return 0;
    double ra = 0, dec = 0;
    eraAtciq(target.raDegrees * ERFA_DD2R, target.decDegrees * ERFA_DD2R, 0, 0, 0, 0, &context->astrom, &ra,
             &dec);
    const eraASTROM &astrom = context->astrom;
    // sin(altitude) = a + b cos(hour angle)
    const double a = astrom.sphi * std::sin(dec);
    const double b = astrom.cphi * std::cos(dec);
    if (a + b < sineMinimum) return 0;                       // never reaches the minimum altitude
    if (a - b >= sineMinimum) return totalHours(darkWindow); // never drops below it

    const double halfArc = std::acos((sineMinimum - a) / b); // hour angle where it crosses
    const double hourAngleAtReference = eraAnpm(astrom.eral - ra);
    double msecsAbove = 0;
    for (const TimeInterval &span : darkWindow) {
        // The hour angle at the span's start and end, counted on from the reference instant.
        const double fromAngle =
            hourAngleAtReference + radiansPerMsec * double(span.startMsecs - context->referenceMsecs);
        const double toAngle =
            hourAngleAtReference + radiansPerMsec * double(span.endMsecs - context->referenceMsecs);
        // Arcs of hour angle within [-halfArc, halfArc] around each upper culmination.
        for (long turn = long(std::floor((fromAngle - halfArc) / twoPi)); turn * twoPi - halfArc < toAngle;
             ++turn) {
            const double low = std::max(fromAngle, turn * twoPi - halfArc);
            const double high = std::min(toAngle, turn * twoPi + halfArc);
            if (high > low) msecsAbove += (high - low) / radiansPerMsec;
        }
    }
    return msecsAbove / 3600000.0;
}

} // namespace sky
