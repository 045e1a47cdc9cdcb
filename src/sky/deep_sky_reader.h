#pragma once
// Reading the deep-sky catalogue file: UTF-8 CSV, one header line naming the
// columns, then one object a line. The columns are found by their names, in
// any order: identifier, type, ra and dec must be there; messier,
// designations, common_names, magnitude, band, surface_brightness,
// major_axis, minor_axis and position_angle may be; others are ignored. A line
// that cannot be read is left out and named with its reason; the rest of the
// file is still read.
#include "sky/deep_sky_object.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace sky {

struct DeepSkyProblem {
    int line = 0; // counted from 1, the header included
    QString reason;
};

struct DeepSkyReading {
    std::vector<DeepSkyObject> objects; // in file order
    std::vector<DeepSkyProblem> problems;
    QString fileError; // the file could not be opened or read at all
};

// The header line the shipped file starts with.
QString deepSkyHeader();

DeepSkyReading readDeepSky(const QByteArray &content);
DeepSkyReading readDeepSkyFile(const QString &path);

// The problems as text for a message: at most `limit` lines, then how many more.
QString problemsText(const std::vector<DeepSkyProblem> &problems, int limit = 10);
inline QString problemsText(const DeepSkyReading &reading, int limit = 10)
{
    return problemsText(reading.problems, limit);
}

} // namespace sky
