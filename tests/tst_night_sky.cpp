// The night at a site through the full ERFA chain: twilight against published
// almanac times, culmination altitudes, the Moon's phase at known full and new
// Moons, nights without darkness, circumpolar and never-rising targets, the
// southern hemisphere, a daylight-saving night, and the fast many-target form
// against the full chain.
#include "sky/ephemeris.h"
#include "sky/night_events.h"
#include "sky/tonight_hours.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <cmath>

using namespace sky;

Q_DECLARE_METATYPE(sky::Site)

namespace {

const Site atlanta{33.8, -84.4, 0};
const Site washington{38.9, -77.0, 0};
const Site denmark{56.0, 10.0, 0};
const Site berlin{52.5, 13.4, 35};
const Site sydney{-33.87, 151.21, 40};
const Site midLatitude{40.0, -105.0, 1600};

qint64 localMsecs(const char *zone, const QDate &date, const QTime &time)
{
    return QDateTime(date, time, QTimeZone(zone)).toMSecsSinceEpoch();
}

qint64 utcMsecs(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
}

NightQuery query(const Site &site, const char *zone, const QDate &evening, double darkness = -18)
{
    NightQuery q;
    q.site = site;
    q.zone = QTimeZone(zone);
    q.evening = evening;
    q.darknessAltitudeDegrees = darkness;
    return q;
}

double minutesBetween(qint64 a, qint64 b) { return double(a - b) / 60000.0; }

} // namespace

class TestNightSky : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twilightAgainstAlmanac_data();
    void twilightAgainstAlmanac();
    void culminationAltitude_data();
    void culminationAltitude();
    void moonPhaseAtKnownFullAndNewMoon_data();
    void moonPhaseAtKnownFullAndNewMoon();
    void targetChainsAgree();
    void noDarknessAtLatitude56InJune();
    void circumpolarTargetIsUpAllDarkWindow();
    void targetThatNeverRises();
    void southernHemisphereWinterNight();
    void daylightSavingSwitchNight();
    void settingAndRisingAgainGivesTwoIntervals();
    void moonFiguresAtMiddleOfDarkWindow();
    void fastFormAgreesWithFullChain_data();
    void fastFormAgreesWithFullChain();
};

void TestNightSky::twilightAgainstAlmanac_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("evening");
    QTest::addColumn<double>("darkness");
    QTest::addColumn<QDateTime>("dusk"); // local, invalid when the row checks only the dawn
    QTest::addColumn<QDateTime>("dawn");

    // U.S. Naval Observatory, Astronomical Applications Department, "Complete Sun and
    // Moon Data for One Day", Atlanta GA (33.8 N, 84.4 W), Sunday 6 September 2009,
    // Eastern Daylight Time: begin civil twilight 6:50 a.m., end civil twilight 8:21 p.m.
    const QTimeZone newYork("America/New_York");
    QTest::newRow("Atlanta 2009-09-06 civil dusk")
        << atlanta << QByteArray("America/New_York") << QDate(2009, 9, 6) << -6.0
        << QDateTime(QDate(2009, 9, 6), QTime(20, 21), newYork) << QDateTime();
    QTest::newRow("Atlanta 2009-09-06 civil dawn")
        << atlanta << QByteArray("America/New_York") << QDate(2009, 9, 5) << -6.0 << QDateTime()
        << QDateTime(QDate(2009, 9, 6), QTime(6, 50), newYork);

    // Astronomical twilight (-18 degrees) as published with seconds by the
    // pysuntimes project (PyEphem, an independent ephemeris) in its README:
    // Kailua-Kona (N 19 40.946', W 156 01.943') on 1 January 2023, HST, begin
    // 05:40:22, end 19:15:11; near Couvin, Belgium (50.1313 N, 4.5005 E) on
    // 1 April 2024, CEST, begin 05:23:24.
    const Site kona{19.0 + 40.946 / 60.0, -(156.0 + 1.943 / 60.0), 0};
    const Site couvin{50.1313, 4.5005, 0};
    const QTimeZone honolulu("Pacific/Honolulu");
    QTest::newRow("Kona 2023-01-01 astronomical dusk")
        << kona << QByteArray("Pacific/Honolulu") << QDate(2023, 1, 1) << -18.0
        << QDateTime(QDate(2023, 1, 1), QTime(19, 15, 11), honolulu) << QDateTime();
    QTest::newRow("Kona 2023-01-01 astronomical dawn")
        << kona << QByteArray("Pacific/Honolulu") << QDate(2022, 12, 31) << -18.0 << QDateTime()
        << QDateTime(QDate(2023, 1, 1), QTime(5, 40, 22), honolulu);
    QTest::newRow("Couvin 2024-04-01 astronomical dawn")
        << couvin << QByteArray("Europe/Brussels") << QDate(2024, 3, 31) << -18.0 << QDateTime()
        << QDateTime(QDate(2024, 4, 1), QTime(5, 23, 24), QTimeZone("Europe/Brussels"));
}

void TestNightSky::twilightAgainstAlmanac()
{
    QFETCH(Site, site);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, evening);
    QFETCH(double, darkness);
    QFETCH(QDateTime, dusk);
    QFETCH(QDateTime, dawn);

    const NightEvents night = nightEvents(query(site, zone.constData(), evening, darkness));
    QVERIFY(night.dusk && night.dawn);
    // Almanac times are rounded to the minute; their ephemerides differ slightly from ERFA's.
    if (dusk.isValid())
        QVERIFY2(
            std::abs(minutesBetween(*night.dusk, dusk.toMSecsSinceEpoch())) <= 1.5,
            qPrintable(QDateTime::fromMSecsSinceEpoch(*night.dusk, QTimeZone(zone)).toString(Qt::ISODate)));
    if (dawn.isValid())
        QVERIFY2(
            std::abs(minutesBetween(*night.dawn, dawn.toMSecsSinceEpoch())) <= 1.5,
            qPrintable(QDateTime::fromMSecsSinceEpoch(*night.dawn, QTimeZone(zone)).toString(Qt::ISODate)));
    QCOMPARE(night.darkHours, minutesBetween(*night.dawn, *night.dusk) / 60.0);
}

void TestNightSky::culminationAltitude_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<double>("declination");

    // Right ascension 18 h culminates near local midnight in June, and its declination hardly
    // moves with precession, so the highest point is 90 - |latitude - declination|.
    QTest::newRow("north of the zenith, north") << midLatitude << 65.0;
    QTest::newRow("south of the zenith, north") << midLatitude << -10.0;
    QTest::newRow("near the zenith") << midLatitude << 38.0;
    QTest::newRow("south, far south") << sydney << -60.0;
    QTest::newRow("south, equator") << sydney << 0.0;
}

void TestNightSky::culminationAltitude()
{
    QFETCH(Site, site);
    QFETCH(double, declination);

    NightQuery q =
        query(site, site.latitudeDegrees < 0 ? "Australia/Sydney" : "America/Denver", QDate(2025, 6, 20));
    if (site.latitudeDegrees > 0)
        q.evening = QDate(2025, 12, 20); // long northern night; 18 h culminates in daylight then
    q.target = optics::SkyPosition{site.latitudeDegrees > 0 ? 90.0 : 270.0, declination};
    const NightEvents night = nightEvents(q);
    QVERIFY(night.highestTime);
    QVERIFY(*night.highestTime > night.dark.front().startMsecs &&
            *night.highestTime < night.dark.back().endMsecs);
    // Nutation and aberration move the place by less than a minute of arc.
    QVERIFY2(std::abs(night.highestAltitudeDegrees - (90.0 - std::abs(site.latitudeDegrees - declination))) <
                 0.02,
             qPrintable(QString::number(night.highestAltitudeDegrees, 'f', 4)));
}

void TestNightSky::moonPhaseAtKnownFullAndNewMoon_data()
{
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    // Eclipses put the Moon exactly in line: the penumbral lunar eclipse of 2024-03-25
    // (greatest 07:12 UTC, full Moon) and the total solar eclipse of 2024-04-08 (greatest
    // 18:17 UTC, new Moon); first quarter 2024-03-17 04:11 UTC.
    QTest::newRow("full") << utcMsecs(2024, 3, 25, 7, 12) << 0.998 << 1.0;
    QTest::newRow("new") << utcMsecs(2024, 4, 8, 18, 17) << 0.0 << 0.002;
    QTest::newRow("first quarter") << utcMsecs(2024, 3, 17, 4, 11) << 0.48 << 0.52;
}

void TestNightSky::moonPhaseAtKnownFullAndNewMoon()
{
    QFETCH(qint64, instant);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const double fraction = skyAt(washington, instant).moonIlluminatedFraction;
    QVERIFY2(fraction >= lowest && fraction <= highest, qPrintable(QString::number(fraction, 'f', 5)));
}

void TestNightSky::targetChainsAgree()
{
    // ERFA's one-call chain, the chain with one context for Sun, Moon and target, and the
    // hourly context turned to each instant all give the same altitudes (to 0.1 arc-second).
    const optics::SkyPosition m31{10.6847, 41.2690};
    SiteSky sky(sydney);
    for (int minutes = 0; minutes < 24 * 60; minutes += 37) {
        const qint64 t = utcMsecs(2025, 10, 1, 0, 0) + qint64(minutes) * 60000;
        const SkyAtInstant full = skyAt(sydney, t, m31);
        QVERIFY(std::abs(full.target->altitudeDegrees - targetAltitudeAt(sydney, t, m31)) < 1e-9);
        const SkyAtInstant quick = sky.at(t, m31);
        QVERIFY(std::abs(quick.target->altitudeDegrees - full.target->altitudeDegrees) < 3e-5);
        QVERIFY(std::abs(quick.sun.altitudeDegrees - full.sun.altitudeDegrees) < 3e-5);
        QVERIFY2(std::abs(quick.moon.altitudeDegrees - full.moon.altitudeDegrees) < 3e-5,
                 qPrintable(QString::number(quick.moon.altitudeDegrees - full.moon.altitudeDegrees)));
        QVERIFY(std::abs(quick.moonIlluminatedFraction - full.moonIlluminatedFraction) < 1e-6);
        QCOMPARE(sky.moonAltitude(t), quick.moon.altitudeDegrees);
        QCOMPARE(sky.targetAltitude(t, m31), quick.target->altitudeDegrees);
    }
}

void TestNightSky::noDarknessAtLatitude56InJune()
{
    NightQuery q = query(denmark, "Europe/Copenhagen", QDate(2025, 6, 21));
    q.target = optics::SkyPosition{280.0, 38.8};
    const NightEvents astronomical = nightEvents(q);
    QVERIFY(!astronomical.dusk && !astronomical.dawn);
    QVERIFY(astronomical.dark.empty());
    QCOMPARE(astronomical.darkHours, 0.0);
    QCOMPARE(astronomical.hoursAbove, 0.0);
    QVERIFY(astronomical.targetAbove.empty());
    QVERIFY(!astronomical.highestTime);

    // The Sun dips to about -10.6 degrees: no nautical darkness either, but a civil one.
    q.darknessAltitudeDegrees = -12;
    QVERIFY(nightEvents(q).dark.empty());
    q.darknessAltitudeDegrees = -6;
    const NightEvents civil = nightEvents(q);
    QVERIFY(civil.dusk && civil.dawn);
    QVERIFY(civil.darkHours > 2 && civil.darkHours < 5);
}

void TestNightSky::circumpolarTargetIsUpAllDarkWindow()
{
    NightQuery q = query(berlin, "Europe/Berlin", QDate(2025, 11, 15));
    q.target = optics::SkyPosition{37.95, 89.26}; // near the pole
    q.minimumAltitudeDegrees = 30;
    const NightEvents night = nightEvents(q);
    QVERIFY(night.darkHours > 10);
    QCOMPARE(night.targetAbove, night.dark);
    QCOMPARE(night.hoursAbove, night.darkHours);
    QVERIFY(std::abs(night.highestAltitudeDegrees - 52.5) < 1.0);
}

void TestNightSky::targetThatNeverRises()
{
    NightQuery q = query(berlin, "Europe/Berlin", QDate(2025, 11, 15));
    q.target = optics::SkyPosition{201.37, -47.48}; // too far south for 52.5 N
    q.minimumAltitudeDegrees = 0;
    const NightEvents night = nightEvents(q);
    QVERIFY(night.targetAbove.empty());
    QCOMPARE(night.hoursAbove, 0.0);
    QVERIFY(night.highestTime);
    QVERIFY(night.highestAltitudeDegrees < -9);
}

void TestNightSky::southernHemisphereWinterNight()
{
    NightQuery q = query(sydney, "Australia/Sydney", QDate(2025, 6, 21));
    q.target = optics::SkyPosition{83.82, -5.39}; // sets in the evening twilight in June
    const NightEvents night = nightEvents(q);
    QVERIFY(night.dusk && night.dawn);
    const QTime dusk = QDateTime::fromMSecsSinceEpoch(*night.dusk, q.zone).time();
    const QTime dawn = QDateTime::fromMSecsSinceEpoch(*night.dawn, q.zone).time();
    // Astronomical darkness from about half past six in the evening to about half past five.
    QVERIFY2(dusk > QTime(18, 15) && dusk < QTime(18, 45), qPrintable(dusk.toString()));
    QVERIFY2(dawn > QTime(5, 15) && dawn < QTime(5, 45), qPrintable(dawn.toString()));
    QVERIFY(night.darkHours > 10.5 && night.darkHours < 11.5);
    QVERIFY(night.targetAbove.empty());
    // Near the Sun all night: its highest point in the dark is at one end of the window.
    QVERIFY(*night.highestTime == *night.dusk || *night.highestTime == *night.dawn);
}

void TestNightSky::daylightSavingSwitchNight()
{
    // Clocks in Berlin go forward at 02:00 on 2025-03-30: that night is 23 hours long.
    const NightEvents before = nightEvents(query(berlin, "Europe/Berlin", QDate(2025, 3, 28)));
    const NightEvents during = nightEvents(query(berlin, "Europe/Berlin", QDate(2025, 3, 29)));
    QCOMPARE(during.noonEndMsecs - during.noonStartMsecs, qint64(23) * 3600 * 1000);
    QCOMPARE(during.noonStartMsecs, localMsecs("Europe/Berlin", QDate(2025, 3, 29), QTime(12, 0)));
    // The dark window changes by minutes from one night to the next, not by the clock's hour.
    QVERIFY(std::abs(during.darkHours - before.darkHours) < 0.1);
    const QTimeZone zone("Europe/Berlin");
    const QTime dawnBefore = QDateTime::fromMSecsSinceEpoch(*before.dawn, zone).time();
    const QTime dawnDuring = QDateTime::fromMSecsSinceEpoch(*during.dawn, zone).time();
    // The local clock reads about an hour later (less the earlier dawn).
    const int shift = dawnBefore.secsTo(dawnDuring);
    QVERIFY2(shift > 50 * 60 && shift < 60 * 60, qPrintable(QString::number(shift)));
}

void TestNightSky::settingAndRisingAgainGivesTwoIntervals()
{
    // A target low in the north at 52.5 N sets after dusk and rises before dawn in a winter night.
    NightQuery q = query(berlin, "Europe/Berlin", QDate(2025, 12, 20));
    q.target = optics::SkyPosition{279.23, 38.78}; // culminates in daytime, lowest near midnight
    q.minimumAltitudeDegrees = 15;
    const NightEvents night = nightEvents(q);
    QCOMPARE(night.targetAbove.size(), size_t(2));
    QCOMPARE(night.targetAbove.front().startMsecs, night.dark.front().startMsecs);
    QCOMPARE(night.targetAbove.back().endMsecs, night.dark.back().endMsecs);
    for (const TimeInterval &interval : night.targetAbove) {
        for (qint64 edge : {interval.startMsecs, interval.endMsecs})
            QVERIFY(targetAltitudeAt(berlin, edge, *q.target) > 15 - 0.01);
        QVERIFY(targetAltitudeAt(berlin, (interval.startMsecs + interval.endMsecs) / 2, *q.target) > 15);
    }
    const qint64 gapMiddle = (night.targetAbove.front().endMsecs + night.targetAbove.back().startMsecs) / 2;
    QVERIFY(targetAltitudeAt(berlin, gapMiddle, *q.target) < 15);
    QCOMPARE(night.hoursAbove, night.targetAbove.front().hours() + night.targetAbove.back().hours());
}

void TestNightSky::moonFiguresAtMiddleOfDarkWindow()
{
    // Night of the full Moon of 2024-03-25: the Moon is up nearly all night and almost full.
    NightQuery q = query(washington, "America/New_York", QDate(2024, 3, 24));
    q.target = optics::SkyPosition{191.0, 0.0}; // near the Moon's place that night
    const NightEvents night = nightEvents(q);
    QVERIFY(night.moonIlluminatedFraction > 0.99);
    QCOMPARE(night.moonInstantMsecs, night.dark.front().startMsecs +
                                         (night.dark.back().endMsecs - night.dark.front().startMsecs) / 2);
    QVERIFY(night.moonSeparationDegrees < 15);
    QVERIFY(night.moonHoursAbove > night.darkHours - 1.5 && night.moonHoursAbove <= night.darkHours);

    // Near new Moon, thin and mostly in daylight.
    const NightEvents dark = nightEvents(query(washington, "America/New_York", QDate(2024, 4, 8)));
    QVERIFY(dark.moonIlluminatedFraction < 0.02);
    QVERIFY(dark.moonHoursAbove < 0.5);
}

void TestNightSky::fastFormAgreesWithFullChain_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("evening");

    QTest::newRow("Berlin winter") << berlin << QByteArray("Europe/Berlin") << QDate(2025, 12, 20);
    QTest::newRow("Denver spring") << midLatitude << QByteArray("America/Denver") << QDate(2026, 4, 10);
    QTest::newRow("Sydney winter") << sydney << QByteArray("Australia/Sydney") << QDate(2025, 6, 21);
    QTest::newRow("Berlin daylight-saving night")
        << berlin << QByteArray("Europe/Berlin") << QDate(2025, 3, 29);
}

void TestNightSky::fastFormAgreesWithFullChain()
{
    QFETCH(Site, site);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, evening);

    const optics::SkyPosition objects[] = {
        {10.68, 41.27},  {83.82, -5.39},  {201.37, -47.48}, {279.23, 38.78}, {37.95, 89.26},  {148.89, 69.07},
        {250.42, 36.46}, {299.90, 22.72}, {187.70, 12.39},  {6.02, -72.08},  {95.99, -52.70}, {345.0, -30.0},
        {120.0, 0.0},    {300.0, 60.0},   {210.8, 54.35},   {56.75, 24.12},
    };
    NightQuery q = query(site, zone.constData(), evening);
    q.minimumAltitudeDegrees = 30;
    const NightEvents sunOnly = nightEvents(q);
    const HoursAboveTonight fast(site, sunOnly.dark, q.minimumAltitudeDegrees);
    for (const optics::SkyPosition &object : objects) {
        q.target = object;
        const double full = nightEvents(q).hoursAbove;
        const double quick = fast.hoursAbove(object);
        QVERIFY2(std::abs(full - quick) <= 0.05, qPrintable(QStringLiteral("RA %1 Dec %2: full %3, fast %4")
                                                                .arg(object.raDegrees)
                                                                .arg(object.decDegrees)
                                                                .arg(full)
                                                                .arg(quick)));
    }
}

QTEST_APPLESS_MAIN(TestNightSky)
#include "tst_night_sky.moc"
