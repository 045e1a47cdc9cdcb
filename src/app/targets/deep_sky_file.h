#pragma once
// Where the deep-sky catalogue and its outlines are read from: the copy
// installed with the program, unless the working folder holds the user's own
// edition of a file under the same name, kept there on purpose; nothing seeds
// the working folder with these files.
#include <QString>

class Platform;

namespace targets {

inline constexpr char deepSkyFileName[] = "deep_sky.csv";
inline constexpr char deepSkyOutlinesFileName[] = "deep_sky_outlines.csv";

QString deepSkyFilePath(const Platform &platform);
QString deepSkyOutlinesPath(const Platform &platform);

} // namespace targets
