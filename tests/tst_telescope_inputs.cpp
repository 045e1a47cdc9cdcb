// The telescope boxes: aperture and focal ratio keep the native focal length up to
// date, the Barlow box is held within its limits, a typed focal length takes
// effect through "Recalc", and boxes left without a number are repaired.
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/dialogs/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString errorLine = QStringLiteral("Error occured; values may be invalid.");

} // namespace

class TelescopeInputsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void nativeFocalLengthFollowsEdits_data();
    void nativeFocalLengthFollowsEdits();
    void apertureBelowOneBecomesOne();
    void focalRatioZeroReportsTheDivision();
    void barlowLimits_data();
    void barlowLimits();
    void emptyBarlowLeftBecomesOne();
    void focalLengthBox_data();
    void focalLengthBox();
    void recalc_data();
    void recalc();
    void enterPressesRecalc();
    void leftBoxesAreRestored_data();
    void leftBoxesAreRestored();
    void commaLocaleReadsAndWritesCommas();
    void leavingNeedsAnotherControl();
    void groupingCommaIsNoNumberInEnglish();
};

void TelescopeInputsTest::nativeFocalLengthFollowsEdits_data()
{
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("native");      // Label14
    QTest::addColumn<QString>("focalLength"); // Text9

    QTest::newRow("worked example") << "200"
                                    << "10"
                                    << "2000"
                                    << "2000";
    QTest::newRow("rounded to whole units") << "102"
                                            << "5.9"
                                            << "602"
                                            << "602";
    QTest::newRow("a tie goes to the even number") << "1"
                                                   << "2.5"
                                                   << "2"
                                                   << "2";
    QTest::newRow("focal length box floored at 1") << "1"
                                                   << "0.5"
                                                   << "0"
                                                   << "1";
}

void TelescopeInputsTest::nativeFocalLengthFollowsEdits()
{
    QFETCH(QString, aperture);
    QFETCH(QString, ratio);
    QFETCH(QString, native);
    QFETCH(QString, focalLength);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.selectIndex(form.telescopeList, 2); // 254 mm at f/4
    PassCounter passes(form.exposureTargetCaption);

    paste(form.focalRatioBox, ratio);
    paste(form.apertureBox, aperture);
    QCOMPARE(form.nativeFocalLengthLabel->text(), native);
    QCOMPARE(form.focalLengthBox->text(), focalLength);
    QCOMPARE(passes.take(), 2);
    QVERIFY(app.platform().messages.isEmpty());
}

void TelescopeInputsTest::apertureBelowOneBecomesOne()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    PassCounter passes(form.exposureTargetCaption);

    paste(form.apertureBox, QStringLiteral("0.5"));
    QCOMPARE(form.apertureBox->text(), QStringLiteral("1"));
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("10"));
    QCOMPARE(form.focalLengthBox->text(), QStringLiteral("10"));
    QCOMPARE(passes.take(), 1);
    QCOMPARE(form.imageScaleResult->text(), QStringLiteral("185.4 arcsec/pix")); // 9 / 10 * 206
    QVERIFY(app.platform().messages.isEmpty());
}

void TelescopeInputsTest::focalRatioZeroReportsTheDivision()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();

    paste(form.focalRatioBox, QStringLiteral("0"));
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("0"));
    QCOMPARE(form.focalLengthBox->text(), QStringLiteral("1"));
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"Invalid focal ratio has generated an error: 11 - Division by zero"});
    QCOMPARE(form.errorLink->text(), errorLine);
}

void TelescopeInputsTest::barlowLimits_data()
{
    QTest::addColumn<QString>("barlow");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("ratio"); // lblFRatio afterwards

    const QStringList tooSmall{"Barlow value is too small (must be > 0.1)."};
    const QStringList tooLarge{"Barlow value is too large (must be < 30)."};
    QTest::newRow("0.1 is too small") << "0.1" << tooSmall << 0 << "";
    QTest::newRow("a negative factor is too small") << "-2" << tooSmall << 0 << "";
    QTest::newRow("30 is too large") << "30" << tooLarge << 0 << "";
    QTest::newRow("0.11 is accepted") << "0.11" << QStringList() << 1 << "f/1.1";
    QTest::newRow("29.9 is accepted") << "29.9" << QStringList() << 1 << "f/299";
    QTest::newRow("a lone period does nothing") << "." << QStringList() << 0 << "";
    QTest::newRow("a lone minus does nothing") << "-" << QStringList() << 0 << "";
}

void TelescopeInputsTest::barlowLimits()
{
    QFETCH(QString, barlow);
    QFETCH(QStringList, messages);
    QFETCH(int, passes);
    QFETCH(QString, ratio);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    PassCounter counter(form.exposureTargetCaption);

    paste(form.barlowBox, barlow);
    QCOMPARE(app.platform().takeMessages(), messages);
    QCOMPARE(counter.take(), passes);
    QCOMPARE(form.focalRatioResult->text(), ratio);
    QCOMPARE(form.barlowBox->text(), barlow); // kept as typed
}

void TelescopeInputsTest::emptyBarlowLeftBecomesOne()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    paste(form.barlowBox, QStringLiteral("2"));
    QCOMPARE(form.focalRatioResult->text(), QStringLiteral("f/20"));
    PassCounter passes(form.exposureTargetCaption);

    paste(form.barlowBox, QString());
    QCOMPARE(passes.take(), 0);
    leave(form.barlowBox);
    QCOMPARE(form.barlowBox->text(), QStringLiteral("1"));
    QCOMPARE(passes.take(), 1);
    QCOMPARE(form.focalRatioResult->text(), QString());
    QCOMPARE(form.focalLengthResult->text(), QString());
}

void TelescopeInputsTest::focalLengthBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("passesWhenLeft");

    QTest::newRow("0.5 becomes 1") << "0.5"
                                   << "1" << 0;
    QTest::newRow("1 stays") << "1"
                             << "1" << 0;
    QTest::newRow("letters stay and recalculate when left") << "abc"
                                                            << "abc" << 1;
}

// A typed focal length changes nothing else until "Recalc".
void TelescopeInputsTest::focalLengthBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, passesWhenLeft);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    PassCounter passes(form.exposureTargetCaption);

    paste(form.focalLengthBox, typed);
    QCOMPARE(form.focalLengthBox->text(), shown);
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("2000"));
    QCOMPARE(form.focalRatioBox->text(), QStringLiteral("10"));
    QCOMPARE(passes.take(), 0);
    leave(form.focalLengthBox);
    QCOMPARE(form.focalLengthBox->text(), shown);
    QCOMPARE(passes.take(), passesWhenLeft);
    QVERIFY(app.platform().messages.isEmpty());
}

void TelescopeInputsTest::recalc_data()
{
    QTest::addColumn<QString>("ratioBefore"); // typed into Text5 first, when not empty
    QTest::addColumn<bool>("adjustAperture");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes"); // Text1, Text5, Text9, Label14
    QTest::addColumn<int>("passes");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("ratio adjust to 1000 gives f/5")
        << "" << false << "1000" << QStringList{"200", "5", "1000", "1000"} << 2 << QStringList();
    QTest::newRow("aperture adjust to 3000 gives 300 mm")
        << "" << true << "3000" << QStringList{"300", "10", "3000", "3000"} << 2 << QStringList();
    QTest::newRow("two thirds of f/10 is f/6.67")
        << "" << false << "1333.3333333" << QStringList{"200", "6.67", "1334", "1334"} << 2 << QStringList();
    QTest::newRow("no box changes when the result is already shown")
        << "" << false << "2000.4" << QStringList{"200", "10", "2000.4", "2000"} << 1 << QStringList();
    QTest::newRow("letters in the focal length box")
        << "" << false << "abc" << QStringList{"200", "10", "abc", "2000"} << 0
        << QStringList{"Invalid entry has generated an error: 13 - Type mismatch"};
    QTest::newRow("native focal length of 0")
        << "0" << false << "100" << QStringList{"200", "0", "100", "0"} << 0
        << QStringList{"Invalid entry has generated an error: 11 - Division by zero"};
}

void TelescopeInputsTest::recalc()
{
    QFETCH(QString, ratioBefore);
    QFETCH(bool, adjustAperture);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(int, passes);
    QFETCH(QStringList, messages);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    if (!ratioBefore.isEmpty()) paste(form.focalRatioBox, ratioBefore);
    (adjustAperture ? form.apertureAdjustOption : form.ratioAdjustOption)->setChecked(true);
    paste(form.focalLengthBox, typed);
    app.platform().takeMessages();
    PassCounter counter(form.exposureTargetCaption);

    form.recalcButton->click();
    QCOMPARE((QStringList{form.apertureBox->text(), form.focalRatioBox->text(), form.focalLengthBox->text(),
                          form.nativeFocalLengthLabel->text()}),
             boxes);
    QCOMPARE(counter.take(), passes);
    QCOMPARE(app.platform().takeMessages(), messages);
    QCOMPARE(form.errorLink->text(), messages.isEmpty() ? QString() : errorLine);
}

void TelescopeInputsTest::enterPressesRecalc()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QTest::keyClick(form.splash(), Qt::Key_Space); // the splash window gives way to the main window
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    AppFixture::type(form.focalLengthBox, QStringLiteral("1000"));
    QTest::keyClick(form.focalLengthBox, Qt::Key_Return);
    QCOMPARE(form.focalRatioBox->text(), QStringLiteral("5"));
    QCOMPARE(form.imageScaleResult->text(), QStringLiteral("1.85 arcsec/pix")); // 9 / 1000 * 206
}

void TelescopeInputsTest::leftBoxesAreRestored_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");

    QTest::newRow("emptied aperture") << &MainWindow::apertureBox << ""
                                      << "200";
    QTest::newRow("letters in the aperture") << &MainWindow::apertureBox << "abc"
                                             << "200";
    QTest::newRow("emptied focal ratio") << &MainWindow::focalRatioBox << ""
                                         << "10";
}

void TelescopeInputsTest::leftBoxesAreRestored()
{
    QFETCH(InputBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    auto *edit = (form.*box);
    paste(edit, QStringLiteral("7"));
    PassCounter passes(form.exposureTargetCaption);

    paste(edit, typed);
    QCOMPARE(passes.take(), 0);
    leave(edit);
    QCOMPARE(edit->text(), restored);
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("2000"));
    QCOMPARE(passes.take(), 1); // the restored text's change rule
}

// With a comma as the regional separator, catalogue figures are shown with commas and
// typed commas are read as decimal separators.
void TelescopeInputsTest::commaLocaleReadsAndWritesCommas()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"Refractor\",101.6,5.4,,,,,,\r\n"
                                                     "\"t\",\"Reflector\",200,10,,,,,,\r\n"
                                                     "\"c\",\"Cam A\",9,9,1024,1024,3,,,\r\n");
    MainWindow &form = app.start();
    choose(form.telescopeList, 0);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("101,6"));
    QCOMPARE(form.focalRatioBox->text(), QStringLiteral("5,4"));
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("548,64"));
    QCOMPARE(form.focalLengthBox->text(), QStringLiteral("548,64"));

    paste(form.apertureBox, QString());
    leave(form.apertureBox);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("101,6"));
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("549"));

    paste(form.barlowBox, QStringLiteral("2,5"));
    QCOMPARE(form.focalRatioResult->text(), QStringLiteral("f/13,5"));
    QCOMPARE(form.focalLengthResult->text(), QStringLiteral("fl = 1372"));
    QVERIFY(app.platform().messages.isEmpty());
}

void TelescopeInputsTest::groupingCommaIsNoNumberInEnglish()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    PassCounter passes(form.exposureTargetCaption);

    paste(form.apertureBox, QStringLiteral("1,5"));
    QCOMPARE(form.nativeFocalLengthLabel->text(), QStringLiteral("2000"));
    QCOMPARE(passes.take(), 0);
    leave(form.apertureBox);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("200"));
    QVERIFY(app.platform().messages.isEmpty());
}

// A box is left when the focus moves to another control of the program's
// windows. A message box or another application taking the focus is no
// leaving: the box the user is still typing in stays as it is until the focus
// moves on from it.
void TelescopeInputsTest::leavingNeedsAnotherControl()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Window activation as a desktop does it, one window at a time.
    auto activate = [](QWidget *window) {
        QApplication::setActiveWindow(window);
        return QApplication::activeWindow() == window;
    };
    QVERIFY(activate(&form));
    form.apertureBox->setFocus(Qt::MouseFocusReason);
    paste(form.apertureBox, QString()); // still being typed
    QCOMPARE(QApplication::focusWidget(), form.apertureBox);

    QMessageBox note(QMessageBox::Information, QStringLiteral("Vistrel"), QStringLiteral("Note"),
                     QMessageBox::Ok, &form);
    note.show();
    QVERIFY(activate(&note));
    QCOMPARE(QApplication::focusWidget()->window(), &note);
    QCOMPARE(form.apertureBox->text(), QString());
    note.close();
    QVERIFY(activate(&form));
    QCOMPARE(QApplication::focusWidget(), form.apertureBox);
    QCOMPARE(form.apertureBox->text(), QString());

    // Another application takes the focus: no window of the program is active.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QCOMPARE(form.apertureBox->text(), QString());

    // The focus comes back to another window of the program, into one of its
    // controls: the box was left.
    QWidget other;
    auto *otherBox = new QLineEdit(&other);
    other.show();
    QVERIFY(activate(&other));
    QCOMPARE(QApplication::focusWidget(), otherBox);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("200"));

    // Back in the main window: moving from the box to another control leaves it.
    QVERIFY(activate(&form));
    form.apertureBox->setFocus(Qt::MouseFocusReason);
    paste(form.apertureBox, QString());
    form.focalRatioBox->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("200"));
    QVERIFY(app.platform().messages.isEmpty());
}

QTEST_MAIN(TelescopeInputsTest)
#include "tst_telescope_inputs.moc"
