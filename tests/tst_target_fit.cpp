// Fill and panels of an object in a field at their edges: exactly 100 %,
// exactly one and exactly two panels, the long axis along the long side, one
// known axis standing for both, and no figure without a size; an outline's
// best framing angle.
#include "optics/target_fit.h"
#include "sky/deep_sky_reader.h"

#include <QTest>

using optics::Decimal;

namespace {

Decimal d(const char *text) { return Decimal::fromPlainText(QString::fromLatin1(text)); }

std::optional<Decimal> size(const char *text)
{
    if (!*text) return std::nullopt;
    return d(text);
}

} // namespace

class TargetFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillAndPanels_data();
    void fillAndPanels();
    void fieldSidesAreOrdered();
    void quickFiguresMatchExactOnes();
    void framingAngleTurnsLongAxis_data();
    void framingAngleTurnsLongAxis();
    void outlineFramedAtItsBestDegree();
};

void TargetFitTest::fillAndPanels_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("angle"); // the object's position angle; empty: unknown
    QTest::addColumn<QString>("fill");  // empty: none
    QTest::addColumn<QString>("panels");
    // The field is 3 x 2 degrees unless said otherwise.
    QTest::newRow("exactly the long side") << "180"
                                           << "120"
                                           << "180"
                                           << "60"
                                           << "30"
                                           << "100"
                                           << "1";
    QTest::newRow("exactly the short side") << "180"
                                            << "120"
                                            << "90"
                                            << "120"
                                            << "30"
                                            << "100"
                                            << "1";
    QTest::newRow("a hair over one panel") << "180"
                                           << "120"
                                           << "180.01"
                                           << "60"
                                           << "30"
                                           << "100"
                                           << "2 x 1";
    QTest::newRow("exactly two panels across") << "180"
                                               << "120"
                                               << "342"
                                               << "60"
                                               << "30"
                                               << "190"
                                               << "2 x 1";
    QTest::newRow("just past two panels") << "180"
                                          << "120"
                                          << "342.01"
                                          << "60"
                                          << "30"
                                          << "190"
                                          << "3 x 1";
    QTest::newRow("exactly two panels down") << "180"
                                             << "120"
                                             << "100"
                                             << "228"
                                             << "30"
                                             << "190"
                                             << "1 x 2";
    QTest::newRow("field given upright") << "120"
                                         << "180"
                                         << "342"
                                         << "228"
                                         << "30"
                                         << "190"
                                         << "2 x 2";
    QTest::newRow("tiny fill rounds to 0") << "180"
                                           << "120"
                                           << "0.5"
                                           << "0.3"
                                           << "30"
                                           << "0"
                                           << "1";
    QTest::newRow("short side decides") << "200"
                                        << "100"
                                        << "49"
                                        << ""
                                        << "30"
                                        << "49"
                                        << "1";
    QTest::newRow("half per cent to even") << "1000"
                                           << "1000"
                                           << "5"
                                           << ""
                                           << "30"
                                           << "0"
                                           << "1";
    QTest::newRow("half per cent up to even") << "1000"
                                              << "1000"
                                              << "15"
                                              << ""
                                              << "30"
                                              << "2"
                                              << "1";
    QTest::newRow("one axis stands for both") << "60"
                                              << "40"
                                              << "50"
                                              << ""
                                              << "30"
                                              << "125"
                                              << "1 x 2";
    QTest::newRow("minor axis alone") << "60"
                                      << "40"
                                      << ""
                                      << "50"
                                      << "30"
                                      << "125"
                                      << "1 x 2";
    QTest::newRow("M 31 in a small field") << "75.5"
                                           << "50.3"
                                           << "177.83"
                                           << "69.66"
                                           << "30"
                                           << "236"
                                           << "3 x 2";
    // Without a position angle, the circle of the major axis.
    QTest::newRow("no angle: circle of the major axis") << "180"
                                                        << "120"
                                                        << "150"
                                                        << "20"
                                                        << ""
                                                        << "125"
                                                        << "1 x 2";
    QTest::newRow("no angle: circle just held") << "180"
                                                << "120"
                                                << "120"
                                                << "50"
                                                << ""
                                                << "100"
                                                << "1";
    QTest::newRow("no angle, upright field") << "120"
                                             << "180"
                                             << "200"
                                             << "100"
                                             << ""
                                             << "167"
                                             << "2 x 2";
    QTest::newRow("no angle, minor axis alone") << "60"
                                                << "40"
                                                << ""
                                                << "30"
                                                << ""
                                                << "75"
                                                << "1";
    QTest::newRow("no size") << "180"
                             << "120"
                             << ""
                             << ""
                             << "30"
                             << ""
                             << "";
}

void TargetFitTest::fillAndPanels()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(QString, angle);
    QFETCH(QString, fill);
    QFETCH(QString, panels);
    const auto field = optics::fieldSides(Decimal::fromPlainText(width), Decimal::fromPlainText(height));
    QVERIFY(field);
    const std::optional<double> positionAngle =
        angle.isEmpty() ? std::nullopt : std::optional<double>(angle.toDouble());
    const optics::ObjectShape object =
        optics::objectShape(size(qPrintable(major)), size(qPrintable(minor)), positionAngle);
    const std::optional<optics::TargetFit> fit = optics::fitOf(*field, object);
    QCOMPARE(fit ? QString::number(fit->fillPercent) : QString(), fill);
    QCOMPARE(fit ? optics::panelText(fit->panels) : QString(), panels);
    if (fit) QCOMPARE(fit->framingAngle, angle.isEmpty() ? 0.0 : 120.0);
}

void TargetFitTest::fieldSidesAreOrdered()
{
    QVERIFY(!optics::fieldSides(d("0"), d("10")));
    QVERIFY(!optics::fieldSides(d("10"), d("-1")));
    const auto upright = optics::fieldSides(d("20"), d("30"));
    QVERIFY(upright);
    QCOMPARE(upright->longSide, d("30"));
    QCOMPARE(upright->shortSide, d("20"));
}

// Every shipped object in fields of several shapes: the figures decided with
// doubles away from the edges are those of exact decimals alone.
void TargetFitTest::quickFiguresMatchExactOnes()
{
    const sky::DeepSkyReading reading = sky::readDeepSkyFile(qEnvironmentVariable("VISTREL_SOURCE_DIR") +
                                                             QStringLiteral("/data/deep_sky.csv"));
    QVERIFY(reading.objects.size() > 13000);
    for (const char *sides : {"15.84 15.84", "75.53 50.35", "131.4 87.6", "0.9 0.6", "600 400", "10 10"}) {
        const QStringList parts = QString::fromLatin1(sides).split(u' ');
        const auto quick =
            optics::fieldSides(Decimal::fromPlainText(parts[0]), Decimal::fromPlainText(parts[1]));
        QVERIFY(quick);
        optics::FieldSides exact = *quick;
        exact.longApprox = exact.shortApprox = 0; // no doubles: decimals decide every case
        for (const sky::DeepSkyObject &object : reading.objects) {
            const optics::ObjectShape shape =
                optics::objectShape(object.majorAxis, object.minorAxis, object.positionAngle);
            const auto a = optics::fitOf(*quick, shape), b = optics::fitOf(exact, shape);
            QCOMPARE(a.has_value(), b.has_value());
            if (!a) continue;
            QCOMPARE(a->fillPercent, b->fillPercent);
            QCOMPARE(optics::panelText(a->panels), optics::panelText(b->panels));
        }
    }
}

void TargetFitTest::framingAngleTurnsLongAxis_data()
{
    QTest::addColumn<double>("objectAngle");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("framing");
    QTest::newRow("M 31") << 35.0 << true << 125.0;
    QTest::newRow("north-south") << 0.0 << true << 90.0;
    QTest::newRow("east-west") << 90.0 << true << 0.0;
    QTest::newRow("past half a turn") << 170.0 << true << 80.0;
    QTest::newRow("negative") << -30.0 << true << 60.0;
    QTest::newRow("unknown") << 0.0 << false << 0.0;
}

void TargetFitTest::framingAngleTurnsLongAxis()
{
    QFETCH(double, objectAngle);
    QFETCH(bool, known);
    QFETCH(double, framing);
    QCOMPARE(optics::framingAngle(known ? std::optional<double>(objectAngle) : std::nullopt), framing);
}

// An outline measured at every whole degree decides over the axes: the angle
// that needs the fewest panels, with the fill and panels there.
void TargetFitTest::outlineFramedAtItsBestDegree()
{
    const auto field = optics::fieldSides(d("180"), d("120"));
    auto outline = std::make_shared<optics::OutlineShape>();
    for (optics::OutlineExtent &extent : outline->extents)
        extent = {300, 300, {}};
    outline->extents[120] = {160, 100, {}}; // one panel, 89 %
    optics::ObjectShape shape = optics::objectShape(d("400"), d("10"), 0.0);
    shape.outline = outline;
    const std::optional<optics::TargetFit> fit = optics::fitOf(*field, shape);
    QVERIFY(fit);
    QCOMPARE(fit->framingAngle, 120.0);
    QCOMPARE(fit->fillPercent, 89LL);
    QCOMPARE(optics::panelText(fit->panels), QStringLiteral("1"));
    QVERIFY(fit->centre);
}

QTEST_GUILESS_MAIN(TargetFitTest)
#include "tst_target_fit.moc"
