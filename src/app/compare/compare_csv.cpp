#include "app/compare/compare_csv.h"

namespace {

bool opensFormula(const QString &text)
{
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' ||
           first.category() == QChar::Other_Control;
}

QString field(QString text, QChar separator, bool isName)
{
    if (isName && opensFormula(text)) text.prepend(u'\'');
    if (text.contains(separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return text;
}

bool isNameColumn(int column)
{
    return column == int(CompareColumn::Telescope) || column == int(CompareColumn::Camera);
}

} // namespace

QChar csvFieldSeparator(QChar decimalSeparator) { return decimalSeparator == u',' ? u';' : u','; }

QString compareCsv(const std::vector<CompareRow> &rows, QChar decimalSeparator)
{
    const QChar separator = csvFieldSeparator(decimalSeparator);
    QString csv;
    for (int c = 0; c < compareColumnCount; ++c) {
        if (c > 0) csv += separator;
        csv += field(compareColumnTitle(CompareColumn(c)), separator, false);
    }
    csv += QStringLiteral("\r\n");
    for (const CompareRow &row : rows) {
        for (int c = 0; c < compareColumnCount; ++c) {
            if (c > 0) csv += separator;
            csv += field(row[std::size_t(c)].text, separator, isNameColumn(c));
        }
        csv += QStringLiteral("\r\n");
    }
    return csv;
}
