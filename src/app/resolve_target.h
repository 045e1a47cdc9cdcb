#pragma once
// A target as the user types it in any window: coordinates, else a name the
// deep-sky catalogue knows, else the reason it cannot be used, worded the
// same everywhere.
#include "optics/sky_position.h"
#include "sky/name_lookup.h"

#include <QLocale>
#include <QString>
#include <optional>

struct ResolvedTarget {
    enum class Kind {
        Nothing,         // nothing typed
        Coordinates,     // typed RA and Dec
        CatalogueObject, // a name the catalogue knows
        BadCoordinates,  // numbers only, but no position
        UnknownName,
        SeveralObjects,
        CatalogueUnavailable
    };
    Kind kind = Kind::Nothing;
    QString text; // as typed, blanks simplified
    std::optional<optics::SkyPosition> position;
    std::optional<sky::DeepSkyObject> object;
    QString problem; // why the text gives no position; empty when it gives one

    bool found() const { return position.has_value(); }
};

// An absent lookup knows no names: only coordinates are understood.
ResolvedTarget resolveTarget(const QString &typed, const sky::NameLookup &lookup);

// What a name resolved to, for the line beside the target box:
// "M 42 (NGC 1976) at 05h 35m 16.6s -05° 23' 28\""; empty for anything else.
QString resolvedObjectText(const ResolvedTarget &target, const QLocale &locale);
