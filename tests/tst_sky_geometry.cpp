// The tangent-plane projection about a centre, angles normalised to [0, 360), and sky
// coordinates in sexagesimal text and as the user types them.
#include "optics/sky_coordinate_reading.h"
#include "optics/sky_coordinate_text.h"
#include "optics/sky_projection.h"

#include <QLocale>
#include <QTest>
#include <cmath>

using namespace optics;

namespace {
// Both locales are fixed so that the expected texts don't depend on the machine's own settings.
// Only the decimal separator tells them apart in these tests: 31.9s in English, 31,9s in German.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// The difference of two right ascensions in (-180, 180], across 0 h as anywhere else.
double raDifference(double a, double b)
{
    // The raw difference may be off by a whole turn, so it is first brought into [0, 360) and then
    // values above 180 are moved down by 360. For 359.5 and 0 this gives 359.5, then -0.5; exactly
    // 180 stays 180.
    const double d = normalizedDegrees(a - b);
    return d > 180 ? d - 360 : d;
}

// Typed positions are compared to a millionth of a degree.
bool sameDegrees(double a, double b) { return std::abs(a - b) < 5e-7; }
} // namespace

// Qt Test runs each private slot, and a slot with a partner named like it plus "_data" once for
// every row that partner adds. QFETCH finds a column by its name and type, so both must agree
// between the pair. The functions under test are free functions in optics and the class holds no
// state, so the slots can run in any order.
class TestSkyGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalizedAngles_data();
    void normalizedAngles();
    void knownOffsets_data();
    void knownOffsets();
    void roundTrip_data();
    void roundTrip();
    void farHemisphereHasNoOffset();
    void separationAndPositionAngle();
    void rightAscensionText_data();
    void rightAscensionText();
    void declinationText_data();
    void declinationText();
    void validCoordinates_data();
    void validCoordinates();
    void invalidCoordinates_data();
    void invalidCoordinates();
    void namesAreNotCoordinates_data();
    void namesAreNotCoordinates();
};

void TestSkyGeometry::normalizedAngles_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");

    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("360 is 0") << 360.0 << 0.0;
    QTest::newRow("720 is 0") << 720.0 << 0.0;
    QTest::newRow("-360 is 0") << -360.0 << 0.0;
    // -0.0 == 0.0 holds in floating point, so only the sign check in normalizedAngles() can catch
    // a result of -0.0 here.
    QTest::newRow("negative zero is 0") << -0.0 << 0.0;
    QTest::newRow("-90 is 270") << -90.0 << 270.0;
    QTest::newRow("370.5 is 10.5") << 370.5 << 10.5;
    QTest::newRow("359.9 stays") << 359.9 << 359.9;
    // Doubles just below 360 lie about 5.7e-14 apart, so -1e-15 + 360 rounds to exactly 360, which
    // is outside [0, 360). Adding a turn to a negative angle is therefore not enough by itself.
    QTest::newRow("a hair below 0 is 0, not 360") << -1e-15 << 0.0;
}

void TestSkyGeometry::normalizedAngles()
{
    QFETCH(double, angle);
    QFETCH(double, expected);
    const double normalized = normalizedDegrees(angle);
    // QCOMPARE compares doubles with a small relative tolerance. Against an expected 0 that
    // tolerance shrinks to nothing, so the rows that expect 0 are exact.
    QCOMPARE(normalized, expected);
    QVERIFY(!std::signbit(normalized));
}

void TestSkyGeometry::knownOffsets_data()
{
    QTest::addColumn<double>("centreRa");
    QTest::addColumn<double>("centreDec");
    QTest::addColumn<double>("east");   // arc-minutes
    QTest::addColumn<double>("north");  // arc-minutes
    QTest::addColumn<double>("raAway"); // degrees of right ascension from the centre
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("tolerance"); // degrees

    // On a flat sky 1 degree east at declination 60 is 1 / cos 60 = 2 degrees of right
    // ascension. The plane touches the sphere only at the centre: 1 degree out, the
    // curvature moves the figure by less than 0.002 degrees (here 0.0008). A straight
    // line east on the plane is a great circle, which leaves the parallel towards the
    // equator: 0.015 degrees at 1 degree out.
    QTest::newRow("1 degree east at +60: 2.0 degrees of RA")
        << 10.0 << 60.0 << 60.0 << 0.0 << 2.0 << 59.985 << 0.002;
    // The mirror image of the row above: both signs turn, and the great circle again bends towards
    // the equator, here from -60 up to -59.985.
    QTest::newRow("1 degree west at -60: 2.0 degrees of RA the other way")
        << 10.0 << -60.0 << -60.0 << 0.0 << -2.0 << -59.985 << 0.002;
    // A meridian is a great circle and stays straight on the plane, so the right ascension doesn't
    // move. What remains is the stretch of the plane: 60 arc-minutes out on it is atan(1 degree in
    // radians), or 0.9999 degrees on the sphere.
    QTest::newRow("1 degree north on the equator") << 0.0 << 0.0 << 0.0 << 60.0 << 0.0 << 1.0 << 0.002;
    // No projection error arises at the centre, so only rounding is allowed for. The tolerance
    // still has to be above 0, because the comparison is a strict "less than".
    QTest::newRow("the centre itself, exactly") << 123.4 << -33.3 << 0.0 << 0.0 << 0.0 << -33.3 << 1e-12;
    QTest::newRow("half a degree west of 0 h reads 359.5")
        << 0.0 << 0.0 << -30.0 << 0.0 << -0.5 << 0.0 << 0.002;
}

void TestSkyGeometry::knownOffsets()
{
    QFETCH(double, centreRa);
    QFETCH(double, centreDec);
    QFETCH(double, east);
    QFETCH(double, north);
    QFETCH(double, raAway);
    QFETCH(double, dec);
    QFETCH(double, tolerance);

    const SkyPosition place = offsetToSky({centreRa, centreDec}, {east, north});
    // This has to be tested separately: raDifference() normalises its argument, so a right
    // ascension returned as -0.5 instead of 359.5 would pass the next check unnoticed.
    QVERIFY(place.raDegrees >= 0 && place.raDegrees < 360);
    QVERIFY2(std::abs(raDifference(place.raDegrees, centreRa) - raAway) < tolerance,
             qPrintable(QString::number(place.raDegrees, 'f', 6)));
    QVERIFY2(std::abs(place.decDegrees - dec) < tolerance,
             qPrintable(QString::number(place.decDegrees, 'f', 6)));
}

void TestSkyGeometry::roundTrip_data()
{
    QTest::addColumn<double>("centreRa");
    QTest::addColumn<double>("centreDec");

    QTest::newRow("equator") << 83.6 << 0.0;
    QTest::newRow("+60") << 10.0 << 60.0;
    QTest::newRow("-45") << 200.0 << -45.0;
    QTest::newRow("just east of 0 h") << 0.1 << 20.0;
    QTest::newRow("just west of 24 h") << 359.9 << -20.0;
    // The centre is 0.1 degrees, or 6 arc-minutes, from the pole, so the offset 299 arc-minutes
    // north runs over the pole and comes down on the other side, at a very different right
    // ascension.
    QTest::newRow("near the north pole") << 40.0 << 89.9;
    // At the pole itself every right ascension names the same point, and an offset in any
    // direction leads away from it towards the north.
    QTest::newRow("on the south pole") << 0.0 << -90.0;
}

void TestSkyGeometry::roundTrip()
{
    QFETCH(double, centreRa);
    QFETCH(double, centreDec);
    const SkyPosition centre{centreRa, centreDec};
    // The offsets reach 300 arc-minutes, 5 degrees, from the centre and cover no offset, a single
    // axis and both axes with mixed signs.
    for (const SkyOffset offset : {SkyOffset{0, 0}, SkyOffset{300, 0}, SkyOffset{0, -300},
                                   SkyOffset{-250, 180}, SkyOffset{12.5, 299}}) {
        const std::optional<SkyOffset> back = skyToOffset(centre, offsetToSky(centre, offset));
        // An empty optional must not be dereferenced. QVERIFY leaves the function when it fails,
        // so the lines below are reached only with a value.
        QVERIFY(back);
        QVERIFY2(std::abs(back->eastArcmin - offset.eastArcmin) < 1e-8 &&
                     std::abs(back->northArcmin - offset.northArcmin) < 1e-8,
                 qPrintable(QStringLiteral("%1 %2 came back as %3 %4")
                                .arg(offset.eastArcmin)
                                .arg(offset.northArcmin)
                                .arg(back->eastArcmin)
                                .arg(back->northArcmin)));
    }
}

void TestSkyGeometry::farHemisphereHasNoOffset()
{
    // A place 90 degrees away is seen edge-on and would land at infinity on the plane. In doubles
    // the cosine of 90 degrees comes out near 6e-17, not 0, so a plain "cosine <= 0" test would
    // let this one through.
    QVERIFY(!skyToOffset({0, 0}, {90, 0}));
    QVERIFY(!skyToOffset({0, 0}, {180, 0}));
    // The exact antipode of a centre off the equator: right ascension plus 180, declination with
    // its sign turned.
    QVERIFY(!skyToOffset({10, 60}, {190, -60}));
    QVERIFY(skyToOffset({0, 0}, {89, 0}));
}

void TestSkyGeometry::separationAndPositionAngle()
{
    QVERIFY(std::abs(separationDegrees({0, 0}, {90, 0}) - 90) < 1e-12);
    // Along a parallel the distance shrinks with the cosine of the declination: 1 * cos 10 =
    // 0.98481 degrees. The pair also straddles 0 h, where the bare difference would be 359
    // degrees.
    QVERIFY(std::abs(separationDegrees({359.5, 10}, {0.5, 10}) - 0.98481) < 1e-5); // 1 degree of RA at +10
    // Each place is half a degree from the pole and they lie on opposite meridians, so the short
    // way leads over the pole: 0.5 + 0.5 = 1.
    QVERIFY(std::abs(separationDegrees({10, 89.5}, {190, 89.5}) - 1) < 1e-9);      // across the pole
    QVERIFY(std::abs(separationDegrees({0, 0}, {180, 0}) - 180) < 1e-12);

    // Position angles run from north through east. The difference is not wrapped, so a result just
    // under 360 would fail here even though it points north as well.
    QVERIFY(std::abs(positionAngleDegrees({10, 20}, {10, 21}) - 0) < 1e-9);     // north
    // Due east is tested on the equator because only there does the parallel coincide with a great
    // circle. At +20 the angle to a place 1 degree east on the same parallel would be about 89.83.
    QVERIFY(std::abs(positionAngleDegrees({10, 0}, {11, 0}) - 90) < 1e-9);      // east
    QVERIFY(std::abs(positionAngleDegrees({10, 20}, {10, 19}) - 180) < 1e-9);   // south
    QVERIFY(std::abs(positionAngleDegrees({0.5, 0}, {359.5, 0}) - 270) < 1e-9); // west, across 0 h
}

void TestSkyGeometry::rightAscensionText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 h") << english << 0.0 << "00h 00m 00.0s";
    QTest::newRow("360 degrees is 0 h") << english << 360.0 << "00h 00m 00.0s";
    // 83.63308 degrees at 240 seconds of time each are 20071.94 s: 5 h (18000 s), 34 m (2040 s)
    // and 31.94 s.
    QTest::newRow("Crab nebula") << english << 83.63308 << "05h 34m 31.9s";
    QTest::newRow("German separator") << german << 83.63308 << "05h 34m 31,9s";
    // 59.96 rounds to 60.0 at one decimal. The value has to be rounded before it is split into
    // fields, or the text would read 01h 59m 60.0s.
    QTest::newRow("59.96 s carries into the hour")
        << english << (1 + 59 / 60.0 + 59.96 / 3600) * 15 << "02h 00m 00.0s";
    // The input is below 24 h and becomes 24 h only by rounding, so the wrap to 0 h must also
    // happen after rounding, not just on the degrees that come in.
    QTest::newRow("23h 59m 59.97s carries round to 0 h")
        << english << (23 + 59 / 60.0 + 59.97 / 3600) * 15 << "00h 00m 00.0s";
    QTest::newRow("negative degrees normalised") << english << -15.0 << "23h 00m 00.0s";
}

void TestSkyGeometry::rightAscensionText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, degrees);
    QFETCH(QString, text);
    // The qualifier is needed: inside the class the test slot of the same name hides the free
    // function.
    QCOMPARE(optics::rightAscensionText(degrees, locale), text);
}

void TestSkyGeometry::declinationText_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");

    QTest::newRow("Crab nebula") << 22.0144 << "+22\u00b0 00' 52\"";
    // 0.391 degrees are 1407.6 seconds, or 23' 27.6", which rounds to 28. The sign belongs to the
    // whole angle, so the rounding works on its size.
    QTest::newRow("Orion nebula, south") << -5.391 << "-05\u00b0 23' 28\"";
    QTest::newRow("59.6 seconds carry into the degree")
        << 10 + 59 / 60.0 + 59.6 / 3600 << "+11\u00b0 00' 00\"";
    // -0.0001 degrees are -0.36", which rounds to 0, while the next row's -0.72" rounds to 1. The
    // sign must follow the rounded value, or this row would read as minus zero.
    QTest::newRow("just south of 0 rounding to 0 reads +") << -0.0001 << "+00\u00b0 00' 00\"";
    QTest::newRow("one second south of 0") << -0.0002 << "-00\u00b0 00' 01\"";
    QTest::newRow("north pole") << 90.0 << "+90\u00b0 00' 00\"";
    QTest::newRow("south pole") << -90.0 << "-90\u00b0 00' 00\"";
}

void TestSkyGeometry::declinationText()
{
    QFETCH(double, degrees);
    QFETCH(QString, text);
    QCOMPARE(optics::declinationText(degrees), text);
}

void TestSkyGeometry::validCoordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    const double m51Ra = (13 + 29 / 60.0 + 52.7 / 3600) * 15, m51Dec = 47 + 11 / 60.0 + 43 / 3600.0;
    QTest::newRow("sexagesimal with blanks") << "13 29 52.7 +47 11 43" << m51Ra << m51Dec;
    QTest::newRow("sexagesimal with colons") << "13:29:52.7 +47:11:43" << m51Ra << m51Dec;
    QTest::newRow("sign right after the seconds") << "13:29:52.7+47:11:43" << m51Ra << m51Dec;
    QTest::newRow("unit marks") << "13h29m52.7s +47°11'43\"" << m51Ra << m51Dec;
    // With no sign to mark where the declination starts, six fields are divided evenly, three and
    // three.
    QTest::newRow("unsigned declination is north") << "13 29 52.7 47 11 43" << m51Ra << m51Dec;
    QTest::newRow("decimal degrees") << "202.4696 47.1952" << 202.4696 << 47.1952;
    QTest::newRow("decimal degrees with a comma between") << "202.4696, -47.1952" << 202.4696 << -47.1952;
    // Four fields make hours and minutes, then degrees and minutes: 5 h 35.3 m is 83.825 degrees,
    // and -5 degrees 23.5' is -5.39167.
    QTest::newRow("hours and minutes") << "05 35.3 -05 23.5" << (5 + 35.3 / 60) * 15 << -(5 + 23.5 / 60);
    // The degrees field "-00" is 0 as a number and loses its sign, so the sign has to be kept
    // apart from the value and applied to the sum: -(0 + 30/60) = -0.5.
    QTest::newRow("south below one degree keeps its sign") << "12 00 00 -00 30 00" << 180.0 << -0.5;
    QTest::newRow("typographic minus") << "12 00 00 \u221200 30 00" << 180.0 << -0.5;
    QTest::newRow("the poles are places") << "0 0 0 +90 0 0" << 0.0 << 90.0;
    QTest::newRow("last instant before 24 h") << "23 59 59.9 -90 00 00" << (24 - 0.1 / 3600) * 15 << -90.0;
}

void TestSkyGeometry::validCoordinates()
{
    QFETCH(QString, text);
    QFETCH(double, ra);
    QFETCH(double, dec);
    const CoordinateReading reading = readCoordinates(text);
    QCOMPARE(reading.kind, CoordinateReading::Valid);
    // The limit of 5e-7 degrees is 0.0018 arc-seconds, far finer than the tenth of a second typed
    // in these rows.
    QVERIFY2(sameDegrees(reading.position.raDegrees, ra),
             qPrintable(QString::number(reading.position.raDegrees)));
    QVERIFY2(sameDegrees(reading.position.decDegrees, dec),
             qPrintable(QString::number(reading.position.decDegrees)));
}

void TestSkyGeometry::invalidCoordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString forms =
        QStringLiteral("Type RA and Dec as \"13 29 52.7 +47 11 43\", \"13:29:52.7 +47:11:43\" or "
                       "in decimal degrees as \"202.4696 47.1952\".");
    // Which of the two range messages appears depends on the form typed: hours for sexagesimal
    // fields, degrees for a pair of decimal numbers.
    const QString raHours = QStringLiteral("The right ascension must be at least 0 h and less than 24 h.");
    const QString raDegrees = QStringLiteral("The right ascension must be at least 0° and less than 360°.");
    const QString dec = QStringLiteral("The declination must lie between -90° and +90°.");
    const QString sixty = QStringLiteral("Minutes and seconds must be less than 60.");
    QTest::newRow("right ascension only") << "13 29 52.7" << forms;
    QTest::newRow("a single number") << "202.4696" << forms;
    QTest::newRow("24 hours") << "24 00 00 +10 00 00" << raHours;
    QTest::newRow("negative right ascension") << "-1 00 00 +10 00 00" << raHours;
    QTest::newRow("360 degrees") << "360 10" << raDegrees;
    // Each field is within its own range here; only the sum, 90 degrees and 1 second, passes the
    // pole. The limit must be tested on the combined value.
    QTest::newRow("declination beyond the pole") << "13 29 52.7 +90 00 01" << dec;
    QTest::newRow("declination beyond the south pole in degrees") << "10 -90.5" << dec;
    QTest::newRow("60 minutes") << "13 60 00 +47 11 43" << sixty;
    QTest::newRow("60 seconds of declination") << "13 29 52.7 +47 11 60" << sixty;
    QTest::newRow("sign inside a field list")
        << "13 29 52.7 +47 -11 43"
        << QStringLiteral("Only the first field of RA and of Dec may carry a sign.");
    // The comma separates fields, so this reads as the four fields 202, 4696, 47 and 1952. Both
    // 202 hours and 4696 minutes are out of range, and the message about minutes is the one
    // expected.
    QTest::newRow("decimal comma read as fields")
        << "202,4696 47,1952" << QStringLiteral("Minutes and seconds must be less than 60.");
    QTest::newRow("decimals before the last field")
        << "13.5 29 52 +47 11 43"
        << QStringLiteral("Only the last field of RA and of Dec may have decimals.");
}

void TestSkyGeometry::invalidCoordinates()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const CoordinateReading reading = readCoordinates(text);
    QCOMPARE(reading.kind, CoordinateReading::Invalid);
    QCOMPARE(reading.error, error);
}

void TestSkyGeometry::namesAreNotCoordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Messier number") << "M 51";
    QTest::newRow("NGC number") << "NGC 7000";
    QTest::newRow("common name") << "Horsehead Nebula";
    // The difference between NotCoordinates and Invalid matters to the sky picture dialog: a name
    // goes on to the name resolver, while bad coordinates are reported. Digits and signs alone
    // must therefore not turn a catalogue name into coordinates.
    QTest::newRow("name beginning with digits") << "2MASS J05355102-0523005";
    QTest::newRow("star with a sign in its name") << "BD+47 2063";
    QTest::newRow("number and constellation") << "47 Tuc";
    QTest::newRow("blanks only") << "   ";
}

void TestSkyGeometry::namesAreNotCoordinates()
{
    QFETCH(QString, text);
    QCOMPARE(readCoordinates(text).kind, CoordinateReading::NotCoordinates);
}

// Nothing here needs a window system, so a core application is enough. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestSkyGeometry)
#include "tst_sky_geometry.moc"
