#include "app/night/planned_night.h"

#include "app/night/night_text.h"
#include "app/night/stored_night.h"
#include "app/platform.h"

#include <QLocale>
#include <QTimer>

namespace night {
namespace {

QString isoDate(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace

PlannedNight::PlannedNight(Platform &platform, QObject *parent)
    : QObject(parent), m_platform(platform), m_job(new CatalogueHoursJob(this)), m_clock(new QTimer(this))
{
    connect(m_job, &CatalogueHoursJob::finished, this, &PlannedNight::onHoursReady);
    m_clock->setInterval(eveningCheckMsecs);
    connect(m_clock, &QTimer::timeout, this, &PlannedNight::refreshWhenTheEveningMoves);
}

void PlannedNight::setObjects(std::vector<optics::SkyPosition> objects)
{
    m_objects = std::move(objects);
    refresh();
}

void PlannedNight::setChosenEvening(const QDate &evening)
{
    if (evening == m_chosenEvening) return;
    m_chosenEvening = evening;
    refresh();
}

QString PlannedNight::hoursCaption() const
{
    return m_evening.isValid() ? QStringLiteral("Hours on %1").arg(isoDate(m_evening))
                               : QStringLiteral("Hours");
}

void PlannedNight::refresh()
{
    const StoredNight stored = nightAtStoredSite(m_platform, QLocale(), m_chosenEvening, m_platform.now());
    m_job->cancel();
    m_hoursAbove.clear();
    m_moonFreeHours.clear();
    m_darkness = stored.darkness;
    if (m_chosenEvening.isValid())
        m_clock->stop();
    else
        m_clock->start();
    if (!stored.night) {
        m_evening = QDate();
        m_yearQuestion.reset();
        m_line = QStringLiteral("Hours: none. %1 (View > Night...)").arg(stored.why);
        Q_EMIT changed();
        return;
    }
    const sky::NightQuery &night = *stored.night;
    m_evening = night.evening;
    m_yearQuestion =
        CatalogueYearQuestion{{night.site, night.darknessAltitudeDegrees, night.minimumAltitudeDegrees},
                              firstOfMonth(night.evening)};
    m_readyLine =
        QStringLiteral("%1: at or above %2\u00b0 in %3 at the night window's site; Moon-free while the "
                       "Moon is below the horizon.")
            .arg(hoursCaption(), QLocale().toString(night.minimumAltitudeDegrees, 'g', 4),
                 darknessPhrase(m_darkness));
    m_line = QStringLiteral("%1: working them out...").arg(hoursCaption());
    CatalogueNight plain;
    plain.site = night.site;
    plain.span = sky::nightSpan(night.evening, night.site.longitudeDegrees);
    plain.darknessAltitudeDegrees = night.darknessAltitudeDegrees;
    plain.minimumAltitudeDegrees = night.minimumAltitudeDegrees;
    m_job->start(plain, m_objects);
    Q_EMIT changed();
}

void PlannedNight::refreshWhenTheEveningMoves()
{
    if (m_chosenEvening.isValid()) return;
    const QDate underWay = eveningUnderWayAtStoredSite(m_platform, m_platform.now());
    if (underWay != m_evening) refresh();
}

void PlannedNight::onHoursReady()
{
    const CatalogueHours &hours = m_job->hours();
    m_hoursAbove = hours.above;
    m_moonFreeHours = hours.moonFree;
    if (hours.darkHours <= 0)
        m_line =
            QStringLiteral("%1: none. The Sun does not go down that far that night at the night window's "
                           "site: no %2.")
                .arg(hoursCaption(), darknessPhrase(m_darkness));
    else
        m_line = m_readyLine;
    const QString note = dateQualityNote(hours.quality);
    if (!note.isEmpty()) m_line += QLatin1Char(' ') + note;
    Q_EMIT changed();
}

} // namespace night
