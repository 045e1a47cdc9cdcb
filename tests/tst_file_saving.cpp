// Saving what the user exports: the question where to save is the platform's
// (answered here by script), and the file is written whole or not at all,
// with a message naming the file and the reason when it cannot be.
#include "app/file_saving.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FileSavingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void savesWhereTheUserSays();
    void cancelledQuestionWritesNothing();
    void failureKeepsTheEarlierFile_data();
    void failureKeepsTheEarlierFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestPlatform> m_platform;
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void FileSavingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<TestPlatform>(path(QStringLiteral("settings.ini")), m_dir->path());
}

void FileSavingTest::savesWhereTheUserSays()
{
    QString askedTitle, askedFilter;
    m_platform->onSaveQuestion = [&](const QString &title, const QString &suggested, const QString &filter) {
        askedTitle = title;
        askedFilter = filter;
        return suggested.chopped(4) + QStringLiteral("-mine.csv");
    };
    QVERIFY(file_saving::saveAs(*m_platform, QStringLiteral("Export"), path(QStringLiteral("out.csv")),
                                QStringLiteral("CSV files (*.csv)"), file_saving::bytesWriter("a,b\r\n")));
    QCOMPARE(m_platform->saveQuestions, QStringList{path(QStringLiteral("out.csv"))});
    QCOMPARE(askedTitle, QStringLiteral("Export"));
    QCOMPARE(askedFilter, QStringLiteral("CSV files (*.csv)"));
    QCOMPARE(read(QStringLiteral("out-mine.csv")), QByteArray("a,b\r\n"));
    QVERIFY(!QFile::exists(path(QStringLiteral("out.csv"))));
    QVERIFY(m_platform->messages.isEmpty());
}

void FileSavingTest::cancelledQuestionWritesNothing()
{
    bool written = false;
    QVERIFY(!file_saving::saveAs(*m_platform, QStringLiteral("Export"), path(QStringLiteral("out.csv")),
                                 QString(), [&](QIODevice &) { return written = true; }));
    QCOMPARE(m_platform->saveQuestions.size(), 1);
    QVERIFY(!written);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    QVERIFY(m_platform->messages.isEmpty());
}

void FileSavingTest::failureKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writerFails");
    QTest::newRow("folder missing") << "gone/out.png" << false;
    QTest::newRow("writer fails halfway") << "out.png" << true;
}

void FileSavingTest::failureKeepsTheEarlierFile()
{
    QFETCH(QString, name);
    QFETCH(bool, writerFails);
    QFile earlier(path(QStringLiteral("out.png")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    m_platform->onSaveQuestion = [&](const QString &, const QString &, const QString &) {
        return path(name);
    };
    QVERIFY(!file_saving::saveAs(*m_platform, QStringLiteral("Export"), path(name), QString(),
                                 [&](QIODevice &file) {
                                     file.write("half");
                                     return !writerFails;
                                 }));
    QCOMPARE(read(QStringLiteral("out.png")), QByteArray("earlier"));
    QCOMPARE(m_platform->messages.size(), 1);
    const QString start =
        QStringLiteral("The file %1 could not be written:\r\n").arg(QDir::toNativeSeparators(path(name)));
    QVERIFY2(m_platform->messages[0].startsWith(start) && m_platform->messages[0].size() > start.size(),
             qPrintable(m_platform->messages[0]));
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("out.png")});
}

QTEST_GUILESS_MAIN(FileSavingTest)
#include "tst_file_saving.moc"
