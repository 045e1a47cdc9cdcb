// A user's own deep-sky catalogue is outside input: any bytes read without a
// crash, hang or out-of-bounds read (the reader keeps views into a reused
// array of fields), and every object read holds a position in range and an
// identifier the name index finds it by.
#include "sky/deep_sky_reader.h"
#include "sky/name_index.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const sky::DeepSkyReading reading = sky::readDeepSky(bytes);
    for (const sky::DeepSkyObject &object : reading.objects) {
        if (object.identifier.isEmpty()) std::abort();
        if (!(object.position.raDegrees >= 0 && object.position.raDegrees < 360)) std::abort();
        if (!(std::abs(object.position.decDegrees) <= 90)) std::abort();
        if (object.majorAxis && !(*object.majorAxis > optics::Decimal(0))) std::abort();
    }
    for (const sky::DeepSkyProblem &problem : reading.problems)
        if (problem.line < 1 || problem.reason.isEmpty()) std::abort();
    const sky::NameIndex index(reading.objects);
    for (size_t i = 0; i < reading.objects.size() && i < 50; ++i)
        if (!index.find(reading.objects[i].identifier)) std::abort();
    (void)sky::problemsText(reading);
    return 0;
}
