#pragma once
// The reducers and flatteners made for one telescope, which no other telescope
// of the user takes: kept per telescope name in the settings section "Mine".
// The ranking combines each telescope with 1, the factors common to all and
// its own.
#include "optics/decimal.h"

#include <QString>
#include <vector>

class Platform;

// A telescope's own factors as stored; a stored text that is no factor is
// passed over.
std::vector<optics::Decimal> storedTelescopeFactors(Platform &platform, const QString &telescope);
// Stores them ("." separator, blanks between; an empty text for none).
void storeTelescopeFactors(Platform &platform, const QString &telescope,
                           const std::vector<optics::Decimal> &factors);
