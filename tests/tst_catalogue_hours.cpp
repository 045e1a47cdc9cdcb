// Hours for a list of objects on a worker thread, and the planned night that
// drives them without any window: the figures of the fast form for every
// object, only the latest run delivered when the night changes while one
// works, a job taken down or cancelled mid-run without harm, and the night
// that follows the chosen date, the stored site and the clock.
#include "app/night/catalogue_hours_job.h"
#include "app/night/planned_night.h"
#include "sky/fast_hours.h"
#include "sky/night_events.h"
#include "support/test_platform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <memory>

namespace {

const sky::Site berlin{52.5, 13.4, 35};

night::CatalogueNight berlinNight(const QDate &evening)
{
    night::CatalogueNight night;
    night.site = berlin;
    night.span = sky::nightSpan(evening, berlin.longitudeDegrees);
    night.minimumAltitudeDegrees = 30;
    return night;
}

// Many objects spread over the sky.
std::vector<optics::SkyPosition> manyObjects(int count)
{
    std::vector<optics::SkyPosition> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(
            {std::fmod(i * 137.508, 360.0), std::asin(1.0 - 2.0 * (i + 0.5) / count) * 180 / M_PI});
    return objects;
}

// A test platform with the night window's site stored.
struct SiteFixture {
    SiteFixture() : platform(folder.filePath(QStringLiteral("settings.ini")), folder.path()) {}
    void storeSite(const QString &latitude, const QString &longitude, const QString &zone)
    {
        platform.saveSetting(QStringLiteral("Latitude"), latitude, QStringLiteral("Site"));
        platform.saveSetting(QStringLiteral("Longitude"), longitude, QStringLiteral("Site"));
        platform.saveSetting(QStringLiteral("TimeZone"), zone, QStringLiteral("Site"));
    }
    QTemporaryDir folder;
    TestPlatform platform;
};

} // namespace

class CatalogueHoursTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyObjectGetsItsHours();
    void aNewNightReplacesTheRunningOne();
    void takenDownWhileRunning();
    void cancelStopsTheDarkWindowSearch();
    void plannedNightFollowsTheClockAtTheSite_data();
    void plannedNightFollowsTheClockAtTheSite();
    void plannedNightTakesTheChosenDate();
    void plannedNightWithoutDarkness();
    void plannedNightWithoutASite();
};

void CatalogueHoursTest::everyObjectGetsItsHours()
{
    const night::CatalogueNight night = berlinNight(QDate(2025, 12, 20));
    const std::vector<optics::SkyPosition> objects = manyObjects(2000);
    night::CatalogueHoursJob job;
    QSignalSpy finished(&job, &night::CatalogueHoursJob::finished);
    job.start(night, objects);
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(10000));
    QVERIFY(!job.isRunning());
    QCOMPARE(job.hours().above.size(), objects.size());
    QCOMPARE(job.hours().moonFree.size(), objects.size());

    int upAtLeastAnHour = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        QVERIFY(job.hours().moonFree[i] <= job.hours().above[i]);
        upAtLeastAnHour += job.hours().above[i] >= 1;
    }
    // A long winter night: a good part of the sky, but not all of it, is up for an hour or more.
    QVERIFY(upAtLeastAnHour > 500 && upAtLeastAnHour < 1500);
    // Astronomical darkness at 52.5 N in late December: from about 18:00 to 06:05, some 12.1 hours.
    QVERIFY2(std::abs(job.hours().darkHours - 12.1) < 0.2,
             qPrintable(QString::number(job.hours().darkHours)));
}

void CatalogueHoursTest::aNewNightReplacesTheRunningOne()
{
    const std::vector<optics::SkyPosition> objects = manyObjects(20000);
    night::CatalogueHoursJob job;
    QSignalSpy finished(&job, &night::CatalogueHoursJob::finished);
    job.start(berlinNight(QDate(2025, 6, 21)), objects); // no astronomical darkness: all zero
    job.start(berlinNight(QDate(2025, 12, 20)), objects);
    QVERIFY(finished.wait(10000));
    QTest::qWait(100); // nothing more arrives from the abandoned run
    QCOMPARE(finished.count(), 1);
    double total = 0;
    for (double hours : job.hours().above)
        total += hours;
    QVERIFY(total > 0);

    // Cancelled before it finished: nothing is delivered, the last figures stay.
    job.start(berlinNight(QDate(2025, 6, 21)), objects);
    job.cancel();
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!job.isRunning());
    QCOMPARE(job.hours().above.size(), objects.size());
}

void CatalogueHoursTest::takenDownWhileRunning()
{
    auto job = std::make_unique<night::CatalogueHoursJob>();
    job->start(berlinNight(QDate(2025, 12, 20)), manyObjects(50000));
    job.reset(); // waits for the worker; a queued delivery goes with the job
    QTest::qWait(100);
}

void CatalogueHoursTest::cancelStopsTheDarkWindowSearch()
{
    // A search told to stop before it starts gives nothing back, and one not told finishes.
    const sky::NightSpan span = sky::nightSpan(QDate(2025, 12, 20), berlin.longitudeDegrees);
    sky::StopFlag stop{true};
    QVERIFY(!sky::darkWindow(berlin, span, -18, &stop));
    stop = false;
    const std::optional<sky::DarkWindow> window = sky::darkWindow(berlin, span, -18, &stop);
    QVERIFY(window && !window->dark.empty());
}

void CatalogueHoursTest::plannedNightFollowsTheClockAtTheSite_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("evening");

    // Local mean noon in Sydney (151.21 E) is at 01:55 UTC.
    QTest::newRow("Sydney, morning: the evening before")
        << "151.21"
        << "Australia/Sydney" << QDateTime(QDate(2027, 1, 11), QTime(1, 50), QTimeZone::utc())
        << QDate(2027, 1, 10);
    QTest::newRow("Sydney, after its noon")
        << "151.21"
        << "Australia/Sydney" << QDateTime(QDate(2027, 1, 11), QTime(2, 0), QTimeZone::utc())
        << QDate(2027, 1, 11);
    // The clock zone does not matter: Berlin's noon has not come, Sydney's has.
    QTest::newRow("Sydney on Berlin's clock")
        << "151.21"
        << "Europe/Berlin" << QDateTime(QDate(2027, 1, 11), QTime(9, 0), QTimeZone::utc())
        << QDate(2027, 1, 11);
    // Kona (156.03 W): local mean noon at 22:24 UTC.
    QTest::newRow("Kona, evening of the day before in UTC")
        << "-156.03"
        << "Pacific/Honolulu" << QDateTime(QDate(2027, 1, 11), QTime(5, 0), QTimeZone::utc())
        << QDate(2027, 1, 10);
}

void CatalogueHoursTest::plannedNightFollowsTheClockAtTheSite()
{
    QFETCH(QString, longitude);
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(QDate, evening);
    SiteFixture site;
    site.storeSite(QStringLiteral("-30"), longitude, zone);
    site.platform.clock = [now] { return now; };
    night::PlannedNight planned(site.platform);
    QSignalSpy changed(&planned, &night::PlannedNight::changed);
    planned.setObjects(manyObjects(10));
    QCOMPARE(planned.evening(), evening);
    const QString caption = QStringLiteral("Hours on %1").arg(evening.toString(Qt::ISODate));
    QCOMPARE(planned.hoursCaption(), caption);
    QCOMPARE(planned.line(), caption + QStringLiteral(": working them out..."));
    QTRY_VERIFY(!planned.hoursAbove().empty());
    QVERIFY(planned.line().startsWith(caption + QStringLiteral(": at or above 30\u00b0")));

    // Noon at the site turns the evening over; the clock's check refreshes then, not before.
    const int before = changed.count();
    planned.refreshWhenTheEveningMoves();
    QCOMPARE(changed.count(), before);
    site.platform.clock = [now] { return now.addDays(1); };
    planned.refreshWhenTheEveningMoves();
    QCOMPARE(planned.evening(), evening.addDays(1));
}

void CatalogueHoursTest::plannedNightTakesTheChosenDate()
{
    SiteFixture site;
    site.storeSite(QStringLiteral("52.5"), QStringLiteral("13.4"), QStringLiteral("Europe/Berlin"));
    site.platform.clock = [] { return QDateTime(QDate(2026, 12, 17), QTime(3, 0), QTimeZone::utc()); };
    night::PlannedNight planned(site.platform);
    const std::vector<optics::SkyPosition> objects{{10.684792, 41.269056}, {250.423, 36.461}};
    planned.setObjects(objects);
    QCOMPARE(planned.evening(), QDate(2026, 12, 16));
    planned.setChosenEvening(QDate(2027, 1, 10));
    QCOMPARE(planned.hoursCaption(), QStringLiteral("Hours on 2027-01-10"));
    QTRY_COMPARE(planned.hoursAbove().size(), objects.size());
    // The figures agree with the full calculation for that night within a minute.
    for (size_t i = 0; i < objects.size(); ++i) {
        sky::NightQuery query;
        query.site = {52.5, 13.4, 0};
        query.evening = QDate(2027, 1, 10);
        query.target = objects[i];
        const sky::NightEvents full = sky::nightEvents(query);
        QVERIFY(std::abs(planned.hoursAbove()[i] - full.hoursAbove) <= 1.0 / 60);
        QVERIFY(std::abs(planned.moonFreeHours()[i] - full.moonFreeHours) <= 1.0 / 60);
    }
    // A chosen date stays when the clock moves on.
    site.platform.clock = [] { return QDateTime(QDate(2027, 2, 1), QTime(3, 0), QTimeZone::utc()); };
    planned.refreshWhenTheEveningMoves();
    QCOMPARE(planned.evening(), QDate(2027, 1, 10));
    // An invalid date follows the clock again.
    planned.setChosenEvening(QDate());
    QCOMPARE(planned.evening(), QDate(2027, 1, 31));
}

void CatalogueHoursTest::plannedNightWithoutDarkness()
{
    SiteFixture site;
    site.storeSite(QStringLiteral("56"), QStringLiteral("10"), QStringLiteral("Europe/Copenhagen"));
    night::PlannedNight planned(site.platform);
    planned.setChosenEvening(QDate(2025, 6, 21));
    planned.setObjects(manyObjects(10));
    QTRY_VERIFY(!planned.hoursAbove().empty());
    QCOMPARE(planned.line(),
             QStringLiteral("Hours on 2025-06-21: none. The Sun does not go down that far that "
                            "night at the night window's site: no astronomical darkness (Sun "
                            "below -18\u00b0)."));
}

void CatalogueHoursTest::plannedNightWithoutASite()
{
    SiteFixture site;
    night::PlannedNight planned(site.platform);
    planned.setObjects(manyObjects(10));
    QVERIFY(!planned.hasNight());
    QCOMPARE(planned.hoursCaption(), QStringLiteral("Hours"));
    QVERIFY2(
        planned.line().startsWith(QStringLiteral("Hours: none. Enter your site's latitude and longitude")),
        qPrintable(planned.line()));
    QVERIFY(planned.hoursAbove().empty());
}

QTEST_GUILESS_MAIN(CatalogueHoursTest)
#include "tst_catalogue_hours.moc"
