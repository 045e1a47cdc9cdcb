// The advisor window's cost per change: a typed input, read with the other five,
// every result computed and written into its label with its tool tip, the sampling
// bar and the noise chart's 200 points; and the same for a setup the main window
// publishes. Runs on the offscreen platform unless another is set.
#include "app/advisor/advisor_settings.h"
#include "app/advisor/read_noise_store.h"
#include "app/current_setup.h"
#include "support/test_platform.h"
#include "ui/planning/advisor/read_noise_input.h"
#include "ui/planning/advisor/sampling_advisor_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// A 203.2 mm f/10 telescope with a 0.63 reducer and a camera with 4.54-micron pixels
// and read noise, at bin 1 or 2 of 1x1 to 4x4.
CurrentSetup typicalSetup(int bin)
{
    CurrentSetup setup;
    setup.telescopeName = QStringLiteral("8-inch SCT");
    setup.cameraName = QStringLiteral("CMOS camera");
    setup.apertureMillimetres = *optics::Decimal::parse(u"203.2");
    setup.focalRatio = 10;
    setup.barlow = *optics::Decimal::parse(u"0.63");
    setup.pixelWidth = *optics::Decimal::parse(u"4.54");
    setup.pixelHeight = setup.pixelWidth;
    setup.binFactor = bin;
    setup.binModes = {QStringLiteral("1x1"), QStringLiteral("2x2"), QStringLiteral("3x3"),
                      QStringLiteral("4x4")};
    setup.readNoise = *optics::Decimal::parse(u"8.8");
    return setup;
}

struct Bench {
    QTemporaryDir folder;
    TestPlatform platform{folder.filePath(QStringLiteral("Vistrel.ini")), folder.path()};
    AdvisorSettings settings{platform};
    ReadNoiseStore readNoise{platform};
    SamplingAdvisorWindow window{settings, readNoise, nullptr};
    Bench()
    {
        window.showSetup(typicalSetup(1));
        window.show();
        QApplication::processEvents();
    }
};

// Every iteration types another seeing, so that every label really changes.
void advisorWindowTypedInput(benchmark::State &state)
{
    Bench bench;
    const QString seeings[] = {QStringLiteral("2.5"), QStringLiteral("3.1")};
    int turn = 0;
    for (auto _ : state) {
        bench.settings.setText(AdvisorSettings::Field::Seeing, seeings[turn ^= 1]);
        benchmark::DoNotOptimize(bench.window.pixelsPerFwhmResult->text());
    }
    if (bench.window.pixelsPerFwhmResult->text().isEmpty()) state.SkipWithError("no results shown");
}
BENCHMARK(advisorWindowTypedInput);

void advisorWindowNewSetup(benchmark::State &state)
{
    Bench bench;
    const std::optional<CurrentSetup> setups[] = {typicalSetup(1), typicalSetup(2)};
    int turn = 0;
    for (auto _ : state) {
        bench.window.showSetup(setups[turn ^= 1]);
        benchmark::DoNotOptimize(bench.window.pixelsPerFwhmResult->text());
    }
    if (bench.window.pixelsPerFwhmResult->text().isEmpty()) state.SkipWithError("no results shown");
}
BENCHMARK(advisorWindowNewSetup);

// A read noise typed for the camera: read in the regional format, remembered in
// the settings and every result written again.
void advisorWindowTypedReadNoise(benchmark::State &state)
{
    Bench bench;
    QLineEdit *box = bench.window.readNoiseInput->readNoiseBox;
    const QString figures[] = {QStringLiteral("1.5"), QStringLiteral("3.2")};
    int turn = 0;
    for (auto _ : state) {
        box->selectAll();
        QTest::keyClicks(box, figures[turn ^= 1]);
        benchmark::DoNotOptimize(bench.window.subExposureResult->text());
    }
    if (bench.window.subExposureResult->text().isEmpty()) state.SkipWithError("no results shown");
}
BENCHMARK(advisorWindowTypedReadNoise);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
