#include "app/stored_number.h"

#include <cmath>

std::optional<double> storedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> storedPosition(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString storedNumberText(const QString &text, const QString &fallback)
{
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    return storedNumber(pointed) ? text : fallback;
}
