// Any answer of the name resolver reads as a position, an unknown name or an
// unexpected answer, never a crash; a position read is always on the sky.
#include "survey/sesame_answer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray answer(reinterpret_cast<const char *>(data), qsizetype(size));
    const sky_survey::SesameAnswer read = sky_survey::readSesameAnswer(answer);
    if (read.kind == sky_survey::SesameAnswer::Kind::Found) {
        const sky_survey::SkyPosition &at = read.position;
        if (!(at.raDegrees >= 0 && at.raDegrees < 360) || !(at.decDegrees >= -90 && at.decDegrees <= 90))
            std::abort();
    }
    return 0;
}
