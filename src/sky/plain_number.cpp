/*
 * Copies the text into a small ASCII buffer for std::from_chars, which ignores the locale.
 */
#include "sky/plain_number.h"

#include <charconv>
#include <cmath>

namespace sky {

bool readPlainNumber(QStringView text, double &value)
{
    char buffer[40];
    // std::from_chars takes no leading plus, so one is dropped; "++5" is refused.
    if (text.startsWith(u'+')) text = text.mid(1);
    if (text.isEmpty() || text.size() >= qsizetype(sizeof buffer) || text.startsWith(u'+')) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) return false;
        buffer[i] = static_cast<char>(c);
    }
    const char *end = buffer + text.size();
    const auto [stop, error] = std::from_chars(buffer, end, value);
    // A false result may still have changed value: "12x" stores 12 but stops before the end.
    return error == std::errc() && stop == end && std::isfinite(value);
}

} // namespace sky
