// The mosaic file sequencing programs import, as plain functions: the texts of
// its coordinates, the rows of a mosaic written, the web planners' sample read
// back into the mosaic it describes, round trips, and files that cannot be
// read whole: each bad line named by its number, every other line kept.
#include "app/framing/sequencer_csv.h"
#include "optics/sky_coordinate_text.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Checks the mosaic file from both ends: texts and files are made from known values and compared
// literally, and files are read back into rows and then into a mosaic. The sample below is shared
// data, used for exact reading, for the round trip and, with one detail spoilt at a time, for the
// bad files. The helpers after it parse coordinates on their own, so a fault in the code under
// test cannot hide in the check as well. No test depends on another having run.
const QByteArray webPlannerSample =
    "Pane, RA, DEC, Position Angle (East), Pane width (arcmins), Pane height (arcmins), Overlap, Row, "
    "Column\r\n"
    "Center, 05hr 05' 30\", -07\xc2\xba 03' 20\", 189.30, 86.40, 86.40, 20%, -, -\r\n"
    "Pane 1, 05hr 05' 07\", -07\xc2\xba 37' 26\", 189.31, 86.40, 86.40, 20%, 1, 1\r\n"
    "Pane 2, 05hr 05' 52\", -06\xc2\xba 29' 14\", 189.29, 86.40, 86.40, 20%, 2, 1\r\n";

// An independent reading of "05hr 05' 30\"" and "-07º 03' 20\"": seconds of
// time and of arc.
double raSeconds(const QString &text)
{
    // Anchored at both ends, so extra text or a missing digit stops the run through qFatal rather
    // than giving a wrong number. "05hr 05' 30\"" gives 18000 + 300 + 30 = 18330.
    static const QRegularExpression form(QStringLiteral("^(\\d\\d)hr (\\d\\d)' (\\d\\d)\"$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) qFatal("not an RA field: %s", qPrintable(text));
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}
double decSeconds(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([+-])(\\d\\d)\u00ba (\\d\\d)' (\\d\\d)\"$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) qFatal("not a DEC field: %s", qPrintable(text));
    // The size is summed first and the sign put on the whole: "-07º 03' 20\"" is -(25200 + 180 +
    // 20) = -25400. A sign on the degrees alone would pull the minutes the wrong way and be lost
    // at "-00º".
    const int value =
        match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60 + match.captured(4).toInt();
    return match.captured(1) == QLatin1String("-") ? -value : value;
}

QStringList linesOf(const QByteArray &bytes)
{
    // The file ends with a line break, so a plain split would give one empty line more and upset
    // the line counts. Only CRLF separates here; a bare LF stays inside its line.
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test; one ending in _data instead fills the table for the
// slot of the same name, which then runs once per row. QFETCH finds a column by its name and type,
// so both slots must change together.
class SequencerCsvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coordinateTexts_data();
    void coordinateTexts();
    void writesTheFormat();
    void webPlannerSampleIsTheMosaicItDescribes();
    void roundTripGivesTheSameFile_data();
    void roundTripGivesTheSameFile();
    void tolerantReading();
    void badFiles_data();
    void badFiles();
};

void SequencerCsvTest::coordinateTexts_data()
{
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<QString>("raText");
    QTest::addColumn<QString>("decText");
    QTest::newRow("web sample centre") << 76.375 << -(7 + 3 / 60.0 + 20 / 3600.0) << "05hr 05' 30\""
                                       << "-07\u00ba 03' 20\"";
    // 359.9999 degrees is 86399.976 seconds of time. That rounds to 86400, a full day, which must
    // be written as 0 h and not as 24.
    QTest::newRow("seconds carry into the hour") << 359.9999 << 0.0 << "00hr 00' 00\""
                                                 << "+00\u00ba 00' 00\"";
    // Rounding has to come before the split into fields, or this would show 60 seconds. The
    // declination carries likewise: 47.99999 degrees is 172799.964 seconds of arc, which rounds to
    // 48 degrees.
    QTest::newRow("59.6 s is the next minute")
        << (13 + 29 / 60.0 + 59.6 / 3600) * 15 << 47.99999 << "13hr 30' 00\""
        << "+48\u00ba 00' 00\"";
    // -0.0001 degrees is -0.36 seconds of arc, which rounds to 0, so the sign must follow the
    // rounded value and not the input.
    QTest::newRow("a tiny negative is +00") << 10.0 << -0.0001 << "00hr 40' 00\""
                                            << "+00\u00ba 00' 00\"";
    QTest::newRow("the south pole") << 180.0 << -90.0 << "12hr 00' 00\""
                                    << "-90\u00ba 00' 00\"";
}

void SequencerCsvTest::coordinateTexts()
{
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(QString, raText);
    QFETCH(QString, decText);
    QCOMPARE(optics::sequencerRightAscensionText(ra), raText);
    QCOMPARE(optics::sequencerDeclinationText(dec), decText);
    // The place at whole seconds reads as the same texts.
    QCOMPARE(optics::sequencerRightAscensionText(optics::wholeSecondsRightAscension(ra)), raText);
    QCOMPARE(optics::sequencerDeclinationText(optics::wholeSecondsDeclination(dec)), decText);
}

void SequencerCsvTest::writesTheFormat()
{
    framing::SequencerMosaic mosaic;
    mosaic.target = QStringLiteral("NGC 7000");
    mosaic.centre = {314.7, 44.3};
    mosaic.angleDegrees = 359.999; // two decimals: 0
    mosaic.widthArcmin = 86.4;
    mosaic.heightArcmin = 57.6;
    // Written as a whole per cent, so 19.6 must appear as 20% on the centre's line and on each
    // pane's.
    mosaic.overlapPercent = 19.6;
    mosaic.across = 3;
    mosaic.down = 2;
    const QStringList lines = linesOf(framing::sequencerCsv(framing::mosaicRows(mosaic)));
    // The header, the centre, then 3 x 2 panes.
    QCOMPARE(lines.size(), 1 + 1 + 6);
    QCOMPARE(lines[0],
             QStringLiteral("Pane, RA, DEC, Position Angle (East), Pane width (arcmins), Pane height "
                            "(arcmins), Overlap, Row, Column"));
    // 314.7 degrees / 15 is 20.98 hours, or 20 h 58 min 48 s; 0.3 of a degree is 18 minutes.
    QCOMPARE(lines[1],
             QStringLiteral("NGC 7000 Center, 20hr 58' 48\", +44\u00ba 18' 00\", 0.00, 86.40, 57.60, "
                            "20%, -, -"));
    // Panes are numbered along a row before going down, so the column changes fastest.
    const QStringList rowsAndColumns{"1, 1", "1, 2", "1, 3", "2, 1", "2, 2", "2, 3"};
    for (int pane = 1; pane <= 6; ++pane) {
        // Pane 1 is at index 2, after the header and the centre. Splitting at the comma works
        // because this target's name holds none.
        const QStringList fields = lines[pane + 1].split(QStringLiteral(", "));
        QCOMPARE(fields.size(), 9);
        QCOMPARE(fields[0], QStringLiteral("NGC 7000 Pane %1").arg(pane));
        QCOMPARE(fields.mid(7).join(QStringLiteral(", ")), rowsAndColumns[pane - 1]);
        QCOMPARE(fields[6], QStringLiteral("20%"));
    }
    // Row 1 is the top: at angle 0 north of the centre; column 1 the chip's left: east.
    const QStringList first = lines[2].split(QStringLiteral(", ")),
                      last = lines[7].split(QStringLiteral(", "));
    // The bounds are the centre in the helpers' units: 3600 seconds of arc to a degree, and 240
    // seconds of time, as 86400 / 360. Right ascension grows eastward, so the first pane must have
    // the larger one.
    QVERIFY(decSeconds(first[2]) > 44.3 * 3600 && decSeconds(last[2]) < 44.3 * 3600);
    QVERIFY(raSeconds(first[1]) > 314.7 * 240 && raSeconds(last[1]) < 314.7 * 240);
    // Plain ASCII but the ordinal.
    for (const QChar ch : QString::fromUtf8(framing::sequencerCsv(framing::mosaicRows(mosaic))))
        QVERIFY(ch.unicode() < 128 || ch == u'\u00ba');
}

// The sample of the web planners: two panes in one column, 69.1' apart
// (86.4' less a fifth) along the chip's height, upside down at 189.3 degrees.
void SequencerCsvTest::webPlannerSampleIsTheMosaicItDescribes()
{
    const framing::SequencerReading reading = framing::readSequencerCsv(webPlannerSample);
    QCOMPARE(reading.failure, QString());
    QCOMPARE(reading.problems, QStringList());
    QCOMPARE(int(reading.rows.size()), 3);
    QStringList notes;
    const std::optional<framing::SequencerMosaic> mosaic = framing::firstMosaic(reading.rows, &notes);
    QVERIFY(mosaic);
    QCOMPARE(notes, QStringList());
    // The centre's name is just "Center", with no target before it, so the target is empty.
    QCOMPARE(mosaic->target, QString());
    QCOMPARE(mosaic->across, 1);
    QCOMPARE(mosaic->down, 2);
    // This is the centre's angle; the panes' own lines say 189.31 and 189.29.
    QCOMPARE(mosaic->angleDegrees, 189.3);
    QCOMPARE(mosaic->widthArcmin, 86.4);
    QCOMPARE(mosaic->heightArcmin, 86.4);
    QCOMPARE(mosaic->overlapPercent, 20.0);
    QCOMPARE(optics::sequencerRightAscensionText(mosaic->centre.raDegrees), QStringLiteral("05hr 05' 30\""));
    QCOMPARE(optics::sequencerDeclinationText(mosaic->centre.decDegrees),
             QStringLiteral("-07\u00ba 03' 20\""));
    // Worked out again, the panes fall where the planner put them, to the second.
    const QStringList sample = linesOf(webPlannerSample),
                      ours = linesOf(framing::sequencerCsv(framing::mosaicRows(*mosaic)));
    QCOMPARE(ours.size(), sample.size());
    // Starts at 1 to pass over the header. Positions may differ by one second, as both files hold
    // rounded values, but the fields from the angle on must match exactly. The panes' angles, a
    // hundredth either side of the centre's, therefore have to be worked out again for each pane.
    for (int line = 1; line < sample.size(); ++line) {
        const QStringList theirs = sample[line].split(QStringLiteral(", ")),
                          mine = ours[line].split(QStringLiteral(", "));
        QVERIFY2(std::abs(raSeconds(theirs[1]) - raSeconds(mine[1])) <= 1, qPrintable(ours[line]));
        QVERIFY2(std::abs(decSeconds(theirs[2]) - decSeconds(mine[2])) <= 1, qPrintable(ours[line]));
        QCOMPARE(mine.mid(3), theirs.mid(3));
    }
}

void SequencerCsvTest::roundTripGivesTheSameFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("the web sample") << webPlannerSample;
    framing::SequencerMosaic pole;
    pole.target = QStringLiteral("Polaris field");
    // Close to the pole a small step on the sky is a large one in right ascension, and the angle
    // to north changes quickly from pane to pane.
    pole.centre = {37.95456, 89.26411};
    pole.angleDegrees = 47.25;
    pole.widthArcmin = 15.8198;
    pole.heightArcmin = 10.55;
    pole.overlapPercent = 15;
    pole.across = 4;
    pole.down = 3;
    QTest::newRow("near the pole") << framing::sequencerCsv(framing::mosaicRows(pole));
    // A copy of the mosaic above, so angle, pane size and the 4 x 3 grid stay. The centre is 0.01
    // degrees short of 24 h and the outer panes lie further off than that, so the right ascensions
    // fall on both sides of 0 h.
    framing::SequencerMosaic zero = pole;
    zero.target = QStringLiteral("=cmd|' /C calc'!A0"); // defused, and still the same target
    zero.centre = {359.99, -12.5};
    QTest::newRow("across 0 h") << framing::sequencerCsv(framing::mosaicRows(zero));
}

void SequencerCsvTest::roundTripGivesTheSameFile()
{
    QFETCH(QByteArray, file);
    QStringList notes;
    const auto once = framing::firstMosaic(framing::readSequencerCsv(file).rows, &notes);
    QVERIFY(once);
    const QByteArray written = framing::sequencerCsv(framing::mosaicRows(*once));
    const auto twice = framing::firstMosaic(framing::readSequencerCsv(written).rows, &notes);
    QVERIFY(twice);
    // Compared with the first file written, not with the input: the input's positions may be a
    // second off ours, as the sample's test allows. What must hold is that writing, reading and
    // writing again changes no byte.
    QCOMPARE(framing::sequencerCsv(framing::mosaicRows(*twice)), written);
}

// Headers in any case and order, unknown columns, quoted names with commas,
// other coordinate marks, a file saved in a Windows code page.
void SequencerCsvTest::tolerantReading()
{
    // A lone \xba is the ordinal in Windows-1252 but is not valid UTF-8, so the bytes cannot be
    // read as UTF-8 throughout. Doubled quotes inside a quoted field stand for one quote, and the
    // lines end in LF alone.
    const QByteArray file = "row ,COLUMN,Notes,pane,dec,ra\n"
                            "-,-,\"a \"\"quoted\"\" note\",\"Rosette, NGC 2237\",+04d59m00s,6:32:20\n"
                            "1,1,,\"Rosette, NGC 2237 Pane 1\",+05\xba 03' 00\",06h 31m 50s\n";
    const framing::SequencerReading reading = framing::readSequencerCsv(file);
    QCOMPARE(reading.failure, QString());
    QCOMPARE(reading.problems, QStringList());
    QCOMPARE(int(reading.rows.size()), 2);
    QCOMPARE(reading.rows[0].name, QStringLiteral("Rosette, NGC 2237"));
    // The name has no "Center" in it here; the row and column hold only dashes.
    QVERIFY(reading.rows[0].isCentre());
    // Right ascension is read in hours and kept in degrees, hence the 15.
    QCOMPARE(reading.rows[0].position.raDegrees, (6 + 32 / 60.0 + 20 / 3600.0) * 15);
    QCOMPARE(reading.rows[1].position.decDegrees, 5 + 3 / 60.0);
    QCOMPARE(reading.rows[1].row, 1);
    QStringList notes;
    QCOMPARE(framing::firstMosaic(reading.rows, &notes)->target, QStringLiteral("Rosette, NGC 2237"));
}

void SequencerCsvTest::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("kept");
    // The 2 keeps the header's CRLF, so lines can be appended to it directly.
    const QByteArray header = webPlannerSample.left(webPlannerSample.indexOf("\r\n") + 2);
    // Splitting at LF leaves the CR on each line, so adding '\n' restores the full ending. Index 0
    // is the header, 1 the centre and 2 pane 1.
    const QList<QByteArray> lines = webPlannerSample.split('\n');
    QTest::newRow("empty file") << QByteArray() << "The file is empty: it holds no line naming the columns."
                                << QStringList() << 0;
    QTest::newRow("blank lines only")
        << QByteArray("\r\n  \r\n") << "The file is empty: it holds no line naming the columns."
        << QStringList() << 0;
    QByteArray noDec = webPlannerSample;
    // Only the header holds "DEC,", so the data lines stay as they were. One missing column fails
    // the whole file: no rows and no problems by line.
    noDec.replace("DEC,", "Declination,");
    QTest::newRow("missing column")
        << noDec
        << "The file has no \"DEC\" column: its first line must name the columns, such as \"Pane, RA, DEC, "
           "Position "
           "Angle (East), Pane width (arcmins), Pane height (arcmins), Overlap, Row, Column\"."
        << QStringList() << 0;
    QByteArray letters = webPlannerSample;
    letters.replace("05hr 05' 07\"", "05hr 05' O7\"");
    QTest::newRow("letters in RA")
        << letters << "" << QStringList{"Line 3: the RA \"05hr 05' O7\"\" is not hours, minutes and seconds."}
        << 2;
    QByteArray overlap = webPlannerSample;
    // The fields before the overlap are part of the pattern because "20%" stands on every data
    // line; this way only pane 2 changes.
    overlap.replace("189.29, 86.40, 86.40, 20%", "189.29, 86.40, 86.40, 120%");
    QTest::newRow("overlap of 120 %")
        << overlap << "" << QStringList{"Line 4: the overlap \"120%\" is not a per cent from 0 to 99."} << 2;
    // The good line after the short one shows that reading goes on past a bad line. The underscore
    // is there because short is a keyword.
    QByteArray short_ = header + "Pane 9\r\n" + lines.value(2) + '\n';
    QTest::newRow("a line too short")
        << short_ << ""
        << QStringList{"Line 2: it has 1 fields, too few for the columns named in the "
                       "first line."}
        << 1;
    // Repeats a valid line until the size passes 10485760 bytes, so nothing but the size can be
    // refused. The message gives the exact count, hence large.size() in the expected text.
    QByteArray large = header;
    while (large.size() <= 10 * 1024 * 1024)
        large += lines.value(2) + '\n';
    QTest::newRow("10 MB") << large
                           << QStringLiteral(
                                  "The file holds %1 bytes, more than a mosaic or a list of targets (at "
                                  "most 4194304).")
                                  .arg(large.size())
                           << QStringList() << 0;
}

void SequencerCsvTest::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, failure);
    QFETCH(QStringList, problems);
    QFETCH(int, kept);
    const framing::SequencerReading reading = framing::readSequencerCsv(file);
    // A row with "" expects no failure: QString compares null and empty as equal.
    QCOMPARE(reading.failure, failure);
    QCOMPARE(reading.problems, problems);
    QCOMPARE(int(reading.rows.size()), kept);
}

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(SequencerCsvTest)
#include "tst_sequencer_csv.moc"
