// The shipped deep-sky catalogue and its reader: every line of the file reads,
// identifiers are unique, the Messier list is whole and M 31 has the figures
// of the source; a damaged file names each line it could not read and keeps
// the rest; the catalogue loads once on a worker thread and says so.
#include "sky/deep_sky_catalogue.h"
#include "sky/deep_sky_reader.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace sky;

namespace {

QString shippedPath()
{
    return qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv");
}

QString shippedOutlinesPath()
{
    return qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky_outlines.csv");
}

// The columns as files of earlier versions have them, which still read.
QByteArray withHeader(const QByteArray &lines)
{
    return "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n" +
           lines;
}

} // namespace

class DeepSkyCatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shippedFileReadsWhole();
    void shippedMessierListIsComplete();
    void shippedAndromedaFigures();
    void damagedLinesAreNamed_data();
    void damagedLinesAreNamed();
    void quotedFieldsAndLineEnds();
    void columnsFoundByName_data();
    void columnsFoundByName();
    void missingFileSaysWhy();
    void loadsOnceOnWorkerThread();
};

void DeepSkyCatalogueTest::shippedFileReadsWhole()
{
    const DeepSkyReading reading = readDeepSkyFile(shippedPath());
    QVERIFY2(reading.fileError.isEmpty(), qPrintable(reading.fileError));
    QVERIFY2(reading.problems.empty(), qPrintable(problemsText(reading)));
    QFile file(shippedPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int lines = file.readAll().count('\n');
    QCOMPARE(static_cast<int>(reading.objects.size()), lines - 1); // all but the header
    QVERIFY(reading.objects.size() > 13000);
    QSet<QString> identifiers;
    for (const DeepSkyObject &object : reading.objects) {
        QVERIFY2(!identifiers.contains(object.identifier), qPrintable(object.identifier));
        identifiers.insert(object.identifier);
    }
}

void DeepSkyCatalogueTest::shippedMessierListIsComplete()
{
    const DeepSkyReading reading = readDeepSkyFile(shippedPath());
    QHash<QString, int> messier;
    for (const DeepSkyObject &object : reading.objects)
        if (!object.messier.isEmpty()) ++messier[object.messier];
    for (int number = 1; number <= 110; ++number) {
        const QString name = QStringLiteral("M %1").arg(number);
        QVERIFY2(messier.value(name) == 1, qPrintable(name));
    }
    QCOMPARE(messier.size(), 110);
}

void DeepSkyCatalogueTest::shippedAndromedaFigures()
{
    const auto contents = loadDeepSky(shippedPath());
    const DeepSkyObject *m31 = contents->find(u"M 31");
    QVERIFY(m31);
    QCOMPARE(m31->identifier, QStringLiteral("NGC 224"));
    QCOMPARE(m31->commonNames, QStringList{QStringLiteral("Andromeda Galaxy")});
    QCOMPARE(m31->type, ObjectType::Galaxy);
    QCOMPARE(m31->position.raDegrees, 10.684792);
    QCOMPARE(m31->position.decDegrees, 41.269056);
    QCOMPARE(m31->majorAxis->toString(), QStringLiteral("177.83"));
    QCOMPARE(m31->minorAxis->toString(), QStringLiteral("69.66"));
    QCOMPARE(*m31->positionAngle, 35.0);
    QCOMPARE(*m31->magnitude, 3.44);
    QCOMPARE(m31->band, MagnitudeBand::V);
    QCOMPARE(*m31->surfaceBrightness, 23.63);
    // An object the source gives no size or magnitude keeps them absent.
    const DeepSkyObject *ic1 = contents->find(u"IC 1");
    QVERIFY(ic1);
    QVERIFY(!ic1->majorAxis && !ic1->minorAxis && !ic1->magnitude && !ic1->positionAngle);
}

void DeepSkyCatalogueTest::damagedLinesAreNamed_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("too few fields") << QByteArray("NGC 9,,,galaxy,1,2")
                                    << QStringLiteral("6 fields instead of 10");
    QTest::newRow("no identifier") << QByteArray(",,,galaxy,1,2,,,,") << QStringLiteral("no identifier");
    QTest::newRow("identifier without a letter or digit")
        << QByteArray("\x01,,,galaxy,1,2,,,,") << QStringLiteral("no letter or digit in the identifier");
    QTest::newRow("unknown type") << QByteArray("NGC 9,,,comet,1,2,,,,")
                                  << QStringLiteral("unknown type \"comet\"");
    QTest::newRow("ra 360") << QByteArray("NGC 9,,,galaxy,360,2,,,,")
                            << QStringLiteral(
                                   "right ascension \"360\" is not a number of degrees from 0 up to 360");
    QTest::newRow("dec beyond pole")
        << QByteArray("NGC 9,,,galaxy,1,-90.5,,,,")
        << QStringLiteral("declination \"-90.5\" is not a number of degrees from -90 to +90");
    QTest::newRow("magnitude text") << QByteArray("NGC 9,,,galaxy,1,2,bright,,,")
                                    << QStringLiteral("magnitude \"bright\" is not a number");
    QTest::newRow("negative size") << QByteArray("NGC 9,,,galaxy,1,2,,-3,,")
                                   << QStringLiteral("major axis \"-3\" is not a size in arc-minutes");
    QTest::newRow("zero size") << QByteArray("NGC 9,,,galaxy,1,2,,3,0,")
                               << QStringLiteral("minor axis \"0\" is not a size in arc-minutes");
    QTest::newRow("open quote") << QByteArray("NGC 9,,\"Open,galaxy,1,2,,,,")
                                << QStringLiteral("a quoted field is not closed properly");
    QTest::newRow("duplicate") << QByteArray("NGC 1,,,galaxy,1,2,,,,")
                               << QStringLiteral("the identifier \"NGC 1\" is listed before");
    QTest::newRow("not utf-8") << QByteArray("NGC 9,,Caf\xe9,galaxy,1,2,,,,")
                               << QStringLiteral("not UTF-8 text");
}

void DeepSkyCatalogueTest::damagedLinesAreNamed()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    const DeepSkyReading reading =
        readDeepSky(withHeader("NGC 1,,,galaxy,1,2,,,,\n\n" + line + "\nNGC 3,,,galaxy,1,2,,,,\n"));
    QCOMPARE(reading.objects.size(), size_t(2));
    QCOMPARE(reading.objects[1].identifier, QStringLiteral("NGC 3"));
    QCOMPARE(reading.problems.size(), size_t(1));
    QCOMPARE(reading.problems[0].line, 4);
    QCOMPARE(reading.problems[0].reason, reason);
    QCOMPARE(problemsText(reading), QStringLiteral("Line 4: ") + reason);
}

void DeepSkyCatalogueTest::quotedFieldsAndLineEnds()
{
    const DeepSkyReading reading =
        readDeepSky("\xef\xbb\xbf" +
                    withHeader("NGC 7,,\"Bode's \"\"Galaxy\"\", the one; Nébuleuse\",galaxy,1,-2,,10,,\r\n"));
    QVERIFY(reading.problems.empty());
    QCOMPARE(reading.objects.size(), size_t(1));
    QCOMPARE(reading.objects[0].commonNames,
             (QStringList{QStringLiteral("Bode's \"Galaxy\", the one"), QStringLiteral("Nébuleuse")}));
    QCOMPARE(reading.objects[0].position.decDegrees, -2.0);
    QVERIFY(!reading.objects[0].minorAxis);
    QVERIFY(!reading.objects[0].positionAngle);

    const DeepSkyReading wrongHeader = readDeepSky("id,ra,dec\nNGC 1,1,2\n");
    QVERIFY(wrongHeader.objects.empty());
    QCOMPARE(wrongHeader.problems.size(), size_t(1));
    QCOMPARE(wrongHeader.problems[0].line, 1);
}

void DeepSkyCatalogueTest::columnsFoundByName_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown"); // designations | band | surface brightness, or the problem
    const QByteArray shipped = deepSkyHeader().toUtf8() + "\n";
    QTest::newRow("shipped columns")
        << shipped + "NGC 2239,,NGC 2244; IC 9,,cluster with nebula,97.98,4.94,4.8,V,22.5,"
                     "9.3,,\n"
        << QStringLiteral("NGC 2244+IC 9|4.8 V|22.5");
    QTest::newRow("blue magnitude") << shipped + "NGC 4501,M 88,,,galaxy,187.99,14.42,10.24,B,,6.9,3.7,140\n"
                                    << QStringLiteral("|10.2 B|");
    QTest::newRow("columns in another order, one unknown")
        << QByteArray("dec,ra,type,note,identifier,magnitude\n2,1,galaxy,hello,NGC 9,8\n")
        << QStringLiteral("|8.0|");
    QTest::newRow("band neither V nor B") << shipped + "NGC 9,,,,galaxy,1,2,8,R,,,,\n"
                                          << QStringLiteral("Line 2: band \"R\" is neither V nor B");
    QTest::newRow("surface brightness text")
        << shipped + "NGC 9,,,,galaxy,1,2,8,V,dim,,,\n"
        << QStringLiteral("Line 2: surface brightness \"dim\" is not a number");
    QTest::newRow("a needed column missing")
        << QByteArray("identifier,type,ra\nNGC 9,galaxy,1\n")
        << QStringLiteral("Line 1: the first line is not the catalogue's column header");
    QTest::newRow("a column twice") << QByteArray("identifier,type,ra,dec,ra\nNGC 9,galaxy,1,2,3\n")
                                    << QStringLiteral(
                                           "Line 1: the first line is not the catalogue's column header");
}

void DeepSkyCatalogueTest::columnsFoundByName()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    const DeepSkyReading reading = readDeepSky(file);
    if (!reading.problems.empty()) {
        QVERIFY(reading.objects.empty());
        QCOMPARE(problemsText(reading), shown);
        return;
    }
    QCOMPARE(reading.objects.size(), size_t(1));
    const DeepSkyObject &object = reading.objects[0];
    const QString surface = object.surfaceBrightness ? QString::number(*object.surfaceBrightness) : QString();
    QCOMPARE(QStringList({object.designations.join(u'+'), magnitudeText(object, QLocale::c()), surface})
                 .join(u'|'),
             shown);
}

void DeepSkyCatalogueTest::missingFileSaysWhy()
{
    QTemporaryDir folder;
    const DeepSkyReading reading = readDeepSkyFile(folder.filePath(QStringLiteral("none.csv")));
    QVERIFY(!reading.fileError.isEmpty());
    QVERIFY(reading.objects.empty());
}

void DeepSkyCatalogueTest::loadsOnceOnWorkerThread()
{
    DeepSkyCatalogue catalogue(shippedPath(), shippedOutlinesPath());
    QVERIFY(!catalogue.isLoaded()); // nothing read before it is asked for
    QSignalSpy loaded(&catalogue, &DeepSkyCatalogue::loaded);
    catalogue.load();
    catalogue.load();
    QVERIFY(loaded.wait(5000));
    QVERIFY(catalogue.isLoaded());
    const DeepSkyContents *first = &catalogue.contents();
    QCOMPARE(first, &catalogue.contents());
    QVERIFY(first->find(u"andromeda"));
    QTest::qWait(20);
    QCOMPARE(loaded.count(), 1);

    // Asked for at once, the contents are there without waiting for the signal.
    DeepSkyCatalogue direct(shippedPath(), shippedOutlinesPath());
    QVERIFY(direct.contents().find(u"M 42"));
}

QTEST_GUILESS_MAIN(DeepSkyCatalogueTest)
#include "tst_deep_sky_catalogue.moc"
