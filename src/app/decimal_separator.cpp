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
    // Numbers are read in the regional format, so a stored separator that
    // contradicts it (the format was changed since it was stored) would make
    // every figure with a decimal unreadable: it is detected again, as a
    // missing or invalid one is.
    const QString stored = platform.readSetting(keys::Sep.key(), keys::Sep.fallback());
    const QString detected = detectDecimalSeparator(locale);
    if (stored != detected) platform.saveSetting(keys::Sep.key(), detected);
    return detected;
}
