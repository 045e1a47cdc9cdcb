#pragma once
// Window geometry is designed in twips: 1440 to the inch, 15 to a logical
// pixel at 96 dpi. Qt's high-dpi scaling takes care of denser screens.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace twips {

inline constexpr int perPixel = 15;

// Pixels for a length in twips. Absurd fields (a typed pixel size of a
// thousand digits) give absurd lengths; they are held to a range that window
// geometry can add and subtract without overflowing.
inline int toPixels(double t)
{
    constexpr double limit = 1e7;
    const double px = t / perPixel;
    if (!(px > -limit)) // also catches NaN
        return -int(limit);
    if (px > limit) return int(limit);
    return static_cast<int>(std::lround(px));
}
inline double fromPixels(double px) { return px * perPixel; }
inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QSize size(double width, double height) { return QSize(toPixels(width), toPixels(height)); }
inline QPoint point(double x, double y) { return QPoint(toPixels(x), toPixels(y)); }

} // namespace twips
