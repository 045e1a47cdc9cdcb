// The decimal separator: detected from the regional format or read from the
// settings, applied by localizedNumber, and set by hand in DecimalSeparatorDialog.
#include "app/decimal_separator.h"
#include "support/app_fixture.h"
#include "ui/dialogs/decimal_separator_dialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class DecimalSeparatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void localize_data();
    void localize();
    void detectedFromLocale_data();
    void detectedFromLocale();
    void storedSeparator_data();
    void storedSeparator();
    void dialogOkSavesAndCancelKeeps();
};

void DecimalSeparatorTest::localize_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point to comma") << "4.5"
                                    << ","
                                    << "4,5";
    QTest::newRow("comma kept") << "4,5"
                                << ","
                                << "4,5";
    QTest::newRow("empty cell") << ""
                                << ","
                                << "";
    QTest::newRow("comma to point") << "1,5"
                                    << "."
                                    << "1.5";
    QTest::newRow("every point replaced") << "1.2.3"
                                          << ","
                                          << "1,2,3";
    QTest::newRow("whole number") << "203"
                                  << ","
                                  << "203";
}

void DecimalSeparatorTest::localize()
{
    QFETCH(QString, value);
    QFETCH(QString, sep);
    QFETCH(QString, expected);
    QCOMPARE(localizedNumber(value, sep), expected);
}

void DecimalSeparatorTest::detectedFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ",";
}

void DecimalSeparatorTest::detectedFromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(detectDecimalSeparator(locale), expected);
}

void DecimalSeparatorTest::storedSeparator_data()
{
    QTest::addColumn<QString>("stored"); // empty: none stored
    QTest::addColumn<QString>("expected");
    QTest::newRow("none stored, comma locale") << ""
                                               << ",";
    QTest::newRow("stored point kept") << "."
                                       << ".";
    QTest::newRow("stored x replaced") << "x"
                                       << ",";
}

void DecimalSeparatorTest::storedSeparator()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    app.writeStandardCatalogue();
    if (!stored.isEmpty()) app.setSetting(QStringLiteral("Sep"), stored);
    MainWindow &form = app.start();
    QCOMPARE(form.state().decimalSeparator, expected);
    QCOMPARE(app.setting(QStringLiteral("Sep")), expected);
}

void DecimalSeparatorTest::dialogOkSavesAndCancelKeeps()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    QCOMPARE(form.state().decimalSeparator, QStringLiteral("."));

    DecimalSeparatorDialog dialog(app.platform(), app.state());
    QVERIFY(dialog.periodOption->isChecked());
    dialog.commaOption->setChecked(true);
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(form.state().decimalSeparator, QStringLiteral("."));
    QCOMPARE(app.setting(QStringLiteral("Sep")), QStringLiteral("."));
    QVERIFY(dialog.isHidden());
    // Hidden, not closed: the option last chosen is kept for the next showing.
    QVERIFY(dialog.commaOption->isChecked());

    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(form.state().decimalSeparator, QStringLiteral(","));
    QCOMPARE(app.setting(QStringLiteral("Sep")), QStringLiteral(","));
}

QTEST_MAIN(DecimalSeparatorTest)
#include "tst_decimal_separator.moc"
