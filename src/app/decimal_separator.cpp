#include "app/decimal_separator.h"

#include "app/platform.h"
#include "app/settings_keys.h"

QString localizedNumber(const QString &value, const QString &decimalSeparator)
{
    if (decimalSeparator.isEmpty() || value.contains(decimalSeparator)) return value;
    QString text = value;
    if (decimalSeparator == QLatin1String(","))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    else if (decimalSeparator == QLatin1String("."))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

QString detectDecimalSeparator(const QLocale &locale)
{
    const QString half = locale.toString(1.0 / 2.0);
    return half.size() > 1 && half.at(1) == QLatin1Char('.') ? QStringLiteral(".") : QStringLiteral(",");
}

QString establishDecimalSeparator(Platform &platform, const QLocale &locale)
{
    QString sep = platform.readSetting(keys::Sep.key(), keys::Sep.fallback());
    if (sep != QLatin1String(".") && sep != QLatin1String(",")) {
        sep = detectDecimalSeparator(locale);
        platform.saveSetting(keys::Sep.key(), sep);
    }
    return sep;
}
