// Hours tonight for a list of objects on a worker thread: the figures of the
// fast form for every object, only the latest run delivered when the night
// changes while one works, and a job taken down mid-run without harm.
#include "app/night/hours_tonight_job.h"
#include "sky/tonight_hours.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <cmath>

namespace {

sky::NightQuery berlinNight(const QDate &evening)
{
    sky::NightQuery night;
    night.site = {52.5, 13.4, 35};
    night.zone = QTimeZone("Europe/Berlin");
    night.evening = evening;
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

} // namespace

class HoursTonightTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyObjectGetsItsHours();
    void aNewNightReplacesTheRunningOne();
    void takenDownWhileRunning();
};

void HoursTonightTest::everyObjectGetsItsHours()
{
    const sky::NightQuery night = berlinNight(QDate(2025, 12, 20));
    const std::vector<optics::SkyPosition> objects = manyObjects(2000);
    night::HoursTonightJob job;
    QSignalSpy finished(&job, &night::HoursTonightJob::finished);
    job.start(night, objects);
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(10000));
    QVERIFY(!job.isRunning());
    QCOMPARE(job.hours().size(), objects.size());

    const sky::NightEvents sunOnly = sky::nightEvents(night);
    const sky::HoursAboveTonight direct(night.site, sunOnly.dark, night.minimumAltitudeDegrees);
    int upAtLeastAnHour = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        QCOMPARE(job.hours()[i], direct.hoursAbove(objects[i]));
        upAtLeastAnHour += job.hours()[i] >= 1;
    }
    // A long winter night: a good part of the sky, but not all of it, is up for an hour or more.
    QVERIFY(upAtLeastAnHour > 500 && upAtLeastAnHour < 1500);
}

void HoursTonightTest::aNewNightReplacesTheRunningOne()
{
    const std::vector<optics::SkyPosition> objects = manyObjects(20000);
    night::HoursTonightJob job;
    QSignalSpy finished(&job, &night::HoursTonightJob::finished);
    job.start(berlinNight(QDate(2025, 6, 21)), objects); // no astronomical darkness: all zero
    job.start(berlinNight(QDate(2025, 12, 20)), objects);
    QVERIFY(finished.wait(10000));
    QTest::qWait(100); // nothing more arrives from the abandoned run
    QCOMPARE(finished.count(), 1);
    double total = 0;
    for (double hours : job.hours())
        total += hours;
    QVERIFY(total > 0);

    // Cancelled before it finished: nothing is delivered, the last figures stay.
    job.start(berlinNight(QDate(2025, 6, 21)), objects);
    job.cancel();
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!job.isRunning());
    QCOMPARE(job.hours().size(), objects.size());
}

void HoursTonightTest::takenDownWhileRunning()
{
    auto job = std::make_unique<night::HoursTonightJob>();
    job->start(berlinNight(QDate(2025, 12, 20)), manyObjects(50000));
    job.reset(); // waits for the worker; a queued delivery goes with the job
    QTest::qWait(100);
}

QTEST_GUILESS_MAIN(HoursTonightTest)
#include "tst_hours_tonight.moc"
