// "Use inches for all" converts the aperture on screen between millimetres and
// inches and shows the native focal length in the new unit; the pass reads the tick.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QStringList focalTexts(const MainWindow &form)
{
    return {form.apertureBox->text(), form.focalLengthBox->text(), form.nativeFocalLengthLabel->text()};
}

QStringList untouchedBoxes(const MainWindow &form)
{
    return {form.barlowBox->text(),     form.pixelWidthBox->text(),  form.pixelHeightBox->text(),
            form.arrayWidthBox->text(), form.arrayHeightBox->text(), form.focalRatioBox->text()};
}

} // namespace

class UnitsMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void roundTrip_data();
    void roundTrip();
    void passReadsTheAperture();
    void apertureWithoutNumber_data();
    void apertureWithoutNumber();
};

void UnitsMenuTest::roundTrip_data()
{
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QStringList>("inches");      // Text1, Text9, Label14 after the first switch
    QTest::addColumn<QStringList>("millimetres"); // the same after switching back

    QTest::newRow("203 mm to 7.99 in and back")
        << "203" << QStringList{"7.99", "79.9", "79.9"} << QStringList{"203", "2030", "2030"};
    QTest::newRow("200 mm at f/10 is 78.7 in of focal length")
        << "200" << QStringList{"7.87", "78.7", "78.7"} << QStringList{"200", "2000", "2000"};
    QTest::newRow("254 mm is 10 in") << "254" << QStringList{"10", "100", "100"}
                                     << QStringList{"254", "2540", "2540"};
    QTest::newRow("20 mm is 0.79 in, raised to 1")
        << "20" << QStringList{"1", "10", "10"} << QStringList{"25", "250", "250"};
}

void UnitsMenuTest::roundTrip()
{
    QFETCH(QString, aperture);
    QFETCH(QStringList, inches);
    QFETCH(QStringList, millimetres);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    paste(form.apertureBox, aperture);
    const QStringList others = untouchedBoxes(form);

    form.inchesAction->trigger();
    QVERIFY(form.inchesAction->isChecked());
    QCOMPARE(focalTexts(form), inches);
    form.inchesAction->trigger();
    QVERIFY(!form.inchesAction->isChecked());
    QCOMPARE(focalTexts(form), millimetres);
    QCOMPARE(untouchedBoxes(form), others);
    QVERIFY(app.platform().messages.isEmpty());
}

// A round trip through inches moves the focal length the pass works with.
void UnitsMenuTest::passReadsTheAperture()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    paste(form.barlowBox, QStringLiteral("2"));
    QCOMPARE(form.focalLengthResult->text(), QStringLiteral("fl = 4000"));

    form.inchesAction->trigger();
    QCOMPARE(form.focalLengthResult->text(), QStringLiteral("fl = 3998")); // 7.87 * 10 * 25.4 * 2
    form.inchesAction->trigger();
    QCOMPARE(form.focalLengthResult->text(), QStringLiteral("fl = 4000"));
}

void UnitsMenuTest::apertureWithoutNumber_data()
{
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<bool>("inchesBefore");
    QTest::newRow("empty, millimetres") << "" << false;
    QTest::newRow("letters, millimetres") << "abc" << false;
    QTest::newRow("empty, inches") << "" << true;
}

// Nothing to convert: reported as the aperture box reports, the tick as it was.
void UnitsMenuTest::apertureWithoutNumber()
{
    QFETCH(QString, aperture);
    QFETCH(bool, inchesBefore);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    if (inchesBefore) form.inchesAction->trigger();
    paste(form.apertureBox, aperture);
    const QStringList texts = focalTexts(form);

    form.inchesAction->trigger();
    QCOMPARE(form.inchesAction->isChecked(), inchesBefore);
    QCOMPARE(focalTexts(form), texts);
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"Invalid aperture has generated an error: 13 - Type mismatch"});
    QCOMPARE(form.errorLink->text(), QStringLiteral("Error occured; values may be invalid."));
}

QTEST_MAIN(UnitsMenuTest)
#include "tst_units_menu.moc"
