// Appending a record line to the catalogue.
#include "catalogue/append.h"
#include "catalogue/records.h"
#include "support/faulty_file_system.h"
#include "support/test_files.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

namespace {

const QString kLine = QStringLiteral("\"t\",\"New\",100,5,,,,,,\r\n");

using test_files::readFile;
using test_files::writeFile;

} // namespace

class CatalogueAppendTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void appendsOnALineOfItsOwn_data();
    void appendsOnALineOfItsOwn();
    void writesInTheCatalogueEncoding_data();
    void writesInTheCatalogueEncoding();
    void doesNotCreateAMissingCatalogue();
    void reportsAFailedWrite();
    void reportsAReadOnlyCatalogue();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString catalogue() const { return m_dir->filePath(kCatalogueFile); }
};

void CatalogueAppendTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CatalogueAppendTest::appendsOnALineOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray line = kLine.toUtf8();
    QTest::newRow("last line ends in CR LF") << QByteArray(";x\r\n") << ";x\r\n" + line;
    QTest::newRow("last line has no line end") << QByteArray(";x") << ";x\r\n" + line;
    QTest::newRow("last line ends in LF") << QByteArray(";x\n") << ";x\n" + line;
    QTest::newRow("last line ends in CR") << QByteArray(";x\r") << ";x\r" + line;
    QTest::newRow("empty catalogue") << QByteArray() << line;
}

void CatalogueAppendTest::appendsOnALineOfItsOwn()
{
    QFETCH(QByteArray, before);
    writeFile(catalogue(), before);
    QtFileSystem files;
    QVERIFY(!appendRecordLine(files, m_dir->path(), kLine));
    QTEST(readFile(catalogue()), "after");
}

void CatalogueAppendTest::writesInTheCatalogueEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written"); // empty when refused

    QTest::newRow("UTF-8 catalogue") << QByteArray("t,Gro\xC3\x9F\r\n") << QStringLiteral("Caf\u00E9")
                                     << QByteArray("\"t\",\"Caf\xC3\xA9\",1,2,,,,,,\r\n");
    QTest::newRow("plain ASCII catalogue takes UTF-8") << QByteArray("t,A\r\n") << QStringLiteral("\u0100")
                                                       << QByteArray("\"t\",\"\xC4\x80\",1,2,,,,,,\r\n");
    QTest::newRow("Windows-1252 catalogue") << QByteArray("t,Caf\xE9\r\n") << QStringLiteral("\u20AC\u00E9")
                                            << QByteArray("\"t\",\"\x80\xE9\",1,2,,,,,,\r\n");
    QTest::newRow("Windows-1252 catalogue refuses A-macron")
        << QByteArray("t,Caf\xE9\r\n") << QStringLiteral("\u0100") << QByteArray();
}

void CatalogueAppendTest::writesInTheCatalogueEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    writeFile(catalogue(), before);

    QtFileSystem files;
    const auto failure =
        appendRecordLine(files, m_dir->path(), QStringLiteral("\"t\",\"%1\",1,2,,,,,,\r\n").arg(name));
    QCOMPARE(readFile(catalogue()), before + written);
    QCOMPARE(bool(failure), written.isEmpty());
    if (failure) {
        QCOMPARE(failure->number, 75);
        QVERIFY2(failure->message.contains(kCatalogueFile) && failure->message.contains(name) &&
                     failure->message.contains(QStringLiteral("Windows-1252")),
                 qPrintable(failure->message));
    }
}

void CatalogueAppendTest::doesNotCreateAMissingCatalogue()
{
    QtFileSystem files;
    const auto failure = appendRecordLine(files, m_dir->path(), kLine);
    QVERIFY(failure);
    QCOMPARE(failure->number, 53);
    QCOMPARE(failure->toFailure().number(), 53);
    QVERIFY2(failure->message.contains(kCatalogueFile) &&
                 failure->message.contains(QDir::toNativeSeparators(m_dir->path())),
             qPrintable(failure->message));
    QVERIFY(!QFile::exists(catalogue()));
}

void CatalogueAppendTest::reportsAFailedWrite()
{
    writeFile(catalogue(), ";x\r\n");
    QtFileSystem real;
    FaultyFileSystem files(real);
    files.failCall(2, 61, QStringLiteral("No space left on device")); // the read succeeds, the append fails
    const auto failure = appendRecordLine(files, m_dir->path(), kLine);
    QVERIFY(failure);
    QCOMPARE(failure->number, 61);
    QVERIFY2(failure->message.contains(kCatalogueFile) &&
                 failure->message.contains("No space left on device"),
             qPrintable(failure->message));
    QCOMPARE(readFile(catalogue()), QByteArray(";x\r\n"));
}

void CatalogueAppendTest::reportsAReadOnlyCatalogue()
{
    writeFile(catalogue(), ";x\r\n");
    BIND_PERMISSIONS(asUser, m_dir->path());
    QVERIFY(QFile::setPermissions(catalogue(), QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    QtFileSystem files;
    const auto failure = appendRecordLine(files, m_dir->path(), kLine);
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(failure);
    QCOMPARE(failure->number, 70);
    QVERIFY2(failure->message.contains(kCatalogueFile), qPrintable(failure->message));
    QCOMPARE(readFile(catalogue()), QByteArray(";x\r\n"));
}

QTEST_GUILESS_MAIN(CatalogueAppendTest)
#include "tst_catalogue_append.moc"
