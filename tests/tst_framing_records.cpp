// What the framing window keeps and writes: a fetched picture's centre and width as
// stored in the settings, read back only when sound, and the panels as CSV.
#include "app/framing/framing_pictures.h"
#include "app/framing/mosaic_export.h"

#include <QTest>

class TestFramingRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedFacts_data();
    void storedFacts();
    void panelsAsCsv();
    void placeMarkersInTheNameStayAsTyped();
};

void TestFramingRecords::storedFacts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("as written") << "202.469635 47.195258 66" << true;
    QTest::newRow("south, blanks around") << "  83.8221  -5.3911 60 " << true;
    QTest::newRow("nothing stored") << "" << false;
    QTest::newRow("a field missing") << "202.47 47.2" << false;
    QTest::newRow("a field too many") << "202.47 47.2 60 1" << false;
    QTest::newRow("decimal comma") << "202,47 47,2 60" << false;
    QTest::newRow("right ascension of 360") << "360 47.2 60" << false;
    QTest::newRow("declination beyond the pole") << "10 90.5 60" << false;
    QTest::newRow("no width") << "10 20 0" << false;
    QTest::newRow("wider than a picture can be") << "10 20 3601" << false;
    QTest::newRow("not a number") << "10 20 nan" << false;
}

void TestFramingRecords::storedFacts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<framing::PictureFacts> facts = framing::readFacts(text);
    QCOMPARE(facts.has_value(), valid);
    if (valid) QCOMPARE(framing::factsText(*facts), text.simplified());
}

void TestFramingRecords::panelsAsCsv()
{
    std::vector<optics::PlacedPanel> panels(3);
    panels[0].number = 1;
    panels[0].sky = optics::SkyPosition{0.0000004, -0.5};
    panels[0].angleDegrees = 359.996;
    panels[1].number = 2; // beyond the projection's reach: no sky position, no line
    panels[2].number = 3;
    panels[2].sky = optics::SkyPosition{202.4696354, 47.1952583};
    panels[2].angleDegrees = 12.346;
    QCOMPARE(framing::panelsCsv(QStringLiteral("NGC \"7000\""), panels),
             QByteArray("Name,RA (deg),Dec (deg),Angle (deg)\r\n"
                        "\"NGC \"\"7000\"\" Panel 1\",0.000000,-0.500000,0.00\r\n"
                        "\"NGC \"\"7000\"\" Panel 3\",202.469635,47.195258,12.35\r\n"));
    // A name a spreadsheet would take for a formula is kept as text.
    QVERIFY(
        framing::panelsCsv(QStringLiteral("=HYPERLINK(1)"), panels).contains("\"'=HYPERLINK(1) Panel 1\""));
}

void TestFramingRecords::placeMarkersInTheNameStayAsTyped()
{
    // A typed target or a picture's file name may hold "%1" or "%2"; every
    // panel keeps the name as it stands and its own number.
    std::vector<optics::PlacedPanel> panels(2);
    for (int i = 0; i < 2; ++i) {
        panels[std::size_t(i)].number = i + 1;
        panels[std::size_t(i)].sky = optics::SkyPosition{10.0 * (i + 1), 20};
    }
    const QStringList lines = QString::fromUtf8(framing::panelsCsv(QStringLiteral("M%1 x%2 y%9"), panels))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(QStringLiteral("\"M%1 x%2 y%9 Panel 1\",")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("\"M%1 x%2 y%9 Panel 2\",")), qPrintable(lines[2]));
}

QTEST_GUILESS_MAIN(TestFramingRecords)
#include "tst_framing_records.moc"
