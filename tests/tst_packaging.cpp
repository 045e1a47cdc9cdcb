// The desktop entry, the AppStream metainfo and the help page pass their
// validators; the help page with no warning either, since an unclosed list or
// a stray tag makes every later section render wrongly. The licence file is
// the licence the metainfo declares.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

class PackagingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validates_data();
    void validates();
    void licenceFileMatchesTheMetainfo();
};

void PackagingTest::validates_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString dir = qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/packaging/");
    QTest::newRow("desktop entry") << "desktop-file-validate"
                                   << QStringList{dir + QStringLiteral("org.pellamar.Vistrel.desktop")};
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             dir + QStringLiteral("org.pellamar.Vistrel.metainfo.xml")};
    QTest::newRow("help page") << "tidy"
                               << QStringList{QStringLiteral("-q"), QStringLiteral("-e"),
                                              qEnvironmentVariable("VISTREL_SOURCE_DIR") +
                                                  QStringLiteral("/docs/index.html")};
}

void PackagingTest::validates()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    if (QStandardPaths::findExecutable(program).isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" not installed")));
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput() + process.readAllStandardError());
}

void PackagingTest::licenceFileMatchesTheMetainfo()
{
    const QString root = qEnvironmentVariable("VISTREL_SOURCE_DIR");
    QFile metainfo(root + QStringLiteral("/packaging/org.pellamar.Vistrel.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch declared =
        QRegularExpression(QStringLiteral("<project_license>([^<]+)</project_license>"))
            .match(QString::fromUtf8(metainfo.readAll()));
    QVERIFY(declared.hasMatch());
    QCOMPARE(declared.captured(1), QStringLiteral("MIT"));
    QFile licence(root + QStringLiteral("/LICENSE"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(licence.readLine()).trimmed(), QStringLiteral("MIT License"));
}

QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
