#pragma once
// The classic faces mapped onto fonts a Linux desktop has: "MS Sans Serif"
// and "Arial" both become Liberation Sans (Arial's metrics, so captions keep
// fitting their boxes), falling back to DejaVu Sans and the system face.
#include <QFont>

namespace fonts {

QFont sansSerif(double pointSize, bool bold = false);
inline QFont arial(double pointSize, bool bold = false) { return sansSerif(pointSize, bold); }

} // namespace fonts
