// Any bytes read as a FITS file in memory give a frame's header or a reason,
// never a crash; world coordinates read from the header either give figures
// on the sky or are refused.
#include "frames/fits_reading.h"
#include "frames/frame_figures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const frames::FrameReading reading = frames::readFitsBytes(bytes, true);
    if (!reading.image) {
        if (reading.problem.isEmpty()) std::abort();
        return 0;
    }
    QString problem;
    const std::optional<frames::FrameWcs> wcs =
        frames::FrameWcs::fromHeader(reading.image->headerRecords, &problem);
    if (!wcs) return 0;
    const auto figures = frames::figuresOf(*wcs, reading.image->width, reading.image->height, false);
    if (figures && (!(figures->scaleArcsec > 0) || !std::isfinite(figures->upAngleDegrees) ||
                    figures->centre.decDegrees < -90 || figures->centre.decDegrees > 90))
        std::abort();
    return 0;
}
