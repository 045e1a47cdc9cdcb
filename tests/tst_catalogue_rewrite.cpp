// Removing one record from the catalogue: what the three files hold afterwards,
// which record goes, and that a failure at any step leaves the catalogue whole.
#include "catalogue/record_reader.h"
#include "catalogue/removal.h"
#include "support/faulty_file_system.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

Q_DECLARE_METATYPE(catalogue::Kind)

namespace {

// A catalogue with what a removal must keep: comments, a blank line, a record
// without quotes, the same name as telescope and as two cameras, a bad record,
// a name with commas, an upper-case kind, a non-ASCII name, no final line end.
struct FixtureLine {
    const char *original;
    const char *rewritten; // as a removal writes it back
};
const FixtureLine kFixture[] = {
    {";Vistrel equipment\r\n", ";Vistrel equipment\r\n"},
    {"\r\n", "\r\n"},
    {"t,Celestron C8,203.2,10\r\n", "\"t\",\"Celestron C8\",203.2,10,,,,,,\r\n"},
    {"\"c\",\"Twin\",9,9,768,512,3,,,\r\n", "\"c\",\"Twin\",9,9,768,512,3,,,\r\n"},
    {"\"t\",\"Twin\",100,5,,,,,,\r\n", "\"t\",\"Twin\",100,5,,,,,,\r\n"},
    {"\"c\",\"Twin\",6.8,6.8,1024,1024,2,1,2,3\n", "\"c\",\"Twin\",6.8,6.8,1024,1024,2,1,2,3\r\n"},
    {"#NULL#,broken\r\n", "#NULL#,broken\r\n"},
    {"  \"c\" , \"ST-7, dual chip\" ,9,9,765,510,3\r\n", "\"c\",\"ST-7, dual chip\",9,9,765,510,3,,,\r\n"},
    {"T,Upper,1,2\r\n", "T,Upper,1,2\r\n"},
    {"\"t\",\"Gro\xC3\x9F\x65r Refraktor\",150,15,,,,,,\r\n",
     "\"t\",\"Gro\xC3\x9F\x65r Refraktor\",150,15,,,,,,\r\n"},
    {"; end", "; end"},
};

QByteArray fixture()
{
    QByteArray bytes;
    for (const FixtureLine &line : kFixture)
        bytes += line.original;
    return bytes;
}

QByteArray fixtureWithout(int removedLine)
{
    QByteArray bytes;
    for (int i = 0; i < int(std::size(kFixture)); ++i)
        if (i != removedLine) bytes += kFixture[i].rewritten;
    return bytes;
}

using test_files::readFile;
using test_files::writeFile;

struct ReadBack {
    QStringList records; // kind and ten fields of every telescope and camera
    QStringList others;  // every other line, its kind and text
};

ReadBack readBack(const QByteArray &bytes, Encoding encoding)
{
    ReadBack result;
    CatalogueReader reader(bytes, encoding);
    CatalogueLine line;
    while (reader.next(line)) {
        const QString entry = QString::number(int(line.kind)) + u':' + line.fields.join(QChar(0x1F));
        if (line.kind == LineKind::Telescope || line.kind == LineKind::Camera)
            result.records << entry;
        else
            result.others << QString::number(int(line.kind)) + u':' + line.text;
    }
    return result;
}

} // namespace

class CatalogueRewriteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void removesExactlyTheChosenRecord_data();
    void removesExactlyTheChosenRecord();
    void leavesFilesAloneWhenNotFound_data();
    void leavesFilesAloneWhenNotFound();
    void keepsWhatItDoesNotRewrite_data();
    void keepsWhatItDoesNotRewrite();
    void catalogueStaysWholeWhenAStepFails_data();
    void catalogueStaysWholeWhenAStepFails();
    void randomCataloguesLoseOnlyTheChosenRecord();
};

void CatalogueRewriteTest::removesExactlyTheChosenRecord_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("removedLine");

    QTest::newRow("telescope beside cameras of its name") << Kind::Telescope << "Twin" << 0 << 4;
    QTest::newRow("first of two same-named cameras") << Kind::Camera << "Twin" << 0 << 3;
    QTest::newRow("second of two same-named cameras") << Kind::Camera << "Twin" << 1 << 5;
    QTest::newRow("name with commas") << Kind::Camera << "ST-7, dual chip" << 0 << 7;
    QTest::newRow("non-ASCII name") << Kind::Telescope << QString::fromUtf8("Großer Refraktor") << 0 << 9;
    QTest::newRow("record written without quotes") << Kind::Telescope << "Celestron C8" << 0 << 2;
}

void CatalogueRewriteTest::removesExactlyTheChosenRecord()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(int, occurrence);
    QFETCH(int, removedLine);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(kCatalogueFile), fixture());
    // Side files of an earlier removal, longer than the new ones: they must be
    // replaced, not appended to or partly overwritten.
    writeFile(dir.filePath(kNewFile), QByteArray(5000, 'n'));
    writeFile(dir.filePath(kOldFile), QByteArray(5000, 'o'));

    QtFileSystem files;
    const RemovalResult result = removeRecord(files, dir.path(), kind, name, occurrence);
    QVERIFY(result.found);
    QVERIFY2(!result.failure, qPrintable(result.failure ? result.failure->message : QString()));

    const QByteArray expected = fixtureWithout(removedLine);
    QCOMPARE(readFile(dir.filePath(kCatalogueFile)), expected);
    QCOMPARE(readFile(dir.filePath(kNewFile)), expected);
    QCOMPARE(readFile(dir.filePath(kOldFile)), fixture());
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void CatalogueRewriteTest::leavesFilesAloneWhenNotFound_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("occurrence");

    QTest::newRow("other letter case") << Kind::Telescope << "twin" << 0;
    QTest::newRow("trailing space") << Kind::Telescope << "Twin " << 0;
    QTest::newRow("name of the other kind") << Kind::Camera << "Celestron C8" << 0;
    QTest::newRow("more occurrences than records") << Kind::Camera << "Twin" << 2;
    QTest::newRow("upper-case kind is no telescope") << Kind::Telescope << "Upper" << 0;
}

void CatalogueRewriteTest::leavesFilesAloneWhenNotFound()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(int, occurrence);

    bool found = true;
    QCOMPARE(rewriteWithout(fixture(), kind, name, occurrence, &found), fixture());
    QVERIFY(!found);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(kCatalogueFile), fixture());
    QtFileSystem files;
    const RemovalResult result = removeRecord(files, dir.path(), kind, name, occurrence);
    QVERIFY(!result.found);
    QVERIFY(!result.failure);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kCatalogueFile});
    QCOMPARE(readFile(dir.filePath(kCatalogueFile)), fixture());
}

void CatalogueRewriteTest::keepsWhatItDoesNotRewrite_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Windows-1252 file stays Windows-1252")
        << QByteArray("t,Caf\xE9,1,2\r\nc,X\r\n;\x80 note\r\n") << "X"
        << QByteArray("\"t\",\"Caf\xE9\",1,2,,,,,,\r\n;\x80 note\r\n");
    QTest::newRow("Windows-1252 text that would read as UTF-8 turns UTF-8")
        << QByteArray("c,X\xE9\r\nt,\xC3\xA9\r\n;\xC3\xA9\n") << QString::fromUtf8("X\u00E9")
        << QByteArray("\"t\",\"\xC3\x83\xC2\xA9\",,,,,,,,\r\n;\xC3\x83\xC2\xA9\n");
    QTest::newRow("byte order mark stays in front") << QByteArray("\xEF\xBB\xBF\x63,X\r\nt,B\r\n") << "X"
                                                    << QByteArray("\xEF\xBB\xBF\"t\",\"B\",,,,,,,,\r\n");
    QTest::newRow("empty line after a lone CR survives")
        << QByteArray(";a\rc,X\n\n;b") << "X" << QByteArray(";a\r\n\n;b");
    QTest::newRow("last record gains its line end")
        << QByteArray(";a\nc,X\r\nc,Y") << "X" << QByteArray(";a\n\"c\",\"Y\",,,,,,,,\r\n");
}

void CatalogueRewriteTest::keepsWhatItDoesNotRewrite()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, name);
    bool found = false;
    QTEST(rewriteWithout(original, Kind::Camera, name, 0, &found), "expected");
    QVERIFY(found);
}

void CatalogueRewriteTest::catalogueStaysWholeWhenAStepFails_data()
{
    QTest::addColumn<int>("failingCall");
    QTest::addColumn<QString>("namedFile");

    QTest::newRow("reading the catalogue") << 1 << kCatalogueFile;
    QTest::newRow("writing the new catalogue") << 2 << kNewFile;
    QTest::newRow("copying to the old catalogue") << 3 << kOldFile;
    QTest::newRow("replacing the catalogue") << 4 << kCatalogueFile;
    QTest::newRow("nothing fails") << 0 << QString();
}

void CatalogueRewriteTest::catalogueStaysWholeWhenAStepFails()
{
    QFETCH(int, failingCall);
    QFETCH(QString, namedFile);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(kCatalogueFile), fixture());
    QtFileSystem real;
    FaultyFileSystem files(real);
    files.failCall(failingCall, 61, QStringLiteral("No space left on device"));

    const RemovalResult result = removeRecord(files, dir.path(), Kind::Camera, QStringLiteral("Twin"), 1);
    const QByteArray catalogue = readFile(dir.filePath(kCatalogueFile));
    if (failingCall == 0) {
        QCOMPARE(files.calls(), 4); // every step above has its row
        QVERIFY(result.succeeded());
        QCOMPARE(catalogue, fixtureWithout(5));
        return;
    }
    QCOMPARE(catalogue, fixture());
    QVERIFY(result.failure);
    QCOMPARE(result.failure->number, 61);
    const QString message = result.failure->message;
    QVERIFY2(message.contains(namedFile) && message.contains(QDir::toNativeSeparators(dir.path())) &&
                 message.contains(QStringLiteral("No space left on device")),
             qPrintable(message));
    QCOMPARE(files.calls(), failingCall); // nothing is tried after a failure
}

void CatalogueRewriteTest::randomCataloguesLoseOnlyTheChosenRecord()
{
    // Lines built from the pieces the reader treats specially, split and joined
    // at random, so that quotes, blanks, markers and line ends meet in every way.
    const QByteArrayList heads = {"t,", "c,", "\"t\",", "\"c\",", " c ,", ";", "", "#NULL#,", "T,", "\"c"};
    const QByteArrayList pieces = {"A",        "B",  ",",  "\"",   " ",   "\t", ";",
                                   "\xC3\xA9", "\r", "\n", "\r\n", "1.5", "#",  QByteArray(1, '\0')};
    const QByteArrayList ends = {"\r\n", "\n", "\r", ""};
    QRandomGenerator random(7321);

    for (int round = 0; round < 400; ++round) {
        QByteArray original;
        const int lineCount = random.bounded(1, 12);
        for (int i = 0; i < lineCount; ++i) {
            original += heads.at(random.bounded(heads.size()));
            for (int k = random.bounded(8); k > 0; --k)
                original += pieces.at(random.bounded(pieces.size()));
            original += ends.at(random.bounded(ends.size()));
        }
        if (round % 5 == 0) original += "\xE9"; // sometimes not UTF-8

        const Encoding encoding = CatalogueReader(original).encoding();
        const ReadBack before = readBack(original, encoding);
        if (before.records.isEmpty()) continue;

        // Pick a record and work out which of its kind and name it is.
        const int chosen = random.bounded(int(before.records.size()));
        CatalogueReader reader(original, encoding);
        CatalogueLine line;
        int recordIndex = -1, occurrence = 0;
        Kind kind = Kind::Telescope;
        QString name;
        QStringList seen;
        while (reader.next(line)) {
            if (line.kind != LineKind::Telescope && line.kind != LineKind::Camera) continue;
            const QString key = QString::number(int(line.kind)) + u':' + line.fields.at(1);
            if (++recordIndex == chosen) {
                kind = line.kind == LineKind::Telescope ? Kind::Telescope : Kind::Camera;
                name = line.fields.at(1);
                occurrence = int(seen.count(key));
                break;
            }
            seen << key;
        }

        bool found = false;
        const QByteArray rewritten = rewriteWithout(original, kind, name, occurrence, &found);
        QVERIFY(found);
        const ReadBack after = readBack(rewritten, CatalogueReader(rewritten).encoding());
        QStringList expectedRecords = before.records;
        expectedRecords.removeAt(chosen);
        QCOMPARE(after.records, expectedRecords);
        QCOMPARE(after.others, before.others);
    }
}

QTEST_GUILESS_MAIN(CatalogueRewriteTest)
#include "tst_catalogue_rewrite.moc"
