#pragma once
// Each catalogue object's best month at a site: of twelve whole calendar
// months, the one with the most Moon-free hours (at or above the minimum
// altitude in the dark with the Moon below the horizon), summed night by night
// exactly as the night window's year table sums them. Every night's dark
// window is found once for all objects, and the months are shared out among
// the machine's cores.
#include "app/night/dark_nights.h"
#include "optics/sky_position.h"

#include <QDate>

#include <optional>
#include <vector>

namespace night {

struct CatalogueYearQuestion {
    DarkNights nights;
    QDate firstMonth; // the first day of the year's first month
};
bool operator==(const CatalogueYearQuestion &a, const CatalogueYearQuestion &b);
inline bool operator!=(const CatalogueYearQuestion &a, const CatalogueYearQuestion &b) { return !(a == b); }

// For every object, in the order given, the first day of its best month (the
// earlier of equals), or an invalid date for one never up with the Moon down.
// `workers` threads share the months, 0 for one per core; nothing when `stop`
// was raised meanwhile.
std::optional<std::vector<QDate>> bestMonthsOfCatalogue(const CatalogueYearQuestion &question,
                                                        const std::vector<optics::SkyPosition> &objects,
                                                        const sky::StopFlag *stop = nullptr,
                                                        unsigned workers = 0);

} // namespace night
