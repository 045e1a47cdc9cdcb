// Any body of a picture service's error answer gives an explanation of a
// readable length or none, never a crash; what it shows is one line.
#include "survey/service_error.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString explanation = sky_survey::errorExplanation(body);
    if (explanation.size() > 1000) std::abort();
    if (explanation.contains(u'\n') || explanation.contains(u'\r')) std::abort();
    return 0;
}
