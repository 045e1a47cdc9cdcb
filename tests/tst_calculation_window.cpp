// The calculation pass as the main window runs it: which results change, the
// blank-aperture message, failures raised to the caller, the regional
// format, and a catalogue that is missing or holds bad records.
#include "optics/failure.h"
#include "support/app_fixture.h"
#include "support/equipment_inputs.h"
#include "support/main_window_input.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Inputs = equipment_inputs::Figures;

// Fills the boxes without running their rules, as a selection does.
using equipment_inputs::fill;

// The boxes in the order aperture, focal ratio, Barlow, pixel width and
// height, array width and height.
Inputs inputs(const char *aperture, const char *focalRatio, const char *barlow, const char *pixelWidth,
              const char *pixelHeight, const char *arrayWidth, const char *arrayHeight)
{
    return {aperture, focalRatio, barlow, pixelWidth, pixelHeight, arrayWidth, arrayHeight};
}

const Inputs workedExample = inputs("200", "10", "1", "9", "9", "1024", "1024");

QStringList results(const MainWindow &form)
{
    return {form.chipSizeResult->text(),   form.focalLengthResult->text(), form.focalRatioResult->text(),
            form.imageScaleResult->text(), form.fieldOfViewResult->text(), form.exposureTargetResult->text(),
            form.focusZoneResult->text()};
}

// Marks every result so that an unchanged one is recognisable.
void markResults(MainWindow &form)
{
    for (QLabel *label :
         {form.chipSizeResult, form.focalLengthResult, form.focalRatioResult, form.imageScaleResult,
          form.fieldOfViewResult, form.exposureTargetResult, form.focusZoneResult})
        label->setText(QStringLiteral("old"));
}

} // namespace

class CalculationWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void workedExampleOnScreen();
    void guardFlagsOnlyClearTheErrorLine();
    void blankApertureShowsItsMessageOnce();
    void failureKeepsLaterResults_data();
    void failureKeepsLaterResults();
    void commaLocale();
    void missingCatalogueIsReportedAndStartUpGoesOn();
    void badRecordReportedOnceAndSkipped();
};

void CalculationWindowTest::workedExampleOnScreen()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 0); // Cam A: read noise 10, gain 2
    fill(form, workedExample);
    form.runCalculation();
    QCOMPARE(results(form),
             (QStringList{"9.2mm x 9.2mm", "", "", "0.93 arcsec/pix", "15.8 x 15.8 arcmin", "565", "220"}));
    QCOMPARE(form.exposureTargetCaption->toolTip(), QStringLiteral("((10^2/2) * 9.3) + 100"));

    fill(form, inputs("200", "10", "2", "9", "9", "1024", "1024"));
    form.runCalculation();
    QCOMPARE(form.focalLengthResult->text(), QStringLiteral("fl = 4000"));
    QCOMPARE(form.focalRatioResult->text(), QStringLiteral("f/20"));

    form.selectIndex(form.cameraList, 1); // Cam B: no gain figures
    fill(form, workedExample);
    form.runCalculation();
    QCOMPARE(form.exposureTargetResult->text(), QStringLiteral("N/A"));
    QCOMPARE(form.exposureTargetCaption->toolTip(), QStringLiteral("((ReadNoise ^ 2 / Gain) * 9.3) + 100"));
}

void CalculationWindowTest::guardFlagsOnlyClearTheErrorLine()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    fill(form, workedExample);
    for (bool *flag : {&form.state().calculationSuppressed, &form.state().loading}) {
        markResults(form);
        form.errorLink->setText(QString::fromLatin1(MainWindow::errorLineText));
        *flag = true;
        form.runCalculation();
        *flag = false;
        QCOMPARE(form.errorLink->text(), QString());
        QCOMPARE(results(form), QStringList(7, QStringLiteral("old")));
    }
}

void CalculationWindowTest::blankApertureShowsItsMessageOnce()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    fill(form, inputs("", "10", "1", "9", "9", "1024", "1024"));
    markResults(form);
    app.platform().takeMessages();
    form.runCalculation();
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"Invalid aperture (blank) - probably due to corrupted telescope information in "
                         "camera_data.dat.\r\nEdit file and try again."});
    QCOMPARE(form.chipSizeResult->text(), QStringLiteral("9.2mm x 9.2mm"));
    QCOMPARE(results(form).mid(1), QStringList(6, QStringLiteral("old")));
}

void CalculationWindowTest::failureKeepsLaterResults_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("resultsWritten"); // how many results, in screen order, changed
    QTest::newRow("array width not a number") << &MainWindow::arrayWidthBox << "abc" << 13 << 0;
    QTest::newRow("focal ratio not a number") << &MainWindow::focalRatioBox << "x" << 13 << 1;
    QTest::newRow("aperture not a number") << &MainWindow::apertureBox << "x" << 13 << 1;
    QTest::newRow("zero focal length") << &MainWindow::focalRatioBox << "0" << 11 << 3;
}

void CalculationWindowTest::failureKeepsLaterResults()
{
    QFETCH(InputBox, box);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, resultsWritten);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    fill(form, inputs("200", "10", "2", "9", "9", "1024", "1024"));
    form.state().calculationSuppressed = true;
    (form.*box)->setText(text);
    form.state().calculationSuppressed = false;
    markResults(form);
    try {
        form.runCalculation();
        QFAIL("the pass did not fail");
    } catch (const optics::Failure &failure) {
        QCOMPARE(failure.number(), number);
    }
    const QStringList shown = results(form);
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2((shown[i] != QLatin1String("old")) == (i < resultsWritten), qPrintable(shown.join('|')));
}

void CalculationWindowTest::commaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 0);
    fill(form, inputs("101,6", "5,4", "0,5", "7,4", "7,4", "1530", "1020"));
    form.runCalculation();
    QCOMPARE(form.chipSizeResult->text(), QStringLiteral("7,5mm x 11,3mm"));
    QCOMPARE(form.focalRatioResult->text(), QStringLiteral("f/2,7"));
    QCOMPARE(form.focalLengthResult->text(), QStringLiteral("fl = 274"));
    // An English grouping is no number here, and the pass says so.
    fill(form, inputs("1.016", "5,4", "1", "7,4", "7,4", "1530", "1020"));
    QVERIFY_THROWS_EXCEPTION(optics::Failure, form.runCalculation());
}

void CalculationWindowTest::missingCatalogueIsReportedAndStartUpGoesOn()
{
    AppFixture app;
    MainWindow &form = app.start();
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("camera_data.dat")));
    QVERIFY(messages.first().contains(QDir::toNativeSeparators(app.workPath(QString())).chopped(1)));
    QCOMPARE(form.telescopeList->count(), 0);
    QCOMPARE(form.cameraList->count(), 0);
    QCOMPARE(form.state().lastTelescopeRow(), -1);
    QCOMPARE(form.state().lastCameraRow(), -1);
    // Commands keep working on empty lists.
    form.recalcButton->click();
    QVERIFY(!form.state().loading);
}

void CalculationWindowTest::badRecordReportedOnceAndSkipped()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"First\",100,5,,,,,,\r\n"
                                                     "\"#NULL#\",\"Broken\",1,1,,,,,,\r\n"
                                                     "\"t\",\"Second\",200,10,,,,,,\r\n"
                                                     "\"c\",\"Cam\",9,9,1024,1024,3,,,\r\n");
    MainWindow &form = app.start();
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(
        messages.first(),
        QStringLiteral("Found one or more corrupted or incorrect entries in the telescope and camera data "
                       "file. The item will be skipped.\r\n\r\nThe bad data is found in this line:\r\n\r\n"
                       "\"#NULL#\",\"Broken\",1,1,,,,,,"));
    QCOMPARE(form.telescopeList->count(), 2);
    QCOMPARE(form.telescopeList->itemText(1), QStringLiteral("Second"));
    QCOMPARE(form.state().telescopes.at(1).aperture, QStringLiteral("200"));
}

QTEST_MAIN(CalculationWindowTest)
#include "tst_calculation_window.moc"
