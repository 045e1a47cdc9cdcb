// The widget-free side of the sky picture download: the
// addresses asked of the name resolver and the survey service, which
// addresses may be used at all, the resolver's answer and the file name.
#include "survey/jpeg_signature.h"
#include "survey/picture_file_name.h"
#include "survey/service_error.h"
#include "survey/sesame_answer.h"
#include "survey/sky_position.h"
#include "survey/survey_requests.h"

#include <QTest>

using namespace sky_survey;

namespace {

// Both bases are only handed to the request builders. The tests below write the same hosts and
// paths out again as literals in the expected addresses, so a change here has to be made there as
// well.
const QUrl sesameBase(QStringLiteral("https://cds.unistra.fr/cgi-bin/nph-sesame"));
const QUrl hips2fitsBase(QStringLiteral("https://alasky.cds.unistra.fr/hips-image-services/hips2fits"));

} // namespace

// Qt Test finds the private slots through the meta-object and runs a test once for each row of the
// slot with the same name plus _data. QFETCH looks a column up by name and type, so a renamed or
// retyped column must be changed in both slots. jpegSignature has no table and runs once.
class SkySurveyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sesameRequestForName_data();
    void sesameRequestForName();
    void hips2fitsRequestForPosition_data();
    void hips2fitsRequestForPosition();
    void hips2fitsRequestForFrame_data();
    void hips2fitsRequestForFrame();
    void permittedAddresses_data();
    void permittedAddresses();
    void sesameAnswer_data();
    void sesameAnswer();
    void errorExplanation_data();
    void errorExplanation();
    void pictureFileName_data();
    void pictureFileName();
    void jpegSignature();
};

void SkySurveyTest::sesameRequestForName_data()
{
    // The query column holds the encoded bytes expected after the question mark, not the readable
    // name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("blank as %20") << "M 51" << QByteArray("M%2051");
    QTest::newRow("several words") << "Horsehead Nebula" << QByteArray("Horsehead%20Nebula");
    QTest::newRow("outer blanks dropped, inner runs single") << "  NGC    7000 " << QByteArray("NGC%207000");
    // Many decoders read a bare plus in a query as a blank, which would turn this name into
    // another one, so the plus must travel as %2B.
    QTest::newRow("plus sign is not a blank") << "BD+47 2063" << QByteArray("BD%2B47%202063");
    QTest::newRow("apostrophe") << "Barnard's Loop" << QByteArray("Barnard%27s%20Loop");
    QTest::newRow("non-ASCII letters as UTF-8") << "α Centauri" << QByteArray("%CE%B1%20Centauri");
    QTest::newRow("German sharp s") << "Große Magellansche Wolke"
                                    << QByteArray("Gro%C3%9Fe%20Magellansche%20Wolke");
    // Left bare, the # would start the fragment and cut the name off after "a".
    QTest::newRow("query delimiters stay text") << "a#b&c?d=e/f" << QByteArray("a%23b%26c%3Fd%3De%2Ff");
    QTest::newRow("percent sign") << "50% cloud" << QByteArray("50%25%20cloud");
}

void SkySurveyTest::sesameRequestForName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, query);
    // Comparing encoded bytes checks the escaping itself. The options are a path segment added to
    // the base, and the name is the whole query, without a key.
    QCOMPARE(sesameRequest(sesameBase, name).toEncoded(),
             QByteArray("https://cds.unistra.fr/cgi-bin/nph-sesame/-ox/SNV?") + query);
    // A base written with a trailing slash gives the same address.
    QCOMPARE(sesameRequest(QUrl(QStringLiteral("https://cds.unistra.fr/cgi-bin/nph-sesame/")), name),
             sesameRequest(sesameBase, name));
}

void SkySurveyTest::hips2fitsRequestForPosition_data()
{
    QTest::addColumn<QString>("hipsId");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<QByteArray>("position");
    // Coordinates are rounded to six decimals, so 202.46963542 becomes 202.469635. Trailing zeros
    // go too, as the shorter values in the next rows show.
    QTest::newRow("DSS2 colour, north")
        << "CDS/P/DSS2/color" << 202.46963542 << 47.19525833 << QByteArray("ra=202.469635&dec=47.195258");
    QTest::newRow("DSS2 red, south") << "CDS/P/DSS2/red" << 83.8221 << -5.3911
                                     << QByteArray("ra=83.8221&dec=-5.3911");
    QTest::newRow("2MASS colour, whole degrees")
        << "CDS/P/2MASS/color" << 0.0 << 0.0 << QByteArray("ra=0&dec=0");
    // At six decimals -0.0000001 rounds to zero, and the sign must vanish with it: the address has
    // to say dec=0, not dec=-0.
    QTest::newRow("tiny negative rounds to 0")
        << "CDS/P/DSS2/color" << 10.0 << -0.0000001 << QByteArray("ra=10&dec=0");
}

void SkySurveyTest::hips2fitsRequestForPosition()
{
    QFETCH(QString, hipsId);
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(QByteArray, position);
    // No frame is passed in this test, so 1200 by 1200 pixels and a field of 1.0 degree are the
    // defaults. The order of the parameters and the bare slashes in the survey id are part of the
    // comparison.
    const QByteArray expected =
        "https://alasky.cds.unistra.fr/hips-image-services/hips2fits?hips=" + hipsId.toLatin1() +
        "&width=1200&height=1200&fov=1.0&projection=TAN&coordsys=icrs&" + position + "&format=jpg";
    QCOMPARE(hips2fitsRequest(hips2fitsBase, surveyById(hipsId), SkyPosition{ra, dec}).toEncoded(), expected);
}

// Pictures other than the standard one: their pixels and the sky they cover.
void SkySurveyTest::hips2fitsRequestForFrame_data()
{
    // One pixel count serves as both width and height, so the picture is always square.
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("fovDegrees");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("wider picture, more pixels")
        << 1600 << 2.5 << QByteArray("width=1600&height=1600&fov=2.5");
    // Unlike the coordinates, where 10.0 is written as 10, the field of view keeps one decimal
    // even when it is whole.
    QTest::newRow("whole degrees keep a decimal")
        << 1600 << 10.0 << QByteArray("width=1600&height=1600&fov=10.0");
    // The 1.0 makes this a floating-point division; 1 / 3 would be the integer 0.
    QTest::newRow("a third of a degree to six decimals")
        << 800 << 1.0 / 3 << QByteArray("width=800&height=800&fov=0.333333");
}

void SkySurveyTest::hips2fitsRequestForFrame()
{
    QFETCH(int, pixels);
    QFETCH(double, fovDegrees);
    QFETCH(QByteArray, frame);
    const QByteArray expected =
        "https://alasky.cds.unistra.fr/hips-image-services/hips2fits?hips=CDS/P/DSS2/red&" + frame +
        "&projection=TAN&coordsys=icrs&ra=83.8221&dec=-5.3911&format=jpg";
    // Survey and position are the same in every row, so a failing row points at the frame.
    QCOMPARE(hips2fitsRequest(hips2fitsBase, surveyById(QStringLiteral("CDS/P/DSS2/red")),
                              SkyPosition{83.8221, -5.3911}, PictureFrame{pixels, fovDegrees})
                 .toEncoded(),
             expected);
}

void SkySurveyTest::permittedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("permitted");
    QTest::newRow("https") << "https://cds.unistra.fr/cgi-bin/nph-sesame" << true;
    // QUrl lower-cases scheme and host while parsing, so capitals must make no difference.
    QTest::newRow("https in capitals") << "HTTPS://CDS.UNISTRA.FR/x" << true;
    QTest::newRow("plain http elsewhere") << "http://cds.unistra.fr/cgi-bin/nph-sesame" << false;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/sesame" << true;
    QTest::newRow("http on ::1") << "http://[::1]:8080/sesame" << true;
    QTest::newRow("http on localhost") << "http://LocalHost:8080/sesame" << true;
    QTest::newRow("http on another loopback address") << "http://127.0.0.2/sesame" << false;
    // The whole host has to match; a test of its beginning alone would let this one through.
    QTest::newRow("http to a host named like loopback") << "http://127.0.0.1.example.org/" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
    // Without a scheme QUrl takes the text as a relative path, so there is neither scheme nor host
    // to judge.
    QTest::newRow("no scheme") << "cds.unistra.fr/cgi-bin/nph-sesame" << false;
}

void SkySurveyTest::permittedAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, permitted);
    QCOMPARE(isPermittedAddress(QUrl(address)), permitted);
}

void SkySurveyTest::sesameAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    // The enum travels as an int, and the test casts the result the same way before comparing.
    QTest::addColumn<int>("kind"); // SesameAnswer::Kind
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    const int found = int(SesameAnswer::Kind::Found);
    const int notFound = int(SesameAnswer::Kind::NotFound);
    const int unexpected = int(SesameAnswer::Kind::Unexpected);
    // head leaves Sesame and Target open and tail closes them, so a row supplies only what stands
    // between and must be joined with both.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Sesame>\n<Target option=\"SNV\">\n"
                            "  <name>M 51</name>\n";
    const QByteArray tail = "</Target>\n</Sesame>\n";
    // The expected values are the decimal fields, not the jpos text: 13:29:52.71 converts to
    // 202.469625 degrees, which differs from 202.46963542 by more than QCOMPARE tolerates. The
    // leading plus of the declination must be accepted.
    QTest::newRow("XML from the first resolver")
        << head +
               "  <Resolver name=\"S=Simbad (via url)\">\n    <otype>Sy2</otype>\n"
               "    <jpos>13:29:52.71 +47:11:42.9</jpos>\n    <jradeg>202.46963542</jradeg>\n"
               "    <jdedeg>+47.19525833</jdedeg>\n  </Resolver>\n" +
               tail
        << found << 202.46963542 << 47.19525833;
    // The first resolver with a full position wins: 10.5 and -20.25 are taken, and the later 11
    // and -21 are ignored.
    QTest::newRow("XML: a resolver without position is passed over")
        << head +
               "  <Resolver name=\"S=Simbad\"><INFO>*** Nothing found ***</INFO></Resolver>\n"
               "  <Resolver name=\"N=NED\"><jradeg>10.5</jradeg><jdedeg>-20.25</jdedeg></Resolver>\n"
               "  <Resolver name=\"V=VizieR\"><jradeg>11</jradeg><jdedeg>-21</jdedeg></Resolver>\n" +
               tail
        << found << 10.5 << -20.25;
    // The zeros in this and the other rows without a position are fillers that the test does not
    // compare.
    QTest::newRow("XML: nothing found")
        << head + "  <INFO>*** Nothing found *** </INFO>\n" + tail << notFound << 0.0 << 0.0;
    // A right ascension of 400 lies beyond the full circle. The document is still a Sesame one, so
    // the result is NotFound, not Unexpected.
    QTest::newRow("XML: position out of range")
        << head + "  <Resolver><jradeg>400</jradeg><jdedeg>10</jdedeg></Resolver>\n" + tail << notFound << 0.0
        << 0.0;
    QTest::newRow("XML: right ascension without declination")
        << head + "  <Resolver><jradeg>10</jradeg></Resolver>\n" + tail << notFound << 0.0 << 0.0;
    QTest::newRow("plain text") << QByteArray("# M 51\t#Q1\n#=S=Simbad (via url):    1\n%@ 2212\n%I.0 M  51\n"
                                              "%J 202.46963542 +47.19525833 = 13:29:52.71 +47:11:42.9\n")
                                << found << 202.46963542 << 47.19525833;
    QTest::newRow("plain text: nothing found")
        << QByteArray("# Nowhere\n#! *** Nothing found ***\n") << notFound << 0.0 << 0.0;
    QTest::newRow("XML: a position that is not a number")
        << head + "  <Resolver><jradeg>nan</jradeg><jdedeg>10</jdedeg></Resolver>\n" + tail << notFound << 0.0
        << 0.0;
    // Anything but a Sesame document is no word on the name.
    QTest::newRow("empty answer") << QByteArray() << unexpected << 0.0 << 0.0;
    QTest::newRow("an HTML page") << QByteArray("<html><body>Service unavailable</body></html>") << unexpected
                                  << 0.0 << 0.0;
    // Both position fields are present and readable, yet the root element is not Sesame, so they
    // must not be used.
    QTest::newRow("an XML error document")
        << QByteArray("<?xml version=\"1.0\"?>\n<error><jradeg>1</jradeg><jdedeg>2</jdedeg></error>\n")
        << unexpected << 0.0 << 0.0;
    // The %J line looks usable, but the text does not open with a # line as the two recognised
    // plain answers do.
    QTest::newRow("plain text that is no Sesame answer")
        << QByteArray("Service down\n%J 10 20\n") << unexpected << 0.0 << 0.0;
}

void SkySurveyTest::sesameAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, kind);
    QFETCH(double, ra);
    QFETCH(double, dec);
    const SesameAnswer read = readSesameAnswer(answer);
    QCOMPARE(int(read.kind), kind);
    // A wrong kind has already ended the test in the QCOMPARE above, so leaving here skips only
    // the filler coordinates.
    if (read.kind != SesameAnswer::Kind::Found) return;
    QCOMPARE(read.position.raDegrees, ra);
    QCOMPARE(read.position.decDegrees, dec);
}

void SkySurveyTest::errorExplanation_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("title and description")
        << QByteArray(R"({"title": "Bad Request", "description": "Unknown survey"})")
        << "Bad Request: Unknown survey";
    // In the raw string \n stays a JSON escape, which the parser turns into a line break;
    // simplifying the blanks then gives "two lines".
    QTest::newRow("description alone") << QByteArray(R"({"description": " two\n lines "})") << "two lines";
    // The title must be a JSON string; a number yields no explanation instead of being converted
    // to text.
    QTest::newRow("not text") << QByteArray(R"({"title": 400})") << "";
    QTest::newRow("a JSON list") << QByteArray(R"(["Bad Request"])") << "";
    QTest::newRow("plain text") << QByteArray("Bad Request") << "";
    QTest::newRow("an HTML page") << QByteArray("<html><body>Error</body></html>") << "";
    // The limit is 400 characters including the dots: 397 letters and "...".
    QTest::newRow("a very long description")
        << (R"({"description": ")" + QByteArray(1000, 'a') + R"("})") << QString(397, u'a') + "...";
}

void SkySurveyTest::errorExplanation()
{
    QFETCH(QByteArray, body);
    // The namespace is spelt out because the test slot of the same name hides the function here.
    // QTEST fetches the expected column itself.
    QTEST(sky_survey::errorExplanation(body), "explanation");
}

void SkySurveyTest::pictureFileName_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << "M 51"
                                << "M 51 (DSS2 colour).jpg";
    QTest::newRow("blanks simplified") << "  NGC   7000 "
                                       << "NGC 7000 (DSS2 colour).jpg";
    QTest::newRow("colons of coordinates") << "13:29:52.7 +47:11:43"
                                           << "13_29_52.7 +47_11_43 (DSS2 colour).jpg";
    QTest::newRow("every unsafe character") << "a/b\\c:d*e?f\"g<h>i|j"
                                            << "a_b_c_d_e_f_g_h_i_j (DSS2 colour).jpg";
    // Slashes become underscores first, giving ".._.._etc_passwd"; then the leading dots go, which
    // leaves "_.._etc_passwd".
    QTest::newRow("a path upwards stays in the folder") << "../../etc/passwd"
                                                        << "_.._etc_passwd (DSS2 colour).jpg";
    QTest::newRow("leading dots and blanks") << " .. .hidden"
                                             << "hidden (DSS2 colour).jpg";
    QTest::newRow("control characters") << QStringLiteral("a\u0001b\u007Fc") << "a_b_c (DSS2 colour).jpg";
    // U+202E reverses the display of what follows, so the unchanged name would look like
    // "xexe.jpg".
    QTest::newRow("right-to-left override")
        << QStringLiteral("x\u202Egpj.exe") << "x_gpj.exe (DSS2 colour).jpg";
    // Stripping the dots leaves nothing, so an underscore stands in for the target.
    QTest::newRow("nothing left") << "..."
                                  << "_ (DSS2 colour).jpg";
    QTest::newRow("non-ASCII letters kept") << "α Centauri"
                                            << "α Centauri (DSS2 colour).jpg";
    // The target is cut to 180 bytes of UTF-8, and the survey suffix comes on top of that.
    QTest::newRow("overlong name cut") << QString(300, u'x') << QString(180, u'x') + " (DSS2 colour).jpg";
    // Each letter takes two bytes, so 90 of them fill the 180. A limit counted in characters would
    // have kept all 100.
    QTest::newRow("overlong name cut between whole letters")
        << QString(100, QChar(0x3B1)) << QString(90, QChar(0x3B1)) + " (DSS2 colour).jpg";
    // Each symbol is four bytes in UTF-8 and two QChars in the string: 60 need 240 bytes, and 45
    // fit into 180.
    QTest::newRow("overlong name cut between whole surrogate pairs")
        << QString::fromUtf8("\xF0\x9F\x8C\x8C").repeated(60)
        << QString::fromUtf8("\xF0\x9F\x8C\x8C").repeated(45) + " (DSS2 colour).jpg";
}

void SkySurveyTest::pictureFileName()
{
    QFETCH(QString, target);
    QFETCH(QString, fileName);
    // Qualified for the same reason as errorExplanation: the slot hides the free function.
    QCOMPARE(sky_survey::pictureFileName(target, QStringLiteral("DSS2 colour")), fileName);
}

void SkySurveyTest::jpegSignature()
{
    QVERIFY(hasJpegSignature(QByteArray("\xFF\xD8\xFF\xE0 rest", 9)));
    // The first two signature bytes alone are not enough, so a truncated download is refused.
    QVERIFY(!hasJpegSignature(QByteArray("\xFF\xD8", 2)));
    QVERIFY(!hasJpegSignature(QByteArray("\x89PNG\r\n")));
    QVERIFY(!hasJpegSignature(QByteArray("<html>")));
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(SkySurveyTest)
#include "tst_sky_survey.moc"
