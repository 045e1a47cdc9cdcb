// Any bytes read as an XISF file give a frame or a reason, never a crash;
// its FITS keywords make keyrecords of 80 characters for the world
// coordinates, which are read or refused.
#include "frames/frame_wcs.h"
#include "frames/xisf_reading.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const frames::FrameReading reading = frames::readXisfBytes(bytes);
    if (!reading.image) {
        if (reading.problem.isEmpty()) std::abort();
        return 0;
    }
    if (reading.image->headerRecords.size() % 80 != 0) std::abort();
    if (!reading.image->pixels.empty() &&
        reading.image->pixels.size() != size_t(reading.image->width) * size_t(reading.image->height))
        std::abort();
    QString problem;
    frames::FrameWcs::fromHeader(reading.image->headerRecords, &problem);
    return 0;
}
