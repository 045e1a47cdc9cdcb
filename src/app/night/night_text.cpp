#include "app/night/night_text.h"

#include "optics/number_text.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace night {
namespace {

int offsetAt(const QTimeZone &zone, qint64 utcMsecs)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMsecs, QTimeZone::utc()));
}

// The same clock reading comes again (or came before) under another offset.
bool clockRepeats(qint64 utcMsecs, const QTimeZone &zone)
{
    const qint64 twelveHours = 12 * 3600 * 1000;
    const int offset = offsetAt(zone, utcMsecs);
    for (qint64 elsewhere : {utcMsecs - twelveHours, utcMsecs + twelveHours}) {
        const int other = offsetAt(zone, elsewhere);
        if (other == offset) continue;
        // The instant that shows the same reading under the other offset.
        const qint64 twin = utcMsecs + qint64(offset - other) * 1000;
        if (twin != utcMsecs && offsetAt(zone, twin) == other) return true;
    }
    return false;
}

QString moonTimes(const sky::NightEvents &night, const QTimeZone &zone)
{
    QStringList events;
    for (const sky::TimeInterval &up : night.moonUp) {
        if (up.startMsecs > night.noonStartMsecs)
            events << QStringLiteral("rises %1").arg(clockTime(up.startMsecs, zone));
        if (up.endMsecs < night.noonEndMsecs)
            events << QStringLiteral("sets %1").arg(clockTime(up.endMsecs, zone));
    }
    if (!events.isEmpty()) return events.join(QStringLiteral(", "));
    return night.moonUp.empty() ? QStringLiteral("down from noon to noon")
                                : QStringLiteral("up from noon to noon");
}

} // namespace

QString clockTime(qint64 utcMsecs, const QTimeZone &zone)
{
    const qint64 minute = 60000;
    const qint64 rounded = (utcMsecs + minute / 2) / minute * minute;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(rounded, zone);
    const QString time = local.toString(QStringLiteral("HH:mm"));
    if (!clockRepeats(rounded, zone)) return time;
    const int offsetMinutes = offsetAt(zone, rounded) / 60;
    const int size = std::abs(offsetMinutes);
    return QStringLiteral("%1 (UTC%2%3:%4)")
        .arg(time, offsetMinutes < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             QStringLiteral("%1").arg(size / 60, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1").arg(size % 60, 2, 10, QLatin1Char('0')));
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
    figures.moonTimes = moonTimes(night, zone);
    if (!withTarget) return figures;

    QStringList intervals;
    for (const sky::TimeInterval &interval : night.targetAbove)
        intervals << clockTime(interval.startMsecs, zone) + QChar(0x2013) +
                         clockTime(interval.endMsecs, zone);
    figures.aboveTimes = intervals.isEmpty() ? QStringLiteral("never") : intervals.join(QStringLiteral(", "));
    figures.hoursAbove = optics::oneDecimalText(night.hoursAbove, locale);
    figures.moonFreeHours = optics::oneDecimalText(night.moonFreeHours, locale);
    figures.highest = night.highestTime ? clockTime(*night.highestTime, zone) : none;
    figures.highestAltitude =
        night.highestTime ? optics::oneDecimalText(night.highestAltitudeDegrees, locale) : none;
    if (night.transit)
        figures.transit = QStringLiteral("%1 at %2\u00b0%3")
                              .arg(clockTime(night.transit->timeMsecs, zone),
                                   optics::oneDecimalText(night.transit->altitudeDegrees, locale),
                                   night.transit->inDaylight ? QStringLiteral(" (in daylight)") : QString());
    else
        figures.transit = none;
    figures.moonSeparation = QString::number(std::lround(night.moonSeparationDegrees));
    return figures;
}

QString clockNote(const sky::NightEvents &night, double longitudeDegrees, const QTimeZone &zone,
                  const QLocale &locale)
{
    const qint64 middle = night.noonStartMsecs + (night.noonEndMsecs - night.noonStartMsecs) / 2;
    const double difference = offsetAt(zone, middle) / 3600.0 - longitudeDegrees / 15.0;
    if (std::abs(difference) <= 3) return {};
    return QStringLiteral("Times are on the clock of %1, %2 hours %3 the Sun's time at this site.")
        .arg(QString::fromUtf8(zone.id()), optics::oneDecimalText(std::abs(difference), locale),
             difference < 0 ? QStringLiteral("behind") : QStringLiteral("ahead of"));
}

QString dateQualityNote(sky::DateQuality quality)
{
    switch (quality) {
    case sky::DateQuality::Approximate:
        return QStringLiteral("ERFA's table of leap seconds does not reach this date: times may be a second "
                              "or two out.");
    case sky::DateQuality::Unusable:
        return QStringLiteral("ERFA cannot place this date.");
    case sky::DateQuality::Sound:
        break;
    }
    return {};
}

} // namespace night
