// The one rule every CSV export follows for a field: quoted only when the
// field needs it, and a text a spreadsheet would run as a formula defused.
#include "app/csv_field.h"

#include <QTest>

class CsvFieldTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void field_data();
    void field();
    void separatorBesideDecimalComma();
};

void CsvFieldTest::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("figure");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain name") << "Scope A" << QChar(u',') << false << "Scope A";
    QTest::newRow("empty") << "" << QChar(u',') << false << "";
    QTest::newRow("separator inside") << "Cam, mono" << QChar(u',') << false << "\"Cam, mono\"";
    QTest::newRow("other separator is plain") << "Cam, mono" << QChar(u';') << false << "Cam, mono";
    QTest::newRow("quote doubled") << "The \"big\" one" << QChar(u',') << false << "\"The \"\"big\"\" one\"";
    QTest::newRow("line end inside") << "two\nlines" << QChar(u',') << false << "\"two\nlines\"";
    QTest::newRow("formula") << "=HYPERLINK(\"x\")" << QChar(u',') << false << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+1" << QChar(u',') << false << "'+1";
    QTest::newRow("minus") << "-cmd" << QChar(u',') << false << "'-cmd";
    QTest::newRow("at") << "@SUM(A1)" << QChar(u',') << false << "'@SUM(A1)";
    QTest::newRow("leading tab") << "\tx" << QChar(u',') << false << "'\tx";
    QTest::newRow("leading carriage return") << "\rx" << QChar(u',') << false << "\"'\rx\"";
    QTest::newRow("sign inside is harmless") << "f/5-6" << QChar(u',') << false << "f/5-6";
    QTest::newRow("negative figure stays a number") << "-12.5" << QChar(u',') << true << "-12.5";
    QTest::newRow("figure with decimal comma") << "12,5" << QChar(u';') << true << "12,5";
}

void CsvFieldTest::field()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, figure);
    QFETCH(QString, expected);
    QCOMPARE(csv::field(text, separator, figure ? csv::Content::Figure : csv::Content::Text), expected);
}

void CsvFieldTest::separatorBesideDecimalComma()
{
    QCOMPARE(csv::fieldSeparator(u'.'), QChar(u','));
    QCOMPARE(csv::fieldSeparator(u','), QChar(u';'));
    QCOMPARE(csv::field(QStringLiteral("name"), u',', csv::Content::Text, csv::Quoting::Always),
             QStringLiteral("\"name\""));
}

QTEST_GUILESS_MAIN(CsvFieldTest)
#include "tst_csv_field.moc"
