#pragma once
// Observed altitudes of the Sun, the Moon and a catalogue target for a site
// at one instant, through ERFA: no refraction, UT1 taken as UTC, no polar
// motion; altitudes of the body's centre.
#include "sky/site.h"

#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>

namespace sky {

struct Horizontal {
    double altitudeDegrees = 0;
    double azimuthDegrees = 0; // from north through east
};

struct SkyAtInstant {
    Horizontal sun;
    Horizontal moon; // topocentric
    std::optional<Horizontal> target;
    double moonIlluminatedFraction = 0; // 0 new .. 1 full, as seen from the site
    // Angle between the Moon and the target as seen from the site; 0 without a target.
    double moonTargetSeparationDegrees = 0;
};

// UTC instants are given as milliseconds since 1970-01-01T00:00Z.
SkyAtInstant skyAt(const Site &site, qint64 utcMsecs, const std::optional<optics::SkyPosition> &target = {});

// Only the target's altitude (cheaper when the Sun and Moon are not needed).
double targetAltitudeAt(const Site &site, qint64 utcMsecs, const optics::SkyPosition &target);

// The same positions at many instants for one site, much faster: the slowly
// changing parts of the chain (precession, nutation, the Earth's orbital
// motion for aberration) come from eraApco13 once per hour of UTC and are
// carried to each instant by the Earth's rotation alone, which changes the
// result by far less than a second of arc. The site's own place is computed
// for every instant, as the Moon's parallax needs it.
class SiteSky {
public:
    explicit SiteSky(const Site &site);
    ~SiteSky();
    SiteSky(const SiteSky &) = delete;
    SiteSky &operator=(const SiteSky &) = delete;

    double sunAltitude(qint64 utcMsecs);
    double moonAltitude(qint64 utcMsecs);
    double targetAltitude(qint64 utcMsecs, const optics::SkyPosition &target);
    SkyAtInstant at(qint64 utcMsecs, const std::optional<optics::SkyPosition> &target = {});

private:
    struct Instant;
    Instant instant(qint64 utcMsecs);

    Site m_site;
    struct HourlyContext;
    std::map<qint64, std::unique_ptr<HourlyContext>> m_hours;
};

} // namespace sky
