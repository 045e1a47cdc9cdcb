// The night window as the user sees it: opened from the View menu on the
// evening under way at the site, a site and a target typed in, the results and
// the chart, published twilight at a site far from the clock's zone, inputs it
// cannot use, a night without darkness, the hour the clocks repeat, and the
// site kept between runs in the regional format.
#include "app/night/night_text.h"
#include "app/quiet_store.h"
#include "sky/ephemeris.h"
#include "sky/night_events.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_chart.h"
#include "ui/planning/night/night_window.h"
#include "ui/planning/night/year_chart.h"

#include <QAction>
#include <QAreaSeries>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives the night window inside a main window started by AppFixture: text is typed into its
// boxes, entries are chosen from its lists, and its labels, chart series and stored settings are
// read back. The usual path runs from openNight through a site helper and a date to result, which
// reads a label by name. What is expected is a clock time with a margin, an exact text, or a
// figure worked out again by the sky functions. The default locale is shared by all tests, since
// numbers are typed and read back in its format.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// Opens the window through its menu action, as a user does, and finds it by object name. Tests
// that need stored settings or a catalogue file put them into the fixture before this call. The
// window is a child of the main window, so a test must not delete it.
NightWindow *openNight(AppFixture &app)
{
    MainWindow &form = app.start();
    form.nightAction->trigger();
    return form.findChild<NightWindow *>(QStringLiteral("frmNight"));
}

// A name that fits no label ends the whole run through qFatal, so a renamed label cannot pass for
// an empty result.
QString result(NightWindow *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    if (!label) qFatal("no label %s", name);
    return label->text();
}

// firstOpeningAsksForTheSite expects each of these labels to be empty while there is no site. A
// result label added to the window is covered there only once its name is in this list.
const char *const resultNames[] = {
    "lblDusk",           "lblDawn",      "lblDarkHours",       "lblAboveTimes",
    "lblHoursAbove",     "lblHighest",   "lblHighestAltitude", "lblMoonIllumination",
    "lblMoonSeparation", "lblMoonAbove", "lblMoonFreeHours",   "lblTransit",
    "lblMoonTimes",      "lblClockNote"};

// Minutes between a shown "HH:mm" and an expected clock time.
double minutesFrom(const QString &shown, const QTime &expected)
{
    // Only the first five characters are read, so a label that goes on after the time, as the
    // transit label does, can be measured too.
    const QTime time = QTime::fromString(shown.left(5), QStringLiteral("HH:mm"));
    // A label without a time, such as "none" or an empty one, gives a distance beyond every margin
    // used here, so the caller's check fails.
    if (!time.isValid()) return 1e9;
    double minutes = expected.secsTo(time) / 60.0;
    // The shorter way round the clock counts. With 23:58 shown and 00:03 expected the difference
    // is 1435 minutes, which becomes -5 here and 5 on return; otherwise times on either side of
    // midnight would look almost a day apart.
    if (minutes > 12 * 60) minutes -= 24 * 60;
    if (minutes < -12 * 60) minutes += 24 * 60;
    return std::abs(minutes);
}

// The numbers are written in the default locale, the format in which the boxes are read. QLocale
// writes six significant digits unless told otherwise, so -156.032383 is typed as -156.032. The
// elevation is left as it is.
void typeSite(NightWindow *window, double latitude, double longitude, const QString &zone)
{
    AppFixture::type(window->latitudeBox, QLocale().toString(latitude));
    AppFixture::type(window->longitudeBox, QLocale().toString(longitude));
    const int index = window->timeZoneList->findText(zone);
    // A failure here returns from this helper only. The test counts as failed, but its remaining
    // steps still run with the zone that was chosen before.
    QVERIFY2(index >= 0, qPrintable(zone));
    choose(window->timeZoneList, index);
}

void chooseZone(NightWindow *window, const QString &zone)
{
    const int index = window->timeZoneList->findText(zone);
    QVERIFY2(index >= 0, qPrintable(zone));
    choose(window->timeZoneList, index);
}

// Berlin, as typed by the user.
void typeBerlin(NightWindow *window, const QString &latitude = QStringLiteral("52.5"),
                const QString &longitude = QStringLiteral("13.4"))
{
    // Latitude and longitude come in as text and not as numbers, so that a test can type them with
    // the decimal comma of the German format.
    AppFixture::type(window->latitudeBox, latitude);
    AppFixture::type(window->longitudeBox, longitude);
    AppFixture::type(window->elevationBox, QStringLiteral("35"));
    chooseZone(window, QStringLiteral("Europe/Berlin"));
}

// Three objects that answer to "rosette", and one of another name.
const QByteArray threeRosettes =
    "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
    "NGC 224,M 31,Andromeda Galaxy,galaxy,10.684792,+41.269056,4.36,177.83,69.66,35\n"
    "NGC 2237,,Rosette A,nebula,97.727542,+5.049167,,80,50,\n"
    "NGC 2238,,Rosette Nebula,nebula,97.668208,+5.013056,6,80,60,\n"
    "NGC 2246,,Rosette B,nebula,98.140833,+5.128278,,10,10,90\n";

} // namespace

class NightWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // siteSurvivesARestartInTheRegionalFormat changes the default locale, and a check that fails
    // there returns at once. Setting it both before and after each test keeps the others in
    // English.
    void init() { QLocale::setDefault(english); }
    void cleanup() { QLocale::setDefault(english); }
    void firstOpeningAsksForTheSite();
    void dateOpensOnTheEveningUnderWayAtTheSite_data();
    void dateOpensOnTheEveningUnderWayAtTheSite();
    void dateMovesOnAtNoonUntilTheUserPicksOne();
    void siteAndTargetGiveTheNight();
    void publishedTwilightOnAFarAwayClock();
    void sydneyOnBerlinsClock();
    void yearOfTheTarget();
    void yearChartOfNights();
    void clockTimesInTheHourThatRepeats_data();
    void clockTimesInTheHourThatRepeats();
    void unknownTargetKeepsTheSunAndMoon();
    void catalogueNameFindsTheTarget();
    void framingWindowHandsOverItsTarget();
    void unusableInputsAreNamed_data();
    void unusableInputsAreNamed();
    void nightWithoutDarkness();
    void siteSurvivesARestartInTheRegionalFormat();
    void siteFiguresAreStoredWhenTheBoxIsLeft_data();
    void siteFiguresAreStoredWhenTheBoxIsLeft();
    void siteFigureIsStoredWhenTheTypingRests();
    void namesAreAnsweredAsTheCatalogueKnowsThem_data();
    void namesAreAnsweredAsTheCatalogueKnowsThem();
};

void NightWindowTest::firstOpeningAsksForTheSite()
{
    AppFixture app;
    // Without a site the zone's clock decides: before its noon it is the evening before.
    app.platform().clock = [] {
        // The time is given in the computer's own zone, so 11:00 is before noon wherever the test
        // runs, and the date box has to show the 9th. The clock is replaced before the start so
        // that the window opens with it.
        return QDateTime(QDate(2027, 1, 10), QTime(11, 0), QTimeZone::systemTimeZone());
    };
    MainWindow &form = app.start();
    QCOMPARE(form.nightAction->objectName(), QStringLiteral("view_night"));
    QCOMPARE(form.nightAction->text(), QStringLiteral("Night..."));
    QCOMPARE(form.nightAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    form.nightAction->trigger();
    auto *window = form.findChild<NightWindow *>(QStringLiteral("frmNight"));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->dateBox->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(window->dateBox->date(), QDate(2027, 1, 9));
    QCOMPARE(window->minimumAltitudeBox->text(), QStringLiteral("30"));
    QCOMPARE(window->darknessList->currentText(), QStringLiteral("Astronomical (-18°)"));
    QCOMPARE(window->timeZoneList->currentText(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    QVERIFY(window->errorLine->text().contains(QStringLiteral("latitude and longitude")));
    for (const char *name : resultNames)
        QCOMPARE(result(window, name), QString());
    QVERIFY(window->chart->targetCurve->points().isEmpty());
}

// Goes through the window once from end to end: the figures for a target that is up twice in one
// night, then the chart, then a target that never rises, and last an emptied target box.
void NightWindowTest::siteAndTargetGiveTheNight()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    typeBerlin(window);
    window->dateBox->setDate(QDate(2025, 12, 20));
    // Seen from 52.5 N, a star at declination 38.8 sinks to about 52.5 + 38.8 - 90 = 1.3 degrees,
    // so it stays above the horizon. It is the limit of 15 that cuts the night into an evening
    // part and a morning part.
    AppFixture::type(window->minimumAltitudeBox, QStringLiteral("15"));
    // Vega: low in the north at midnight, so it sets after dusk and rises before dawn.
    AppFixture::type(window->targetBox, QStringLiteral("18 36 56.3 +38 47 01"));
    QCOMPARE(window->errorLine->text(), QString());

    // Astronomical darkness in Berlin at the winter solstice: about 18:00 to 06:05.
    QVERIFY(minutesFrom(result(window, "lblDusk"), QTime(18, 0)) < 20);
    QVERIFY(minutesFrom(result(window, "lblDawn"), QTime(6, 5)) < 20);
    QVERIFY(std::abs(QLocale().toDouble(result(window, "lblDarkHours")) - 12.1) < 0.25);
    const QStringList intervals = result(window, "lblAboveTimes").split(QStringLiteral(", "));
    QCOMPARE(intervals.size(), 2);
    // Six characters are a time of five and the en dash, 0x2013, between start and end. The first
    // interval has to begin at dusk itself and the last to end at dawn itself, as the target is
    // already up at both.
    QCOMPARE(intervals.front().left(6), result(window, "lblDusk") + QChar(0x2013));
    QCOMPARE(intervals.back().right(6), QChar(0x2013) + result(window, "lblDawn"));
    QVERIFY(result(window, "lblHighestAltitude").toDouble() > 30);
    // New Moon of 2025-12-20: a thin crescent, down the whole dark window, so every hour is Moon-free.
    QVERIFY(result(window, "lblMoonIllumination").toInt() <= 2);
    QCOMPARE(result(window, "lblMoonAbove"), QStringLiteral("0.0"));
    // With the Moon down throughout nothing is taken off, so both labels have to show the same
    // text.
    QCOMPARE(result(window, "lblMoonFreeHours"), result(window, "lblHoursAbove"));
    // Close to the Sun, it sets in the afternoon and rises the next morning.
    QVERIFY2(QRegularExpression(QStringLiteral("^sets 1[4-7]:\\d\\d, rises (0[89]|1[01]):\\d\\d$"))
                 .match(result(window, "lblMoonTimes"))
                 .hasMatch(),
             qPrintable(result(window, "lblMoonTimes")));
    // Vega crosses the meridian a little before 13:00, at 90 - (52.5 - 38.8) degrees, in daylight.
    QVERIFY2(QRegularExpression(QStringLiteral("^1[23]:\\d\\d at 76\\.[23]\u00b0 \\(in daylight\\)$"))
                 .match(result(window, "lblTransit"))
                 .hasMatch(),
             qPrintable(result(window, "lblTransit")));
    // The pattern above accepts any minute from 12:00 to 13:59; this holds the transit to within
    // five minutes of 12:49.
    QVERIFY(minutesFrom(result(window, "lblTransit"), QTime(12, 49)) < 5);
    // At home the clock needs no note.
    QCOMPARE(result(window, "lblClockNote"), QString());

    // The chart: both curves from noon to noon every ten minutes, the minimum as a line.
    NightChart *chart = window->chart;
    QCOMPARE(chart->objectName(), QStringLiteral("chartNight"));
    // Six points an hour make 144 steps in 24 hours, and one more point closes the far end, which
    // gives 145.
    QCOMPARE(chart->targetCurve->count(), 24 * 6 + 1);
    QCOMPARE(chart->moonCurve->count(), 24 * 6 + 1);
    QCOMPARE(chart->minimumLine->at(0).y(), 15.0);
    // The horizontal axis counts hours from the first noon, so 24 is the noon after it and the
    // line spans the whole chart.
    QCOMPARE(chart->minimumLine->at(1).x(), 24.0);
    // Day and night are both shaded; around midnight it is night.
    for (QAreaSeries *shade : {chart->shading.front(), chart->shading.back()}) {
        // A band counts as shaded if its upper edge reaches 90, the top of the altitude range, at
        // any point. The first and last bands are asked, one for day and one for night.
        bool full = false;
        for (const QPointF &point : shade->upperSeries()->points())
            full = full || point.y() == 90;
        QVERIFY(full);
    }

    // A later target replaces the figures, an emptied box leaves only the Sun and Moon.
    AppFixture::type(window->targetBox, QStringLiteral("0 -89"));
    QCOMPARE(window->errorLine->text(), QString());
    // At declination -89 the highest altitude from 52.5 N is 90 - 141.5 = -51.5 degrees. "never"
    // and 0.0 are answers about a known target, unlike the empty labels further down, which mean
    // that no target is given.
    QCOMPARE(result(window, "lblAboveTimes"), QStringLiteral("never"));
    QCOMPARE(result(window, "lblHoursAbove"), QStringLiteral("0.0"));
    window->targetBox->setFocus();
    QTest::keyClick(window->targetBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->targetBox, Qt::Key_Delete);
    // Figures and curve of the former target have to go with its text, or they would read as if
    // they belonged to the present inputs.
    QCOMPARE(result(window, "lblAboveTimes"), QString());
    QVERIFY(!result(window, "lblDusk").isEmpty());
    QVERIFY(window->chart->targetCurve->points().isEmpty());
    QVERIFY(!window->chart->moonCurve->points().isEmpty());
}

void NightWindowTest::dateOpensOnTheEveningUnderWayAtTheSite_data()
{
    // The site's noon follows from its longitude: 151.21 / 15 is 10.08 hours ahead of UTC, and 12
    // - 10.08 gives 01:55. At 01:00 UTC it is still morning there and the evening of the 10th
    // counts; at 05:00 noon has passed and it is the 11th.
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("evening");

    // Sydney (151.21 E) keeps its noon at 01:55 UTC; the computer's clock zone does not matter.
    QTest::newRow("Sydney morning") << QDateTime(QDate(2027, 1, 11), QTime(1, 0), QTimeZone::utc())
                                    << QDate(2027, 1, 10);
    QTest::newRow("Sydney afternoon")
        << QDateTime(QDate(2027, 1, 11), QTime(5, 0), QTimeZone::utc()) << QDate(2027, 1, 11);
    // By the Sun it is already five past midnight on the 11th in Sydney, but the night under way
    // began on the evening of the 10th.
    QTest::newRow("Sydney night, Berlin's afternoon")
        << QDateTime(QDate(2027, 1, 10), QTime(14, 0), QTimeZone::utc()) << QDate(2027, 1, 10);
}

void NightWindowTest::dateOpensOnTheEveningUnderWayAtTheSite()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, evening);
    AppFixture app;
    app.setSetting(QStringLiteral("Latitude"), QStringLiteral("-33.87"), QStringLiteral("Site"));
    app.setSetting(QStringLiteral("Longitude"), QStringLiteral("151.21"), QStringLiteral("Site"));
    // The zone is deliberately not the site's own. The afternoon row tells the two apart: 05:00
    // UTC is 06:00 in Berlin, so a date taken from that clock would still be the 10th, while the
    // longitude gives the 11th.
    app.setSetting(QStringLiteral("TimeZone"), QStringLiteral("Europe/Berlin"), QStringLiteral("Site"));
    app.platform().clock = [now] { return now; };
    NightWindow *window = openNight(app);
    QCOMPARE(window->dateBox->date(), evening);
}

void NightWindowTest::dateMovesOnAtNoonUntilTheUserPicksOne()
{
    // Munich (11.58 E) keeps its mean noon at 11:14 UTC.
    AppFixture app;
    app.setSetting(QStringLiteral("Latitude"), QStringLiteral("48.14"), QStringLiteral("Site"));
    app.setSetting(QStringLiteral("Longitude"), QStringLiteral("11.58"), QStringLiteral("Site"));
    app.setSetting(QStringLiteral("TimeZone"), QStringLiteral("Europe/Berlin"), QStringLiteral("Site"));
    QDateTime now(QDate(2027, 1, 10), QTime(20, 0), QTimeZone::utc());
    // The clock reads now by reference, so each new value given to now below moves the
    // application's time while the window exists.
    app.platform().clock = [&now] { return now; };
    NightWindow *window = openNight(app);
    QCOMPARE(window->dateBox->date(), QDate(2027, 1, 10));
    QSignalSpy told(window, &NightWindow::eveningChanged);

    // Left open overnight: past the next noon the window shows the new evening and says so.
    now = QDateTime(QDate(2027, 1, 11), QTime(11, 30), QTimeZone::utc());
    // Showing the window again makes it look at the clock. 11:30 UTC is 16 minutes past the site's
    // noon, so the evening moves on from the 10th to the 11th.
    window->hide();
    window->show();
    QCOMPARE(window->dateBox->date(), QDate(2027, 1, 11));
    // One change of evening is announced once; opening the window came before the spy and is not
    // counted.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().at(0).toDate(), QDate(2027, 1, 11));

    // A date the user picked stays, whatever the clock does.
    window->dateBox->setFocus();
    // With the day section selected the Up key adds one day, 11 to 12. The date is changed by a
    // key and not by setDate, because it has to count as the user's own choice.
    window->dateBox->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(window->dateBox, Qt::Key_Up);
    QCOMPARE(window->dateBox->date(), QDate(2027, 1, 12));
    // This is past the site's noon on the 13th, so a date nobody had picked would now move on to
    // the 13th.
    now = QDateTime(QDate(2027, 1, 13), QTime(12, 0), QTimeZone::utc());
    window->hide();
    window->show();
    QCOMPARE(window->dateBox->date(), QDate(2027, 1, 12));
}

void NightWindowTest::publishedTwilightOnAFarAwayClock()
{
    // Kona (N 19 40.946', W 156 01.943'), astronomical twilight after PyEphem as published by the
    // pysuntimes project: 2023-01-01 begins 05:40:22 and ends 19:15:11 HST (UTC-10). Shown on
    // Berlin's clock (UTC+1) those are 16:40:22 and 06:15:11 the next day.
    AppFixture app;
    NightWindow *window = openNight(app);
    typeSite(window, 19.0 + 40.946 / 60.0, -(156.0 + 1.943 / 60.0), QStringLiteral("Europe/Berlin"));
    // A night belongs to the evening it starts on. The dawn of 1 January is therefore read under
    // 31 December, and the dusk of 1 January under its own date.
    window->dateBox->setDate(QDate(2022, 12, 31));
    QVERIFY2(minutesFrom(result(window, "lblDawn"), QTime(16, 40, 22)) <= 1,
             qPrintable(result(window, "lblDawn")));
    window->dateBox->setDate(QDate(2023, 1, 1));
    QVERIFY2(minutesFrom(result(window, "lblDusk"), QTime(6, 15, 11)) <= 1,
             qPrintable(result(window, "lblDusk")));
    // From 19:15 to about 05:41 the next morning.
    QCOMPARE(result(window, "lblDarkHours"), QStringLiteral("10.4"));
    // The Sun's time at 156.03 W is 156.03 / 15 = 10.4 hours behind UTC, and Berlin's winter clock
    // is one hour ahead of UTC, which adds up to 11.4.
    QCOMPARE(
        result(window, "lblClockNote"),
        QStringLiteral(
            "Times are on the clock of Europe/Berlin, 11.4 hours ahead of the Sun's time at this site."));
}

void NightWindowTest::sydneyOnBerlinsClock()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    typeSite(window, -33.87, 151.21, QStringLiteral("Europe/Berlin"));
    window->dateBox->setDate(QDate(2025, 6, 21));
    AppFixture::type(window->targetBox, QStringLiteral("05 35 17 -05 23 28"));
    // Dark from about 18:30 to 05:30 in Sydney (UTC+10), 10:30 to 21:30 in Berlin (UTC+2).
    QVERIFY2(minutesFrom(result(window, "lblDusk"), QTime(10, 30)) < 15,
             qPrintable(result(window, "lblDusk")));
    QVERIFY2(minutesFrom(result(window, "lblDawn"), QTime(21, 30)) < 15,
             qPrintable(result(window, "lblDawn")));
    const double dark = QLocale().toDouble(result(window, "lblDarkHours"));
    QVERIFY(dark > 10.5 && dark < 11.5);
    // The Sun's time at 151.21 E is 10.08 hours ahead of UTC and Berlin's summer clock 2 hours, so
    // the clock is 8.1 hours behind.
    QCOMPARE(result(window, "lblClockNote"),
             QStringLiteral(
                 "Times are on the clock of Europe/Berlin, 8.1 hours behind the Sun's time at this site."));
    // The Moon in the middle of Sydney's night, about midnight there (14:00 UTC).
    const sky::SkyAtInstant midnight =
        sky::skyAt({-33.87, 151.21, 0},
                   QDateTime(QDate(2025, 6, 21), QTime(14, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // The label shows whole percents and 14:00 UTC is only near the middle of the night, hence the
    // margin of one. The expected value comes from the sky functions, so this checks that the
    // window asks them for the right instant.
    QVERIFY(std::abs(result(window, "lblMoonIllumination").toInt() -
                     midnight.moonIlluminatedFraction * 100) <= 1);
    // Orion sets in the evening twilight in June.
    QCOMPARE(result(window, "lblAboveTimes"), QStringLiteral("never"));
}

void NightWindowTest::yearOfTheTarget()
{
    // M 42 from Munich, from the evening of 2027-01-10: twelve whole months from January.
    AppFixture app;
    NightWindow *window = openNight(app);
    typeSite(window, 48.14, 11.58, QStringLiteral("Europe/Berlin"));
    window->dateBox->setDate(QDate(2027, 1, 10));
    AppFixture::type(window->targetBox, QStringLiteral("05 35 17.3 -05 23 28"));
    QCOMPARE(window->bestMonthsLabel->objectName(), QStringLiteral("lblBestMonths"));
    QCOMPARE(window->yearTable->objectName(), QStringLiteral("tblYearMonths"));
    // The year is worked out by a worker while the window stays usable. The table is read only
    // after this heading has appeared, for which the test waits up to two minutes.
    QTRY_VERIFY_WITH_TIMEOUT(window->bestMonthsLabel->text().startsWith(QStringLiteral("Best months: ")),
                             120000);
    QCOMPARE(window->yearTable->rowCount(), 12);
    // Of the columns, this test takes 0 as the month, 3 as the ISO date of the month's best night
    // and 4 as that night's Moon-free hours, written in the window's number format.
    const auto cell = [window](int row, int column) { return window->yearTable->item(row, column)->text(); };
    QCOMPARE(cell(0, 0), QStringLiteral("2027-01"));
    QCOMPARE(cell(11, 0), QStringLiteral("2027-12"));
    // Orion is lost in the Sun in June, and a winter month is among the best.
    QCOMPARE(cell(5, 1), QStringLiteral("0.0"));
    QVERIFY2(window->bestMonthsLabel->text().contains(QStringLiteral("2027-01")) ||
                 window->bestMonthsLabel->text().contains(QStringLiteral("2027-12")),
             qPrintable(window->bestMonthsLabel->text()));
    // Both figures are kept now because the table is emptied further down, when the minimum
    // altitude changes.
    const QString bestNight = cell(0, 3);
    const double tableHours = QLocale().toDouble(cell(0, 4));

    // Another clock asks nothing new of the year: it stays as shown, and the
    // worker is not started again.
    const QString bestMonths = window->bestMonthsLabel->text();
    chooseZone(window, QStringLiteral("Europe/Vienna"));
    QCOMPARE(window->bestMonthsLabel->text(), bestMonths);
    QCOMPARE(window->yearTable->rowCount(), 12);
    QCOMPARE(cell(0, 0), QStringLiteral("2027-01"));
    // Another minimum altitude is another year.
    AppFixture::type(window->minimumAltitudeBox, QStringLiteral("40"));
    // Checked without waiting: the old months have to go as soon as the input changes, not when
    // the new ones are ready.
    QCOMPARE(window->bestMonthsLabel->text(), QStringLiteral("Working out the year..."));
    QCOMPARE(window->yearTable->rowCount(), 0);
    AppFixture::type(window->minimumAltitudeBox, QStringLiteral("30"));
    // January's best night shows, in the window's own figures, the Moon-free hours the table gave it.
    window->dateBox->setDate(QDate::fromString(bestNight, Qt::ISODate));
    QVERIFY(std::abs(QLocale().toDouble(result(window, "lblMoonFreeHours")) - tableHours) <= 0.1);
}

void NightWindowTest::yearChartOfNights()
{
    // M 83 from Sydney, from the evening of 2027-03-01: 365 nights on the chart.
    AppFixture app;
    NightWindow *window = openNight(app);
    typeSite(window, -33.87, 151.21, QStringLiteral("Australia/Sydney"));
    window->dateBox->setDate(QDate(2027, 3, 1));
    AppFixture::type(window->targetBox, QStringLiteral("13 37 00.9 -29 51 57"));
    // Brings the year chart to the front, so that the mouse events below reach a visible widget.
    window->views->setCurrentIndex(1);
    YearChart *chart = window->yearChart;
    QCOMPARE(chart->objectName(), QStringLiteral("chartYear"));
    // The curve has one point for each night, so 365 points mean that the whole year has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(chart->aboveCurve->count(), 365, 120000);
    QCOMPARE(chart->moonFreeCurve->count(), 365);
    QVERIFY(!window->yearProgress->isVisible());
    // A new and a full Moon each lunar month, a fortnight apart.
    QVERIFY(chart->newMoons->count() >= 12 && chart->newMoons->count() <= 13);
    QVERIFY(chart->fullMoons->count() >= 12 && chart->fullMoons->count() <= 13);
    const double firstNew = chart->newMoons->at(0).x(), firstFull = chart->fullMoons->at(0).x();
    // Half a lunar month is 14.8 days. The inner absolute value lets either phase come first, and
    // the margin allows for the uneven spacing of the real phases.
    QVERIFY(std::abs(std::abs(firstNew - firstFull) - 14.8) <= 1.5);
    // The Moon-free hours are a part of the hours above.
    for (int night = 0; night < 365; ++night)
        QVERIFY(chart->moonFreeCurve->at(night).y() <= chart->aboveCurve->at(night).y() + 1e-9);

    // Pointing at a night tells its figures; they are the night window's own
    // for that evening, which a double click chooses.
    const int night = 120; // 2027-06-29, deep in the southern winter
    // Night 0 is the evening of 1 March, so night 31 is 1 April, 61 is 1 May, 92 is 1 June and 120
    // is 29 June. The mouse events go to the viewport, so the place of the night is asked for
    // first.
    const QPoint point = chart->pointOf(night);
    QTest::mouseMove(chart->viewport(), point);
    QTRY_VERIFY(window->yearNightLine->text().startsWith(QStringLiteral("2027-06-29: ")));
    const QRegularExpressionMatch figures =
        QRegularExpression(
            QStringLiteral("(\\d+\\.\\d) h above the minimum in the dark, (\\d+\\.\\d) h of them Moon-free"))
            .match(window->yearNightLine->text());
    QVERIFY2(figures.hasMatch(), qPrintable(window->yearNightLine->text()));
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(window->dateBox->date(), QDate(2027, 6, 29));
    QVERIFY(std::abs(QLocale().toDouble(result(window, "lblHoursAbove")) - figures.captured(1).toDouble()) <=
            0.1);
    QVERIFY(std::abs(QLocale().toDouble(result(window, "lblMoonFreeHours")) -
                     figures.captured(2).toDouble()) <= 0.1);
    // The chart follows: it now starts from the chosen evening.
    QTRY_COMPARE_WITH_TIMEOUT(chart->aboveCurve->count(), 365, 120000);
    // Night 1 now counts from 29 June and has to tell of 30 June; counted from the old start it
    // would be 2 March.
    QTest::mouseMove(chart->viewport(), chart->pointOf(1));
    QTRY_VERIFY2(window->yearNightLine->text().startsWith(QStringLiteral("2027-06-30: ")),
                 qPrintable(window->yearNightLine->text()));
}

void NightWindowTest::clockTimesInTheHourThatRepeats_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("shown");

    // Berlin falls back from 03:00 CEST to 02:00 CET on 2025-10-26.
    QTest::newRow("first 02:30") << QDateTime(QDate(2025, 10, 26), QTime(0, 30), QTimeZone::utc())
                                 << QStringLiteral("02:30 (UTC+02:00)");
    // Both instants read 02:30 on the clock: 00:30 UTC plus two hours, and 01:30 UTC plus one.
    // Only the offset tells them apart, so it is shown in the repeated hour and left out at other
    // times.
    QTest::newRow("second 02:30") << QDateTime(QDate(2025, 10, 26), QTime(1, 30), QTimeZone::utc())
                                  << QStringLiteral("02:30 (UTC+01:00)");
    // Marks the end of the repeated hour. The clock reads 03:00 only once that night, so no offset
    // is added.
    QTest::newRow("after the repeated hour")
        << QDateTime(QDate(2025, 10, 26), QTime(2, 0), QTimeZone::utc()) << QStringLiteral("03:00");
    QTest::newRow("before it") << QDateTime(QDate(2025, 10, 25), QTime(23, 59), QTimeZone::utc())
                               << QStringLiteral("01:59");
    // In spring the clock jumps from 02:00 to 03:00. An hour is missing, but no reading comes
    // twice, so the time stands alone.
    QTest::newRow("spring, no hour repeats")
        << QDateTime(QDate(2025, 3, 30), QTime(1, 30), QTimeZone::utc()) << QStringLiteral("03:30");
}

void NightWindowTest::clockTimesInTheHourThatRepeats()
{
    QFETCH(QDateTime, instant);
    QFETCH(QString, shown);
    QCOMPARE(night::clockTime(instant.toMSecsSinceEpoch(), QTimeZone("Europe/Berlin")), shown);
}

void NightWindowTest::unknownTargetKeepsTheSunAndMoon()
{
    AppFixture app;
    // Written before the window opens, so that the name is looked up and not found. Without the
    // file the answer would be that the catalogue is unavailable.
    app.writeFile(QStringLiteral("deep_sky.csv"), threeRosettes);
    NightWindow *window = openNight(app);
    typeBerlin(window);
    // The name carries markup on purpose. Shown as rich text it would turn into a bold word, while
    // plain text repeats exactly what was typed.
    AppFixture::type(window->targetBox, QStringLiteral("<b>Nowhere</b>"));
    QCOMPARE(window->errorLine->textFormat(), Qt::PlainText);
    QVERIFY(window->errorLine->text().startsWith(QStringLiteral("Unknown target \"<b>Nowhere</b>\"")));
    QCOMPARE(result(window, "lblAboveTimes"), QString());
    QCOMPARE(result(window, "lblHighest"), QString());
    // Only the figures that need a target are missing; the dark hours and the Moon's light follow
    // from the site and the date.
    QVERIFY(!result(window, "lblDarkHours").isEmpty());
    QVERIFY(!result(window, "lblMoonIllumination").isEmpty());
}

void NightWindowTest::catalogueNameFindsTheTarget()
{
    AppFixture app;
    app.writeFile(
        QStringLiteral("deep_sky.csv"),
        "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
        "NGC 224,M 31,Andromeda Galaxy,galaxy,10.684792,+41.269056,4.36,177.83,69.66,35\n");
    NightWindow *window = openNight(app);
    typeBerlin(window);
    window->dateBox->setDate(QDate(2025, 11, 15));
    AppFixture::type(window->targetBox, QStringLiteral("andromeda galaxy"));
    QCOMPARE(window->errorLine->text(), QString());
    const QString byName = result(window, "lblAboveTimes");
    // Guards the comparisons below: two empty labels, or two that say "never", would agree without
    // showing that the name had found anything.
    QVERIFY(!byName.isEmpty() && byName != QStringLiteral("never"));
    // The same figures as its coordinates give.
    AppFixture::type(window->targetBox, QStringLiteral("00 42 44.35 +41 16 08.6"));
    QCOMPARE(result(window, "lblAboveTimes"), byName);
    AppFixture::type(window->targetBox, QStringLiteral("M 31"));
    QCOMPARE(result(window, "lblAboveTimes"), byName);
    AppFixture::type(window->targetBox, QStringLiteral("M 999"));
    QVERIFY(window->errorLine->text().startsWith(QStringLiteral("Unknown target \"M 999\"")));
    // The line that names the object found is cleared as well, or M 31 would still stand beside
    // the complaint about M 999.
    QCOMPARE(window->targetFoundLine->text(), QString());
}

void NightWindowTest::framingWindowHandsOverItsTarget()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.framingAction->trigger();
    FramingWindow *framing = form.framingWindow();
    AppFixture::type(framing->targetBox, QStringLiteral("05 35 17.3 -05 23 28"));
    form.nightAction->trigger();
    auto *window = form.findChild<NightWindow *>(QStringLiteral("frmNight"));
    // The night window opens with the text that is already in the framing window's target box.
    QCOMPARE(window->targetBox->text(), QStringLiteral("05 35 17.3 -05 23 28"));

    // A target typed there later follows once the user leaves the box.
    framing->activateWindow();
    AppFixture::type(framing->targetBox, QStringLiteral("10.68 41.27"));
    QCOMPARE(window->targetBox->text(), QStringLiteral("05 35 17.3 -05 23 28"));
    // Return ends the editing, and only then does the target go over. Following each key would
    // hand on half-typed coordinates.
    QTest::keyClick(framing->targetBox, Qt::Key_Return);
    QCOMPARE(window->targetBox->text(), QStringLiteral("10.68 41.27"));
}

void NightWindowTest::unusableInputsAreNamed_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("latitude past the pole") << "txtLatitude"
                                            << "90.5"
                                            << "Latitude must be a number from -90 to 90.";
    QTest::newRow("longitude not a number") << "txtLongitude"
                                            << "east"
                                            << "Longitude must be a number from -180 to 180.";
    QTest::newRow("elevation too high") << "txtElevation"
                                        << "9001"
                                        << "Elevation must be a number from -500 to 9000.";
    // In English 1,200 can be read as twelve hundred, but the box refuses group signs, because the
    // same text means 1.2 where the comma is the decimal sign.
    QTest::newRow("grouped number") << "txtElevation"
                                    << "1,200"
                                    << "Elevation must be a number from -500 to 9000.";
    // Not-a-number fails every comparison, so a range test that only asks for values below -90 or
    // above 90 would let it through.
    QTest::newRow("minimum altitude") << "txtMinAltitude"
                                      << "nan"
                                      << "Minimum altitude must be a number from -90 to 90.";
    // Hours of right ascension end at 24, so 25 cannot be used. The empty message asks only that
    // some error is shown, not for its wording.
    QTest::newRow("coordinates out of range") << "txtNightTarget"
                                              << "25 00 00 +10 00 00"
                                              << "";
}

void NightWindowTest::unusableInputsAreNamed()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    AppFixture app;
    NightWindow *window = openNight(app);
    typeBerlin(window);
    AppFixture::type(window->targetBox, QStringLiteral("10.68 41.27"));
    // The inputs are complete and accepted first, so the error that follows can come only from the
    // one box changed next.
    QCOMPARE(window->errorLine->text(), QString());
    AppFixture::type(window->findChild<QLineEdit *>(box), text);
    if (message.isEmpty())
        QVERIFY(!window->errorLine->text().isEmpty());
    else
        QCOMPARE(window->errorLine->text(), message);
    // The figure worked out from the good inputs has to be withdrawn, not left standing beside the
    // error.
    QCOMPARE(result(window, "lblHoursAbove"), QString());
}

void NightWindowTest::nightWithoutDarkness()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    AppFixture::type(window->latitudeBox, QStringLiteral("56"));
    AppFixture::type(window->longitudeBox, QStringLiteral("10"));
    chooseZone(window, QStringLiteral("Europe/Copenhagen"));
    // At 56 N the Sun's lowest point on this night is about 56 + 23.4 - 90 = -10.6 degrees. It
    // does not reach -18, so there is no astronomical night, but it passes -6, so there is a civil
    // one.
    window->dateBox->setDate(QDate(2025, 6, 21));
    AppFixture::type(window->targetBox, QStringLiteral("18 36 56 +38 47 01"));
    // A site without darkness gets real answers, "none", 0.0 and "never", and not the empty labels
    // that mean an input is lacking.
    QCOMPARE(result(window, "lblDusk"), QStringLiteral("none"));
    QCOMPARE(result(window, "lblDawn"), QStringLiteral("none"));
    QCOMPARE(result(window, "lblDarkHours"), QStringLiteral("0.0"));
    QCOMPARE(result(window, "lblHoursAbove"), QStringLiteral("0.0"));
    QCOMPARE(result(window, "lblAboveTimes"), QStringLiteral("never"));
    QCOMPARE(result(window, "lblMoonAbove"), QStringLiteral("0.0"));
    QVERIFY(window->errorLine->text().contains(QStringLiteral("no dark window")));
    // Civil darkness does come.
    choose(window->darknessList, 2);
    QVERIFY(result(window, "lblDusk").startsWith(QStringLiteral("22:")) ||
            result(window, "lblDusk").startsWith(QStringLiteral("23:")));
    QCOMPARE(window->errorLine->text(), QString());
}

void NightWindowTest::siteSurvivesARestartInTheRegionalFormat()
{
    // Only these bytes pass from the first run to the later ones, as each run has a fixture of its
    // own that ends with its block.
    QByteArray settingsFile;
    {
        QLocale::setDefault(german);
        AppFixture app;
        NightWindow *window = openNight(app);
        typeBerlin(window, QStringLiteral("52,52"), QStringLiteral("-13,41"));
        AppFixture::type(window->minimumAltitudeBox, QStringLiteral("25,5"));
        choose(window->darknessList, 1);
        QCOMPARE(window->errorLine->text(), QStringLiteral("Type a target's name or coordinates."));
        app.form().shutDown();
        // The settings hold a decimal point whatever the format on screen, so the typed 52,52 is
        // stored as 52.52 and can be read under any locale.
        QCOMPARE(app.setting(QStringLiteral("Latitude"), QStringLiteral("Site")), QStringLiteral("52.52"));
        QCOMPARE(app.setting(QStringLiteral("Longitude"), QStringLiteral("Site")), QStringLiteral("-13.41"));
        QCOMPARE(app.setting(QStringLiteral("Elevation"), QStringLiteral("Site")), QStringLiteral("35"));
        QCOMPARE(app.setting(QStringLiteral("TimeZone"), QStringLiteral("Site")),
                 QStringLiteral("Europe/Berlin"));
        QCOMPARE(app.setting(QStringLiteral("MinAltitude"), QStringLiteral("Site")), QStringLiteral("25.5"));
        QFile file(app.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        settingsFile = file.readAll();
    }
    for (const QLocale &locale : {german, english}) {
        // The locale is set before the application starts, since the window fills its boxes in the
        // format in force when it opens.
        QLocale::setDefault(locale);
        AppFixture app;
        {
            // The inner block closes the file and so writes it out before anything else uses the
            // settings.
            QFile file(app.settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsFile);
        }
        // Settings of another version: the main window's are wiped, the site stays.
        app.setSetting(QStringLiteral("Version"), QStringLiteral("1.20"));
        NightWindow *window = openNight(app);
        const bool comma = locale == german;
        QCOMPARE(window->latitudeBox->text(), comma ? QStringLiteral("52,52") : QStringLiteral("52.52"));
        QCOMPARE(window->longitudeBox->text(), comma ? QStringLiteral("-13,41") : QStringLiteral("-13.41"));
        QCOMPARE(window->minimumAltitudeBox->text(), comma ? QStringLiteral("25,5") : QStringLiteral("25.5"));
        QCOMPARE(window->timeZoneList->currentText(), QStringLiteral("Europe/Berlin"));
        QCOMPARE(window->darknessList->currentText(), QStringLiteral("Nautical (-12°)"));
        QVERIFY(!result(window, "lblDusk").isEmpty());
        // Computed figures follow the regional format as well, not only the boxes that are typed
        // into.
        QVERIFY(result(window, "lblDarkHours").contains(comma ? QLatin1Char(',') : QLatin1Char('.')));
    }
}

void NightWindowTest::siteFiguresAreStoredWhenTheBoxIsLeft_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // after the box is left; empty: the figure before
    QTest::newRow("latitude") << "txtLatitude"
                              << "Latitude"
                              << "52.5"
                              << "52.5";
    // The comma is a group sign in English, so this text must be taken neither as 52.5 nor as 525.
    // It is refused, and the stored 48 stays.
    QTest::newRow("a decimal comma in English") << "txtLatitude"
                                                << "Latitude"
                                                << "52,5"
                                                << "";
    QTest::newRow("longitude past its range") << "txtLongitude"
                                              << "Longitude"
                                              << "181"
                                              << "";
    QTest::newRow("elevation") << "txtElevation"
                               << "Elevation"
                               << "1200"
                               << "1200";
    QTest::newRow("minimum altitude") << "txtMinAltitude"
                                      << "MinAltitude"
                                      << "25"
                                      << "25";
}

// A figure is stored and told to the other windows (whose hours job it
// restarts) only once its box is left, and only when the whole of it passes:
// the prefixes on the way are never stored.
void NightWindowTest::siteFiguresAreStoredWhenTheBoxIsLeft()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString site = QStringLiteral("Site");
    AppFixture app;
    // Each stored value differs from what the rows type, so an accepted figure is a real change
    // and a refused one leaves something that can be recognised.
    app.setSetting(QStringLiteral("Latitude"), QStringLiteral("48"), site);
    app.setSetting(QStringLiteral("Longitude"), QStringLiteral("11"), site);
    app.setSetting(QStringLiteral("Elevation"), QStringLiteral("500"), site);
    app.setSetting(QStringLiteral("MinAltitude"), QStringLiteral("30"), site);
    NightWindow *window = openNight(app);
    const QString before = app.setting(key, site);
    // The spy starts after the window has opened, so it counts only what the typing and the
    // leaving below bring about.
    QSignalSpy told(&app.form(), &MainWindow::siteChanged);
    auto *input = window->findChild<QLineEdit *>(box);
    AppFixture::type(input, typed);
    QCOMPARE(app.setting(key, site), before);
    QCOMPARE(told.count(), 0);
    leave(input);
    QCOMPARE(app.setting(key, site), stored.isEmpty() ? before : stored);
    QCOMPARE(told.count(), stored.isEmpty() ? 0 : 1);
    // Leaving again with nothing new tells no one.
    leave(input);
    QCOMPARE(told.count(), stored.isEmpty() ? 0 : 1);
}

void NightWindowTest::siteFigureIsStoredWhenTheTypingRests()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    QSignalSpy told(window, &NightWindow::siteChanged);
    AppFixture::type(window->latitudeBox, QStringLiteral("-33.9"));
    QCOMPARE(told.count(), 0);
    // The box is not left in this test, so it is the pause after the last key that stores the
    // figure. Three times that pause gives a slow machine room.
    QTRY_COMPARE_WITH_TIMEOUT(app.setting(QStringLiteral("Latitude"), QStringLiteral("Site")),
                              QStringLiteral("-33.9"), 3 * QuietStore::quietMilliseconds);
    // Five characters were typed but one change is told; beginnings such as -3 and -33 went
    // unannounced.
    QCOMPARE(told.count(), 1);
}

void NightWindowTest::namesAreAnsweredAsTheCatalogueKnowsThem_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("error");
    // The echo turns degrees into hours and rounds: 10.684792 / 15 is 0h 42m 44.35s, shown as
    // 44.4s, and 41.269056 is 41° 16' 08.6", shown as 09".
    QTest::newRow("one object") << true << "andromeda"
                                << "M 31 (NGC 224) at 00h 42m 44.4s +41° 16' 09\""
                                << "";
    QTest::newRow("several objects")
        << true << "rosette"
        << ""
        << "Several objects match: NGC 2237 Rosette A, NGC 2238 Rosette Nebula, NGC 2246 Rosette B.";
    // The other two objects lack the word "nebula", so this text names one object where "rosette"
    // alone names three.
    QTest::newRow("whole name of one of them") << true << "rosette nebula"
                                               << "NGC 2238 at 06h 30m 40.4s +05° 00' 47\""
                                               << "";
    QTest::newRow("no catalogue") << false << "M 31"
                                  << ""
                                  << "Deep-sky catalogue unavailable: No such file or directory.";
    // Coordinates need no lookup, so the missing catalogue is not an error here, and the line for
    // found names stays empty.
    QTest::newRow("coordinates without a catalogue") << false << "10.68 41.27"
                                                     << ""
                                                     << "";
}

// A name is echoed with what it was found as; a name several objects answer to,
// or a catalogue that cannot be read, is said so instead of "unknown".
void NightWindowTest::namesAreAnsweredAsTheCatalogueKnowsThem()
{
    QFETCH(bool, catalogue);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QFETCH(QString, error);
    AppFixture app;
    // Rows without a catalogue leave the file unwritten, which is how they come to the message
    // that it cannot be read.
    if (catalogue) app.writeFile(QStringLiteral("deep_sky.csv"), threeRosettes);
    NightWindow *window = openNight(app);
    typeBerlin(window);
    AppFixture::type(window->targetBox, typed);
    QCOMPARE(window->targetFoundLine->objectName(), QStringLiteral("lblNightTargetFound"));
    QCOMPARE(window->targetFoundLine->text(), found);
    QCOMPARE(window->errorLine->text(), error);
    // Hours are shown exactly when there is no error, so a name that fits several objects must not
    // quietly be worked out for one of them.
    QCOMPARE(result(window, "lblHoursAbove").isEmpty(), !error.isEmpty());
}

// The tests show widgets, which need a QApplication; this macro makes one when the test is built
// with Qt Widgets.
QTEST_MAIN(NightWindowTest)
#include "tst_night_window.moc"
