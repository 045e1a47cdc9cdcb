// Seeding the per-user working folder: scripts/prepare-working-folder and the
// installed launcher follow one rule. The equipment catalogue and the sky
// pictures are copied when missing and never over the user's own; the
// deep-sky files are never copied (the program reads the installed ones), and
// a deep-sky catalogue the user keeps there stays; a picture an earlier
// version seeded, unchanged, gives way to the one shipped now.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString sourceDir() { return qEnvironmentVariable("VISTREL_SOURCE_DIR"); }

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The folder's files and their first bytes, for comparing.
QStringList listing(const QString &folder)
{
    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly)) return {};
        files << name + u'=' + QString::fromUtf8(file.read(20));
    }
    return files;
}

} // namespace

class WorkingFolderSeedingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scriptAndLauncherAgree_data();
    void scriptAndLauncherAgree();
    void launcherUsesTheSharedRule();
};

void WorkingFolderSeedingTest::scriptAndLauncherAgree_data()
{
    QTest::addColumn<QStringList>("before"); // name=content already in the working folder
    QTest::addColumn<QStringList>("after");
    QTest::newRow("fresh folder") << QStringList{}
                                  << QStringList{"Orion.jpg=shipped picture",
                                                 "camera_data.dat=shipped equipment"};
    QTest::newRow("the user's own files stay")
        << QStringList{"camera_data.dat=my equipment", "deep_sky.csv=my catalogue"}
        << QStringList{"Orion.jpg=shipped picture", "camera_data.dat=my equipment",
                       "deep_sky.csv=my catalogue"};
    QTest::newRow("an earlier version's picture is replaced")
        << QStringList{"Orion.jpg=earlier picture"}
        << QStringList{"Orion.jpg=shipped picture", "camera_data.dat=shipped equipment"};
    QTest::newRow("a picture the user changed stays")
        << QStringList{"Orion.jpg=my own picture"}
        << QStringList{"Orion.jpg=my own picture", "camera_data.dat=shipped equipment"};
}

void WorkingFolderSeedingTest::scriptAndLauncherAgree()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QTemporaryDir data, byScript, byLauncher;
    write(data.filePath(QStringLiteral("camera_data.dat")), "shipped equipment");
    write(data.filePath(QStringLiteral("Orion.jpg")), "shipped picture");
    write(data.filePath(QStringLiteral("deep_sky.csv")), "shipped catalogue");
    write(data.filePath(QStringLiteral("deep_sky_outlines.csv")), "shipped outlines");
    // The checksum of "earlier picture", as sha256sum writes it.
    write(data.filePath(QStringLiteral("superseded-pictures.sha256")),
          QCryptographicHash::hash("earlier picture", QCryptographicHash::Sha256).toHex() + "  Orion.jpg\n");
    for (const QTemporaryDir *folder : {&byScript, &byLauncher})
        for (const QString &file : before)
            write(folder->filePath(file.section(u'=', 0, 0)), file.section(u'=', 1).toUtf8());

    QProcess script;
    script.start(QStringLiteral("bash"), {sourceDir() + QStringLiteral("/scripts/prepare-working-folder"),
                                          data.path(), byScript.path()});
    QVERIFY(script.waitForFinished(20000));
    QCOMPARE(script.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(script.readAllStandardOutput()).trimmed(), byScript.path());
    // The launcher carries the same text (see launcherUsesTheSharedRule).
    QProcess launcher;
    launcher.start(QStringLiteral("sh"),
                   {QStringLiteral("-c"), QStringLiteral(". \"$0\"; seed_working_folder \"$1\" \"$2\""),
                    sourceDir() + QStringLiteral("/packaging/seed-working-folder.sh"), data.path(),
                    byLauncher.path()});
    QVERIFY(launcher.waitForFinished(20000));
    QCOMPARE(launcher.exitCode(), 0);

    QCOMPARE(listing(byScript.path()), after);
    QCOMPARE(listing(byLauncher.path()), after);
}

void WorkingFolderSeedingTest::launcherUsesTheSharedRule()
{
    QFile launcher(sourceDir() + QStringLiteral("/packaging/vistrel-launcher.in"));
    QVERIFY(launcher.open(QIODevice::ReadOnly));
    const QByteArray text = launcher.readAll();
    QVERIFY(text.contains("@VISTREL_SEEDING@\n"));
    QVERIFY(text.contains("seed_working_folder \"@VISTREL_DATA_DIR@\""));
    QVERIFY(!text.contains("cp "));
    QFile install(sourceDir() + QStringLiteral("/packaging/install.cmake"));
    QVERIFY(install.open(QIODevice::ReadOnly));
    QVERIFY(install.readAll().contains(
        "file(READ ${CMAKE_CURRENT_LIST_DIR}/seed-working-folder.sh VISTREL_SEEDING)"));
}

QTEST_GUILESS_MAIN(WorkingFolderSeedingTest)
#include "tst_working_folder_seeding.moc"
