// Mosaic panels: centres and outlines in the turned frame, their places on the sky
// across 0 h and near a pole, and the size of the picture to fetch.
#include "optics/mosaic_layout.h"

#include <QTest>
#include <cmath>

using namespace optics;

namespace {

// Offsets to 0.01 arc-minute, "east,north", so that tables compare texts.
QString text(const SkyOffset &offset)
{
    const auto figure = [](double value) {
        const double rounded = std::round(value * 100) / 100;
        return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
    };
    return figure(offset.eastArcmin) + u',' + figure(offset.northArcmin);
}

QString centres(const std::vector<MosaicPanel> &panels)
{
    QStringList parts;
    for (const MosaicPanel &panel : panels)
        parts << QString::number(panel.number) + u':' + text(panel.centre);
    return parts.join(u' ');
}

MosaicLayout layout(int across, int down, double overlap, double angle, double width = 60, double height = 40)
{
    MosaicLayout l;
    l.panelWidthArcmin = width;
    l.panelHeightArcmin = height;
    l.across = across;
    l.down = down;
    l.overlapPercent = overlap;
    l.angleDegrees = angle;
    return l;
}

double distance(const SkyOffset &a, const SkyOffset &b)
{
    return std::hypot(a.eastArcmin - b.eastArcmin, a.northArcmin - b.northArcmin);
}

} // namespace

class TestMosaicLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outlineOfOnePanel_data();
    void outlineOfOnePanel();
    void panelCentres_data();
    void panelCentres();
    void zeroAndFullTurnAreTheSame();
    void neighboursStayOneStepApartAtAnyAngle();
    void panelsOnTheSky_data();
    void panelsOnTheSky();
    void panelAnglesFollowTheMeridians();
    void sizeAndPictureWidth_data();
    void sizeAndPictureWidth();
};

void TestMosaicLayout::outlineOfOnePanel_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("corners"); // top-left, top-right, bottom-right, bottom-left

    // A 60 x 40 arc-minute chip. At 0 its width runs east-west, its top edge faces
    // north and, seen east left, its left side is east.
    QTest::newRow("0: top edge north, width east-west")
        << 0.0 << "30.00,20.00 -30.00,20.00 -30.00,-20.00 30.00,-20.00";
    QTest::newRow("90: top edge east") << 90.0 << "20.00,-30.00 20.00,30.00 -20.00,30.00 -20.00,-30.00";
    QTest::newRow("180: upside down") << 180.0 << "-30.00,-20.00 30.00,-20.00 30.00,20.00 -30.00,20.00";
    QTest::newRow("270: top edge west") << 270.0 << "-20.00,30.00 -20.00,-30.00 20.00,-30.00 20.00,30.00";
}

void TestMosaicLayout::outlineOfOnePanel()
{
    QFETCH(double, angle);
    QFETCH(QString, corners);
    const std::vector<MosaicPanel> panels = mosaicPanels(layout(1, 1, 10, angle));
    QCOMPARE(panels.size(), std::size_t(1));
    QCOMPARE(text(panels[0].centre), "0.00,0.00");
    QStringList outline;
    for (const SkyOffset &corner : panels[0].corners)
        outline << text(corner);
    QCOMPARE(outline.join(u' '), corners);
}

void TestMosaicLayout::panelCentres_data()
{
    QTest::addColumn<MosaicLayout>("mosaic");
    QTest::addColumn<QString>("centres");

    // 60 x 40 panels with 20 % overlap step 48 across and 32 down; panel 1 is the top
    // row's left one as drawn, east of the centre at 0.
    QTest::newRow("3 x 2, 20 % overlap") << layout(3, 2, 20, 0)
                                         << "1:48.00,16.00 2:0.00,16.00 3:-48.00,16.00 "
                                            "4:48.00,-16.00 5:0.00,-16.00 6:-48.00,-16.00";
    QTest::newRow("3 x 2 turned 90") << layout(3, 2, 20, 90)
                                     << "1:16.00,-48.00 2:16.00,0.00 3:16.00,48.00 "
                                        "4:-16.00,-48.00 5:-16.00,0.00 6:-16.00,48.00";
    QTest::newRow("2 x 1 without overlap touch") << layout(2, 1, 0, 0) << "1:30.00,0.00 2:-30.00,0.00";
    QTest::newRow("1 x 3 at 50 % overlap") << layout(1, 3, 50, 0) << "1:0.00,20.00 2:0.00,0.00 3:0.00,-20.00";
}

void TestMosaicLayout::panelCentres()
{
    QFETCH(MosaicLayout, mosaic);
    QFETCH(QString, centres);
    QCOMPARE(::centres(mosaicPanels(mosaic)), centres);
}

void TestMosaicLayout::zeroAndFullTurnAreTheSame()
{
    const std::vector<MosaicPanel> atZero = mosaicPanels(layout(3, 2, 10, 0));
    const std::vector<MosaicPanel> atFull = mosaicPanels(layout(3, 2, 10, 360));
    QCOMPARE(atFull.size(), atZero.size());
    for (std::size_t i = 0; i < atZero.size(); ++i) {
        QVERIFY(distance(atZero[i].centre, atFull[i].centre) < 1e-9);
        for (std::size_t c = 0; c < 4; ++c)
            QVERIFY(distance(atZero[i].corners[c], atFull[i].corners[c]) < 1e-9);
    }
    const SkyPosition centre{83.6, 22.0};
    const std::vector<PanelOnSky> skyZero = panelsOnSky(atZero, centre, 0);
    const std::vector<PanelOnSky> skyFull = panelsOnSky(atFull, centre, 360);
    for (std::size_t i = 0; i < skyZero.size(); ++i) {
        QVERIFY(separationDegrees(skyZero[i].centre, skyFull[i].centre) < 1e-9);
        const double turn = normalizedDegrees(skyZero[i].angleDegrees - skyFull[i].angleDegrees + 180) - 180;
        QVERIFY(std::abs(turn) < 1e-9);
    }
}

void TestMosaicLayout::neighboursStayOneStepApartAtAnyAngle()
{
    for (const double angle : {0.0, 17.5, 123.4, 301.0}) {
        const MosaicLayout mosaic = layout(4, 3, 15, angle);
        const std::vector<MosaicPanel> panels = mosaicPanels(mosaic);
        for (const MosaicPanel &panel : panels) {
            const std::size_t i = static_cast<std::size_t>(panel.number - 1);
            if (panel.number % mosaic.across != 0) {
                QVERIFY(std::abs(distance(panel.centre, panels[i + 1].centre) - 60 * 0.85) < 1e-9);
                // The next panel across lies on the chip's right.
                const SkyOffset right = turnedOffset(1, 0, angle);
                const double along =
                    (panels[i + 1].centre.eastArcmin - panel.centre.eastArcmin) * right.eastArcmin +
                    (panels[i + 1].centre.northArcmin - panel.centre.northArcmin) * right.northArcmin;
                QVERIFY(std::abs(along - 60 * 0.85) < 1e-9);
            }
            if (i + static_cast<std::size_t>(mosaic.across) < panels.size())
                QVERIFY(std::abs(distance(panel.centre, panels[i + mosaic.across].centre) - 40 * 0.85) <
                        1e-9);
        }
    }
}

void TestMosaicLayout::panelsOnTheSky_data()
{
    QTest::addColumn<MosaicLayout>("mosaic");
    QTest::addColumn<double>("centreRa");
    QTest::addColumn<double>("centreDec");

    QTest::newRow("5 x 1 across 0 h") << layout(5, 1, 0, 0, 60, 60) << 0.2 << 10.0;
    QTest::newRow("4 x 2 turned, across 0 h") << layout(4, 2, 10, 35, 60, 40) << 359.8 << -30.0;
    QTest::newRow("3 x 3 over the north pole") << layout(3, 3, 0, 20, 60, 60) << 45.0 << 89.5;
    QTest::newRow("3 x 3 centred on the south pole") << layout(3, 3, 0, 0, 60, 60) << 0.0 << -90.0;
}

void TestMosaicLayout::panelsOnTheSky()
{
    // Continuity: every right ascension normalised, neighbours on the sky as far apart
    // as on the plane (the plane stretches away from its centre, for these mosaics by
    // less than 0.1 %), and the plane's offsets recovered from the coordinates.
    QFETCH(MosaicLayout, mosaic);
    QFETCH(double, centreRa);
    QFETCH(double, centreDec);
    const SkyPosition centre{centreRa, centreDec};
    const std::vector<MosaicPanel> panels = mosaicPanels(mosaic);
    const std::vector<PanelOnSky> placed = panelsOnSky(panels, centre, mosaic.angleDegrees);
    QCOMPARE(placed.size(), panels.size());

    for (std::size_t i = 0; i < placed.size(); ++i) {
        QCOMPARE(placed[i].number, panels[i].number);
        QVERIFY(placed[i].centre.raDegrees >= 0 && placed[i].centre.raDegrees < 360);
        QVERIFY(std::abs(placed[i].centre.decDegrees) <= 90);
        QVERIFY(placed[i].angleDegrees >= 0 && placed[i].angleDegrees < 360);
        const std::optional<SkyOffset> back = skyToOffset(centre, placed[i].centre);
        QVERIFY(back && distance(*back, panels[i].centre) < 1e-8);
        if (i + 1 < placed.size() && panels[i].number % mosaic.across != 0) {
            const double onPlane = distance(panels[i].centre, panels[i + 1].centre) / 60;
            const double onSky = separationDegrees(placed[i].centre, placed[i + 1].centre);
            QVERIFY2(
                std::abs(onSky - onPlane) < onPlane * 1e-3,
                qPrintable(QStringLiteral("panels %1 and %2: %3 degrees").arg(i + 1).arg(i + 2).arg(onSky)));
        }
    }
}

void TestMosaicLayout::panelAnglesFollowTheMeridians()
{
    // Three 1-degree panels in a row at +60: the middle one keeps the mosaic's angle.
    // The east one lies 2 degrees of right ascension away, where north points about
    // 2 x sin 60 = 1.73 degrees further west on the plane than at the centre; a chip
    // aligned with the others has its top edge 1.73 degrees east of that north, the
    // west one's 1.73 degrees west.
    const std::vector<PanelOnSky> placed = panelsOnSky(mosaicPanels(layout(3, 1, 0, 0, 60, 60)), {10, 60}, 0);
    QVERIFY(std::abs(normalizedDegrees(placed[1].angleDegrees + 180) - 180) < 1e-9);
    QVERIFY2(std::abs(placed[0].angleDegrees - 1.731) < 0.001,
             qPrintable(QString::number(placed[0].angleDegrees)));
    QVERIFY(std::abs(placed[2].angleDegrees - (360 - 1.731)) < 0.001);

    // The mosaic's own angle passes through at its centre.
    const std::vector<PanelOnSky> turned =
        panelsOnSky(mosaicPanels(layout(1, 1, 0, 123.4)), {200, -45}, 123.4);
    QVERIFY(std::abs(turned[0].angleDegrees - 123.4) < 1e-9);
}

void TestMosaicLayout::sizeAndPictureWidth_data()
{
    QTest::addColumn<MosaicLayout>("mosaic");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("picture");

    QTest::newRow("3 x 2 at 20 %: 60 + 2 x 48 by 40 + 32") << layout(3, 2, 20, 0) << 156.0 << 72.0 << 249.6;
    QTest::newRow("one small panel: at least 1 degree")
        << layout(1, 1, 10, 45, 20, 15) << 20.0 << 15.0 << 60.0;
    QTest::newRow("turning does not change the size") << layout(3, 2, 20, 77) << 156.0 << 72.0 << 249.6;
    QTest::newRow("10 x 10 of 2 degrees: at most 10 degrees")
        << layout(10, 10, 0, 0, 120, 120) << 1200.0 << 1200.0 << 600.0;
}

void TestMosaicLayout::sizeAndPictureWidth()
{
    QFETCH(MosaicLayout, mosaic);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, picture);
    const MosaicSize size = mosaicSize(mosaic);
    QCOMPARE(size.widthArcmin, width);
    QCOMPARE(size.heightArcmin, height);
    QCOMPARE(framingPictureWidthArcmin(mosaic), picture);
}

QTEST_GUILESS_MAIN(TestMosaicLayout)
#include "tst_mosaic_layout.moc"
