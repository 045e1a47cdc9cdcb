#include "optics/csv_quoted_field.h"

namespace csv_reading {

std::optional<qsizetype> readQuotedField(QStringView line, qsizetype quote, QString &field)
{
    field.clear();
    const qsizetype size = line.size();
    qsizetype i = quote + 1;
    while (i < size) {
        if (line[i] == u'"') {
            if (i + 1 < size && line[i + 1] == u'"') {
                field += u'"';
                i += 2;
                continue;
            }
            return i + 1;
        }
        field += line[i++];
    }
    return std::nullopt;
}

} // namespace csv_reading
