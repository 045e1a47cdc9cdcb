#include "app/compare/compare_csv.h"

#include "app/csv_field.h"

namespace {

bool isNameColumn(int column)
{
    return column == int(CompareColumn::Telescope) || column == int(CompareColumn::Camera);
}

} // namespace

QString compareCsv(const std::vector<CompareRow> &rows, QChar decimalSeparator)
{
    const QChar separator = csv::fieldSeparator(decimalSeparator);
    QString text;
    for (int c = 0; c < compareColumnCount; ++c) {
        if (c > 0) text += separator;
        text += csv::field(compareColumnTitle(CompareColumn(c)), separator);
    }
    text += QStringLiteral("\r\n");
    for (const CompareRow &row : rows) {
        for (int c = 0; c < compareColumnCount; ++c) {
            if (c > 0) text += separator;
            text += csv::field(row[std::size_t(c)].text, separator,
                               isNameColumn(c) ? csv::Content::Text : csv::Content::Figure);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}
