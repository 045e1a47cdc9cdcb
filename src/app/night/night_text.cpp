#include "app/night/night_text.h"

#include "optics/number_text.h"

#include <QDateTime>

#include <cmath>

namespace night {
QString clockTime(qint64 utcMsecs, const QTimeZone &zone)
{
    const qint64 minute = 60000;
    const qint64 rounded = (utcMsecs + minute / 2) / minute * minute;
    return QDateTime::fromMSecsSinceEpoch(rounded, zone).toString(QStringLiteral("HH:mm"));
}

NightFigures nightFigures(const sky::NightEvents &night, const QTimeZone &zone, bool withTarget,
                          const QLocale &locale)
{
    const QString none = QStringLiteral("none");
    NightFigures figures;
    figures.dusk = night.dusk ? clockTime(*night.dusk, zone) : none;
    figures.dawn = night.dawn ? clockTime(*night.dawn, zone) : none;
    figures.darkHours = optics::oneDecimalText(night.darkHours, locale);
    figures.moonIllumination = QString::number(std::lround(night.moonIlluminatedFraction * 100));
    figures.moonAbove = optics::oneDecimalText(night.moonHoursAbove, locale);
    if (!withTarget) return figures;

    QStringList intervals;
    for (const sky::TimeInterval &interval : night.targetAbove)
        intervals << clockTime(interval.startMsecs, zone) + QChar(0x2013) +
                         clockTime(interval.endMsecs, zone);
    figures.aboveTimes = intervals.isEmpty() ? QStringLiteral("never") : intervals.join(QStringLiteral(", "));
    figures.hoursAbove = optics::oneDecimalText(night.hoursAbove, locale);
    figures.highest = night.highestTime ? clockTime(*night.highestTime, zone) : none;
    figures.highestAltitude =
        night.highestTime ? optics::oneDecimalText(night.highestAltitudeDegrees, locale) : none;
    figures.moonSeparation = QString::number(std::lround(night.moonSeparationDegrees));
    return figures;
}

} // namespace night
