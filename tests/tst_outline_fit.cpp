// Outlines and the fit they give. The outlines file: a damaged line or a
// piece that does not close leaves out its outline, named with its reason,
// and keeps the others. The fit: a rectangle worked out on paper, and the
// shipped outlines of IC 1396, NGC 7000 and the Rosette (NGC 2237) in three
// fields against a plain calculation in this test: every vertex projected,
// turned to each whole degree, the extents measured, panels counted, the
// fewest panels, then the snuggest fit, then the smallest angle.
#include "optics/mosaic_layout.h"
#include "optics/outline_fit.h"
#include "sky/deep_sky_contents.h"
#include "sky/deep_sky_outlines.h"

#include <QTest>
#include <cmath>
#include <tuple>

using namespace sky;

namespace {

constexpr double pi = 3.14159265358979323846;

const DeepSkyContents &shipped()
{
    static const std::shared_ptr<const DeepSkyContents> contents = loadDeepSky(
        qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"),
        qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky_outlines.csv"));
    return *contents;
}

struct PlainFit {
    int angle = 0, across = 0, down = 0;
    long long fill = 0;
    optics::SkyPosition centre;
};

int panelsAlong(double extent, double side)
{
    return extent <= side ? 1 : int(std::ceil((extent - 0.1 * side) / (0.9 * side)));
}

// At angle a the chip's top edge points to position angle a: up is (east,
// north) = (sin a, cos a), and its width, right as drawn on a north-up,
// east-left picture, (-cos a, sin a).
PlainFit fitWorkedOut(const std::vector<optics::OutlinePiece> &pieces, const optics::SkyPosition &at,
                      double width, double height)
{
    std::vector<optics::SkyOffset> points;
    for (const auto &piece : pieces)
        for (const auto &vertex : piece)
            points.push_back(*optics::skyToOffset(at, vertex));
    std::tuple<long long, double, int> best{1LL << 60, 0, 0};
    PlainFit fit;
    for (int angle = 0; angle < 180; ++angle) {
        const double s = std::sin(angle * pi / 180), c = std::cos(angle * pi / 180);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto &p : points) {
            const double x = -p.eastArcmin * c + p.northArcmin * s;
            const double y = p.eastArcmin * s + p.northArcmin * c;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        const int across = panelsAlong(x1 - x0, width), down = panelsAlong(y1 - y0, height);
        const double share = std::max((x1 - x0) / width, (y1 - y0) / height);
        const std::tuple<long long, double, int> key{(long long)across * down, share, angle};
        if (key < best) {
            best = key;
            const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
            fit = {angle, across, down, std::llround(100 * share),
                   optics::offsetToSky(at, {-mx * c + my * s, mx * s + my * c})};
        }
    }
    return fit;
}

QString shown(const optics::OutlineFit &fit)
{
    return QStringLiteral("%1 deg, %2 x %3, %4 %")
        .arg(fit.angleDegrees)
        .arg(fit.across)
        .arg(fit.down)
        .arg(fit.fillPercent.toString());
}

QString shown(const PlainFit &fit)
{
    return QStringLiteral("%1 deg, %2 x %3, %4 %").arg(fit.angle).arg(fit.across).arg(fit.down).arg(fit.fill);
}

} // namespace

class OutlineFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void damagedOutlinesAreLeftOut_data();
    void damagedOutlinesAreLeftOut();
    void rectangleOnPaper_data();
    void rectangleOnPaper();
    void shippedOutlinesFit_data();
    void shippedOutlinesFit();
};

void OutlineFitTest::damagedOutlinesAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("problem");
    QTest::newRow("level 4") << QByteArray("B,4,1,1,1\n")
                             << QStringLiteral("Line 6: level \"4\" is not 1, 2 or 3");
    QTest::newRow("declination beyond the pole")
        << QByteArray("B,2,1,1,91\n")
        << QStringLiteral("Line 6: declination \"91\" is not a number of degrees from -90 to +90");
    QTest::newRow("too few fields") << QByteArray("B,2,1,1\n")
                                    << QStringLiteral("Line 6: 4 fields instead of 5");
    QTest::newRow("piece left open") << QByteArray("B,2,1,1,1\nB,2,1,2,1\nB,2,1,2,2\nB,2,1,1,2\n")
                                     << QStringLiteral(
                                            "Line 6: a piece of the outline of B does not close on its "
                                            "first vertex");
    QTest::newRow("second piece left open")
        << QByteArray("B,2,1,1,1\nB,2,1,2,1\nB,2,1,2,2\nB,2,1,1,1\nB,2,2,5,5\nB,2,2,6,6\n")
        << QStringLiteral("Line 6: a piece of the outline of B does not close on its first vertex");
}

void OutlineFitTest::damagedOutlinesAreLeftOut()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, problem);
    // Outline A reads; then B's lines; then C reads again.
    const QByteArray good = "A,2,1,10,10\nA,2,1,11,10\nA,2,1,11,11\nA,2,1,10,10\n";
    const OutlineReading reading = readOutlines(outlinesHeader().toUtf8() + "\n" + good + lines +
                                                "C,3,1,20,20\nC,3,1,21,20\nC,3,1,21,21\nC,3,1,20,20\n");
    QCOMPARE(problemsText(reading.problems), problem);
    QStringList read;
    for (const SkyOutline &outline : reading.outlines)
        read << QStringLiteral("%1%2:%3")
                    .arg(outline.identifier)
                    .arg(outline.level)
                    .arg(outline.pieces.size());
    QCOMPARE(read, (QStringList{"A2:1", "C3:1"}));
}

void OutlineFitTest::rectangleOnPaper_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("fit");
    // A rectangle 100' east-west by 40' north-south. In a 60' x 45' field, at
    // 0 deg it spans 100 x 40: 2 x 1 panels ((100 - 6) / 54 = 1.74), 100 / 60
    // = 167 %; at 90 deg 1 x 3. At 1 and 2 deg it still needs 2 x 1 but spans
    // more; at 3 deg its height, 100 sin 3 + 40 cos 3 = 45.2, needs a second row.
    QTest::newRow("wide field") << 60.0 << 45.0 << QStringLiteral("0 deg, 2 x 1, 167 %");
    // 110' x 50' holds it whole at 0 deg: 100 / 110 = 91 %.
    QTest::newRow("holds it") << 110.0 << 50.0 << QStringLiteral("0 deg, 1 x 1, 91 %");
    // 45' x 110': it fits only turned a quarter, its length down the chip.
    QTest::newRow("upright field") << 45.0 << 110.0 << QStringLiteral("90 deg, 1 x 1, 91 %");
}

void OutlineFitTest::rectangleOnPaper()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, fit);
    const optics::SkyPosition at{180, 0};
    optics::OutlinePiece rectangle;
    for (const auto &[east, north] :
         {std::pair{-50.0, -20.0}, {50.0, -20.0}, {50.0, 20.0}, {-50.0, 20.0}, {-50.0, -20.0}})
        rectangle.push_back(optics::offsetToSky(at, {east, north}));
    const auto shape = optics::outlineShape(at, {rectangle}, 2);
    QVERIFY(shape);
    const auto found = optics::outlineFit(*shape, width, height);
    QVERIFY(found);
    QCOMPARE(shown(*found), fit);
    QVERIFY(optics::separationDegrees(found->centre, at) < 1e-9);
}

void OutlineFitTest::shippedOutlinesFit_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    for (const char *object : {"IC 1396", "NGC 7000", "NGC 2237"})
        for (const auto &[width, height] : {std::pair{60.0, 40.0}, {126.0, 84.0}, {250.0, 167.0}})
            QTest::addRow("%s in %g x %g", object, width, height)
                << QString::fromLatin1(object) << width << height;
}

void OutlineFitTest::shippedOutlinesFit()
{
    QFETCH(QString, object);
    QFETCH(double, width);
    QFETCH(double, height);
    const DeepSkyContents &contents = shipped();
    const DeepSkyObject *found = contents.find(object);
    QVERIFY(found && found->outline);
    const int index = static_cast<int>(found - contents.reading.objects.data());
    const SkyOutline &outline =
        contents.outlines.outlines[static_cast<size_t>(contents.objectOutline[static_cast<size_t>(index)])];
    QCOMPARE(outline.level, 2);
    const PlainFit expected = fitWorkedOut(outline.pieces, found->position, width, height);
    const auto fit = optics::outlineFit(*found->outline, width, height);
    QVERIFY(fit);
    QCOMPARE(shown(*fit), shown(expected));
    QVERIFY(optics::separationDegrees(fit->centre, expected.centre) * 60 < 0.01);
}

QTEST_GUILESS_MAIN(OutlineFitTest)
#include "tst_outline_fit.moc"
