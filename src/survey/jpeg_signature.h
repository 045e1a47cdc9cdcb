#pragma once
// Every JPEG file begins with the start-of-image marker 0xFFD8 followed by
// the next marker's 0xFF.
#include <QByteArray>

namespace sky_survey {

inline bool hasJpegSignature(const QByteArray &bytes)
{
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes.at(0)) == 0xFF &&
           static_cast<unsigned char>(bytes.at(1)) == 0xD8 && static_cast<unsigned char>(bytes.at(2)) == 0xFF;
}

} // namespace sky_survey
