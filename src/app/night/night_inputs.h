#pragma once
// The night window's typed inputs read into one night to compute, or the
// reason there is none. Numbers are typed in the regional format.
#include "sky/night_events.h"

#include <QDate>
#include <QString>

#include <functional>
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

// A target name's catalogue place, when the name is known.
using NameLookup = std::function<std::optional<optics::SkyPosition>(const QString &name)>;

struct NightReading {
    std::optional<sky::NightQuery> query; // the night, with or without a target
    bool targetGiven = false;             // a target was typed and understood
    QString error;                        // why there is no night or no target
};

NightReading readNightInputs(const NightTexts &texts, const QString &decimalSeparator,
                             const NameLookup &lookup);

// A typed number in the regional format ("." also accepted); nothing for anything else.
std::optional<double> typedNumber(const QString &text, const QString &decimalSeparator);

} // namespace night
