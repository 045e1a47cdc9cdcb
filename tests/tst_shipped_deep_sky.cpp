// The shipped deep-sky files as the program reads them: no object at exactly
// (0, 0) and no size far out of line; every Messier number names one object;
// the addendum's objects, the duplicates' designations and the corrected names
// are found; objects that do not exist are gone; every outline reads and
// closes, the outlines named after objects belong to them and the regions to
// none; IC 1396's standard outline has its published extent; the shipped sky
// pictures show their objects where the catalogue has them.
#include "optics/sky_projection.h"
#include "sky/deep_sky_contents.h"

#include <QHash>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <memory>

using namespace sky;

namespace {

const DeepSkyContents &shipped()
{
    static const std::shared_ptr<const DeepSkyContents> contents = loadDeepSky(
        qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"),
        qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky_outlines.csv"));
    return *contents;
}

int indexOf(const QString &identifier)
{
    const std::vector<DeepSkyObject> &objects = shipped().reading.objects;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].identifier == identifier) return static_cast<int>(i);
    return -1;
}

} // namespace

class ShippedDeepSkyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWithoutProblems();
    void positionsAndSizesInLine();
    void everyMessierNumberOnce();
    void namesFindTheirObject_data();
    void namesFindTheirObject();
    void objectsThatDoNotExistAreGone();
    void everyOutlineCloses();
    void outlinesBelongToTheirObjects_data();
    void outlinesBelongToTheirObjects();
    void ic1396OutlineHasItsPublishedExtent();
    void picturesShowObjectsWhereTheCatalogueHasThem_data();
    void picturesShowObjectsWhereTheCatalogueHasThem();
};

void ShippedDeepSkyTest::readsWithoutProblems()
{
    const DeepSkyContents &contents = shipped();
    QVERIFY2(contents.reading.fileError.isEmpty(), qPrintable(contents.reading.fileError));
    QVERIFY2(contents.reading.problems.empty(), qPrintable(problemsText(contents.reading)));
    QVERIFY2(contents.outlines.fileError.isEmpty(), qPrintable(contents.outlines.fileError));
    QVERIFY2(contents.outlines.problems.empty(), qPrintable(problemsText(contents.outlines.problems)));
    QCOMPARE(static_cast<int>(contents.reading.objects.size()), 13371);
}

void ShippedDeepSkyTest::positionsAndSizesInLine()
{
    for (const DeepSkyObject &object : shipped().reading.objects) {
        QVERIFY2(object.position.raDegrees != 0 || object.position.decDegrees != 0,
                 qPrintable(object.identifier));
        // The Large Magellanic Cloud, 646', is the largest.
        if (object.majorAxis) QVERIFY2(object.majorAxis->toDouble() <= 720, qPrintable(object.identifier));
        if (object.majorAxis && object.minorAxis)
            QVERIFY2(*object.minorAxis <= *object.majorAxis, qPrintable(object.identifier));
        if (object.magnitude)
            QVERIFY2(*object.magnitude > -2 && *object.magnitude < 25 &&
                         object.band != MagnitudeBand::Unknown,
                     qPrintable(object.identifier));
    }
}

void ShippedDeepSkyTest::everyMessierNumberOnce()
{
    QHash<QString, int> messier;
    for (const DeepSkyObject &object : shipped().reading.objects)
        if (!object.messier.isEmpty()) ++messier[object.messier];
    for (int number = 1; number <= 110; ++number) {
        const QString name = QStringLiteral("M %1").arg(number);
        QVERIFY2(messier.value(name) == 1, qPrintable(name));
        QVERIFY2(shipped().find(name), qPrintable(name));
    }
    QCOMPARE(messier.size(), 110);
}

void ShippedDeepSkyTest::namesFindTheirObject_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("shown"); // type, magnitude and size as the list shows them
    QTest::newRow("Horsehead") << "Horsehead Nebula"
                               << "B 33"
                               << "dark nebula||6x4";
    QTest::newRow("B 33") << "B33"
                          << "B 33"
                          << "dark nebula||6x4";
    QTest::newRow("Hyades") << "Hyades"
                            << "C 41"
                            << "open cluster||329x";
    QTest::newRow("LMC") << "LMC"
                         << "ESO 56-115"
                         << "galaxy|0.3 V|646x550";
    // "Coalsack" alone also begins the Coalsack Cluster, NGC 4609.
    QTest::newRow("Coalsack") << "Coalsack Nebula"
                              << "C 99"
                              << "dark nebula||x";
    QTest::newRow("Cave Nebula") << "Cave Nebula"
                                 << "C 9"
                                 << "emission nebula||50x30";
    QTest::newRow("M 40 from the addendum") << "M 40"
                                            << "M 40"
                                            << "other|8.0 V|x";
    QTest::newRow("M 45 from the addendum") << "M45"
                                            << "Mel 22"
                                            << "open cluster|1.2 V|150x150";
    QTest::newRow("M 102 stays NGC 5866") << "M 102"
                                          << "NGC 5866"
                                          << "galaxy|9.9 V|6.31x2.72";
    QTest::newRow("a duplicate's designation") << "NGC 2244"
                                               << "NGC 2239"
                                               << "cluster with nebula|4.8 V|9.3x";
    QTest::newRow("another duplicate") << "IC 11"
                                       << "NGC 281"
                                       << "emission nebula||35x30";
    QTest::newRow("Flame Nebula corrected") << "Flame Nebula"
                                            << "NGC 2024"
                                            << "nebula||30x30";
    QTest::newRow("blue magnitude only") << "NGC 5"
                                         << "NGC 5"
                                         << "galaxy|14.6 B|0.98x0.59";
}

void ShippedDeepSkyTest::namesFindTheirObject()
{
    QFETCH(QString, typed);
    QFETCH(QString, identifier);
    QFETCH(QString, shown);
    const DeepSkyObject *object = shipped().find(typed);
    QVERIFY2(object, qPrintable(typed));
    QCOMPARE(object->identifier, identifier);
    const QString size = (object->majorAxis ? object->majorAxis->toString() : QString()) + u'x' +
                         (object->minorAxis ? object->minorAxis->toString() : QString());
    QCOMPARE(
        QStringList({objectTypeWord(object->type), magnitudeText(*object, QLocale::c()), size}).join(u'|'),
        shown);
}

void ShippedDeepSkyTest::objectsThatDoNotExistAreGone()
{
    for (const char *name : {"IC 67", "IC 1064", "IC 5112", "NGC 412"})
        QVERIFY2(!shipped().find(QString::fromLatin1(name)), name);
    // A duplicate is a name of its object, not a row of its own.
    QCOMPARE(indexOf(QStringLiteral("NGC 2244")), -1);
    QCOMPARE(indexOf(QStringLiteral("M 102")), -1);
}

void ShippedDeepSkyTest::everyOutlineCloses()
{
    const std::vector<SkyOutline> &outlines = shipped().outlines.outlines;
    QCOMPARE(static_cast<int>(outlines.size()), 379);
    for (const SkyOutline &outline : outlines) {
        QVERIFY(!outline.pieces.empty());
        for (const optics::OutlinePiece &piece : outline.pieces) {
            QVERIFY2(piece.size() >= 4, qPrintable(outline.identifier));
            QCOMPARE(piece.front().raDegrees, piece.back().raDegrees);
            QCOMPARE(piece.front().decDegrees, piece.back().decDegrees);
        }
    }
}

void ShippedDeepSkyTest::outlinesBelongToTheirObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level"); // the level that draws and fits it; 0 for a region
    QTest::newRow("IC 1396") << "IC 1396" << 2;
    QTest::newRow("NGC 7000") << "NGC 7000" << 2;
    QTest::newRow("Cave Nebula C 9") << "C 9" << 2;
    QTest::newRow("LMC") << "ESO 56-115" << 2;
    QTest::newRow("Pleiades") << "Mel 22" << 2;
    QTest::newRow("level 1 only") << "NGC 6847" << 1;
    QTest::newRow("level 3 only") << "NGC 3603" << 3;
    QTest::newRow("Cygnus region") << "Cygnus" << 0;
    QTest::newRow("Corona Australis region") << "Corona Australis" << 0;
}

void ShippedDeepSkyTest::outlinesBelongToTheirObjects()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    const DeepSkyContents &contents = shipped();
    const int object = indexOf(name);
    if (level == 0) {
        QCOMPARE(object, -1);
        bool drawn = false;
        for (const int region : contents.regionOutlines)
            drawn = drawn || contents.outlines.outlines[static_cast<size_t>(region)].identifier == name;
        QVERIFY(drawn);
        return;
    }
    QVERIFY(object >= 0);
    const DeepSkyObject &owner = contents.reading.objects[static_cast<size_t>(object)];
    QVERIFY(owner.outline);
    QCOMPARE(owner.outline->level, level);
    const int outline = contents.objectOutline[static_cast<size_t>(object)];
    QCOMPARE(contents.outlines.outlines[static_cast<size_t>(outline)].identifier, name);
    QCOMPARE(contents.outlines.outlines[static_cast<size_t>(outline)].level, level);
}

void ShippedDeepSkyTest::ic1396OutlineHasItsPublishedExtent()
{
    const DeepSkyObject *ic1396 = shipped().find(u"IC 1396");
    QVERIFY(ic1396 && ic1396->outline);
    // At angle 0 the chip's width runs east-west and its height north-south.
    const optics::OutlineExtent &extent = ic1396->outline->extents[0];
    QVERIFY2(extent.widthArcmin > 150 && extent.heightArcmin > 150,
             qPrintable(QStringLiteral("%1 x %2").arg(extent.widthArcmin).arg(extent.heightArcmin)));
    QVERIFY2(extent.widthArcmin < 190 && extent.heightArcmin < 190,
             qPrintable(QStringLiteral("%1 x %2").arg(extent.widthArcmin).arg(extent.heightArcmin)));
}

void ShippedDeepSkyTest::picturesShowObjectsWhereTheCatalogueHasThem_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("centre"); // the object the picture is placed on, as its name says
    QTest::addColumn<QString>("object");
    QTest::newRow("M 35") << "M35 and NGC 2158 Open Clusters.jpg"
                          << "M 35"
                          << "M 35";
    QTest::newRow("NGC 2158 beside M 35") << "M35 and NGC 2158 Open Clusters.jpg"
                                          << "M 35"
                                          << "NGC 2158";
    QTest::newRow("M 13") << "M13 Hercules Globular Cluster.jpg"
                          << "M 13"
                          << "M 13";
    QTest::newRow("M 51") << "M51 Whirlpool Galaxy.jpg"
                          << "M 51"
                          << "M 51";
    QTest::newRow("M 51's companion") << "M51 Whirlpool Galaxy.jpg"
                                      << "M 51"
                                      << "NGC 5195";
    QTest::newRow("NGC 6207 beside M 13") << "M13 Hercules Globular Cluster.jpg"
                                          << "M 13"
                                          << "NGC 6207";
    QTest::newRow("M 57") << "M57 Ring Nebula.jpg"
                          << "M 57"
                          << "M 57";
    QTest::newRow("M 27") << "M27 Dumbbell Nebula.jpg"
                          << "M 27"
                          << "M 27";
}

void ShippedDeepSkyTest::picturesShowObjectsWhereTheCatalogueHasThem()
{
    QFETCH(QString, picture);
    QFETCH(QString, centre);
    QFETCH(QString, object);
    const QImage image(qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/") + picture);
    QVERIFY(!image.isNull());
    const DeepSkyObject *middle = shipped().find(centre);
    const DeepSkyObject *shown = shipped().find(object);
    QVERIFY(middle && shown);
    // Every shipped picture spans 60' with north up and east to the left.
    const double pixelsPerArcmin = image.width() / 60.0;
    const std::optional<optics::SkyOffset> offset = optics::skyToOffset(middle->position, shown->position);
    QVERIFY(offset);
    const double x = image.width() / 2.0 - offset->eastArcmin * pixelsPerArcmin;
    const double y = image.height() / 2.0 - offset->northArcmin * pixelsPerArcmin;
    // Within an arc-minute of that place the picture is far brighter than on average.
    const double radius = pixelsPerArcmin;
    double near = 0, everywhere = 0;
    int nearCount = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const int grey = qGray(image.pixel(column, row));
            everywhere += grey;
            if (std::hypot(column - x, row - y) <= radius) {
                near += grey;
                ++nearCount;
            }
        }
    QVERIFY(nearCount > 0);
    const double nearMean = near / nearCount, mean = everywhere / (image.width() * image.height());
    QVERIFY2(nearMean > 2 * mean,
             qPrintable(object + QString::asprintf(" at (%.0f, %.0f): %.1f against %.1f on average", x, y,
                                                   nearMean, mean)));
}

QTEST_GUILESS_MAIN(ShippedDeepSkyTest)
#include "tst_shipped_deep_sky.moc"
