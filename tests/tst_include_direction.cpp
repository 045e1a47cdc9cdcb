// Every source file includes only the layers below its own, and only the
// main window reaches the other windows' folders. Layers from the top:
// main.cpp, ui/main, ui/{fov,dialogs,planning/<window>}, ui/common,
// app/<feature>, app, {survey, frames}, catalogue, sky, optics. Each planning window's
// sub-folder is a layer of its own, so planning windows never include each
// other; a feature's widget-free logic may use another feature's. Product
// code never includes test code.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString sourceDir() { return qEnvironmentVariable("VISTREL_SOURCE_DIR"); }

// The layer a path under src/ belongs to: "ui/main", "app", "app/advisor",
// "ui/planning/framing", "main.cpp" ... A file's name is not part of it.
QString layerOf(const QString &relative)
{
    QStringList parts = relative.split(u'/');
    parts.removeLast();
    if (parts.isEmpty()) return relative;
    const int depth = parts.first() == QLatin1String("ui") ? 3 : 2;
    return parts.mid(0, depth).join(u'/');
}

// Higher numbers sit higher; a file may include its own layer and lower ones.
int rankOf(const QString &layer)
{
    static const QHash<QString, int> ranks{
        {QStringLiteral("optics"), 0},      {QStringLiteral("sky"), 5},
        {QStringLiteral("catalogue"), 10},  {QStringLiteral("survey"), 20},
        {QStringLiteral("frames"), 20},     {QStringLiteral("app"), 30},
        {QStringLiteral("ui/common"), 40},  {QStringLiteral("ui/fov"), 50},
        {QStringLiteral("ui/dialogs"), 50}, {QStringLiteral("ui/main"), 60},
        {QStringLiteral("main.cpp"), 70},
    };
    if (layer.startsWith(QLatin1String("app/"))) return 35;
    if (layer.startsWith(QLatin1String("ui/planning/"))) return 50;
    return ranks.value(layer, -1);
}

// Why an include of `target` from a file in `layer` is against the direction,
// or an empty text when it is allowed.
QString violation(const QString &layer, const QString &target)
{
    if (target.startsWith(QLatin1String("support/")) || target.startsWith(QLatin1String("tests/")))
        return QStringLiteral("product code includes test code");
    const QString targetLayer = layerOf(target);
    const int from = rankOf(layer), to = rankOf(targetLayer);
    if (to < 0) return QStringLiteral("unknown folder");
    if (targetLayer == layer) return {};
    if (to > from) return QStringLiteral("includes a layer above it");
    // Features' widget-free logic shares figures (the comparison reads the
    // advisor's inputs); windows stay apart.
    if (to == from && !layer.startsWith(QLatin1String("app/")))
        return QStringLiteral("a window includes another window's folder");
    return {};
}

} // namespace

class IncludeDirectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rulesMatchTheLayers_data();
    void rulesMatchTheLayers();
    void sourcesFollowTheDirection();
    void plainContentsStartNoThreads_data();
    void plainContentsStartNoThreads();
};

void IncludeDirectionTest::rulesMatchTheLayers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("window includes the core") << "ui/fov/a.cpp"
                                              << "app/platform.h" << true;
    QTest::newRow("main window includes a window") << "ui/main/a.cpp"
                                                   << "ui/fov/b.h" << true;
    QTest::newRow("core includes a window") << "app/a.cpp"
                                            << "ui/common/b.h" << false;
    QTest::newRow("window includes the main window") << "ui/fov/a.cpp"
                                                     << "ui/main/b.h" << false;
    QTest::newRow("window includes a sibling window") << "ui/dialogs/a.cpp"
                                                      << "ui/fov/b.h" << false;
    QTest::newRow("catalogue includes optics") << "catalogue/a.cpp"
                                               << "optics/b.h" << true;
    QTest::newRow("optics includes the catalogue") << "optics/a.cpp"
                                                   << "catalogue/b.h" << false;
    QTest::newRow("survey includes the core") << "survey/a.cpp"
                                              << "app/b.h" << false;
    QTest::newRow("product includes test support") << "app/a.cpp"
                                                   << "support/test_platform.h" << false;
    QTest::newRow("main program includes the main window") << "main.cpp"
                                                           << "ui/main/a.h" << true;
    QTest::newRow("planning window includes another") << "ui/planning/targets/a.cpp"
                                                      << "ui/planning/framing/b.h" << false;
    QTest::newRow("planning window includes its own folder") << "ui/planning/framing/a.cpp"
                                                             << "ui/planning/framing/b.h" << true;
    QTest::newRow("planning window includes shared pieces") << "ui/planning/night/a.cpp"
                                                            << "ui/common/b.h" << true;
    QTest::newRow("feature logic includes the core") << "app/framing/a.cpp"
                                                     << "app/platform.h" << true;
    QTest::newRow("core includes feature logic") << "app/a.cpp"
                                                 << "app/framing/b.h" << false;
    QTest::newRow("feature logic includes another feature's") << "app/compare/a.cpp"
                                                              << "app/advisor/b.h" << true;
    QTest::newRow("sky includes optics") << "sky/a.cpp"
                                         << "optics/b.h" << true;
    QTest::newRow("sky includes the catalogue") << "sky/a.cpp"
                                                << "catalogue/b.h" << false;
    QTest::newRow("catalogue includes sky") << "catalogue/a.cpp"
                                            << "sky/b.h" << true;
    QTest::newRow("frames include optics") << "frames/a.cpp"
                                           << "optics/b.h" << true;
    QTest::newRow("frames include the core") << "frames/a.cpp"
                                             << "app/b.h" << false;
    QTest::newRow("frames include the survey client") << "frames/a.cpp"
                                                      << "survey/b.h" << false;
    QTest::newRow("feature logic includes frames") << "app/frame/a.cpp"
                                                   << "frames/b.h" << true;
}

void IncludeDirectionTest::rulesMatchTheLayers()
{
    QFETCH(QString, file);
    QFETCH(QString, include);
    QFETCH(bool, allowed);
    QCOMPARE(violation(layerOf(file), include).isEmpty(), allowed);
}

void IncludeDirectionTest::sourcesFollowTheDirection()
{
    const QDir src(sourceDir() + QStringLiteral("/src"));
    QVERIFY2(src.exists(), qPrintable(src.path()));
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QStringList problems;
    int files = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = src.relativeFilePath(path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        ++files;
        const QString layer = layerOf(relative);
        int lineNumber = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            ++lineNumber;
            const auto match = include.match(QString::fromUtf8(line));
            if (!match.hasMatch()) continue;
            const QString target = match.captured(1);
            // Files generated next to a source (".moc", "ui_*.h") are the file's own.
            if (!target.contains(u'/')) continue;
            const QString why = violation(layer, target);
            if (!why.isEmpty())
                problems << QStringLiteral("src/%1:%2 includes \"%3\": %4")
                                .arg(relative)
                                .arg(lineNumber)
                                .arg(target, why);
        }
    }
    QVERIFY(files > 50);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void IncludeDirectionTest::plainContentsStartNoThreads_data()
{
    QTest::addColumn<QString>("header");
    QTest::newRow("the targets filter") << "app/targets/target_filter.h";
    QTest::newRow("the deep-sky contents") << "sky/deep_sky_contents.h";
}

// A header of plain data pulls in no threads, however deep its includes go.
void IncludeDirectionTest::plainContentsStartNoThreads()
{
    QFETCH(QString, header);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"));
    QStringList toRead{header}, read;
    while (!toRead.isEmpty()) {
        const QString next = toRead.takeFirst();
        if (read.contains(next)) continue;
        read << next;
        QFile file(sourceDir() + QStringLiteral("/src/") + next);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(next));
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QString target = include.match(QString::fromUtf8(line)).captured(1);
            QVERIFY2(target != QLatin1String("thread") && target != QLatin1String("future"),
                     qPrintable(QStringLiteral("%1 includes <%2>").arg(next, target)));
            if (target.contains(u'/') && QFile::exists(sourceDir() + QStringLiteral("/src/") + target))
                toRead << target;
        }
    }
}

QTEST_GUILESS_MAIN(IncludeDirectionTest)
#include "tst_include_direction.moc"
