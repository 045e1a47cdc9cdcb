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
    const bool breaksTheLine = text.contains(separator) || text.contains(u'\n') || text.contains(u'\r');
    const bool needsQuotes = breaksTheLine || (quoting != Quoting::SeparatorsOnly && text.contains(u'"'));
    if (!needsQuotes && quoting != Quoting::Always) return text;
    return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QChar fieldSeparator(QChar decimalSeparator) { return decimalSeparator == u',' ? u';' : u','; }

} // namespace csv
