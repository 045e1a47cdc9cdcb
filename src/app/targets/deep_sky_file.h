#pragma once
// Where the deep-sky catalogue is read from: the working folder's copy when
// there is one (a user's own edition, or the copy a run from the source tree
// seeds), else the copy installed with the program.
#include <QString>

class Platform;

namespace targets {

inline constexpr char deepSkyFileName[] = "deep_sky.csv";

QString deepSkyFilePath(const Platform &platform);

} // namespace targets
