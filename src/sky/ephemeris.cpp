#include "sky/ephemeris.h"

#include "sky/erfa_context.h"

#include <erfam.h>

#include <cmath>

namespace sky {
namespace {

struct Observed {
    Horizontal horizontal;
    double hourAngle = 0; // radians
};

Observed observed(double cirsRa, double cirsDec, eraASTROM &astrom)
{
    double azimuth = 0, zenithDistance = 0, hourAngle = 0, dec = 0, ra = 0;
    eraAtioq(cirsRa, cirsDec, &astrom, &azimuth, &zenithDistance, &hourAngle, &dec, &ra);
    return {{90.0 - zenithDistance * ERFA_DR2D, azimuth * ERFA_DR2D}, hourAngle};
}

// A topocentric direction in GCRS axes, seen from the site: geometric, no aberration.
Horizontal observedDirection(double direction[3], eraASTROM &astrom)
{
    double cirs[3];
    eraRxp(astrom.bpn, direction, cirs);
    double ra = 0, dec = 0;
    eraC2s(cirs, &ra, &dec);
    return observed(ra, dec, astrom).horizontal;
}

Observed observedTarget(const optics::SkyPosition &target, eraASTROM &astrom)
{
    double ra = 0, dec = 0;
    eraAtciq(target.raDegrees * ERFA_DD2R, target.decDegrees * ERFA_DD2R, 0, 0, 0, 0, &astrom, &ra, &dec);
    return observed(ra, dec, astrom);
}

double angleBetween(double a[3], double b[3])
{
    double cross[3];
    eraPxp(a, b, cross);
    return std::atan2(eraPm(cross), eraPdp(a, b));
}

// Sun, Moon and target for a site whose context and geocentric place are known.
SkyAtInstant positionsFrom(eraASTROM &astrom, const JulianDate &tt, double siteGeocentric[3],
                           const std::optional<optics::SkyPosition> &target)
{
    // The Earth's heliocentric position (TDB taken as TT).
    double earthHeliocentric[2][3], earthBarycentric[2][3];
    eraEpv00(tt.day, tt.fraction, earthHeliocentric, earthBarycentric);

    double sun[3];
    for (int i = 0; i < 3; ++i)
        sun[i] = -earthHeliocentric[0][i] - siteGeocentric[i];

    double moonGeocentric[2][3];
    eraMoon98(tt.day, tt.fraction, moonGeocentric);
    double moon[3];
    eraPmp(moonGeocentric[0], siteGeocentric, moon);

    SkyAtInstant result;
    result.sun = observedDirection(sun, astrom);
    result.moon = observedDirection(moon, astrom);

    // Phase angle: at the Moon, between the directions to the Sun and to the site.
    double moonToSun[3], moonToSite[3];
    eraPmp(sun, moon, moonToSun);
    eraSxp(-1.0, moon, moonToSite);
    result.moonIlluminatedFraction = (1.0 + std::cos(angleBetween(moonToSun, moonToSite))) / 2.0;

    if (target) {
        const Horizontal position = observedTarget(*target, astrom).horizontal;
        result.target = position;
        result.moonTargetSeparationDegrees =
            eraSeps(position.azimuthDegrees * ERFA_DD2R, position.altitudeDegrees * ERFA_DD2R,
                    result.moon.azimuthDegrees * ERFA_DD2R, result.moon.altitudeDegrees * ERFA_DD2R) *
            ERFA_DR2D;
    }
    return result;
}

} // namespace

SkyAtInstant skyAt(const Site &site, qint64 utcMsecs, const std::optional<optics::SkyPosition> &target)
{
    const JulianDate utc = utcJulianDate(utcMsecs);
    const TerrestrialTime tt = terrestrialTime(utc);
    eraASTROM astrom;
    const DateQuality quality = worse(tt.quality, observingContext(site, utc, &astrom));
    // The site relative to the geocentre: its barycentric place less the Earth's.
    double earthHeliocentric[2][3], earthBarycentric[2][3];
    eraEpv00(tt.tt.day, tt.tt.fraction, earthHeliocentric, earthBarycentric);
    double siteGeocentric[3];
    eraPmp(astrom.eb, earthBarycentric[0], siteGeocentric);
    SkyAtInstant result = positionsFrom(astrom, tt.tt, siteGeocentric, target);
    result.quality = quality;
    return result;
}

double targetAltitudeAt(const Site &site, qint64 utcMsecs, const optics::SkyPosition &target)
{
    eraASTROM astrom;
    observingContext(site, utcJulianDate(utcMsecs), &astrom);
    return observedTarget(target, astrom).horizontal.altitudeDegrees;
}

struct SiteSky::HourlyContext {
    eraASTROM astrom;
};

// One instant: the hour's context turned to the instant, and the site's
// geocentric place in GCRS axes (AU).
struct SiteSky::Instant {
    eraASTROM astrom;
    JulianDate tt;
    double siteGeocentric[3];
};

SiteSky::SiteSky(const Site &site) : m_site(site) {}
SiteSky::~SiteSky() = default;

SiteSky::Instant SiteSky::instant(qint64 utcMsecs)
{
    const qint64 hourMsecs = 3600000;
    const qint64 hour = (utcMsecs >= 0 ? utcMsecs : utcMsecs - hourMsecs + 1) / hourMsecs;
    std::unique_ptr<HourlyContext> &context = m_hours[hour];
    if (!context) {
        context = std::make_unique<HourlyContext>();
        // The middle of the hour, so no instant is more than half an hour from it.
        m_quality = worse(m_quality, observingContext(m_site, utcJulianDate(hour * hourMsecs + hourMsecs / 2),
                                                      &context->astrom));
    }
    Instant now;
    now.astrom = context->astrom;
    const JulianDate utc = utcJulianDate(utcMsecs);
    const TerrestrialTime tt = terrestrialTime(utc);
    now.tt = tt.tt;
    m_quality = worse(m_quality, tt.quality);
    eraAper13(utc.day, utc.fraction, &now.astrom); // UT1 taken as UTC
    // The site's place: terrestrial, turned by the Earth rotation angle, then
    // from the celestial intermediate frame back to GCRS axes.
    double siteCirs[2][3], siteGcrs[2][3];
    eraPvtob(m_site.longitudeDegrees * ERFA_DD2R, m_site.latitudeDegrees * ERFA_DD2R, m_site.elevationMetres,
             0.0, 0.0, 0.0, eraEra00(utc.day, utc.fraction), siteCirs);
    eraTrxpv(now.astrom.bpn, siteCirs, siteGcrs);
    for (int i = 0; i < 3; ++i)
        now.siteGeocentric[i] = siteGcrs[0][i] / ERFA_DAU; // metres to AU
    return now;
}

double SiteSky::sunAltitude(qint64 utcMsecs) { return at(utcMsecs).sun.altitudeDegrees; }

double SiteSky::moonAltitude(qint64 utcMsecs)
{
    Instant now = instant(utcMsecs);
    double moonGeocentric[2][3], moon[3];
    eraMoon98(now.tt.day, now.tt.fraction, moonGeocentric);
    eraPmp(moonGeocentric[0], now.siteGeocentric, moon);
    return observedDirection(moon, now.astrom).altitudeDegrees;
}

double SiteSky::targetAltitude(qint64 utcMsecs, const optics::SkyPosition &target)
{
    Instant now = instant(utcMsecs);
    return observedTarget(target, now.astrom).horizontal.altitudeDegrees;
}

double SiteSky::targetHourAngle(qint64 utcMsecs, const optics::SkyPosition &target)
{
    Instant now = instant(utcMsecs);
    return eraAnpm(observedTarget(target, now.astrom).hourAngle);
}

SkyAtInstant SiteSky::at(qint64 utcMsecs, const std::optional<optics::SkyPosition> &target)
{
    Instant now = instant(utcMsecs);
    SkyAtInstant result = positionsFrom(now.astrom, now.tt, now.siteGeocentric, target);
    result.quality = m_quality;
    return result;
}

} // namespace sky
