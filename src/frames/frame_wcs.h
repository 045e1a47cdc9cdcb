#pragma once
// A frame's world coordinates through wcslib: CD, PC with CDELT, or CROTA2;
// a TAN projection with or without SIP distortion (or any other celestial
// projection wcslib knows). Pixels are counted as FITS counts them: the
// centre of the first pixel of the first row is (1, 1).
#include "optics/sky_position.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct wcsprm;

namespace frames {

class FrameWcs {
public:
    // The coordinates the keyrecords describe; nothing with a reason when they
    // describe none, or none that can be used (a singular matrix, values that
    // are not numbers, coordinates that are not on the sky). An empty reason
    // means the header simply has no coordinates.
    static std::optional<FrameWcs> fromHeader(const QByteArray &records, QString *problem);

    FrameWcs(FrameWcs &&) noexcept;
    FrameWcs &operator=(FrameWcs &&) noexcept;
    ~FrameWcs();

    // The sky at a pixel, or nothing where the projection has no sky.
    std::optional<optics::SkyPosition> pixelToSky(double x, double y) const;
    // The pixel of a sky position, or nothing where it cannot be shown.
    std::optional<std::pair<double, double>> skyToPixel(const optics::SkyPosition &position) const;

    // The keyrecords it was read from.
    const QByteArray &records() const { return m_records; }

private:
    FrameWcs() = default;
    wcsprm *m_wcs = nullptr; // the array wcspih made; the first is the primary description
    int m_count = 0;
    QByteArray m_records;
};

} // namespace frames
