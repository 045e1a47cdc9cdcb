// The desktop entry, the AppStream metainfo and the help page pass their
// validators; the help page with no warning either, since an unclosed list or
// a stray tag makes every later section render wrongly. The licences the
// metainfo declares are those of the licence file and the copyright file;
// every library linked in statically has its notice there. The Debian package
// that scripts/package makes carries the notices, a changelog and a manual
// page, names every window in its description, and lintian finds nothing in it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString sourceDir() { return qEnvironmentVariable("VISTREL_SOURCE_DIR"); }

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The paragraphs of a Debian control-style file, each as field -> value
// (continuation lines joined with newlines, without their leading blank).
QList<QHash<QString, QString>> paragraphsOf(const QString &text)
{
    QList<QHash<QString, QString>> paragraphs;
    QHash<QString, QString> current;
    QString field;
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty()) paragraphs << current;
            current.clear();
            field.clear();
        } else if (line.startsWith(u' ')) {
            if (!field.isEmpty()) current[field] += u'\n' + line.mid(1);
        } else {
            const int colon = line.indexOf(u':');
            field = line.left(colon);
            current[field] = line.mid(colon + 1).trimmed();
        }
    }
    if (!current.isEmpty()) paragraphs << current;
    return paragraphs;
}

// The licence named on the first line of a License field.
QString licenceName(const QString &value) { return value.section(u'\n', 0, 0).trimmed(); }

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("timed out: ") + program;
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

} // namespace

class PackagingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validates_data();
    void validates();
    void licencesDeclaredAlike();
    void copyrightNamesEveryStaticLibrary();
    void debianPackage();
};

void PackagingTest::validates_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quiet"); // any output is a fault
    const QString dir = sourceDir() + QStringLiteral("/packaging/");
    QTest::newRow("desktop entry") << "desktop-file-validate"
                                   << QStringList{dir + QStringLiteral("org.pellamar.Vistrel.desktop")}
                                   << false;
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             dir + QStringLiteral("org.pellamar.Vistrel.metainfo.xml")}
                              << false;
    QTest::newRow("help page") << "tidy"
                               << QStringList{QStringLiteral("-q"), QStringLiteral("-e"),
                                              sourceDir() + QStringLiteral("/docs/index.html")}
                               << false;
    // man with groff's warnings on, keeping only what it says besides the page.
    QTest::newRow("manual page") << "man"
                                 << QStringList{QStringLiteral("--warnings"), QStringLiteral("--local-file"),
                                                dir + QStringLiteral("vistrel.1")}
                                 << true;
}

void PackagingTest::validates()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, quiet);
    if (QStandardPaths::findExecutable(program).isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" not installed")));
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString said = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitCode() == 0, qPrintable(said));
    if (quiet) QVERIFY2(said.isEmpty(), qPrintable(said));
}

// The program is MIT, its deep-sky data CC-BY-SA-4.0: the metainfo, the
// licence file and the copyright file's stanzas say the same.
void PackagingTest::licencesDeclaredAlike()
{
    const QRegularExpressionMatch declared =
        QRegularExpression(QStringLiteral("<project_license>([^<]+)</project_license>"))
            .match(readText(sourceDir() + QStringLiteral("/packaging/org.pellamar.Vistrel.metainfo.xml")));
    QVERIFY(declared.hasMatch());
    QCOMPARE(declared.captured(1), QStringLiteral("MIT AND CC-BY-SA-4.0"));
    QCOMPARE(readText(sourceDir() + QStringLiteral("/LICENSE")).section(u'\n', 0, 0).trimmed(),
             QStringLiteral("MIT License"));

    QHash<QString, QString> licenceOfFiles;
    for (const auto &paragraph : paragraphsOf(readText(sourceDir() + QStringLiteral("/packaging/copyright"))))
        if (paragraph.contains(QStringLiteral("Files")))
            licenceOfFiles.insert(paragraph.value(QStringLiteral("Files")),
                                  licenceName(paragraph.value(QStringLiteral("License"))));
    QCOMPARE(licenceOfFiles.value(QStringLiteral("*")), QStringLiteral("MIT"));
    QCOMPARE(licenceOfFiles.value(QStringLiteral("data/deep_sky*")), QStringLiteral("CC-BY-SA-4.0"));
}

// Debian's machine-readable format: a header naming the format, then one
// stanza per component with its copyright and licence, and the full text of
// every licence named. A library linked in statically has the stanza whose
// Files field is its file name.
void PackagingTest::copyrightNamesEveryStaticLibrary()
{
    const QList<QHash<QString, QString>> paragraphs =
        paragraphsOf(readText(sourceDir() + QStringLiteral("/packaging/copyright")));
    QVERIFY(!paragraphs.isEmpty());
    QCOMPARE(paragraphs.first().value(QStringLiteral("Format")),
             QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));

    QStringList filesFields;
    QSet<QString> licencesUsed, licenceTexts;
    for (const auto &paragraph : paragraphs.mid(1)) {
        const QString licence = paragraph.value(QStringLiteral("License"));
        QVERIFY2(!licence.isEmpty(), "a paragraph without a licence");
        if (paragraph.contains(QStringLiteral("Files"))) {
            QVERIFY2(!paragraph.value(QStringLiteral("Copyright")).isEmpty(),
                     qPrintable(paragraph.value(QStringLiteral("Files"))));
            filesFields << paragraph.value(QStringLiteral("Files"));
            licencesUsed << licenceName(licence);
            if (licence.contains(u'\n')) licenceTexts << licenceName(licence);
        } else {
            QVERIFY2(licence.count(u'\n') >= 5, qPrintable(licenceName(licence) + " has no text"));
            licenceTexts << licenceName(licence);
        }
    }
    for (const QString &licence : licencesUsed)
        QVERIFY2(licenceTexts.contains(licence), qPrintable(licence + " has no text"));

    const QStringList staticLibraries =
        QStringLiteral(VISTREL_STATIC_LIBRARIES).split(u',', Qt::SkipEmptyParts);
    for (const QString &library : staticLibraries)
        QVERIFY2(filesFields.contains(library),
                 qPrintable(library + " is linked statically without its notice"));
}

// Builds the package as scripts/package does (in its own folder, so later
// runs rebuild only what changed), then looks inside it and runs lintian.
void PackagingTest::debianPackage()
{
    for (const char *tool : {"lintian", "dpkg-deb", "cpack"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QString::fromLatin1(tool) + QStringLiteral(" not installed")));
    const Run made = run(QStringLiteral("bash"), {sourceDir() + QStringLiteral("/scripts/package")}, 1800000);
    QVERIFY2(made.exitCode == 0, qPrintable(made.output));
    const QString deb = made.output.trimmed().section(u'\n', -1);
    QVERIFY2(deb.endsWith(QLatin1String(".deb")) && QFile::exists(deb), qPrintable(made.output));

    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    QCOMPARE(contents.exitCode, 0);
    for (const char *path : {"./usr/share/doc/vistrel/copyright", "./usr/share/doc/vistrel/changelog.gz",
                             "./usr/share/man/man1/vistrel.1.gz", "./usr/bin/vistrel"})
        QVERIFY2(contents.output.contains(QString::fromLatin1(path)), path);

    QTemporaryDir unpacked;
    QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), deb, unpacked.path()}).exitCode,
             0);
    QCOMPARE(readText(unpacked.filePath(QStringLiteral("usr/share/doc/vistrel/copyright"))),
             readText(sourceDir() + QStringLiteral("/packaging/copyright")));

    // Every window by the name its menu item or title gives it.
    const QString description =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Description")})
            .output.simplified()
            .toLower();
    for (const char *window :
         {"main window", "field of view", "find equipment", "sampling and exposure advisor",
          "framing and mosaic", "compare setups", "targets", "night", "best setup", "frame from your camera"})
        QVERIFY2(description.contains(QString::fromLatin1(window)), window);

    const Run lintian = run(QStringLiteral("lintian"),
                            {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), deb}, 600000);
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
    const QRegularExpression problem(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!lintian.output.contains(problem), qPrintable(lintian.output));
}

QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
