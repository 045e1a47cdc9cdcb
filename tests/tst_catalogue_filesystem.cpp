// The real file system behind the catalogue changes: whole-file replacement,
// appending without creating, and failures told with number, file and reason.
#include "catalogue/file_failure.h"
#include "catalogue/file_system.h"
#include "catalogue/records.h"
#include "support/test_files.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

namespace {

using test_files::readFile;
using test_files::writeFile;

} // namespace

class CatalogueFileSystemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void replacesWholeFiles();
    void appendsOnlyToExistingFiles();
    void reportsFailures_data();
    void reportsFailures();
    void reportsAFullDisk();
    void reportsDeniedAccess();
    void readsTheCatalogueOrSaysWhy();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char *name) const { return m_dir->filePath(QLatin1StringView(name)); }
};

void CatalogueFileSystemTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CatalogueFileSystemTest::replacesWholeFiles()
{
    QtFileSystem files;
    writeFile(path("a"), QByteArray(1000, 'x'));
    QVERIFY(!files.writeAll(path("a"), "short").failed());
    QCOMPARE(readFile(path("a")), QByteArray("short"));

    QVERIFY(!files.writeAll(path("b"), "created").failed());
    QVERIFY(!files.copy(path("b"), path("a")).failed());
    QCOMPARE(readFile(path("a")), QByteArray("created"));

    writeFile(path("c"), "renamed");
    QVERIFY(!files.rename(path("c"), path("a")).failed());
    QCOMPARE(readFile(path("a")), QByteArray("renamed"));

    QVERIFY(!files.remove(path("b")).failed());
    QVERIFY(!files.exists(path("b")));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"a"}); // no temporary files
}

void CatalogueFileSystemTest::appendsOnlyToExistingFiles()
{
    QtFileSystem files;
    writeFile(path("a"), "one");
    QVERIFY(!files.append(path("a"), "two").failed());
    QCOMPARE(readFile(path("a")), QByteArray("onetwo"));
    QCOMPARE(files.append(path("missing"), "x").number, 53);
    QVERIFY(!QFile::exists(path("missing")));
}

void CatalogueFileSystemTest::reportsFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("number");

    QTest::newRow("reading a missing file") << "read" << 53;
    QTest::newRow("writing into a missing folder") << "write" << 53;
    QTest::newRow("copying a missing file") << "copy" << 53;
    QTest::newRow("renaming a missing file") << "rename" << 53;
    QTest::newRow("removing a missing file") << "remove" << 53;
    QTest::newRow("reading a folder") << "read folder" << 75;
}

void CatalogueFileSystemTest::reportsFailures()
{
    QFETCH(QString, operation);
    QtFileSystem files;
    const QString missing = path("missing");
    QByteArray bytes = "untouched";
    FileError error;
    if (operation == "read") error = files.readAll(missing, &bytes);
    if (operation == "write") error = files.writeAll(m_dir->filePath("no/such/folder/file"), "x");
    if (operation == "copy") error = files.copy(missing, path("b"));
    if (operation == "rename") error = files.rename(missing, path("b"));
    if (operation == "remove") error = files.remove(missing);
    if (operation == "read folder") error = files.readAll(m_dir->path(), &bytes);

    QTEST(error.number, "number");
    QVERIFY(!error.reason.isEmpty());
    QVERIFY2(error.path.startsWith(m_dir->path()), qPrintable(error.path));
    QCOMPARE(bytes, QByteArray("untouched"));
    QVERIFY(!QFile::exists(path("b")));
}

void CatalogueFileSystemTest::reportsAFullDisk()
{
    if (!QFile::exists("/dev/full")) QSKIP("no /dev/full here");
    QtFileSystem files;
    const FileError error = files.append("/dev/full", "x");
    QCOMPARE(error.number, 61);
    QCOMPARE(error.path, QStringLiteral("/dev/full"));
}

void CatalogueFileSystemTest::reportsDeniedAccess()
{
    QtFileSystem files;
    writeFile(path("a"), "old");
    BIND_PERMISSIONS(asUser, m_dir->path());
    QVERIFY(QFile::setPermissions(path("a"), QFile::WriteOwner));
    QByteArray bytes;
    QCOMPARE(files.readAll(path("a"), &bytes).number, 70);

    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    const FileError error = files.writeAll(path("a"), "new");
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(error.number, 70);
    QFile::setPermissions(path("a"), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readFile(path("a")), QByteArray("old"));
}

void CatalogueFileSystemTest::readsTheCatalogueOrSaysWhy()
{
    QtFileSystem files;
    QByteArray bytes;
    const auto failure = readCatalogueFile(files, m_dir->path(), &bytes);
    QVERIFY(failure);
    QCOMPARE(failure->number, 53);
    QCOMPARE(failure->message,
             QStringLiteral("The file camera_data.dat in the folder %1 could not be read:\r\n"
                            "No such file or directory")
                 .arg(QDir::toNativeSeparators(m_dir->path())));

    writeFile(path(kCatalogueFile), "t,A");
    QVERIFY(!readCatalogueFile(files, m_dir->path(), &bytes));
    QCOMPARE(bytes, QByteArray("t,A"));
}

QTEST_GUILESS_MAIN(CatalogueFileSystemTest)
#include "tst_catalogue_filesystem.moc"
