// The decimal separator: detected from the regional format or read from the
// settings, applied by localizedNumber, and set by hand in DecimalSeparatorDialog.
#include "app/decimal_separator.h"
#include "support/app_fixture.h"
#include "ui/dialogs/decimal_separator_dialog.h"

#include <QComboBox>
#include <QLineEdit>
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
    void figuresReadAfterRegionalFormatChanged();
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
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored"); // empty: none stored
    QTest::addColumn<QString>("expected");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("none stored, comma locale") << german << ""
                                               << ",";
    QTest::newRow("stored comma agrees, kept") << german << ","
                                               << ",";
    QTest::newRow("stored point agrees, kept") << english << "."
                                               << ".";
    QTest::newRow("stored point, format changed to comma") << german << "."
                                                           << ",";
    QTest::newRow("stored comma, format changed to point") << english << ","
                                                           << ".";
    QTest::newRow("stored x replaced") << german << "x"
                                       << ",";
}

void DecimalSeparatorTest::storedSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QLocale::setDefault(locale);
    AppFixture app;
    app.writeStandardCatalogue();
    if (!stored.isEmpty()) app.setSetting(QStringLiteral("Sep"), stored);
    MainWindow &form = app.start();
    QCOMPARE(form.state().decimalSeparator, expected);
    QCOMPARE(app.setting(QStringLiteral("Sep")), expected);
}

// The regional format changed since the separator was stored: the figures of
// the catalogue still read, with no failure on any selection.
void DecimalSeparatorTest::figuresReadAfterRegionalFormatChanged()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("Sep"), QStringLiteral("."));
    MainWindow &form = app.start();
    app.platform().takeMessages();
    form.selectIndex(form.cameraList, 1);    // 7.4 x 9 um
    form.selectIndex(form.telescopeList, 1); // 102 mm, f/5.9
    QCOMPARE(app.platform().takeMessages(), QStringList());
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("7,4"));
    QCOMPARE(form.focalRatioBox->text(), QStringLiteral("5,9"));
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
