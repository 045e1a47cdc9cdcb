#include "optics/sky_coordinate_text.h"

#include "optics/sky_projection.h"

#include <cmath>

namespace optics {

namespace {
// Hours, degrees, minutes and seconds here are all below 100.
QString twoDigits(long long value)
{
    const QChar digits[] = {QChar(u'0' + static_cast<char16_t>(value / 10)),
                            QChar(u'0' + static_cast<char16_t>(value % 10))};
    return QString(digits, 2);
}
} // namespace

QString rightAscensionText(double raDegrees, const QLocale &locale)
{
    // Counting in tenths of a second of time before splitting carries every rounding,
    // 59.95 s included, into the larger units.
    constexpr long long tenthsPerDay = 24LL * 60 * 60 * 10;
    const double hours = normalizedDegrees(raDegrees) / 15;
    const long long tenths = static_cast<long long>(std::nearbyint(hours * 36000)) % tenthsPerDay;
    const long long seconds = tenths / 10 % 60;
    const QString separator = locale.decimalPoint();
    return twoDigits(tenths / 36000) + QStringLiteral("h ") + twoDigits(tenths / 600 % 60) +
           QStringLiteral("m ") + twoDigits(seconds) + separator + QString::number(tenths % 10) + u's';
}

namespace {

long long wholeSecondsOfTime(double raDegrees)
{
    constexpr long long secondsPerDay = 24LL * 60 * 60;
    return static_cast<long long>(std::nearbyint(normalizedDegrees(raDegrees) / 15 * 3600)) % secondsPerDay;
}

long long wholeArcseconds(double decDegrees)
{
    return static_cast<long long>(std::nearbyint(std::abs(decDegrees) * 3600));
}

} // namespace

QString sequencerRightAscensionText(double raDegrees)
{
    const long long seconds = wholeSecondsOfTime(raDegrees);
    return twoDigits(seconds / 3600) + QStringLiteral("hr ") + twoDigits(seconds / 60 % 60) +
           QStringLiteral("' ") + twoDigits(seconds % 60) + u'"';
}

QString sequencerDeclinationText(double decDegrees)
{
    const long long arcseconds = wholeArcseconds(decDegrees);
    const QChar sign = decDegrees < 0 && arcseconds > 0 ? u'-' : u'+';
    return sign + twoDigits(arcseconds / 3600) + QStringLiteral("\u00ba ") + twoDigits(arcseconds / 60 % 60) +
           QStringLiteral("' ") + twoDigits(arcseconds % 60) + u'"';
}

double wholeSecondsRightAscension(double raDegrees) { return wholeSecondsOfTime(raDegrees) * 15.0 / 3600; }

double wholeSecondsDeclination(double decDegrees)
{
    const double value = wholeArcseconds(decDegrees) / 3600.0;
    return decDegrees < 0 ? -value : value;
}

QString declinationText(double decDegrees)
{
    const long long arcseconds = static_cast<long long>(std::nearbyint(std::abs(decDegrees) * 3600));
    const QChar sign = decDegrees < 0 && arcseconds > 0 ? u'-' : u'+';
    return sign + twoDigits(arcseconds / 3600) + QStringLiteral("\u00b0 ") + twoDigits(arcseconds / 60 % 60) +
           QStringLiteral("' ") + twoDigits(arcseconds % 60) + u'"';
}

} // namespace optics
