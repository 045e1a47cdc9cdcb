// Finding equipment by the words of its name, and the key figures the find
// window lists beside each entry found.
#include "catalogue/equipment_figures.h"
#include "catalogue/equipment_search.h"

#include <QTest>

using namespace catalogue;

Q_DECLARE_METATYPE(catalogue::KindFilter)

namespace {

const QVector<ScopeRecord> scopes = {
    {QStringLiteral("William Optics RedCat 51"), QStringLiteral("51"), QStringLiteral("4.9")},
    {QStringLiteral("William Optics RedCat 71"), QStringLiteral("71"), QStringLiteral("6.2")},
    {QStringLiteral("Askar FRA400"), QStringLiteral("72"), QStringLiteral("5.6")},
    {QStringLiteral("Lunette ÉQUATORIALE Ø 80"), QStringLiteral("80"), QStringLiteral("6")},
    {QStringLiteral("ZWO Seestar S50"), QStringLiteral("50"), QStringLiteral("5")},
};

CameraRecord camera(const char *name)
{
    CameraRecord record;
    record.name = QString::fromUtf8(name);
    return record;
}

const QVector<CameraRecord> cameras = {
    camera("ZWO ASI2600MM Pro"), camera("ZWO ASI2600MM Pro (gain 100)"), camera("ZWO ASI2600MC Pro"),
    camera("QHY268M"),           camera("Canon EOS R6 Mark II"),         camera("Caméra réflex d'occasion"),
    camera("ZWO Seestar S50"),
};

// "t1 c0": kind letter and table row of each match, in the order found.
QString matchesText(const QVector<EquipmentMatch> &matches)
{
    QStringList out;
    for (const EquipmentMatch &m : matches)
        out << (m.kind == Kind::Telescope ? QStringLiteral("t%1") : QStringLiteral("c%1")).arg(m.row);
    return out.join(u' ');
}

QString figureText(const std::optional<optics::Decimal> &value) { return value ? value->toString() : "-"; }

} // namespace

class EquipmentSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finds_data();
    void finds();
    void emptyIndexFindsNothing();
    void scopeFigures_data();
    void scopeFigures();
    void cameraFigures_data();
    void cameraFigures();
};

void EquipmentSearchTest::finds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<KindFilter>("filter");
    QTest::addColumn<QString>("expected");

    const KindFilter all = KindFilter::TelescopesAndCameras;
    QTest::newRow("words in any order and letter case") << "71 REDCAT" << all << "t1";
    QTest::newRow("a word may sit inside a longer one") << "2600 mm" << all << "c0 c1";
    QTest::newRow("every word must appear") << "2600 mm duo" << all << "";
    QTest::newRow("a repeated word is no extra condition") << "mm MM" << all << "c0 c1";
    QTest::newRow("accents in the name are ignored") << "equatoriale" << all << "t3";
    QTest::newRow("accents in the query are ignored") << "CAMÉRA REFLEX" << all << "c5";
    QTest::newRow("accented query finds plain name") << "rédcat" << all << "t0 t1";
    QTest::newRow("punctuation belongs to the word") << "(gain" << all << "c1";
    QTest::newRow("blanks inside a word are not skipped") << "RedCat71" << all << "";
    QTest::newRow("tab and no-break space separate words")
        << QStringLiteral("2600\tm\u00a0pro") << all << "c0 c1 c2";
    QTest::newRow("telescopes first, then cameras, in list order") << "s50" << all << "t4 c6";
    QTest::newRow("telescopes only") << "s50" << KindFilter::Telescopes << "t4";
    QTest::newRow("cameras only") << "s50" << KindFilter::Cameras << "c6";
    QTest::newRow("no match of the kind asked for") << "redcat" << KindFilter::Cameras << "";
    QTest::newRow("empty query lists every telescope") << "" << KindFilter::Telescopes << "t0 t1 t2 t3 t4";
    QTest::newRow("blanks alone list every entry") << " \t " << all << "t0 t1 t2 t3 t4 c0 c1 c2 c3 c4 c5 c6";
}

void EquipmentSearchTest::finds()
{
    QFETCH(QString, query);
    QFETCH(KindFilter, filter);
    QFETCH(QString, expected);
    const EquipmentIndex index(scopes, cameras);
    QCOMPARE(matchesText(index.find(query, filter)), expected);
}

void EquipmentSearchTest::emptyIndexFindsNothing()
{
    const EquipmentIndex index;
    QVERIFY(index.find(u"", KindFilter::TelescopesAndCameras).isEmpty());
    QVERIFY(EquipmentIndex({}, {}).find(u"zwo", KindFilter::Cameras).isEmpty());
}

void EquipmentSearchTest::scopeFigures_data()
{
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("focalRatio");
    QTest::addColumn<QString>("expected"); // aperture|ratio|focal length, "-" for none

    QTest::newRow("focal length exact, not binary") << "203.2"
                                                    << "10"
                                                    << "203.2|10|2032";
    QTest::newRow("fractional ratio") << "205"
                                      << "3.9"
                                      << "205|3.9|799.5";
    QTest::newRow("blanks around a cell") << " 80 "
                                          << "5"
                                          << "80|5|400";
    QTest::newRow("empty aperture") << ""
                                    << "5"
                                    << "-|5|-";
    QTest::newRow("ratio that is no number") << "80"
                                             << "f/5"
                                             << "80|-|-";
    QTest::newRow("decimal comma is no number") << "80"
                                                << "5,5"
                                                << "80|-|-";
    const QString huge = QStringLiteral("9") + QString(6000, u'0');
    QTest::newRow("product too large to hold") << "9E6000"
                                               << "9E6000" << huge + u'|' + huge + QStringLiteral("|-");
}

void EquipmentSearchTest::scopeFigures()
{
    QFETCH(QString, aperture);
    QFETCH(QString, focalRatio);
    QFETCH(QString, expected);
    const ScopeFigures f = catalogue::scopeFigures({QStringLiteral("Scope"), aperture, focalRatio});
    QCOMPARE(
        QStringList({figureText(f.aperture), figureText(f.focalRatio), figureText(f.focalLength)}).join(u'|'),
        expected);
}

void EquipmentSearchTest::cameraFigures_data()
{
    QTest::addColumn<QStringList>("cells"); // pixel width, height, pixels across, down
    QTest::addColumn<QString>("expected");  // the same four, then chip width and height

    QTest::newRow("chip size exact in mm")
        << QStringList{"3.76", "3.76", "6248", "4176"} << "3.76|3.76|6248|4176|23.49248|15.70176";
    QTest::newRow("rectangular pixels")
        << QStringList{"8.6", "8.3", "752", "582"} << "8.6|8.3|752|582|6.4672|4.8306";
    QTest::newRow("missing pixel height leaves chip height out")
        << QStringList{"2.9", "", "3856", "2180"} << "2.9|-|3856|2180|11.1824|-";
    QTest::newRow("pixel count that is no number")
        << QStringList{"4.63", "4.63", "4144", "n/a"} << "4.63|4.63|4144|-|19.18672|-";
}

void EquipmentSearchTest::cameraFigures()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, expected);
    CameraRecord record;
    record.name = QStringLiteral("Camera");
    record.pixelWidth = cells[0];
    record.pixelHeight = cells[1];
    record.arrayWidth = cells[2];
    record.arrayHeight = cells[3];
    const CameraFigures f = catalogue::cameraFigures(record);
    QCOMPARE(QStringList({figureText(f.pixelWidth), figureText(f.pixelHeight), figureText(f.pixelsAcross),
                          figureText(f.pixelsDown), figureText(f.chipWidth), figureText(f.chipHeight)})
                 .join(u'|'),
             expected);
}

QTEST_GUILESS_MAIN(EquipmentSearchTest)
#include "tst_equipment_search.moc"
