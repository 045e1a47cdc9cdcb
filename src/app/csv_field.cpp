#include "app/csv_field.h"

namespace csv {

namespace {

bool opensFormula(const QString &text)
{
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' ||
           first.category() == QChar::Other_Control;
}

} // namespace

QString field(QString text, QChar separator, Content content, Quoting quoting)
{
    if (content == Content::Text && opensFormula(text)) text.prepend(u'\'');
    const bool needsQuotes =
        text.contains(separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes && quoting == Quoting::WhenNeeded) return text;
    return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QChar fieldSeparator(QChar decimalSeparator) { return decimalSeparator == u',' ? u';' : u','; }

} // namespace csv
