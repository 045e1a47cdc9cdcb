#pragma once
// Tonight at the site the night window keeps: the night that holds a given
// moment (local noon to the next local noon), with the stored darkness and
// minimum altitude, for windows that show figures for many objects at once.
#include "app/night/night_inputs.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Platform;

namespace night {

struct Tonight {
    std::optional<sky::NightQuery> night; // without a target
    Darkness darkness = Darkness::Astronomical;
    QString why; // why there is none: no site, a bad stored figure
};

// The date on which the night holding `moment` began: before local noon it is
// still the night of the day before.
QDate eveningOf(const QDateTime &moment, const QTimeZone &zone);

// "astronomical darkness (Sun below -18°)" and its like, for a line of text.
QString darknessPhrase(Darkness darkness);

Tonight tonightAtStoredSite(Platform &platform, const QLocale &locale, const QDateTime &moment);

} // namespace night
