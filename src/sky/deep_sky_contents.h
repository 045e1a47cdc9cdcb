#pragma once
// What the deep-sky files hold once read: the objects, their name index and
// the outlines. An outline named after a catalogue object belongs to it (its
// level 2, else 1, else 3 draws and fits it); the others are sky regions,
// drawn but fitted to nothing. Plain data, read on whatever thread asks.
#include "sky/deep_sky_outlines.h"
#include "sky/deep_sky_reader.h"
#include "sky/name_index.h"

#include <QString>
#include <memory>
#include <vector>

namespace sky {

struct DeepSkyContents {
    QString path;
    DeepSkyReading reading;
    NameIndex index; // over reading.objects
    QString outlinesPath;
    OutlineReading outlines; // no file is no outlines, not a fault
    // For each object, the outline that draws and fits it; -1 for none.
    std::vector<int> objectOutline;
    // The outlines that belong to no object, one level each (2, else 1, else 3).
    std::vector<int> regionOutlines;

    // The object a typed name means, through the index.
    const DeepSkyObject *find(QStringView typed) const;
};

// Matches the outlines to the objects and works out each object's outline
// shape for fitting.
void attachOutlines(DeepSkyContents &contents);

// Reads both files and builds the index, on the calling thread. Without an
// outlines path, or without that file, there are no outlines.
std::shared_ptr<const DeepSkyContents> loadDeepSky(const QString &path, const QString &outlinesPath = {});

} // namespace sky
