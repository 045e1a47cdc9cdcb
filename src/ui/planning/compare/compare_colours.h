#pragma once
// The outline colours of the compared setups: eight that stand apart from each
// other and from a dark star field; a row keeps its colour while it stays.
#include <QColor>
#include <array>

namespace compare_colours {

inline const std::array<QColor, 8> &outlines()
{
    static const std::array<QColor, 8> colours = {
        QColor(0xff, 0x45, 0x45), QColor(0xff, 0xd7, 0x00), QColor(0x00, 0xe5, 0xff),
        QColor(0x7c, 0xfc, 0x00), QColor(0xff, 0x4f, 0xff), QColor(0xff, 0x8c, 0x00),
        QColor(0xff, 0xff, 0xff), QColor(0x64, 0x95, 0xed),
    };
    return colours;
}

inline QColor outline(int index) { return outlines()[std::size_t(index) % outlines().size()]; }

// A pale shade of the outline colour behind the row's cells, so dark text stays legible.
inline QColor rowTint(int index)
{
    const QColor c = outline(index);
    const auto mix = [](int channel) { return (channel + 3 * 255) / 4; };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

} // namespace compare_colours
