// Reading typed numbers in a regional format and writing results back in it.
#include "optics/failure.h"
#include "optics/number_text.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace optics;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

QLocale localeNamed(const QString &name) { return name == u"de" ? german : english; }

template <typename Operation> QString outcome(Operation operation)
{
    try {
        return operation();
    } catch (const Failure &failure) {
        return QStringLiteral("failure %1").arg(failure.number());
    }
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readNumber_data();
    void readNumber();
    void agreesWithQtOnShortTexts();
    void hugeAndHostileTexts();
    void formatting_data();
    void formatting();
    void cells_data();
    void cells();
    void doubles();
    void oneDecimal_data();
    void oneDecimal();
};

void TestNumberText::readNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // value in "." form, or "none"

    QTest::newRow("en decimal") << "en"
                                << "203.2"
                                << "203.2";
    QTest::newRow("en read exactly, not through binary") << "en"
                                                         << "0.1"
                                                         << "0.1";
    QTest::newRow("en blanks around") << "en"
                                      << " \t1.5\n "
                                      << "1.5";
    QTest::newRow("en no-break space around") << "en" << QString::fromUtf16(u"\u00a01.5\u00a0") << "1.5";
    QTest::newRow("en plus sign") << "en"
                                  << "+2"
                                  << "2";
    QTest::newRow("en minus sign") << "en"
                                   << "-2.5"
                                   << "-2.5";
    QTest::newRow("en mathematical minus") << "en" << QString::fromUtf16(u"\u22122.5") << "-2.5";
    QTest::newRow("en exponent") << "en"
                                 << "1.5E3"
                                 << "1500";
    QTest::newRow("en signed lower-case exponent") << "en"
                                                   << "25e-2"
                                                   << "0.25";
    QTest::newRow("en leading point") << "en"
                                      << ".5"
                                      << "0.5";
    QTest::newRow("en beyond double range") << "en"
                                            << "1e400"
                                            << "1" + QString(400, u'0');
    QTest::newRow("en group separator refused") << "en"
                                                << "1,5"
                                                << "none";
    QTest::newRow("en grouped thousands refused") << "en"
                                                  << "1,500"
                                                  << "none";
    QTest::newRow("en comma decimal refused") << "en"
                                              << "1,5e3"
                                              << "none";
    QTest::newRow("en empty") << "en"
                              << ""
                              << "none";
    QTest::newRow("en blanks only") << "en"
                                    << "   "
                                    << "none";
    QTest::newRow("en sign only") << "en"
                                  << "-"
                                  << "none";
    QTest::newRow("en separator only") << "en"
                                       << "."
                                       << "none";
    QTest::newRow("en blank inside") << "en"
                                     << "1 5"
                                     << "none";
    QTest::newRow("en blank after sign") << "en"
                                         << "- 1"
                                         << "none";
    QTest::newRow("en two separators") << "en"
                                       << "1.5.5"
                                       << "none";
    QTest::newRow("en exponent without digits") << "en"
                                                << "1e"
                                                << "none";
    QTest::newRow("en letters after") << "en"
                                      << "12abc"
                                      << "none";
    QTest::newRow("en infinity word") << "en"
                                      << "inf"
                                      << "none";
    QTest::newRow("en NaN word") << "en"
                                 << "nan"
                                 << "none";
    QTest::newRow("en NUL after digits") << "en" << QString::fromUtf16(u"12\u0000", 3) << "none";
    QTest::newRow("en too large") << "en"
                                  << "1e9999"
                                  << "none";

    QTest::newRow("de comma decimal") << "de"
                                      << "203,2"
                                      << "203.2";
    QTest::newRow("de negative") << "de"
                                 << "-0,25"
                                 << "-0.25";
    QTest::newRow("de exponent") << "de"
                                 << "1,5e3"
                                 << "1500";
    QTest::newRow("de blanks around") << "de"
                                      << " 2,5 "
                                      << "2.5";
    QTest::newRow("de point refused") << "de"
                                      << "1.5"
                                      << "none";
    QTest::newRow("de grouped thousands refused") << "de"
                                                  << "1.500"
                                                  << "none";
    QTest::newRow("de grouped with decimals refused") << "de"
                                                      << "1.500,5"
                                                      << "none";
}

void TestNumberText::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const std::optional<Decimal> value = optics::readNumber(text, localeNamed(locale));
    QCOMPARE(value ? value->toString() : QStringLiteral("none"), expected);
    QCOMPARE(isNumber(text, localeNamed(locale)), value.has_value());
}

// Every text of up to five characters made of digits, both separators, signs,
// exponent marks and a blank reads as a number exactly when Qt's own reading with
// group separators refused says so, and to the same double.
void TestNumberText::agreesWithQtOnShortTexts()
{
    const QString alphabet = QString::fromUtf16(u"01.,-+eE \u2212");
    for (QLocale locale : {english, german, QLocale::c()}) {
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        QList<QString> texts{QString()};
        for (int length = 1; length <= 5; ++length) {
            QList<QString> longer;
            for (const QString &text : std::as_const(texts)) {
                for (const QChar c : alphabet)
                    longer.append(text + c);
            }
            for (const QString &text : std::as_const(longer)) {
                bool qtReads = false;
                const double qtValue = locale.toDouble(text, &qtReads);
                if (!qtReads && std::isinf(qtValue)) continue; // beyond double range: ours still holds it
                const std::optional<double> ours = readDouble(text, locale);
                if (ours.has_value() != qtReads || (ours && *ours != qtValue))
                    QFAIL(
                        qPrintable(QStringLiteral("%1: \"%2\" Qt %3, ours %4")
                                       .arg(locale.name(), text, qtReads ? QString::number(qtValue) : "none",
                                            ours ? QString::number(*ours) : "none")));
            }
            texts = longer;
        }
    }
}

void TestNumberText::hugeAndHostileTexts()
{
    const QString million(1'000'000, u'9');
    QVERIFY(!optics::readNumber(million, english));
    QCOMPARE(outcome([&] { return toNumber(million, english).toString(); }), "failure 6");

    // A million digits whose exponent brings them back to a small value.
    const QString scaled = "1" + QString(999'999, u'0') + "e-999999";
    QCOMPARE(outcome([&] { return toNumber(scaled, english).toString(); }), "1");
    const QString tiny = "0." + QString(999'999, u'0') + "1";
    QCOMPARE(outcome([&] { return toNumber(tiny, english).toString(); }), "0");
    const QString longFraction = "2." + QString(999'999, u'3');
    QCOMPARE(outcome([&] { return toNumber(longFraction, english).toString(); }),
             "2.333333333333333333333333333333333");
    QCOMPARE(outcome([] { return toNumber("1e99999999999999999999999", english).toString(); }), "failure 6");
    QCOMPARE(outcome([] { return toNumber("1e-99999999999999999999999", english).toString(); }), "0");

    // Random garbage, NUL characters and surrogate halves included: never a crash,
    // and whatever reads as a number reads back the same from its own text.
    QRandomGenerator random(20240501);
    const QString pieces = QString::fromUtf16(u"0123456789.,-+eE \t\u0000\u00a0\u2212\xD800\xDC00x");
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i)
            text += pieces.at(random.bounded(pieces.size()));
        for (const QLocale &locale : {english, german}) {
            const std::optional<Decimal> value = optics::readNumber(text, locale);
            QCOMPARE(isNumber(text, locale), value.has_value());
            if (value) {
                const std::optional<Decimal> again = optics::readNumber(formatNumber(*value, locale), locale);
                QVERIFY2(again && *again == *value, qPrintable(text));
            } else {
                QCOMPARE(outcome([&] { return toNumber(text, locale).toString(); }).left(7), "failure");
            }
        }
    }
}

void TestNumberText::formatting_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("value"); // "." form
    QTest::addColumn<QString>("expected");

    QTest::newRow("en half") << "en"
                             << "0.50"
                             << "0.5";
    QTest::newRow("de half") << "de"
                             << "0.50"
                             << "0,5";
    QTest::newRow("de whole value") << "de"
                                    << "20.0"
                                    << "20";
    QTest::newRow("de no grouping, minus sign") << "de"
                                                << "-1234567.5"
                                                << "-1234567,5";
    QTest::newRow("en no exponent") << "en"
                                    << "1E-5"
                                    << "0.00001";
}

void TestNumberText::formatting()
{
    QFETCH(QString, locale);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(formatNumber(*Decimal::parse(value), localeNamed(locale)), expected);
}

void TestNumberText::cells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty counts as 0") << ""
                                       << "0";
    QTest::newRow("decimal point") << "4.5"
                                   << "4.5";
    QTest::newRow("blanks around") << " 4.5 "
                                   << "4.5";
    QTest::newRow("negative") << "-1"
                              << "-1";
    QTest::newRow("comma is no number") << "4,5"
                                        << "failure 13";
    QTest::newRow("letters") << "n/a"
                             << "failure 13";
    QTest::newRow("too large") << "1E9999"
                               << "failure 6";
}

void TestNumberText::cells()
{
    QFETCH(QString, cell);
    QFETCH(QString, expected);
    QCOMPARE(outcome([&] { return cellNumber(cell).toString(); }), expected);
}

void TestNumberText::doubles()
{
    QCOMPARE(readDouble("2,5", german), 2.5);
    QCOMPARE(readDouble("0.1", english), 0.1);
    QVERIFY(!readDouble("1,5", english));
    QVERIFY(!readDouble("1e400", english));
    QCOMPARE(outcome([] { return QString::number(toDoubleNumber("1e400", english)); }), "failure 6");
    QCOMPARE(outcome([] { return QString::number(toDoubleNumber("x", english)); }), "failure 13");

    // Up to 15 significant digits: binary noise of a product disappears.
    QCOMPARE(formatDouble(7.87 * 10, english), "78.7");
    QCOMPARE(formatDouble(7.87 * 10, german), "78,7");
    QCOMPARE(formatDouble(1.0 / 3, english), "0.333333333333333");
    QCOMPARE(formatDouble(1e20, english), "100000000000000000000");
    QCOMPARE(outcome([] { return formatDouble(1e308 * 10, english); }), "failure 6");
}

void TestNumberText::oneDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded to a tenth") << 3.04 << "en"
                                        << "3.0";
    QTest::newRow("regional separator") << 1.26 << "de"
                                        << "1,3";
    QTest::newRow("no grouping") << 12345.67 << "de"
                                 << "12345,7";
    QTest::newRow("negative") << -0.36 << "en"
                              << "-0.4";
    QTest::newRow("a small negative has no sign") << -0.04 << "en"
                                                  << "0.0";
    QTest::newRow("negative zero has no sign") << -0.0 << "de"
                                               << "0,0";
}

void TestNumberText::oneDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(oneDecimalText(value, localeNamed(locale)), text);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
