#include "sky/fast_hours.h"

#include "sky/erfa_context.h"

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

struct FastHours::Context {
    eraASTROM astrom;
    qint64 referenceMsecs = 0;
};

FastHours::FastHours(const Site &site, std::vector<TimeInterval> dark, std::vector<TimeInterval> moonDown,
                     double minimumAltitudeDegrees)
    : m_context(std::make_unique<Context>()), m_dark(std::move(dark)), m_moonDown(std::move(moonDown)),
      m_sineMinimum(std::sin(minimumAltitudeDegrees * ERFA_DD2R))
{
    m_context->referenceMsecs =
        m_dark.empty() ? 0
                       : m_dark.front().startMsecs + (m_dark.back().endMsecs - m_dark.front().startMsecs) / 2;
    observingContext(site, utcJulianDate(m_context->referenceMsecs), &m_context->astrom);
}

FastHours::~FastHours() = default;

namespace {

// Time within the spans while the hour angle lies in [-halfArc, halfArc]
// around an upper culmination, in hours.
double hoursWithin(const std::vector<TimeInterval> &spans, double hourAngleAtReference, qint64 referenceMsecs,
                   double halfArc)
{
    double msecsAbove = 0;
    for (const TimeInterval &span : spans) {
        const double fromAngle =
            hourAngleAtReference + radiansPerMsec * double(span.startMsecs - referenceMsecs);
        const double toAngle = hourAngleAtReference + radiansPerMsec * double(span.endMsecs - referenceMsecs);
        for (double turn = std::floor((fromAngle - halfArc) / twoPi); turn * twoPi - halfArc < toAngle;
             ++turn) {
            const double low = std::max(fromAngle, turn * twoPi - halfArc);
            const double high = std::min(toAngle, turn * twoPi + halfArc);
            if (high > low) msecsAbove += (high - low) / radiansPerMsec;
        }
    }
    return msecsAbove / 3600000.0;
}

} // namespace

FastHours::Hours FastHours::hoursOf(const optics::SkyPosition &target) const
{
    if (m_dark.empty()) return {};
    double ra = 0, dec = 0;
    eraAtciq(target.raDegrees * ERFA_DD2R, target.decDegrees * ERFA_DD2R, 0, 0, 0, 0, &m_context->astrom, &ra,
             &dec);
    const eraASTROM &astrom = m_context->astrom;
    // sin(altitude) = a + b cos(hour angle)
    const double a = astrom.sphi * std::sin(dec);
    const double b = astrom.cphi * std::cos(dec);
    if (a + b < m_sineMinimum) return {}; // never reaches the minimum altitude
    if (a - b >= m_sineMinimum) return {totalHours(m_dark), totalHours(m_moonDown)}; // never drops below it

    // The hour angle where it crosses; rounding can put the ratio a hair outside [-1, 1].
    const double halfArc = std::acos(std::clamp((m_sineMinimum - a) / b, -1.0, 1.0));
    const double hourAngleAtReference = eraAnpm(astrom.eral - ra);
    return {hoursWithin(m_dark, hourAngleAtReference, m_context->referenceMsecs, halfArc),
            hoursWithin(m_moonDown, hourAngleAtReference, m_context->referenceMsecs, halfArc)};
}

} // namespace sky
