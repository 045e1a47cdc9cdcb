// Typing into the main window's boxes key by key, as a person does: the box
// keeps what is typed until it is left or Enter is pressed, out-of-range
// factors are told without taking the keys away, and while a box holds text
// the calculation cannot use, the error line says the results are old.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The results the user reads.
QStringList resultsOf(const MainWindow &form)
{
    return {form.chipSizeResult->text(),        form.imageScaleResult->text(), form.fieldOfViewResult->text(),
            form.focalLengthResult->text(),     form.focalRatioResult->text(), form.focusZoneResult->text(),
            form.nativeFocalLengthLabel->text()};
}

// The results for a text put into a box from code, in a window of its own.
QStringList resultsFor(InputBox box, const QString &text)
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    (form.*box)->setText(text);
    return resultsOf(form);
}

enum class Finish { Tab, Enter };

void finish(QLineEdit *box, Finish how)
{
    QTest::keyClick(box, how == Finish::Tab ? Qt::Key_Tab : Qt::Key_Return);
}

const QString stale = QStringLiteral(" - results are for the last figures used.");

} // namespace

Q_DECLARE_METATYPE(Finish)

class TypingInBoxesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void typedTextStaysUntilLeft_data();
    void typedTextStaysUntilLeft();
    void barlowTypedWithoutMessageBoxes_data();
    void barlowTypedWithoutMessageBoxes();
    void unusedTextIsNamedInTheErrorLine_data();
    void unusedTextIsNamedInTheErrorLine();
    void negativeFocalRatioFailsAsZeroDoes();
};

void TypingInBoxesTest::typedTextStaysUntilLeft_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("how");
    QTest::addColumn<QString>("shown"); // once left

    QTest::newRow("aperture 0.5, Tab") << &MainWindow::apertureBox << "0.5" << Finish::Tab << "1";
    QTest::newRow("aperture 0.5, Enter") << &MainWindow::apertureBox << "0.5" << Finish::Enter << "1";
    QTest::newRow("aperture -50") << &MainWindow::apertureBox << "-50" << Finish::Tab << "1";
    QTest::newRow("aperture 150 passes through 1 and 15")
        << &MainWindow::apertureBox << "150" << Finish::Tab << "150";
    QTest::newRow("pixel width 0.5") << &MainWindow::pixelWidthBox << "0.5" << Finish::Tab << "1";
    QTest::newRow("pixel height 0.75") << &MainWindow::pixelHeightBox << "0.75" << Finish::Enter << "1";
    QTest::newRow("array width 0.5") << &MainWindow::arrayWidthBox << "0.5" << Finish::Tab << "1";
}

void TypingInBoxesTest::typedTextStaysUntilLeft()
{
    QFETCH(InputBox, box);
    QFETCH(QString, typed);
    QFETCH(Finish, how);
    QFETCH(QString, shown);
    const QStringList expected = resultsFor(box, shown);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    QLineEdit *edit = form.*box;

    int keys = 0;
    typeKeyByKey(edit, typed, [&](QLineEdit *now) {
        ++keys;
        QCOMPARE(now->text(), typed.left(keys)); // nothing rewritten under the fingers
    });
    QCOMPARE(resultsOf(form), expected); // the pass ran with the rule's figure
    finish(edit, how);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(resultsOf(form), expected);
    QCOMPARE(app.platform().takeMessages(), QStringList());
    QCOMPARE(form.errorLink->text(), QString());
}

void TypingInBoxesTest::barlowTypedWithoutMessageBoxes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("how");
    QTest::addColumn<QString>("ratio");        // lblFRatio afterwards
    QTest::addColumn<QStringList>("messages"); // after leaving or Enter

    const QStringList tooSmall{"Barlow value is too small (must be > 0.1)."};
    const QStringList tooLarge{"Barlow value is too large (must be < 30)."};
    QTest::newRow("0.8 reducer") << "0.8" << Finish::Tab << "f/8" << QStringList();
    QTest::newRow("0.63 reducer, Enter") << "0.63" << Finish::Enter << "f/6.3" << QStringList();
    QTest::newRow("2.5 Barlow") << "2.5" << Finish::Tab << "f/25" << QStringList();
    QTest::newRow("0.05 left too small") << "0.05" << Finish::Tab << "" << tooSmall;
    QTest::newRow("50 too large on Enter, results of the 5") << "50" << Finish::Enter << "f/50" << tooLarge;
}

void TypingInBoxesTest::barlowTypedWithoutMessageBoxes()
{
    QFETCH(QString, typed);
    QFETCH(Finish, how);
    QFETCH(QString, ratio);
    QFETCH(QStringList, messages);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));

    typeKeyByKey(form.barlowBox, typed, [&](QLineEdit *) {
        QCOMPARE(app.platform().messages, QStringList()); // no message box takes the keys
    });
    QCOMPARE(form.barlowBox->text(), typed);
    finish(form.barlowBox, how);
    QCOMPARE(app.platform().takeMessages(), messages);
    QCOMPARE(form.barlowBox->text(), typed);
    QCOMPARE(form.focalRatioResult->text(), ratio);
    if (!messages.isEmpty()) {
        QCOMPARE(form.errorLink->text(), messages.first().chopped(1) + stale);
        // Enter with a refused factor does not press "Recalc" with it.
        QCOMPARE(form.focalRatioBox->text(), QStringLiteral("10"));
    }
}

void TypingInBoxesTest::unusedTextIsNamedInTheErrorLine_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("thenTyped"); // a usable figure, which clears the line

    QTest::newRow("aperture emptied") << &MainWindow::apertureBox << ""
                                      << "Aperture is empty"
                                      << "150";
    QTest::newRow("letters in the focal ratio") << &MainWindow::focalRatioBox << "f8"
                                                << "Focal ratio is no number"
                                                << "8";
    QTest::newRow("Barlow too large") << &MainWindow::barlowBox << "30"
                                      << "Barlow value is too large (must be < 30)"
                                      << "4";
    QTest::newRow("pixel width emptied") << &MainWindow::pixelWidthBox << ""
                                         << "Pixel width is empty"
                                         << "5";
    QTest::newRow("letters in the array height") << &MainWindow::arrayHeightBox << "1k"
                                                 << "Array height is no number"
                                                 << "1000";
}

void TypingInBoxesTest::unusedTextIsNamedInTheErrorLine()
{
    QFETCH(InputBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, thenTyped);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    QLineEdit *edit = form.*box;
    // All but the last key, which makes the text unusable.
    if (!typed.isEmpty()) typeKeyByKey(edit, typed.chopped(1));
    const QStringList before = resultsOf(form);
    if (typed.isEmpty())
        typeKeyByKey(edit, typed);
    else
        QTest::keyClick(edit, typed.back().toLatin1());
    QCOMPARE(edit->text(), typed);
    QCOMPARE(resultsOf(form), before);
    QCOMPARE(form.errorLink->text(), line + stale);
    QVERIFY2(form.errorLink->fontMetrics().horizontalAdvance(form.errorLink->text()) <=
                 form.errorLink->width(),
             "the whole note fits the error line");
    QCOMPARE(app.platform().takeMessages(), QStringList());

    typeKeyByKey(edit, thenTyped);
    QCOMPARE(form.errorLink->text(), QString());
    QVERIFY(resultsOf(form) != before);
}

// A negative focal ratio is no optics: it is reported as a focal ratio of 0 is,
// and no negative figure appears among the results.
void TypingInBoxesTest::negativeFocalRatioFailsAsZeroDoes()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    typeKeyByKey(form.barlowBox, QStringLiteral("2"));
    const QStringList before = resultsOf(form);

    typeKeyByKey(form.focalRatioBox, QStringLiteral("-8"));
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"Invalid focal ratio has generated an error: 11 - Division by zero"});
    QCOMPARE(form.errorLink->text(), QStringLiteral("Error occured; values may be invalid."));
    const QStringList shown = resultsOf(form).mid(0, 6) << form.focalLengthBox->text();
    for (const QString &figure : shown)
        QVERIFY2(!figure.contains(u'-'), qPrintable(figure));
    QCOMPARE(resultsOf(form).mid(1, 5), before.mid(1, 5));
}

QTEST_MAIN(TypingInBoxesTest)
#include "tst_typing_in_boxes.moc"
