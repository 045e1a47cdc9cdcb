// The night window as the user sees it: opened from the View menu, a site and a
// target typed in, the results and the chart, inputs it cannot use, a night
// without darkness, and the site kept between runs in the regional format.
#include "app/night/night_text.h"
#include "sky/night_events.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_chart.h"
#include "ui/planning/night/night_window.h"

#include <QAction>
#include <QAreaSeries>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTest>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

NightWindow *openNight(AppFixture &app)
{
    MainWindow &form = app.start();
    form.nightAction->trigger();
    return form.findChild<NightWindow *>(QStringLiteral("frmNight"));
}

QString result(NightWindow *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    if (!label) qFatal("no label %s", name);
    return label->text();
}

const char *const resultNames[] = {
    "lblDusk",           "lblDawn",     "lblDarkHours",       "lblAboveTimes",
    "lblHoursAbove",     "lblHighest",  "lblHighestAltitude", "lblMoonIllumination",
    "lblMoonSeparation", "lblMoonAbove"};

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
    AppFixture::type(window->latitudeBox, latitude);
    AppFixture::type(window->longitudeBox, longitude);
    AppFixture::type(window->elevationBox, QStringLiteral("35"));
    chooseZone(window, QStringLiteral("Europe/Berlin"));
}

} // namespace

class NightWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(english); }
    void cleanup() { QLocale::setDefault(english); }
    void firstOpeningAsksForTheSite();
    void siteAndTargetGiveTheNight();
    void unknownTargetKeepsTheSunAndMoon();
    void catalogueNameFindsTheTarget();
    void framingWindowHandsOverItsTarget();
    void unusableInputsAreNamed_data();
    void unusableInputsAreNamed();
    void nightWithoutDarkness();
    void siteSurvivesARestartInTheRegionalFormat();
};

void NightWindowTest::firstOpeningAsksForTheSite()
{
    AppFixture app;
    MainWindow &form = app.start();
    QCOMPARE(form.nightAction->objectName(), QStringLiteral("view_night"));
    QCOMPARE(form.nightAction->text(), QStringLiteral("Night..."));
    QCOMPARE(form.nightAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    form.nightAction->trigger();
    auto *window = form.findChild<NightWindow *>(QStringLiteral("frmNight"));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->dateBox->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(window->dateBox->date(), QDate::currentDate());
    QCOMPARE(window->minimumAltitudeBox->text(), QStringLiteral("30"));
    QCOMPARE(window->darknessList->currentText(), QStringLiteral("Astronomical (-18°)"));
    QCOMPARE(window->timeZoneList->currentText(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    QVERIFY(window->errorLine->text().contains(QStringLiteral("latitude and longitude")));
    for (const char *name : resultNames)
        QCOMPARE(result(window, name), QString());
    QVERIFY(window->chart->targetCurve->points().isEmpty());
}

void NightWindowTest::siteAndTargetGiveTheNight()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    typeBerlin(window);
    window->dateBox->setDate(QDate(2025, 12, 20));
    AppFixture::type(window->minimumAltitudeBox, QStringLiteral("15"));
    // Vega: low in the north at midnight, so it sets after dusk and rises before dawn.
    AppFixture::type(window->targetBox, QStringLiteral("18 36 56.3 +38 47 01"));
    QCOMPARE(window->errorLine->text(), QString());

    sky::NightQuery query;
    query.site = {52.5, 13.4, 35};
    query.zone = QTimeZone("Europe/Berlin");
    query.evening = QDate(2025, 12, 20);
    query.minimumAltitudeDegrees = 15;
    query.target = optics::SkyPosition{279.234583, 38.783611};
    const sky::NightEvents night = sky::nightEvents(query);
    QCOMPARE(result(window, "lblDusk"), night::clockTime(*night.dusk, query.zone));
    QCOMPARE(result(window, "lblDawn"), night::clockTime(*night.dawn, query.zone));
    QVERIFY(result(window, "lblDusk").startsWith(QStringLiteral("18:")));
    QVERIFY(result(window, "lblDawn").startsWith(QStringLiteral("06:")));
    QCOMPARE(result(window, "lblDarkHours"), QString::number(night.darkHours, 'f', 1));
    const QStringList intervals = result(window, "lblAboveTimes").split(QStringLiteral(", "));
    QCOMPARE(intervals.size(), 2);
    QCOMPARE(intervals.front().left(6), result(window, "lblDusk") + QChar(0x2013));
    QCOMPARE(intervals.back().right(6), QChar(0x2013) + result(window, "lblDawn"));
    QCOMPARE(result(window, "lblHoursAbove"), QString::number(night.hoursAbove, 'f', 1));
    QVERIFY(result(window, "lblHighestAltitude").toDouble() > 30);
    QCOMPARE(result(window, "lblMoonIllumination"),
             QString::number(std::lround(night.moonIlluminatedFraction * 100)));
    QCOMPARE(result(window, "lblMoonSeparation"), QString::number(std::lround(night.moonSeparationDegrees)));
    QCOMPARE(result(window, "lblMoonAbove"), QString::number(night.moonHoursAbove, 'f', 1));

    // The chart: both curves from noon to noon every ten minutes, the minimum as a line.
    NightChart *chart = window->chart;
    QCOMPARE(chart->objectName(), QStringLiteral("chartNight"));
    QCOMPARE(chart->targetCurve->count(), 24 * 6 + 1);
    QCOMPARE(chart->moonCurve->count(), 24 * 6 + 1);
    QCOMPARE(chart->minimumLine->at(0).y(), 15.0);
    QCOMPARE(chart->minimumLine->at(1).x(), 24.0);
    // Day and night are both shaded; around midnight it is night.
    for (QAreaSeries *shade : {chart->shading.front(), chart->shading.back()}) {
        bool full = false;
        for (const QPointF &point : shade->upperSeries()->points())
            full = full || point.y() == 90;
        QVERIFY(full);
    }

    // A later target replaces the figures, an emptied box leaves only the Sun and Moon.
    AppFixture::type(window->targetBox, QStringLiteral("0 -89"));
    QCOMPARE(window->errorLine->text(), QString());
    QCOMPARE(result(window, "lblAboveTimes"), QStringLiteral("never"));
    QCOMPARE(result(window, "lblHoursAbove"), QStringLiteral("0.0"));
    window->targetBox->setFocus();
    QTest::keyClick(window->targetBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->targetBox, Qt::Key_Delete);
    QCOMPARE(result(window, "lblAboveTimes"), QString());
    QVERIFY(!result(window, "lblDusk").isEmpty());
    QVERIFY(window->chart->targetCurve->points().isEmpty());
    QVERIFY(!window->chart->moonCurve->points().isEmpty());
}

void NightWindowTest::unknownTargetKeepsTheSunAndMoon()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    typeBerlin(window);
    AppFixture::type(window->targetBox, QStringLiteral("<b>Nowhere</b>"));
    QCOMPARE(window->errorLine->textFormat(), Qt::PlainText);
    QVERIFY(window->errorLine->text().startsWith(QStringLiteral("Unknown target \"<b>Nowhere</b>\"")));
    QCOMPARE(result(window, "lblAboveTimes"), QString());
    QCOMPARE(result(window, "lblHighest"), QString());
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
    QVERIFY(!byName.isEmpty() && byName != QStringLiteral("never"));
    // The same figures as its coordinates give.
    AppFixture::type(window->targetBox, QStringLiteral("00 42 44.35 +41 16 08.6"));
    QCOMPARE(result(window, "lblAboveTimes"), byName);
    AppFixture::type(window->targetBox, QStringLiteral("M 31"));
    QCOMPARE(result(window, "lblAboveTimes"), byName);
    AppFixture::type(window->targetBox, QStringLiteral("M 999"));
    QVERIFY(window->errorLine->text().startsWith(QStringLiteral("Unknown target \"M 999\"")));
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
    QCOMPARE(window->targetBox->text(), QStringLiteral("05 35 17.3 -05 23 28"));

    // A target typed there later follows once the user leaves the box.
    framing->activateWindow();
    AppFixture::type(framing->targetBox, QStringLiteral("10.68 41.27"));
    QCOMPARE(window->targetBox->text(), QStringLiteral("05 35 17.3 -05 23 28"));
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
    QTest::newRow("grouped number") << "txtElevation"
                                    << "1,200"
                                    << "Elevation must be a number from -500 to 9000.";
    QTest::newRow("minimum altitude") << "txtMinAltitude"
                                      << "nan"
                                      << "Minimum altitude must be a number from -90 to 90.";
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
    QCOMPARE(window->errorLine->text(), QString());
    AppFixture::type(window->findChild<QLineEdit *>(box), text);
    if (message.isEmpty())
        QVERIFY(!window->errorLine->text().isEmpty());
    else
        QCOMPARE(window->errorLine->text(), message);
    QCOMPARE(result(window, "lblHoursAbove"), QString());
}

void NightWindowTest::nightWithoutDarkness()
{
    AppFixture app;
    NightWindow *window = openNight(app);
    AppFixture::type(window->latitudeBox, QStringLiteral("56"));
    AppFixture::type(window->longitudeBox, QStringLiteral("10"));
    chooseZone(window, QStringLiteral("Europe/Copenhagen"));
    window->dateBox->setDate(QDate(2025, 6, 21));
    AppFixture::type(window->targetBox, QStringLiteral("18 36 56 +38 47 01"));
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
        QLocale::setDefault(locale);
        AppFixture app;
        {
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
        QVERIFY(result(window, "lblDarkHours").contains(comma ? QLatin1Char(',') : QLatin1Char('.')));
    }
}

QTEST_MAIN(NightWindowTest)
#include "tst_night_window.moc"
