// The camera boxes: each valid edit recalculates, values of 1 or less become 1, a
// ticked link copies the edit into the partner box, boxes left without a number are
// restored from the camera, and the bin mode recalculates when chosen.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

const QString errorLine = QStringLiteral("Error occured; values may be invalid.");

// The standard catalogue with "Scope A" (200 mm, f/10) and "Cam B" (7.4 x 9 um,
// 1530 x 1020 pixels, neither pair linked) chosen.
MainWindow &startWithCamB(AppFixture &app)
{
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.selectIndex(form.telescopeList, 0);
    form.selectIndex(form.cameraList, 1);
    app.platform().takeMessages();
    return form;
}

} // namespace

class CameraInputsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void oneOrLessBecomesOne_data();
    void oneOrLessBecomesOne();
    void links_data();
    void links();
    void leftBoxesAreRestored_data();
    void leftBoxesAreRestored();
    void commaLocaleRestoresWithComma();
    void binModeChoice_data();
    void binModeChoice();
    void failureIsReportedAfterTheErrorLine();
    void userActionDuringThePump_data();
    void userActionDuringThePump();
};

void CameraInputsTest::oneOrLessBecomesOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("0.5") << "0.5";
    QTest::newRow("1 written as 1.0") << "1.0";
}

// The rule for "1" runs to its end inside the first run, which then goes on.
void CameraInputsTest::oneOrLessBecomesOne()
{
    QFETCH(QString, typed);
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    PassCounter passes(form.exposureTargetCaption);

    paste(form.pixelWidthBox, typed);
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("1"));
    QCOMPARE(form.pixelHeightBox->text(), QStringLiteral("9"));
    QCOMPARE(passes.take(), 2);
    QCOMPARE(form.imageScaleResult->text(), QStringLiteral("0.52 arcsec/pix")); // (1 + 9) / 2 / 2000 * 206
    QCOMPARE(form.fieldOfViewResult->text(), QStringLiteral("15.8 x 2.6 arcmin"));
}

void CameraInputsTest::links_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<InputBox>("partner");
    QTest::addColumn<QString>("partnerText");
    QTest::addColumn<int>("passes");

    QTest::newRow("linked pixel width sets the height")
        << &MainWindow::pixelWidthBox << true << "8" << &MainWindow::pixelHeightBox << "8" << 2;
    QTest::newRow("linked pixel height sets the width")
        << &MainWindow::pixelHeightBox << true << "8" << &MainWindow::pixelWidthBox << "8" << 2;
    QTest::newRow("unlinked pixel width leaves the height")
        << &MainWindow::pixelWidthBox << false << "8" << &MainWindow::pixelHeightBox << "9" << 1;
    QTest::newRow("linked array height sets the width")
        << &MainWindow::arrayHeightBox << true << "1024" << &MainWindow::arrayWidthBox << "1024" << 2;
    QTest::newRow("linked array width sets the height")
        << &MainWindow::arrayWidthBox << true << "1024" << &MainWindow::arrayHeightBox << "1024" << 2;
    QTest::newRow("unlinked array width leaves the height")
        << &MainWindow::arrayWidthBox << false << "1024" << &MainWindow::arrayHeightBox << "1020" << 1;
}

void CameraInputsTest::links()
{
    QFETCH(InputBox, box);
    QFETCH(bool, linked);
    QFETCH(QString, typed);
    QFETCH(InputBox, partner);
    QFETCH(QString, partnerText);
    QFETCH(int, passes);
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    QVERIFY(!form.linkPixelSizeCheck->isChecked());
    QVERIFY(!form.linkArraySizeCheck->isChecked());
    form.linkPixelSizeCheck->setChecked(linked);
    form.linkArraySizeCheck->setChecked(linked);
    PassCounter counter(form.exposureTargetCaption);

    paste((form.*box), typed);
    QCOMPARE((form.*partner)->text(), partnerText);
    QCOMPARE(counter.take(), passes);
    QVERIFY(app.platform().messages.isEmpty());
}

void CameraInputsTest::leftBoxesAreRestored_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");

    QTest::newRow("emptied pixel width") << &MainWindow::pixelWidthBox << ""
                                         << "7.4";
    QTest::newRow("letters in the pixel height") << &MainWindow::pixelHeightBox << "abc"
                                                 << "9";
    QTest::newRow("emptied array width") << &MainWindow::arrayWidthBox << ""
                                         << "1530";
    QTest::newRow("emptied array height") << &MainWindow::arrayHeightBox << ""
                                          << "1020";
}

void CameraInputsTest::leftBoxesAreRestored()
{
    QFETCH(InputBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    auto *edit = (form.*box);
    paste(edit, QStringLiteral("5"));
    PassCounter passes(form.exposureTargetCaption);

    paste(edit, typed);
    QCOMPARE(passes.take(), 0);
    leave(edit);
    QCOMPARE(edit->text(), restored);
    QCOMPARE(passes.take(), 1); // the restored text's change rule
    QCOMPARE(form.imageScaleResult->text(), QStringLiteral("0.84 arcsec/pix"));
}

void CameraInputsTest::commaLocaleRestoresWithComma()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("7,4"));

    paste(form.pixelWidthBox, QString());
    leave(form.pixelWidthBox);
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("7,4"));
    paste(form.pixelHeightBox, QStringLiteral("8,5"));
    QCOMPARE(form.imageScaleResult->text(),
             QStringLiteral("0,82 arcsec/pix")); // (7.4 + 8.5) / 2 / 2000 * 206
    QVERIFY(app.platform().messages.isEmpty());
}

void CameraInputsTest::binModeChoice_data()
{
    QTest::addColumn<QString>("barlow");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("2x2 doubles the image scale") << "1"
                                                 << "1.85 arcsec/pix" << QStringList();
    QTest::newRow("a failing pass is reported")
        << "abc"
        << "0.93 arcsec/pix" << QStringList{"An invalid entry has generated an error: 13 - Type mismatch"};
}

void CameraInputsTest::binModeChoice()
{
    QFETCH(QString, barlow);
    QFETCH(QString, scale);
    QFETCH(QStringList, messages);
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    form.selectIndex(form.cameraList, 0); // Cam A, 9 um
    paste(form.barlowBox, barlow);
    PassCounter passes(form.exposureTargetCaption);

    choose(form.binModeList, 1);
    QCOMPARE(form.imageScaleResult->text(), scale);
    QCOMPARE(form.fieldOfViewResult->text(),
             QStringLiteral("15.8 x 15.8 arcmin")); // binning leaves the field
    QCOMPARE(passes.take(), messages.isEmpty() ? 1 : 0);
    QCOMPARE(app.platform().takeMessages(), messages);
}

void CameraInputsTest::failureIsReportedAfterTheErrorLine()
{
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    form.linkPixelSizeCheck->setChecked(true);
    paste(form.barlowBox, QStringLiteral("abc"));
    QString lineWhileShown;
    app.platform().onMessage = [&](const QString &) { lineWhileShown = form.errorLink->text(); };

    paste(form.pixelWidthBox, QStringLiteral("8"));
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"An invalid entry has generated an error: 13 - Type mismatch"});
    QCOMPARE(lineWhileShown, errorLine);
    QCOMPARE(form.errorLink->text(), errorLine);
    QCOMPARE(form.pixelHeightBox->text(), QStringLiteral("9"));              // the partner is not updated
    QCOMPARE(form.chipSizeResult->text(), QStringLiteral("9.2mm x 12.2mm")); // steps before the failure stand
}

void CameraInputsTest::userActionDuringThePump_data()
{
    QTest::addColumn<bool>("emptyTheList");
    QTest::addColumn<QStringList>("boxes"); // Text3, Text4
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("another camera chosen") << false << QStringList{"9", "9"} << QStringList();
    QTest::newRow("every camera removed")
        << true << QStringList{"8", "9"}
        << QStringList{"An invalid entry has generated an error: 9 - Subscript out of range"};
}

// The pixel width lets pending events through before its pass; what the user does
// then neither crashes the rule nor is overwritten by it.
void CameraInputsTest::userActionDuringThePump()
{
    QFETCH(bool, emptyTheList);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);
    AppFixture app;
    MainWindow &form = startWithCamB(app);
    form.linkPixelSizeCheck->setChecked(true);
    QTimer::singleShot(0, &form, [&] {
        if (emptyTheList) {
            form.clearEntries(form.cameraList);
            form.state().cameras.clear();
        } else {
            choose(form.cameraList, 0);
        }
    });

    paste(form.pixelWidthBox, QStringLiteral("8"));
    QCOMPARE((QStringList{form.pixelWidthBox->text(), form.pixelHeightBox->text()}), boxes);
    QCOMPARE(app.platform().takeMessages(), messages);
    QVERIFY(!form.state().calculationSuppressed);
}

QTEST_MAIN(CameraInputsTest)
#include "tst_camera_inputs.moc"
