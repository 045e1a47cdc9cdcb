// A user's own outlines file is outside input: any bytes read without a
// crash or hang, every outline read has closed pieces at a level from 1 to 3,
// and its shape and fit come out without a fault.
#include "optics/outline_fit.h"
#include "sky/deep_sky_outlines.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const sky::OutlineReading reading = sky::readOutlines(bytes);
    for (const sky::SkyOutline &outline : reading.outlines) {
        if (outline.identifier.isEmpty() || outline.level < 1 || outline.level > 3 || outline.pieces.empty())
            std::abort();
        for (const optics::OutlinePiece &piece : outline.pieces) {
            if (piece.size() < 4) std::abort();
            if (piece.front().raDegrees != piece.back().raDegrees ||
                piece.front().decDegrees != piece.back().decDegrees)
                std::abort();
        }
        const optics::SkyPosition about = outline.pieces.front().front();
        if (const auto shape = optics::outlineShape(about, outline.pieces, outline.level)) {
            const auto fit = optics::outlineFit(*shape, 60, 40);
            if (!fit || fit->across < 1 || fit->down < 1 || fit->angleDegrees < 0 || fit->angleDegrees > 179)
                std::abort();
        }
    }
    return 0;
}
