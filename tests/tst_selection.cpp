// Choosing a telescope or a camera fills the boxes, records the choice in the
// recent lists, recalculates once and names the camera in the caption; the arrow
// keys browse without recording.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

const char *const fourScopes = "\"t\",\"Scope A\",200,10,,,,,,\r\n"
                               "\"t\",\"Scope B\",102,5.9,,,,,,\r\n"
                               "\"t\",\"Scope C\",254,4,,,,,,\r\n"
                               "\"t\",\"Scope D\",80,7,,,,,,\r\n"
                               "\"c\",\"Cam A\",9,9,1024,1024,3,100000,2,10\r\n"
                               "\"c\",\"Cam B\",7.4,9,1530,1020,9,,,\r\n";

} // namespace

class SelectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void telescopeFillsTheBoxes_data();
    void telescopeFillsTheBoxes();
    void cameraFillsTheBoxes_data();
    void cameraFillsTheBoxes();
    void binModesFollowTheLargestMode_data();
    void binModesFollowTheLargestMode();
    void telescopeSelectionClearsInches();
    void apertureThatIsNoNumber_data();
    void apertureThatIsNoNumber();
    void resultsOnScreen_data();
    void resultsOnScreen();
    void passFailureIsReportedAndLeavesNoFlagSet();
    void failureWhileFillingLeavesNoFlagSet();
    void arrowKeysBrowseWithoutRecording();
    void userActionDuringThePump_data();
    void userActionDuringThePump();
    void noSelectedRowDoesNothing_data();
    void noSelectedRowDoesNothing();
};

void SelectionTest::telescopeFillsTheBoxes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("focalLength");

    QTest::newRow("worked example") << 0 << "200"
                                    << "10"
                                    << "2000";
    QTest::newRow("product shown unrounded") << 1 << "102"
                                             << "5.9"
                                             << "601.8";
    QTest::newRow("last entry") << 2 << "254"
                                << "4"
                                << "1016";
}

void SelectionTest::telescopeFillsTheBoxes()
{
    QFETCH(int, index);
    QFETCH(QString, aperture);
    QFETCH(QString, ratio);
    QFETCH(QString, focalLength);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.selectIndex(form.telescopeList, (index + 1) % 3);
    const QString caption = form.windowTitle();
    PassCounter passes(form.exposureTargetCaption);

    choose(form.telescopeList, index);
    QCOMPARE(form.apertureBox->text(), aperture);
    QCOMPARE(form.focalRatioBox->text(), ratio);
    QCOMPARE(form.focalLengthBox->text(), focalLength);
    QCOMPARE(form.nativeFocalLengthLabel->text(), focalLength);
    QCOMPARE(form.barlowBox->text(), QStringLiteral("1")); // the Barlow box is not the telescope's
    QCOMPARE(passes.take(), 1);
    QCOMPARE(form.recentTelescopeList->itemText(0), form.telescopeList->itemText(index));
    QCOMPARE(form.recentTelescopeList->currentIndex(), 0);
    QCOMPARE(form.recentTelescopeList->currentText(), form.telescopeList->itemText(index));
    QCOMPARE(form.windowTitle(), caption);
    QVERIFY(!form.state().calculationSuppressed);
    QVERIFY(app.platform().messages.isEmpty());
}

void SelectionTest::cameraFillsTheBoxes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("boxes"); // Text3, Text4, Text7, Text8
    QTest::addColumn<bool>("pixelsLinked");
    QTest::addColumn<bool>("arrayLinked");
    QTest::addColumn<QStringList>("binModes");

    QTest::newRow("square pixels, square chip")
        << 0 << QStringList{"9", "9", "1024", "1024"} << true << true << QStringList{"1x1", "2x2", "3x3"};
    QTest::newRow("unequal pixels and sides") << 1 << QStringList{"7.4", "9", "1530", "1020"} << false
                                              << false << QStringList{"1x1", "2x2", "3x3", "4x4", "9x9"};
}

void SelectionTest::cameraFillsTheBoxes()
{
    QFETCH(int, index);
    QFETCH(QStringList, boxes);
    QFETCH(bool, pixelsLinked);
    QFETCH(bool, arrayLinked);
    QFETCH(QStringList, binModes);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 1 - index);
    form.linkPixelSizeCheck->setChecked(!pixelsLinked);
    form.linkArraySizeCheck->setChecked(!arrayLinked);
    form.selectIndex(form.binModeList, form.binModeList->count() - 1);
    PassCounter passes(form.exposureTargetCaption);

    choose(form.cameraList, index);
    QCOMPARE((QStringList{form.pixelWidthBox->text(), form.pixelHeightBox->text(), form.arrayWidthBox->text(),
                          form.arrayHeightBox->text()}),
             boxes);
    QCOMPARE(form.linkPixelSizeCheck->isChecked(), pixelsLinked);
    QCOMPARE(form.linkArraySizeCheck->isChecked(), arrayLinked);
    QCOMPARE(itemsOf(form.binModeList), binModes);
    QCOMPARE(form.binModeList->currentIndex(), 0);
    QCOMPARE(passes.take(), 1);
    const QString name = form.cameraList->itemText(index);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quelbrin's Vistrel - ") + name);
    QCOMPARE(form.recentCameraList->itemText(0), name);
    QCOMPARE(form.recentCameraList->currentText(), name);
    QVERIFY(!form.state().calculationSuppressed);
}

void SelectionTest::binModesFollowTheLargestMode_data()
{
    QTest::addColumn<QByteArray>("maxBin");
    QTest::addColumn<QStringList>("items");

    const QStringList upToThree{"1x1", "2x2", "3x3"};
    const QStringList upToFour{"1x1", "2x2", "3x3", "4x4"};
    const QStringList withNine{"1x1", "2x2", "3x3", "4x4", "9x9"};
    QTest::newRow("0 counts as 3") << QByteArray("0") << upToThree;
    QTest::newRow("empty counts as 3") << QByteArray("") << upToThree;
    QTest::newRow("a word counts as 3") << QByteArray("abc") << upToThree;
    QTest::newRow("a fraction counts as 3") << QByteArray("2.5") << upToThree;
    QTest::newRow("1 gives one item") << QByteArray("1") << QStringList{"1x1"};
    QTest::newRow("6 has no items for 5 and 6") << QByteArray("6") << upToFour;
    QTest::newRow("9 adds 9x9") << QByteArray("9") << withNine;
    QTest::newRow("above 9 adds nothing more") << QByteArray("16") << withNine;
    QTest::newRow("whole number written with decimals") << QByteArray("4.0") << upToFour;
}

void SelectionTest::binModesFollowTheLargestMode()
{
    QFETCH(QByteArray, maxBin);
    QFETCH(QStringList, items);
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"Scope A\",200,10,,,,,,\r\n"
                                                     "\"c\",\"Cam X\",9,9,1024,1024," +
                                                         maxBin + ",,,\r\n");
    MainWindow &form = app.start();
    QCOMPARE(itemsOf(form.binModeList), items);
    QCOMPARE(form.binModeList->currentText(), QStringLiteral("1x1"));
    QCOMPARE(form.imageScaleResult->text(), QStringLiteral("0.93 arcsec/pix"));
}

void SelectionTest::telescopeSelectionClearsInches()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 0);
    form.inchesAction->trigger();
    QVERIFY(form.inchesAction->isChecked());
    QCOMPARE(form.apertureBox->text(), QStringLiteral("4.02")); // 102 mm

    choose(form.telescopeList, 0);
    QVERIFY(!form.inchesAction->isChecked());
    QCOMPARE(form.apertureBox->text(), QStringLiteral("200"));
    QCOMPARE(form.imageScaleResult->text(), QStringLiteral("0.93 arcsec/pix")); // read as millimetres again
}

void SelectionTest::apertureThatIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QStringList>("messages");

    const QByteArray cameras = "\"c\",\"Cam A\",9,9,1024,1024,3,,,\r\n";
    QTest::newRow("the first telescope stands in")
        << QByteArray("\"t\",\"Good\",200,10,,,,,,\r\n\"t\",\"Bad\",abc,5,,,,,,\r\n") + cameras << 1 << 0
        << "200" << QStringList();
    QTest::newRow("a first telescope without number shows a blank aperture")
        << QByteArray("\"t\",\"Bad\",abc,5,,,,,,\r\n\"t\",\"Good\",200,10,,,,,,\r\n") + cameras << 0 << 0
        << ""
        << QStringList{"Invalid aperture (blank) - probably due to corrupted telescope information in "
                       "camera_data.dat.\r\nEdit file and try again."};
    QTest::newRow("an empty aperture is applied as it is")
        << QByteArray("\"t\",\"Empty\",,5,,,,,,\r\n\"t\",\"Good\",200,10,,,,,,\r\n") + cameras << 0 << 0 << ""
        << QStringList{"Invalid aperture (blank) - probably due to corrupted telescope information in "
                       "camera_data.dat.\r\nEdit file and try again."};
}

void SelectionTest::apertureThatIsNoNumber()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(int, chosen);
    QFETCH(int, selected);
    QFETCH(QString, aperture);
    QFETCH(QStringList, messages);
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), catalogue);
    MainWindow &form = app.start();
    app.platform().takeMessages();

    choose(form.telescopeList, chosen);
    QCOMPARE(form.telescopeList->currentIndex(), selected);
    QCOMPARE(form.apertureBox->text(), aperture);
    QCOMPARE(app.platform().takeMessages(), messages);
    QCOMPARE(form.recentTelescopeList->itemText(0), form.telescopeList->itemText(selected));
    QVERIFY(!form.state().calculationSuppressed);
}

void SelectionTest::resultsOnScreen_data()
{
    QTest::addColumn<int>("camera");
    QTest::addColumn<QString>("barlow");
    QTest::addColumn<QStringList>("results"); // Label16, Label18, Label20, Label26, lblFRatio, Label27
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("formula");

    QTest::newRow("worked example, 200 mm at f/10 with 9 um pixels")
        << 0 << "1" << QStringList{"9.2mm x 9.2mm", "0.93 arcsec/pix", "15.8 x 15.8 arcmin", "", "", "220"}
        << "565"
        << "((10^2/2) * 9.3) + 100";
    QTest::newRow("Barlow 2 doubles the focal length")
        << 0 << "2"
        << QStringList{"9.2mm x 9.2mm", "0.46 arcsec/pix", "7.9 x 7.9 arcmin", "fl = 4000", "f/20", "880"}
        << "565"
        << "((10^2/2) * 9.3) + 100";
    QTest::newRow("camera without exposure figures")
        << 1 << "1" << QStringList{"9.2mm x 11.3mm", "0.84 arcsec/pix", "15.8 x 19.4 arcmin", "", "", "220"}
        << "N/A"
        << "((ReadNoise ^ 2 / Gain) * 9.3) + 100";
}

void SelectionTest::resultsOnScreen()
{
    QFETCH(int, camera);
    QFETCH(QString, barlow);
    QFETCH(QStringList, results);
    QFETCH(QString, target);
    QFETCH(QString, formula);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    choose(form.telescopeList, 0);
    form.selectIndex(form.cameraList, camera);
    paste(form.barlowBox, barlow);

    QCOMPARE((QStringList{form.chipSizeResult->text(), form.imageScaleResult->text(),
                          form.fieldOfViewResult->text(), form.focalLengthResult->text(),
                          form.focalRatioResult->text(), form.focusZoneResult->text()}),
             results);
    QCOMPARE(form.exposureTargetResult->text(), target);
    QCOMPARE(form.exposureTargetCaption->toolTip(), formula);
    QVERIFY(form.errorLink->text().isEmpty());
}

void SelectionTest::passFailureIsReportedAndLeavesNoFlagSet()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"Scope A\",200,10,,,,,,\r\n"
                                                     "\"c\",\"Cam A\",9,9,1024,1024,3,,,\r\n"
                                                     "\"c\",\"Cam Bad\",abc,9,1024,1024,3,,,\r\n");
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 0);
    app.platform().takeMessages();

    choose(form.cameraList, 1);
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"An invalid entry has generated an error: 13 - Type mismatch"});
    QCOMPARE(form.errorLink->text(), QStringLiteral("Error occured; values may be invalid."));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quelbrin's Vistrel - Cam A")); // the pass never ended
    QCOMPARE(form.recentCameraList->itemText(0), QStringLiteral("Cam Bad"));
    QVERIFY(!form.state().calculationSuppressed);
    QVERIFY(!form.state().updatingRecentCameras);

    // The next edit is handled as usual.
    PassCounter passes(form.exposureTargetCaption);
    paste(form.pixelWidthBox, QStringLiteral("9"));
    QCOMPARE(passes.take(), 1);
    QVERIFY(form.errorLink->text().isEmpty());
}

void SelectionTest::failureWhileFillingLeavesNoFlagSet()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"Scope A\",200,10,,,,,,\r\n"
                                                     "\"t\",\"Scope Bad\",150,abc,,,,,,\r\n"
                                                     "\"c\",\"Cam A\",9,9,1024,1024,3,,,\r\n");
    MainWindow &form = app.start();
    form.selectIndex(form.telescopeList, 0);
    app.platform().takeMessages();

    choose(form.telescopeList, 1);
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"An invalid entry has generated an error: 13 - Type mismatch"});
    QCOMPARE(form.apertureBox->text(), QStringLiteral("150"));
    QVERIFY(!form.state().calculationSuppressed);

    PassCounter passes(form.exposureTargetCaption);
    paste(form.focalRatioBox, QStringLiteral("8"));
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("1200"));
    QCOMPARE(passes.take(), 1);
}

void SelectionTest::arrowKeysBrowseWithoutRecording()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), fourScopes);
    MainWindow &form = app.start();
    form.selectIndex(form.telescopeList, 0);
    const QStringList scopesBefore = itemsOf(form.recentTelescopeList);
    const QStringList camerasBefore = itemsOf(form.recentCameraList);
    QCOMPARE(scopesBefore.first(), QStringLiteral("Scope A"));
    PassCounter passes(form.exposureTargetCaption);

    const QStringList apertures{"102", "254", "80"};
    for (const QString &aperture : apertures) {
        QTest::keyClick(form.telescopeList, Qt::Key_Down);
        QCOMPARE(form.apertureBox->text(), aperture);
        QCOMPARE(passes.take(), 1);
    }
    QCOMPARE(itemsOf(form.recentTelescopeList), scopesBefore);

    // Still browsing: a camera chosen with the mouse is applied, not recorded.
    choose(form.cameraList, 0);
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("9"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quelbrin's Vistrel - Cam A"));
    QCOMPARE(itemsOf(form.recentCameraList), camerasBefore);

    // Any other key applies the telescope shown once more and records it.
    QTest::keyClick(form.telescopeList, Qt::Key_Shift);
    QCOMPARE(passes.take(), 2); // the camera and the telescope
    QCOMPARE(form.recentTelescopeList->itemText(0), QStringLiteral("Scope D"));
    QCOMPARE(form.recentTelescopeList->count(), scopesBefore.size() + 1);
    choose(form.cameraList, 1);
    choose(form.cameraList, 0);
    QCOMPARE(itemsOf(form.recentCameraList), (QStringList{"Cam A", "Cam B"}));
}

void SelectionTest::userActionDuringThePump_data()
{
    QTest::addColumn<bool>("emptyTheList");
    QTest::newRow("another camera chosen") << false;
    QTest::newRow("every camera removed") << true;
}

// The camera selection lets pending events through twice; what the user does
// then stands, and the interrupted selection neither crashes nor overwrites it.
void SelectionTest::userActionDuringThePump()
{
    QFETCH(bool, emptyTheList);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    QCOMPARE(form.cameraList->currentIndex(), 1);
    QTimer::singleShot(0, &form, [&] {
        if (emptyTheList) {
            form.clearEntries(form.cameraList);
            form.state().cameras.clear();
        } else {
            choose(form.cameraList, 1);
        }
    });

    choose(form.cameraList, 0);
    QVERIFY(!form.state().calculationSuppressed);
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("7.4")); // Cam B's, before and after
    QCOMPARE(form.arrayWidthBox->text(), QStringLiteral("1530"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quelbrin's Vistrel - Cam B"));
    QCOMPARE(form.recentCameraList->itemText(0), QStringLiteral("Cam B"));
    QCOMPARE(form.recentCameraList->count(), 1);
    QCOMPARE(form.cameraList->currentIndex(), emptyTheList ? -1 : 1);
}

void SelectionTest::noSelectedRowDoesNothing_data()
{
    QTest::addColumn<bool>("beyondTable");
    QTest::newRow("empty catalogue, nothing selected") << false;
    QTest::newRow("selected entry without a table row") << true;
}

// Without a selected entry, or with one beyond the table, the procedures that read
// the selected row leave everything as it is.
void SelectionTest::noSelectedRowDoesNothing()
{
    QFETCH(bool, beyondTable);
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), beyondTable ? QByteArray(fourScopes) : QByteArray());
    MainWindow &form = app.start();
    if (beyondTable) {
        form.addEntry(form.telescopeList, QStringLiteral("Ghost"));
        form.addEntry(form.cameraList, QStringLiteral("Ghost"));
        form.selectIndex(form.telescopeList, form.telescopeList->count() - 1);
        form.selectIndex(form.cameraList, form.cameraList->count() - 1);
    }
    app.platform().takeMessages();
    for (QLineEdit *box : {form.apertureBox, form.focalRatioBox, form.pixelWidthBox, form.arrayWidthBox})
        paste(box, QString());
    const QString title = form.windowTitle();
    const QStringList recent = itemsOf(form.recentTelescopeList) + itemsOf(form.recentCameraList);

    form.onTelescopeChosen();
    form.onCameraChosen();
    for (QLineEdit *box : {form.apertureBox, form.focalRatioBox, form.pixelWidthBox, form.arrayWidthBox}) {
        leave(box);
        QVERIFY(box->text().isEmpty());
    }
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(itemsOf(form.recentTelescopeList) + itemsOf(form.recentCameraList), recent);
    QVERIFY(app.platform().messages.isEmpty());
    QVERIFY(!form.state().calculationSuppressed);
}

QTEST_MAIN(SelectionTest)
#include "tst_selection.moc"
