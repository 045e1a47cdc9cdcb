// Every source file includes only the layers below its own, and only the
// main window reaches the other windows' folders. Layers from the top:
// main.cpp, ui/main, ui/{fov,dialogs,planning}, ui/common, app, survey,
// catalogue, optics. Product code never includes test code.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString sourceDir() { return qEnvironmentVariable("VISTREL_SOURCE_DIR"); }

// The layer a path under src/ belongs to: "ui/main", "app", "main.cpp" ...
QString layerOf(const QString &relative)
{
    const QStringList parts = relative.split(u'/');
    if (parts.size() == 1) return parts.first();
    if (parts.first() == QLatin1String("ui") && parts.size() > 2) return QStringLiteral("ui/") + parts.at(1);
    return parts.first();
}

// Higher numbers sit higher; a file may include its own layer and lower ones.
int rankOf(const QString &layer)
{
    static const QHash<QString, int> ranks{
        {QStringLiteral("optics"), 0},     {QStringLiteral("catalogue"), 1},   {QStringLiteral("survey"), 2},
        {QStringLiteral("app"), 3},        {QStringLiteral("ui/common"), 4},   {QStringLiteral("ui/fov"), 5},
        {QStringLiteral("ui/dialogs"), 5}, {QStringLiteral("ui/planning"), 5}, {QStringLiteral("ui/main"), 6},
        {QStringLiteral("main.cpp"), 7},
    };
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
    if (to == from) return QStringLiteral("a window includes another window's folder");
    return {};
}

} // namespace

class IncludeDirectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rulesMatchTheLayers_data();
    void rulesMatchTheLayers();
    void sourcesFollowTheDirection();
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

QTEST_GUILESS_MAIN(IncludeDirectionTest)
#include "tst_include_direction.moc"
