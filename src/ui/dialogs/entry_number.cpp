#include "ui/dialogs/entry_number.h"

namespace entry_number {

namespace {

bool isAsciiDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// Index after the run of ASCII digits starting at `from`.
qsizetype skipDigits(const QString &text, qsizetype from)
{
    while (from < text.size() && isAsciiDigit(text.at(from)))
        ++from;
    return from;
}

} // namespace

std::optional<QString> catalogueForm(const QString &typed)
{
    QString text = typed.trimmed();
    qsizetype at = 0;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-')) ++at;
    const qsizetype digitsEnd = skipDigits(text, at);
    if (digitsEnd == at) return std::nullopt;
    at = digitsEnd;
    if (at < text.size() && (text.at(at) == u'.' || text.at(at) == u',')) {
        const qsizetype fractionEnd = skipDigits(text, at + 1);
        if (fractionEnd == at + 1) return std::nullopt;
        text[at] = u'.';
        at = fractionEnd;
    }
    if (at != text.size()) return std::nullopt;
    return text;
}

bool isPositive(const QString &catalogueNumber)
{
    if (catalogueNumber.startsWith(u'-')) return false;
    for (const QChar ch : catalogueNumber)
        if (ch >= u'1' && ch <= u'9') return true;
    return false;
}

std::optional<QString> binMode(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || skipDigits(text, 0) != text.size()) return std::nullopt;
    // Digits only, so leading zeros aside the value is small exactly when the
    // significant digits are at most two.
    qsizetype first = 0;
    while (first < text.size() - 1 && text.at(first) == u'0')
        ++first;
    if (text.size() - first > 2) return std::nullopt;
    return text;
}

} // namespace entry_number
