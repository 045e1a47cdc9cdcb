// The ranking of the user's own setups for a target: one row per telescope x
// camera x factor, its figures as the advisor works them out, and the default
// order, where each step of the order decides at least one pair of a small
// table of equipment. The factors typed for it are read in both regional
// formats, bad ones explained.
#include "app/best/owned_equipment.h"
#include "app/best/owned_factors.h"
#include "app/best/owned_setups.h"
#include "app/best/setup_ranking.h"
#include "optics/advisor.h"
#include "support/test_platform.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using best::OwnedCamera;
using best::OwnedTelescope;
using best::RankedSetup;
using best::RankingQuestion;
using optics::Decimal;

Q_DECLARE_METATYPE(RankingQuestion)

namespace {

Decimal number(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

// Seeing of 2.06": with 5-micron pixels on 1030 mm, one pixel holds 1" and a
// star covers 2.06 pixels.
RankingQuestion question(std::vector<OwnedTelescope> telescopes, std::vector<OwnedCamera> cameras,
                         std::vector<Decimal> factors = {1})
{
    RankingQuestion q;
    q.telescopes = std::move(telescopes);
    q.cameras = std::move(cameras);
    q.factors = std::move(factors);
    q.inputs = optics::defaultAdvisorInputs();
    q.inputs.seeingArcsec = number("2.06");
    return q;
}

OwnedTelescope telescope(const char *name, const char *aperture, const char *focalRatio = "10")
{
    return {QString::fromLatin1(name), 0, number(aperture), number(focalRatio), {}};
}

OwnedCamera camera(const char *name, const char *pixel, int across, std::vector<Decimal> bins = {1})
{
    return {QString::fromLatin1(name), 0,  number(pixel), number(pixel), across, 1000,
            std::move(bins),           {}, false};
}

// A target 30' x 1' whose long axis the field can follow: fill as its share of
// the field's long side.
RankingQuestion withTarget(RankingQuestion q)
{
    q.target = optics::objectShape(number("30"), number("1"), 0.0);
    return q;
}

// "telescope x factor / camera" for each row, best first.
QStringList order(const RankingQuestion &q)
{
    QStringList rows;
    for (const RankedSetup &row : best::rankSetups(q))
        rows << QStringLiteral("%1 x%2 / %3")
                    .arg(q.telescopes[std::size_t(row.telescope)].name, row.factor.toString(),
                         q.cameras[std::size_t(row.camera)].name);
    return rows;
}

} // namespace

class SetupRankingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachStepOfTheOrderDecides_data();
    void eachStepOfTheOrderDecides();
    void figuresAgreeWithTheAdvisor();
    void everyCombinationOnce();
    void ownFactorsOnlyWithTheirTelescope();
    void unusableEntriesLeftOut();
    void onlyMarkedEntriesOfTheTables();
    void factorsRead_data();
    void factorsRead();
};

void SetupRankingTest::eachStepOfTheOrderDecides_data()
{
    QTest::addColumn<RankingQuestion>("question");
    QTest::addColumn<QStringList>("expected");
    // Each pair is given worst first and the better one loses every later step,
    // so only the step named can put them in order.
    // Scope: 1030 mm, so 5-micron pixels hold 1.0013" and a field of n pixels
    // spans n / 59.92'; the target is 30' long.
    QTest::newRow("a target of a few pixels last, though in fewer panels")
        << withTarget(question({telescope("Scope", "103")},
                               {camera("Alpha", "5", 24000), camera("Zeta", "5", 1200)}))
        << QStringList{"Scope x1 / Zeta", "Scope x1 / Alpha"}; // fills 7 % in 1 panel, 150 % in 2
    QTest::newRow("fewest panels, though over-sampled and filling less well")
        << withTarget(question({telescope("Scope", "103")},
                               {camera("Alpha", "5", 1782), camera("Zeta", "2.5", 35000)}))
        << QStringList{"Scope x1 / Zeta", "Scope x1 / Alpha"}; // 10 % in 1 panel; 101 % in 2
    QTest::newRow("over-sampled before under-sampled, though farther from 2.5")
        << question({telescope("Ace", "97.5"), telescope("Zed", "155")}, {camera("Cam", "5", 1000)})
        << QStringList{"Zed x1 / Cam", "Ace x1 / Cam"};
    QTest::newRow("well sampled before over-sampled")
        << question({telescope("Ace", "155"), telescope("Zed", "120")}, {camera("Cam", "5", 1000)})
        << QStringList{"Zed x1 / Cam", "Ace x1 / Cam"};
    QTest::newRow("fill a step nearer 60 %, though farther from 2.5 pixels")
        << withTarget(
               question({telescope("Scope", "103")}, {camera("Ace", "4.5", 2600), camera("Zed", "5", 3000)}))
        << QStringList{"Scope x1 / Zed", "Scope x1 / Ace"}; // 77 % at 2.29; 60 % at 2.06
    QTest::newRow("fills within one step of 10 tie")
        << withTarget(
               question({telescope("Scope", "103")}, {camera("Zed", "5", 2950), camera("Ace", "5", 2643)}))
        << QStringList{"Scope x1 / Ace", "Scope x1 / Zed"}; // 61 % and 68 %: the names decide
    QTest::newRow("pixels per FWHM nearest 2.5")
        << question({telescope("Ace", "110"), telescope("Zed", "130")}, {camera("Cam", "5", 1000)})
        << QStringList{"Zed x1 / Cam", "Ace x1 / Cam"};
    QTest::newRow("telescope names, any case")
        << question({telescope("beta", "103"), telescope("Alpha", "103")}, {camera("Cam", "5", 1000)})
        << QStringList{"Alpha x1 / Cam", "beta x1 / Cam"};
    QTest::newRow("camera names") << question({telescope("Scope", "103")},
                                              {camera("Cam 2", "5", 1000), camera("Cam 1", "5", 1000)})
                                  << QStringList{"Scope x1 / Cam 1", "Scope x1 / Cam 2"};
    // Twice the focal length at twice the bin samples alike.
    QTest::newRow("smaller factor first")
        << question({telescope("Scope", "103")}, {camera("Cam", "5", 1000, {1, 2})}, {2, 1})
        << QStringList{"Scope x1 / Cam", "Scope x2 / Cam"};
}

void SetupRankingTest::eachStepOfTheOrderDecides()
{
    QFETCH(RankingQuestion, question);
    QFETCH(QStringList, expected);
    QCOMPARE(order(question), expected);
    // The rule itself agrees, both ways round.
    const std::vector<RankedSetup> rows = best::rankSetups(question);
    QVERIFY(best::rankedBefore(rows[0], rows[1], question));
    QVERIFY(!best::rankedBefore(rows[1], rows[0], question));
}

void SetupRankingTest::figuresAgreeWithTheAdvisor()
{
    // An 80 mm f/6 with a 0.8 reducer and a 3.76-micron camera with bin modes
    // 1 to 4 and read noise, in 3" seeing.
    RankingQuestion q = question({telescope("Refractor", "80", "6")}, {}, {number("0.8")});
    OwnedCamera cam = camera("Mono", "3.76", 6248, {1, 2, 3, 4});
    cam.pixelsDown = 4176;
    cam.readNoiseElectrons = number("1.4");
    q.cameras = {cam};
    q.inputs.seeingArcsec = 3;
    q.inputs.obstructionPercent = 20;
    const std::vector<RankedSetup> rows = best::rankSetups(q);
    QCOMPARE(rows.size(), std::size_t(1));
    const RankedSetup &row = rows[0];

    optics::AdvisorSetup setup;
    setup.apertureMillimetres = 80;
    setup.focalRatio = 6;
    setup.barlow = number("0.8");
    setup.pixelWidthMicrons = setup.pixelHeightMicrons = number("3.76");
    setup.binFactors = cam.binFactors;
    setup.readNoiseElectrons = cam.readNoiseElectrons;
    // The advisor's best bin, then the advisor at that bin.
    setup.binFactor = 1;
    const auto first = optics::computeAdvisor({setup, q.inputs});
    QVERIFY(first.results);
    QCOMPARE(row.binFactor.toString(), first.results->bestBinFactor.toString());
    QCOMPARE(row.binFactor.toString(), QStringLiteral("1"));
    setup.binFactor = row.binFactor;
    const auto atBest = optics::computeAdvisor({setup, q.inputs});
    QVERIFY(atBest.results);
    QCOMPARE(row.pixelsPerFwhm.toString(), atBest.results->pixelsPerFwhm.toString());
    QCOMPARE(row.verdict, atBest.results->verdict);
    const std::optional<Decimal> sub = best::subExposureSeconds(q, row);
    QVERIFY(sub);
    QCOMPARE(sub->toString(), atBest.results->subExposureSeconds->toString());
    // Field: 6248 x 4176 pixels of 3.76 um over 384 mm, in arc-minutes.
    QCOMPARE(row.fieldWidth.round(2).toString(), QStringLiteral("210.05"));
    QCOMPARE(row.fieldHeight.round(2).toString(), QStringLiteral("140.39"));
    QVERIFY(!row.fit); // no target

    // Without read noise there is no sub-exposure.
    q.cameras[0].readNoiseElectrons.reset();
    QVERIFY(!best::subExposureSeconds(q, best::rankSetups(q)[0]));
}

void SetupRankingTest::everyCombinationOnce()
{
    const RankingQuestion q = question({telescope("A", "80"), telescope("B", "200"), telescope("C", "130")},
                                       {camera("X", "3.76", 6000, {1, 2}), camera("Y", "9", 1500, {1, 2, 3})},
                                       {1, number("0.8"), 2});
    const std::vector<RankedSetup> rows = best::rankSetups(q);
    QCOMPARE(rows.size(), std::size_t(3 * 2 * 3));
    QSet<QString> seen;
    for (const RankedSetup &row : rows)
        seen.insert(QStringLiteral("%1 %2 %3").arg(row.telescope).arg(row.camera).arg(row.factor.toString()));
    QCOMPARE(seen.size(), 18);
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY(!best::rankedBefore(rows[i], rows[i - 1], q));
}

// A reducer made for one telescope is no use on another: each telescope goes
// with 1, the common factors and its own, a factor in both lists once.
void SetupRankingTest::ownFactorsOnlyWithTheirTelescope()
{
    OwnedTelescope refractor = telescope("Refractor", "80", "6");
    refractor.ownFactors = {number("0.8"), 2};
    OwnedTelescope sct = telescope("SCT", "200");
    sct.ownFactors = {number("0.7")};
    const RankingQuestion q =
        question({refractor, sct, telescope("Newton", "150", "5")}, {camera("Cam", "5", 1000)}, {1, 2});
    QStringList rows = order(q);
    rows.sort();
    QCOMPARE(rows,
             (QStringList{"Newton x1 / Cam", "Newton x2 / Cam", "Refractor x0.8 / Cam", "Refractor x1 / Cam",
                          "Refractor x2 / Cam", "SCT x0.7 / Cam", "SCT x1 / Cam", "SCT x2 / Cam"}));
}

void SetupRankingTest::unusableEntriesLeftOut()
{
    // A telescope without a focal ratio and a camera without pixel size give
    // no figures; the others are ranked all the same.
    const RankingQuestion q = question({telescope("No ratio", "100", "0"), telescope("Good", "100")},
                                       {camera("No pixels", "0", 1000), camera("Good", "5", 1000)});
    QCOMPARE(order(q), QStringList{"Good x1 / Good"});
}

void SetupRankingTest::onlyMarkedEntriesOfTheTables()
{
    QTemporaryDir dir;
    TestPlatform platform(dir.filePath(QStringLiteral("settings.ini")), dir.path());
    OwnedEquipment owned(platform);
    owned.setMine(catalogue::Kind::Telescope, QStringLiteral("Scope B"), true);
    owned.setMine(catalogue::Kind::Telescope, QStringLiteral("Scope gone"), true);
    owned.setMine(catalogue::Kind::Camera, QStringLiteral("Cam A"), true);
    // A camera's mark is not a telescope's of the same name.
    owned.setMine(catalogue::Kind::Camera, QStringLiteral("Scope A"), true);
    const QVector<catalogue::ScopeRecord> scopes{
        {QStringLiteral("Scope A"), QStringLiteral("200"), QStringLiteral("10")},
        {QStringLiteral("Scope B"), QStringLiteral("102"), QStringLiteral("5.9")}};
    catalogue::CameraRecord cam;
    cam.name = QStringLiteral("Cam A");
    cam.pixelWidth = cam.pixelHeight = QStringLiteral("9");
    cam.arrayWidth = cam.arrayHeight = QStringLiteral("1024");
    cam.maxBin = QStringLiteral("9");
    cam.readNoise = QStringLiteral("10");
    catalogue::CameraRecord other = cam;
    other.name = QStringLiteral("Cam B");
    other.readNoise.clear();

    const std::vector<OwnedTelescope> telescopes = best::ownedTelescopes(scopes, owned);
    QCOMPARE(telescopes.size(), std::size_t(1));
    QCOMPARE(telescopes[0].name, QStringLiteral("Scope B"));
    QCOMPARE(telescopes[0].row, 1);
    QCOMPARE(telescopes[0].focalRatio.toString(), QStringLiteral("5.9"));

    owned.setMine(catalogue::Kind::Camera, QStringLiteral("Cam B"), true);
    const auto typed = [](const QString &name) {
        return name == QLatin1String("Cam B") ? std::optional<Decimal>(number("1.5")) : std::nullopt;
    };
    const std::vector<OwnedCamera> cameras = best::ownedCameras({cam, other}, owned, typed);
    QCOMPARE(cameras.size(), std::size_t(2));
    // The camera's own bin modes: 1 to 4 and 9.
    QStringList bins;
    for (const Decimal &bin : cameras[0].binFactors)
        bins << bin.toString();
    QCOMPARE(bins, (QStringList{"1", "2", "3", "4", "9"}));
    QCOMPARE(cameras[0].readNoiseElectrons->toString(), QStringLiteral("10"));  // the catalogue's
    QCOMPARE(cameras[1].readNoiseElectrons->toString(), QStringLiteral("1.5")); // as typed
}

void SetupRankingTest::factorsRead_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("factors"); // as shown again
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("problems");
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("blanks, English") << english << "1 0.8 2"
                                     << "0.8 1 2"
                                     << "0.8 1 2" << QStringList{};
    QTest::newRow("semicolons, German") << german << "1; 0,8; 2"
                                        << "0,8 1 2"
                                        << "0.8 1 2" << QStringList{};
    QTest::newRow("1 always included") << english << "0.63  2.5"
                                       << "0.63 1 2.5"
                                       << "0.63 1 2.5" << QStringList{};
    QTest::newRow("nothing typed") << english << "  "
                                   << "1"
                                   << "1" << QStringList{};
    QTest::newRow("the same factor twice") << english << "2 2.0;1"
                                           << "1 2"
                                           << "1 2" << QStringList{};
    QTest::newRow("comma in an English locale") << english << "0,8 2"
                                                << "1 2"
                                                << "1 2" << QStringList{"\u201c0,8\u201d is not a number."};
    QTest::newRow("out of range, the bounds excluded")
        << german << "0,1;30;0,11;29,9"
        << "0,11 1 29,9"
        << "0.11 1 29.9"
        << QStringList{"\u201c0,1\u201d is too small: a factor must be above 0,1.",
                       "\u201c30\u201d is too large: a factor must be below 30."};
    QTest::newRow("words and signs") << english << "x2 -2 <b>3</b>"
                                     << "1"
                                     << "1"
                                     << QStringList{
                                            "\u201cx2\u201d is not a number.",
                                            "\u201c-2\u201d is too small: a factor must be above 0.1.",
                                            "\u201c<b>3</b>\u201d is not a number."};
}

void SetupRankingTest::factorsRead()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, factors);
    QFETCH(QString, stored);
    QFETCH(QStringList, problems);
    const OwnedFactors read = readOwnedFactors(typed, locale);
    QCOMPARE(shownFactorsText(read.factors, locale), factors);
    QCOMPARE(storedFactorsText(read.factors), stored);
    QCOMPARE(read.problems, problems);
    // What is stored reads back as the same factors.
    QCOMPARE(storedFactorsText(readOwnedFactors(stored, QLocale::c()).factors), stored);
}

QTEST_MAIN(SetupRankingTest)
#include "tst_setup_ranking.moc"
