#include "app/best/owned_factors.h"

#include "optics/barlow_range.h"
#include "optics/number_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

using optics::Decimal;

namespace {

QStringList piecesOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QString quoted(const QString &piece) { return QStringLiteral("\u201c%1\u201d").arg(piece); }

QString joined(const std::vector<Decimal> &factors, const std::function<QString(const Decimal &)> &text)
{
    QStringList texts;
    for (const Decimal &factor : factors)
        texts << text(factor);
    return texts.join(u' ');
}

} // namespace

OwnedFactors readOwnedFactors(const QString &text, const QLocale &locale)
{
    OwnedFactors read;
    read.factors.push_back(Decimal(1));
    for (const QString &piece : piecesOf(text)) {
        const std::optional<Decimal> factor = optics::readNumber(piece, locale);
        if (!factor) {
            read.problems << QStringLiteral("%1 is not a number.").arg(quoted(piece));
            continue;
        }
        switch (optics::barlowRange(*factor)) {
        case optics::BarlowRange::TooSmall:
            read.problems << QStringLiteral("%1 is too small: a factor must be above %2.")
                                 .arg(quoted(piece),
                                      optics::formatNumber(optics::smallestBarlowExcluded(), locale));
            continue;
        case optics::BarlowRange::TooLarge:
            read.problems << QStringLiteral("%1 is too large: a factor must be below %2.")
                                 .arg(quoted(piece),
                                      optics::formatNumber(optics::largestBarlowExcluded(), locale));
            continue;
        case optics::BarlowRange::Within:
            break;
        }
        read.factors.push_back(*factor);
    }
    std::sort(read.factors.begin(), read.factors.end());
    // "2" and "2.0" are one factor.
    read.factors.erase(std::unique(read.factors.begin(), read.factors.end()), read.factors.end());
    return read;
}

QString storedFactorsText(const std::vector<Decimal> &factors)
{
    return joined(factors, [](const Decimal &factor) { return factor.toString(); });
}

QString shownFactorsText(const std::vector<Decimal> &factors, const QLocale &locale)
{
    return joined(factors, [&locale](const Decimal &factor) { return optics::formatNumber(factor, locale); });
}
