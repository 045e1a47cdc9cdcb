// The sampling and exposure advisor as the user sees it: opened from the View
// menu, typed into, following the main window's setup, and its inputs kept
// between runs.
#include "app/advisor/advisor_settings.h"
#include "app/advisor/one_shot_colour.h"
#include "app/advisor/read_noise_store.h"
#include "app/best/owned_equipment.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/planning/advisor/noise_chart.h"
#include "ui/planning/advisor/read_noise_input.h"
#include "ui/planning/advisor/sampling_advisor_window.h"
#include "ui/planning/advisor/sampling_bar.h"
#include "ui/planning/best/best_setup_model.h"
#include "ui/planning/best/best_setup_window.h"
#include "ui/planning/compare/compare_setups_window.h"
#include "ui/planning/compare/compare_table_model.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

// The worked example in the main window (Scope A 200 mm f/10, Cam A 9 microns,
// bin 1, read noise 10) and the advisor opened from the menu.
SamplingAdvisorWindow *openAdvisor(AppFixture &app)
{
    MainWindow &form = app.startWithWorkedExample();
    form.advisorAction->trigger();
    return form.findChild<SamplingAdvisorWindow *>(QStringLiteral("frmAdvisor"));
}

QLabel *result(SamplingAdvisorWindow *advisor, const char *name)
{
    auto *label = advisor->findChild<QLabel *>(QString::fromLatin1(name));
    if (!label) qFatal("no label %s", name);
    return label;
}

// Every result label's text, in the order of the window's results.
QStringList resultTexts(SamplingAdvisorWindow *advisor)
{
    QStringList texts;
    for (const char *name :
         {"lblPixelsPerFwhm", "lblSamplingVerdict", "lblBestBin", "lblBestFactor", "lblDawes", "lblRayleigh",
          "lblAiry", "lblAiryPixels", "lblPlanetaryFrom", "lblPlanetaryTo", "lblSkyRate", "lblSubExposure"})
        texts << result(advisor, name)->text();
    return texts;
}

// The worked example's results with the inputs' defaults.
const QStringList workedExample{"2.7",  "Well sampled", "1x1", "0.93", "0.58",  "0.69",
                                "13.4", "1.49",         "27",  "45",   "4.088", "239"};

QLineEdit *box(SamplingAdvisorWindow *advisor, const QString &name)
{
    auto *found = advisor->findChild<QLineEdit *>(name);
    if (!found) qFatal("no box %s", qPrintable(name));
    return found;
}

QLineEdit *readNoiseBox(SamplingAdvisorWindow *advisor) { return box(advisor, "txtReadNoise"); }

QString readNoiseCaption(SamplingAdvisorWindow *advisor)
{
    return result(advisor, "lblReadNoiseSource")->text();
}

// Empties a box as a user does: select everything, delete it, press Enter.
void emptyBox(QLineEdit *box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class AdvisorWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(english); }
    void cleanup() { QLocale::setDefault(english); }
    void workedExampleFromTheViewMenu();
    void unusableInputsEmptyTheResults_data();
    void unusableInputsEmptyTheResults();
    void bortleAndFilterChoicesSetTheBoxes();
    void bortleEntriesDescribeTheirSky_data();
    void bortleEntriesDescribeTheirSky();
    void customChoicesReadBackAlike();
    void commaLocale();
    void cameraWithoutReadNoise();
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void noiseChartMarksTheRecommendedSub();
    void inputsSurviveARestartAndTheVersionRule();
    void storedNumbersReadInAnyRegionalFormat_data();
    void storedNumbersReadInAnyRegionalFormat();
    void typingIsSavedWhenLeftOrQuiet();
    void typedReadNoiseForACameraWithoutOne();
    void typedReadNoiseTakesTheCataloguesPlace();
    void unusableReadNoiseEmptiesTheResults_data();
    void unusableReadNoiseEmptiesTheResults();
    void readNoiseInTheRegionalFormat();
    void readNoiseKeysKeepEveryCameraApart();
    void oneShotColourTakesAThirdOfTheSky();
    void colourCamerasKnownByTheirNames_data();
    void colourCamerasKnownByTheirNames();
};

void AdvisorWindowTest::workedExampleFromTheViewMenu()
{
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QVERIFY(advisor);
    QCOMPARE(app.form().advisorAction->objectName(), QStringLiteral("view_advisor"));
    QCOMPARE(app.form().advisorAction->text(), QStringLiteral("Sampling and exposure..."));
    QVERIFY(advisor->isVisible());
    QVERIFY(!advisor->isModal());
    QVERIFY(app.form().isEnabled());

    QCOMPARE(box(advisor, "txtSeeing")->text(), QStringLiteral("2.5"));
    QCOMPARE(box(advisor, "txtSky")->text(), QStringLiteral("20.5"));
    QCOMPARE(box(advisor, "txtBandwidth")->text(), QStringLiteral("300"));
    QCOMPARE(box(advisor, "txtQE")->text(), QStringLiteral("80"));
    QCOMPARE(box(advisor, "txtObstruction")->text(), QStringLiteral("0"));
    QCOMPARE(box(advisor, "txtNoiseShare")->text(), QStringLiteral("5"));
    QCOMPARE(advisor->bortleList->currentText(), QStringLiteral("Custom"));
    QCOMPARE(advisor->filterList->currentText(), QStringLiteral("Luminance (300 nm)"));

    QCOMPARE(resultTexts(advisor), workedExample);
    QCOMPARE(advisor->errorLine->objectName(), QStringLiteral("lblAdvisorError"));
    QCOMPARE(advisor->errorLine->text(), QString());
    QCOMPARE(advisor->setupLine->text(), QStringLiteral("Scope A with Cam A, bin 1x1"));
    // The tool tips give the formula with the figures used.
    QVERIFY(result(advisor, "lblPixelsPerFwhm")->toolTip().contains(QStringLiteral("= 2.5 / 0.927")));
    QVERIFY(result(advisor, "lblBestBin")->toolTip().contains(QStringLiteral("2x2: P = 1.35")));
    QVERIFY(result(advisor, "lblBestFactor")->toolTip().contains(QStringLiteral("= 0.927 x 1 x 2.5 / 2.5")));
    QVERIFY(result(advisor, "lblDawes")->toolTip().contains(QStringLiteral("= 116 / 200 mm")));
    QVERIFY(result(advisor, "lblAiry")->toolTip().contains(QStringLiteral("= 2.44 x 0.55 x 10")));
    QVERIFY(result(advisor, "lblAiryPixels")->toolTip().contains(QStringLiteral("= 13.42 / 9")));
    QVERIFY(result(advisor, "lblPlanetaryTo")->toolTip().contains(QStringLiteral("= 5 x 9")));
    QVERIFY(result(advisor, "lblSkyRate")
                ->toolTip()
                .contains(
                    QStringLiteral("= 10000 x 300 x 10^(-0.4 x 20.5) x (pi/4) x (200/10)^2 x (1 - (0/100)^2) "
                                   "x 0.927^2 x 80/100")));
    QVERIFY(result(advisor, "lblSubExposure")->toolTip().contains(QStringLiteral("x 10^2 / 4.088")));

    auto *bar = advisor->findChild<SamplingBar *>(QStringLiteral("picSampling"));
    QVERIFY(bar);
    QCOMPARE(bar->pixelsPerFwhm(), std::optional<double>(2.7));
    QVERIFY(advisor->findChild<NoiseChart *>(QStringLiteral("chartNoise")));

    // Choosing the item again brings the same window forward.
    app.form().advisorAction->trigger();
    QCOMPARE(app.form().findChildren<SamplingAdvisorWindow *>().size(), 1);
    QVERIFY(app.platform().messages.isEmpty());
}

void AdvisorWindowTest::unusableInputsEmptyTheResults_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("seeing below its range") << "txtSeeing"
                                            << "0.09"
                                            << "Seeing must be from 0.1 to 20 arc-seconds.";
    QTest::newRow("seeing not a number") << "txtSeeing"
                                         << "2.5x"
                                         << "Seeing is not a number.";
    QTest::newRow("a comma in an English locale") << "txtSeeing"
                                                  << "2,5"
                                                  << "Seeing is not a number.";
    QTest::newRow("sky above its range") << "txtSky"
                                         << "23.01"
                                         << "Sky brightness must be from 14 to 23 mag per square arc-second.";
    QTest::newRow("bandwidth left empty") << "txtBandwidth"
                                          << ""
                                          << "Bandwidth is missing.";
    QTest::newRow("bandwidth above its range") << "txtBandwidth"
                                               << "1001"
                                               << "Bandwidth must be from 1 to 1000 nm.";
    QTest::newRow("QE 0") << "txtQE"
                          << "0"
                          << "Quantum efficiency must be from 1 to 100 %.";
    QTest::newRow("obstruction above 90") << "txtObstruction"
                                          << "91"
                                          << "Obstruction must be from 0 to 90 %.";
    QTest::newRow("noise share 0") << "txtNoiseShare"
                                   << "0"
                                   << "Noise share must be from 0.1 to 100 %.";
}

void AdvisorWindowTest::unusableInputsEmptyTheResults()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QLineEdit *input = ::box(advisor, box);
    const QString before = input->text();

    if (typed.isEmpty()) {
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Delete);
    } else {
        AppFixture::type(input, typed);
    }
    QCOMPARE(advisor->errorLine->text(), reason);
    QCOMPARE(resultTexts(advisor), QStringList(workedExample.size(), QString()));
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->toolTip(), QString());
    QCOMPARE(advisor->samplingBar->pixelsPerFwhm(), std::nullopt);
    QCOMPARE(advisor->noiseChart->curve->count(), 0);
    QVERIFY(app.platform().messages.isEmpty());

    AppFixture::type(input, before);
    QCOMPARE(advisor->errorLine->text(), QString());
    QCOMPARE(resultTexts(advisor), workedExample);
}

void AdvisorWindowTest::bortleAndFilterChoicesSetTheBoxes()
{
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QLabel *skyRate = result(advisor, "lblSkyRate");

    choose(advisor->bortleList, 4);
    QCOMPARE(advisor->bortleList->currentText(), QStringLiteral("Bortle 4"));
    QCOMPARE(advisor->skyBox->text(), QStringLiteral("20.9"));
    const QString bortle4Rate = skyRate->text();
    QVERIFY(bortle4Rate.toDouble() < 4.088); // a darker sky than the default 20.5
    choose(advisor->bortleList, 9);
    QCOMPARE(advisor->skyBox->text(), QStringLiteral("17.8"));
    // A figure of the user's own is no Bortle class.
    AppFixture::type(advisor->skyBox, QStringLiteral("20.9"));
    QCOMPARE(advisor->bortleList->currentText(), QStringLiteral("Custom"));
    QCOMPARE(skyRate->text(), bortle4Rate);

    choose(advisor->filterList, 2);
    QCOMPARE(advisor->filterList->currentText(), QStringLiteral("H-alpha (7 nm)"));
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("7"));
    choose(advisor->filterList, 1);
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("100"));
    // "Custom" has no bandwidth: the box keeps its figure.
    choose(advisor->filterList, 5);
    QCOMPARE(advisor->filterList->currentText(), QStringLiteral("Custom"));
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("100"));
    choose(advisor->filterList, 3);
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("7"));
    AppFixture::type(advisor->bandwidthBox, QStringLiteral("12"));
    QCOMPARE(advisor->filterList->currentText(), QStringLiteral("Custom"));
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("12"));

    // The shared store holds what the window shows.
    AdvisorSettings &settings = app.form().advisorSettings();
    QCOMPARE(settings.bortleChoice(), 0);
    QCOMPARE(settings.filterChoice(), 5);
    QCOMPARE(settings.text(AdvisorSettings::Field::Bandwidth), QStringLiteral("12"));
    QCOMPARE(settings.text(AdvisorSettings::Field::Sky), QStringLiteral("20.9"));
}

void AdvisorWindowTest::bortleEntriesDescribeTheirSky_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("custom") << 0 << "The sky brightness you typed, not a Bortle class";
    QTest::newRow("darkest") << 1 << "Bortle 1: Excellent dark site, about 21.9 mag per square arc-second";
    QTest::newRow("truly dark") << 2
                                << "Bortle 2: Typical truly dark site, about 21.7 mag per square arc-second";
    QTest::newRow("rural") << 3 << "Bortle 3: Rural sky, about 21.5 mag per square arc-second";
    QTest::newRow("rural to suburban")
        << 4 << "Bortle 4: Rural/suburban transition, about 20.9 mag per square arc-second";
    QTest::newRow("suburban") << 5 << "Bortle 5: Suburban sky, about 20.1 mag per square arc-second";
    QTest::newRow("bright suburban") << 6
                                     << "Bortle 6: Bright suburban sky, about 19.3 mag per square arc-second";
    QTest::newRow("suburban to urban")
        << 7 << "Bortle 7: Suburban/urban transition, about 18.7 mag per square arc-second";
    QTest::newRow("city") << 8 << "Bortle 8: City sky, about 18.2 mag per square arc-second";
    QTest::newRow("inner city") << 9 << "Bortle 9: Inner-city sky, about 17.8 mag per square arc-second";
}

// Each entry of the Bortle list says in its tool tip what sky it stands for,
// with the figure that choosing it puts into the sky brightness box.
void AdvisorWindowTest::bortleEntriesDescribeTheirSky()
{
    QFETCH(int, entry);
    QFETCH(QString, toolTip);
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QCOMPARE(advisor->bortleList->itemData(entry, Qt::ToolTipRole).toString(), toolTip);
    choose(advisor->bortleList, entry);
    if (entry > 0) QVERIFY(toolTip.contains(QStringLiteral("about ") + advisor->skyBox->text() + u' '));
}

// A sky and a filter of the user's own are both "Custom", and both read back
// so from the stored list positions.
void AdvisorWindowTest::customChoicesReadBackAlike()
{
    AppFixture app;
    const QString section = QStringLiteral("Advisor");
    app.setSetting(QStringLiteral("Bortle"), QStringLiteral("0"), section);
    app.setSetting(QStringLiteral("Sky"), QStringLiteral("19.95"), section);
    app.setSetting(QStringLiteral("Filter"), QStringLiteral("5"), section);
    app.setSetting(QStringLiteral("Bandwidth"), QStringLiteral("12"), section);
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QCOMPARE(advisor->bortleList->currentText(), QStringLiteral("Custom"));
    QCOMPARE(advisor->filterList->currentText(), QStringLiteral("Custom"));
    QCOMPARE(advisor->skyBox->text(), QStringLiteral("19.95"));
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("12"));
}

void AdvisorWindowTest::commaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QCOMPARE(advisor->seeingBox->text(), QStringLiteral("2,5"));
    QCOMPARE(advisor->skyBox->text(), QStringLiteral("20,5"));
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->text(), QStringLiteral("2,7"));
    QCOMPARE(result(advisor, "lblDawes")->text(), QStringLiteral("0,58"));
    QCOMPARE(result(advisor, "lblSkyRate")->text(), QStringLiteral("4,088"));
    QVERIFY(result(advisor, "lblPixelsPerFwhm")->toolTip().contains(QStringLiteral("= 2,5 / 0,927")));

    AppFixture::type(advisor->seeingBox, QStringLiteral("1,8"));
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->text(), QStringLiteral("1,94"));
    QCOMPARE(result(advisor, "lblSamplingVerdict")->text(), QStringLiteral("Under-sampled"));
    AppFixture::type(advisor->seeingBox, QStringLiteral("1.8"));
    QCOMPARE(advisor->errorLine->text(), QStringLiteral("Seeing is not a number."));

    choose(advisor->bortleList, 1);
    QCOMPARE(advisor->skyBox->text(), QStringLiteral("21,9"));
}

void AdvisorWindowTest::cameraWithoutReadNoise()
{
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    app.form().selectIndex(app.form().cameraList, 1); // Cam B has no read noise
    QLabel *sub = result(advisor, "lblSubExposure");
    QCOMPARE(sub->text(), QStringLiteral("N/A"));
    QVERIFY(sub->toolTip().contains(QStringLiteral("read noise")));
    QCOMPARE(advisor->errorLine->text(), QString());
    QVERIFY(!result(advisor, "lblSkyRate")->text().isEmpty());
    QCOMPARE(advisor->noiseChart->curve->count(), 0);
    QCOMPARE(advisor->noiseChart->chart()->title(),
             QStringLiteral("No read noise in the catalogue for this camera"));

    app.form().selectIndex(app.form().cameraList, 0);
    QCOMPARE(sub->text(), QStringLiteral("239"));
    QCOMPARE(advisor->noiseChart->curve->count(), NoiseChart::curvePoints);
}

void AdvisorWindowTest::followsTheMainWindow_data()
{
    QTest::addColumn<QString>("change"); // what the user does in the main window
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("results");
    // 254 mm f/4: 1016 mm, s = 9 / 1016 x 206 = 1.8248; P = 1.37.
    QTest::newRow("another telescope")
        << "telescope 2"
        << "Scope C with Cam A, bin 1x1"
        << QStringList{"1.37", "Under-sampled", "1x1", "1.82", "0.46",   "0.54",
                       "5.4",  "0.6",           "27",  "45",   "25.551", "38"};
    // 7.4 x 9 microns, mean 8.2: s = 0.8446; no read noise.
    QTest::newRow("another camera") << "camera 1"
                                    << "Scope A with Cam B, bin 1x1"
                                    << QStringList{"2.96", "Well sampled", "1x1",  "0.84", "0.58",  "0.69",
                                                   "13.4", "1.64",         "24.6", "41",   "3.394", "N/A"};
    // Bin 2: s = 1.854; bin 1 stays the nearest to 2.5 pixels.
    QTest::newRow("another bin mode") << "bin 1"
                                      << "Scope A with Cam A, bin 2x2"
                                      << QStringList{"1.35", "Under-sampled", "1x1", "1.85", "0.58",   "0.69",
                                                     "13.4", "1.49",          "27",  "45",   "16.352", "60"};
    // A typed aperture of 100 mm at f/10: s = 1.854 at bin 1.
    QTest::newRow("a typed aperture") << "aperture 100"
                                      << "Scope A with Cam A, bin 1x1"
                                      << QStringList{"1.35", "Under-sampled", "1x1", "1.85", "1.16",  "1.38",
                                                     "13.4", "1.49",          "27",  "45",   "4.088", "239"};
}

void AdvisorWindowTest::followsTheMainWindow()
{
    QFETCH(QString, change);
    QFETCH(QString, setup);
    QFETCH(QStringList, results);
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    MainWindow &form = app.form();
    const QString what = change.section(u' ', 0, 0);
    const QString value = change.section(u' ', 1);
    if (what == u"telescope") form.selectIndex(form.telescopeList, value.toInt());
    if (what == u"camera") form.selectIndex(form.cameraList, value.toInt());
    if (what == u"bin") choose(form.binModeList, value.toInt());
    if (what == u"aperture") paste(form.apertureBox, value);
    QCOMPARE(advisor->setupLine->text(), setup);
    QCOMPARE(resultTexts(advisor), results);
    QVERIFY(app.platform().messages.isEmpty());
}

void AdvisorWindowTest::noiseChartMarksTheRecommendedSub()
{
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    NoiseChart *chart = advisor->noiseChart;
    QCOMPARE(chart->secondsAxis->min(), 1.0);
    QCOMPARE(chart->secondsAxis->max(), 1800.0);
    const QList<QPointF> curve = chart->curve->points();
    QCOMPARE(curve.size(), NoiseChart::curvePoints);
    QCOMPARE(curve.first().x(), 1.0);
    QVERIFY(qAbs(curve.last().x() - 1800) < 1e-9);
    // Read noise 10 e over 4.0881 e/s of sky: 1 s raises the noise by sqrt(1 + 100 / 4.0881) - 1.
    QVERIFY(qAbs(curve.first().y() - 404.59) < 0.01);
    QCOMPARE(chart->recommended->points(), (QList<QPointF>{QPointF(239, 0), QPointF(239, 20)}));
    QCOMPARE(chart->meeting->points(), QList<QPointF>{QPointF(239, 5)});
    QCOMPARE(chart->chart()->title(), QStringLiteral("Recommended sub: 239 seconds"));
    // The curve crosses the allowed share at the recommended length.
    for (int i = 1; i < curve.size(); ++i)
        if (curve[i].x() >= 239) {
            QVERIFY(curve[i - 1].y() > 5 && curve[i].y() <= 5.05);
            break;
        }

    // A larger share: a shorter sub, and an axis with room for it.
    AppFixture::type(advisor->noiseShareBox, QStringLiteral("10"));
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("116"));
    QCOMPARE(chart->meeting->points(), QList<QPointF>{QPointF(116, 10)});
    QCOMPARE(chart->percentAxis->max(), 40.0);
}

void AdvisorWindowTest::inputsSurviveARestartAndTheVersionRule()
{
    QByteArray settingsFile;
    {
        AppFixture app;
        SamplingAdvisorWindow *advisor = openAdvisor(app);
        AppFixture::type(advisor->seeingBox, QStringLiteral("3.1"));
        choose(advisor->bortleList, 3);
        choose(advisor->filterList, 4);
        AppFixture::type(advisor->quantumEfficiencyBox, QStringLiteral("62"));
        AppFixture::type(advisor->obstructionBox, QStringLiteral("35"));
        AppFixture::type(advisor->noiseShareBox, QStringLiteral("7.5"));
        app.form().shutDown();
        QCOMPARE(app.setting(QStringLiteral("Seeing"), QStringLiteral("Advisor")), QStringLiteral("3.1"));
        QFile file(app.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        settingsFile = file.readAll();
    }
    AppFixture app;
    {
        QFile file(app.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settingsFile);
    }
    // Settings of another version: the main window's are wiped, the advisor's stay.
    app.setSetting(QStringLiteral("Version"), QStringLiteral("1.20"));
    app.setSetting(QStringLiteral("Barlow"), QStringLiteral("2"));
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QVERIFY(!app.hasSetting(QStringLiteral("Barlow")));
    QCOMPARE(advisor->seeingBox->text(), QStringLiteral("3.1"));
    QCOMPARE(advisor->bortleList->currentText(), QStringLiteral("Bortle 3"));
    QCOMPARE(advisor->skyBox->text(), QStringLiteral("21.5"));
    QCOMPARE(advisor->filterList->currentText(), QStringLiteral("SII (7 nm)"));
    QCOMPARE(advisor->bandwidthBox->text(), QStringLiteral("7"));
    QCOMPARE(advisor->quantumEfficiencyBox->text(), QStringLiteral("62"));
    QCOMPARE(advisor->obstructionBox->text(), QStringLiteral("35"));
    QCOMPARE(advisor->noiseShareBox->text(), QStringLiteral("7.5"));
    QCOMPARE(advisor->errorLine->text(), QString());
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->text(), QStringLiteral("3.34"));
}

// Numbers are stored with "." and shown in the user's format; a number stored
// as typed by an earlier release, in whichever format, reads all the same.
void AdvisorWindowTest::storedNumbersReadInAnyRegionalFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    QTest::newRow("point, English") << "3.1" << false << "3.1"
                                    << "";
    QTest::newRow("point, German") << "3.1" << true << "3,1"
                                   << "";
    QTest::newRow("typed in German, now English") << "3,1" << false << "3.1"
                                                  << "";
    QTest::newRow("typed in German, still German") << "3,1" << true << "3,1"
                                                   << "";
    QTest::newRow("no number stays as typed") << "abc" << false << "abc"
                                              << "Seeing is not a number.";
}

void AdvisorWindowTest::storedNumbersReadInAnyRegionalFormat()
{
    QFETCH(QString, stored);
    QFETCH(bool, german);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    if (german) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    app.setSetting(QStringLiteral("Seeing"), stored, QStringLiteral("Advisor"));
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QCOMPARE(advisor->seeingBox->text(), shown);
    QCOMPARE(advisor->errorLine->text(), error);
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->text().isEmpty(), !error.isEmpty());
}

// Typing stays in memory: the settings are written when the box is left,
// after a quiet moment, and at shut-down, never at every key, and always
// with "." as separator.
void AdvisorWindowTest::typingIsSavedWhenLeftOrQuiet()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    auto stored = [&app] {
        return app.platform().readSetting(QStringLiteral("Seeing"), QStringLiteral("(none)"),
                                          QStringLiteral("Advisor"));
    };

    AppFixture::type(advisor->seeingBox, QStringLiteral("3,1"));
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->text(), QStringLiteral("3,34"));
    QCOMPARE(stored(), QStringLiteral("(none)"));
    leave(advisor->seeingBox);
    QCOMPARE(stored(), QStringLiteral("3.1"));

    AppFixture::type(advisor->seeingBox, QStringLiteral("2,8"));
    QCOMPARE(stored(), QStringLiteral("3.1"));
    QTRY_COMPARE_WITH_TIMEOUT(stored(), QStringLiteral("2.8"), 3 * AdvisorSettings::quietMilliseconds);

    AppFixture::type(advisor->noiseShareBox, QStringLiteral("7,5"));
    app.form().shutDown();
    QCOMPARE(app.setting(QStringLiteral("NoiseShare"), QStringLiteral("Advisor")), QStringLiteral("7.5"));
}

void AdvisorWindowTest::typedReadNoiseForACameraWithoutOne()
{
    QByteArray settingsFile;
    {
        AppFixture app;
        SamplingAdvisorWindow *advisor = openAdvisor(app);
        app.form().selectIndex(app.form().cameraList, 1); // Cam B: no read noise in the catalogue
        QCOMPARE(readNoiseBox(advisor)->text(), QString());
        QCOMPARE(readNoiseCaption(advisor), QString());
        QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("N/A"));

        // K = 1 / (1.05^2 - 1) = 9.7561; 9.7561 x 8^2 / 3.3936 e/s = 184 s.
        AppFixture::type(readNoiseBox(advisor), QStringLiteral("8"));
        QCOMPARE(readNoiseCaption(advisor), QStringLiteral("typed"));
        QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("184"));
        const QString formula = result(advisor, "lblSubExposure")->toolTip();
        QVERIFY2(formula.contains(QStringLiteral("= 9.7561 x 8^2 / 3.3936")), qPrintable(formula));
        QCOMPARE(advisor->noiseChart->curve->count(), NoiseChart::curvePoints);
        QCOMPARE(advisor->errorLine->text(), QString());
        // Kept in memory while typed, written after a quiet moment.
        const auto stored = [&app] {
            return app.platform().readSetting(QStringLiteral("ReadNoise/Cam B"), QStringLiteral("(none)"),
                                              QStringLiteral("Advisor"));
        };
        QCOMPARE(stored(), QStringLiteral("(none)"));
        QTRY_COMPARE_WITH_TIMEOUT(stored(), QStringLiteral("8"), 3 * AdvisorSettings::quietMilliseconds);

        // Another camera shows its own figure; coming back shows the typed one.
        app.form().selectIndex(app.form().cameraList, 0);
        QCOMPARE(readNoiseBox(advisor)->text(), QStringLiteral("10"));
        QCOMPARE(readNoiseCaption(advisor), QStringLiteral("from the catalogue"));
        app.form().selectIndex(app.form().cameraList, 1);
        QCOMPARE(readNoiseBox(advisor)->text(), QStringLiteral("8"));
        QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("184"));
        app.form().shutDown();
        QFile file(app.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        settingsFile = file.readAll();
    }
    AppFixture app;
    {
        QFile file(app.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settingsFile);
    }
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    app.form().selectIndex(app.form().cameraList, 1);
    QCOMPARE(readNoiseBox(advisor)->text(), QStringLiteral("8"));
    QCOMPARE(readNoiseCaption(advisor), QStringLiteral("typed"));
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("184"));

    // An emptied box forgets the figure: no read noise again.
    emptyBox(readNoiseBox(advisor));
    QCOMPARE(readNoiseBox(advisor)->text(), QString());
    QCOMPARE(readNoiseCaption(advisor), QString());
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("N/A"));
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam B"), QStringLiteral("Advisor")), QString());
    QVERIFY(app.platform().messages.isEmpty());
}

void AdvisorWindowTest::typedReadNoiseTakesTheCataloguesPlace()
{
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    QCOMPARE(readNoiseBox(advisor)->text(), QStringLiteral("10"));
    QCOMPARE(readNoiseCaption(advisor), QStringLiteral("from the catalogue"));
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("239"));

    // 1.5 e at the gain in use: 9.756 x 1.5^2 / 4.088 = 5.37 s.
    AppFixture::type(readNoiseBox(advisor), QStringLiteral("1.5"));
    QCOMPARE(readNoiseCaption(advisor), QStringLiteral("typed"));
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("5"));
    // The main window's exposure target keeps the catalogue's figures, which go with its gain.
    QCOMPARE(app.form().exposureTargetResult->text(), QStringLiteral("565"));

    // Emptying the box brings the catalogue's figure back.
    emptyBox(readNoiseBox(advisor));
    QCOMPARE(readNoiseCaption(advisor), QStringLiteral("from the catalogue"));
    QCOMPARE(readNoiseBox(advisor)->text(), QStringLiteral("10"));
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("239"));
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam A"), QStringLiteral("Advisor")), QString());
}

void AdvisorWindowTest::unusableReadNoiseEmptiesTheResults_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no number") << "abc"
                               << "Read noise is not a number.";
    QTest::newRow("below the range") << "0.05"
                                     << "Read noise must be from 0.1 to 50 e-.";
    QTest::newRow("above the range") << "50.5"
                                     << "Read noise must be from 0.1 to 50 e-.";
    QTest::newRow("negative") << "-2"
                              << "Read noise must be from 0.1 to 50 e-.";
    QTest::newRow("other separator") << "1,5"
                                     << "Read noise is not a number.";
}

void AdvisorWindowTest::unusableReadNoiseEmptiesTheResults()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    AppFixture::type(readNoiseBox(advisor), QStringLiteral("3"));
    leave(readNoiseBox(advisor));
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam A"), QStringLiteral("Advisor")), QStringLiteral("3"));
    // Typed key by key: a usable start on the way, such as "50" of "50.5" or
    // "1" of "1,5", is not what the user meant and is not remembered.
    AppFixture::type(readNoiseBox(advisor), typed);
    leave(readNoiseBox(advisor));
    QCOMPARE(advisor->errorLine->text(), reason);
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QString());
    QCOMPARE(result(advisor, "lblPixelsPerFwhm")->text(), QString());
    QCOMPARE(readNoiseBox(advisor)->text(), typed); // the user's text stays to be mended
    // The last usable figure stays remembered, through the quiet moment too.
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam A"), QStringLiteral("Advisor")), QStringLiteral("3"));
    QTest::qWait(2 * AdvisorSettings::quietMilliseconds);
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam A"), QStringLiteral("Advisor")), QStringLiteral("3"));
    // Another telescope for the same camera leaves the text to be mended.
    app.form().selectIndex(app.form().telescopeList, 2);
    QCOMPARE(readNoiseBox(advisor)->text(), typed);
    QCOMPARE(advisor->errorLine->text(), reason);

    AppFixture::type(readNoiseBox(advisor), QStringLiteral("50"));
    QCOMPARE(advisor->errorLine->text(), QString());
    QCOMPARE(resultTexts(advisor).first(), QStringLiteral("1.37")); // Scope C: 254 mm f/4
}

void AdvisorWindowTest::readNoiseInTheRegionalFormat()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    AppFixture::type(readNoiseBox(advisor), QStringLiteral("2,5"));
    QCOMPARE(readNoiseCaption(advisor), QStringLiteral("typed"));
    // 9.756 x 2.5^2 / 4.088 = 14.9 s.
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("15"));
    app.form().selectIndex(app.form().cameraList, 1);
    app.form().selectIndex(app.form().cameraList, 0);
    QCOMPARE(readNoiseBox(advisor)->text(), QStringLiteral("2,5"));
    // Still in memory; shut-down writes it with "." as separator.
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam A"), QStringLiteral("Advisor")), QString());
    app.form().shutDown();
    QCOMPARE(app.setting(QStringLiteral("ReadNoise/Cam A"), QStringLiteral("Advisor")),
             QStringLiteral("2.5"));
}

void AdvisorWindowTest::readNoiseKeysKeepEveryCameraApart()
{
    // Names with the settings' group separators, or what their escapes look like.
    const QStringList names = {"My/Cam", "My%2FCam", "My\\Cam", "", "(typed camera) x", "Cam B"};
    QStringList keys;
    for (const QString &name : names)
        keys << readNoiseKey(name);
    QCOMPARE(QStringList(keys).removeDuplicates(), 0);

    AppFixture app;
    ReadNoiseStore &store = app.startWithWorkedExample().readNoiseStore();
    for (int i = 0; i < names.size(); ++i)
        store.setTyped(names[i], optics::Decimal(i + 1));
    store.save();
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(store.typed(names[i]), std::optional<optics::Decimal>(optics::Decimal(i + 1)));
        QCOMPARE(app.setting(keys[i], QStringLiteral("Advisor")), QString::number(i + 1));
    }
    // A figure edited into the file that is no usable read noise counts as none.
    app.platform().saveSetting(readNoiseKey(QStringLiteral("Cam B")), QStringLiteral("nan"),
                               QStringLiteral("Advisor"));
    QCOMPARE(store.typed(QStringLiteral("Cam B")), std::nullopt);
    app.platform().saveSetting(readNoiseKey(QStringLiteral("Cam B")), QStringLiteral("900"),
                               QStringLiteral("Advisor"));
    QCOMPARE(store.typed(QStringLiteral("Cam B")), std::nullopt);
}

// A colour chip's pixel sees one colour of the Bayer pattern: a third of the
// sky, three times the sub. Ticked in the advisor for one camera, the
// comparison and the best setups reckon so too, and the camera keeps it.
void AdvisorWindowTest::oneShotColourTakesAThirdOfTheSky()
{
    AppFixture app;
    SamplingAdvisorWindow *advisor = openAdvisor(app);
    MainWindow &form = app.form();
    QCheckBox *colour = advisor->oneShotColourBox;
    QCOMPARE(colour->objectName(), QStringLiteral("chkOneShotColour"));
    QVERIFY(!colour->isChecked()); // "Cam A" is no colour camera's name
    QCOMPARE(result(advisor, "lblSkyRate")->text(), QStringLiteral("4.088"));

    QTest::mouseClick(colour, Qt::LeftButton);
    QVERIFY(colour->isChecked());
    QCOMPARE(result(advisor, "lblSkyRate")->text(), QStringLiteral("1.363"));
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("716"));
    QVERIFY(result(advisor, "lblSkyRate")->toolTip().contains(QStringLiteral("x 80/100 / 3")));
    QCOMPARE(app.setting(QStringLiteral("OneShotColour/Cam A"), QStringLiteral("Advisor")),
             QStringLiteral("1"));

    form.compareSetupsAction->trigger();
    auto *compare = form.findChild<CompareSetupsWindow *>(QStringLiteral("frmCompare"));
    QVERIFY(compare);
    compare->addButton->click();
    const auto compareSub = [compare] {
        return compare->model()->index(0, int(CompareColumn::SubExposure)).data().toString();
    };
    QCOMPARE(compareSub(), QStringLiteral("716"));

    form.ownedEquipment().setMine(catalogue::Kind::Telescope, QStringLiteral("Scope A"), true);
    form.ownedEquipment().setMine(catalogue::Kind::Camera, QStringLiteral("Cam A"), true);
    form.bestSetupAction->trigger();
    auto *best = form.findChild<BestSetupWindow *>(QStringLiteral("frmBestSetup"));
    QVERIFY(best);
    const auto bestSub = [best] {
        return best->setupModel()->index(0, BestSetupModel::SubExposureColumn).data().toString();
    };
    QTRY_COMPARE(bestSub(), QStringLiteral("716"));

    // Cleared again, everywhere.
    QTest::mouseClick(colour, Qt::LeftButton);
    QCOMPARE(result(advisor, "lblSubExposure")->text(), QStringLiteral("239"));
    QCOMPARE(compareSub(), QStringLiteral("239"));
    QCOMPARE(bestSub(), QStringLiteral("239"));
    QCOMPARE(app.setting(QStringLiteral("OneShotColour/Cam A"), QStringLiteral("Advisor")),
             QStringLiteral("0"));

    // Another camera has its own mark.
    QTest::mouseClick(colour, Qt::LeftButton);
    form.selectIndex(form.cameraList, form.cameraList->findText(QStringLiteral("Cam B")));
    QVERIFY(!colour->isChecked());
    form.selectIndex(form.cameraList, form.cameraList->findText(QStringLiteral("Cam A")));
    QVERIFY(colour->isChecked());
}

void AdvisorWindowTest::colourCamerasKnownByTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("colour");
    QTest::newRow("MC") << "ZWO ASI2600MC Pro" << true;
    QTest::newRow("MC with a gain") << "ZWO ASI533MC Pro (gain 100)" << true;
    QTest::newRow("MC and a suffix") << "ZWO ASI120MC-S" << true;
    QTest::newRow("C after the number") << "QHY268C" << true;
    QTest::newRow("XCM") << "SBIG ST-2000XCM" << true;
    QTest::newRow("dash C") << "Player One Ares-C Pro" << true;
    QTest::newRow("Colour") << "Atik 383L+ Colour" << true;
    QTest::newRow("DSLR") << "Canon EOS 6D" << true;
    QTest::newRow("mirrorless") << "Sony A7S III" << true;
    QTest::newRow("Nikon Z") << "Nikon Zf" << true;
    QTest::newRow("Fujifilm") << "Fujifilm GFX100S II" << true;
    QTest::newRow("MM") << "ZWO ASI2600MM Pro" << false;
    QTest::newRow("M") << "QHY268M" << false;
    QTest::newRow("CCD") << "SBIG ST-8E NABG" << false;
    QTest::newRow("C in the model name") << "Moravian C3-61000 Pro" << false;
    QTest::newRow("typed camera") << "" << false;
}

void AdvisorWindowTest::colourCamerasKnownByTheirNames()
{
    QFETCH(QString, name);
    QFETCH(bool, colour);
    QCOMPARE(looksOneShotColour(name), colour);
}

QTEST_MAIN(AdvisorWindowTest)
#include "tst_advisor_window.moc"
