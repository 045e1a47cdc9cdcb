// The sequencer mosaic importer on any bytes: it never crashes, hangs or leaks,
// every row it keeps is a place on the sky with usable figures, and a mosaic
// it finds written out and read back is the same file again.
#include "app/framing/sequencer_csv.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const framing::SequencerReading reading = framing::readSequencerCsv(bytes);
    for (const framing::SequencerRow &row : reading.rows) {
        if (!(row.position.raDegrees >= 0 && row.position.raDegrees < 360)) std::abort();
        if (!(std::abs(row.position.decDegrees) <= 90)) std::abort();
        if (!(row.angleDegrees >= 0 && row.angleDegrees < 360)) std::abort();
        if (!(row.overlapPercent >= 0 && row.overlapPercent < 100)) std::abort();
    }
    QStringList notes;
    if (const auto mosaic = framing::firstMosaic(reading.rows, &notes)) {
        framing::SequencerMosaic small = *mosaic;
        // Written as a window would: a layout it can hold.
        small.across = std::min(small.across, 10);
        small.down = std::min(small.down, 10);
        small.overlapPercent = std::min(small.overlapPercent, 50.0);
        if (small.widthArcmin <= 0) small.widthArcmin = 60; // the file gave no size: the setup's
        if (small.heightArcmin <= 0) small.heightArcmin = 40;
        const QByteArray once = framing::sequencerCsv(framing::mosaicRows(small));
        const framing::SequencerReading back = framing::readSequencerCsv(once);
        QStringList ignored;
        const auto again = framing::firstMosaic(back.rows, &ignored);
        if (!back.problems.isEmpty() || !again) std::abort();
        if (framing::sequencerCsv(framing::mosaicRows(*again)) != once) std::abort();
    }
    return 0;
}
