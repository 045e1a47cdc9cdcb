#pragma once
// The night window's typed inputs read into one night to compute, or the
// reason there is none. Numbers are typed in the regional format.
#include "app/resolve_target.h"
#include "sky/night_events.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace night {

// The darkness list, in its order.
enum class Darkness { Astronomical, Nautical, Civil };
double sunAltitudeFor(Darkness darkness);
QStringList darknessCaptions();

struct NightTexts {
    QString latitude, longitude, elevation;
    QString timeZone; // IANA name
    QDate evening;
    QString target;
    QString minimumAltitude;
    Darkness darkness = Darkness::Astronomical;
};

// The range a typed figure must lie in, and the box's name in the message.
struct FigureRange {
    const char *what;
    double low, high;
};
inline constexpr FigureRange latitudeRange{"Latitude", -90, 90};
inline constexpr FigureRange longitudeRange{"Longitude", -180, 180};
inline constexpr FigureRange elevationRange{"Elevation", -500, 9000};
inline constexpr FigureRange minimumAltitudeRange{"Minimum altitude", -90, 90};

struct NightReading {
    std::optional<sky::NightQuery> query; // the night, with or without a target
    QTimeZone zone;                       // the clock its times are shown on
    bool targetGiven = false;             // a target was typed and understood
    ResolvedTarget target;                // what the target box was read as
    QString error;                        // why there is no night or no target
};

NightReading readNightInputs(const NightTexts &texts, const QLocale &locale, const sky::NameLookup &lookup);

} // namespace night
