// Opening a frame from a modern camera in the frame window: a 6248 x 4176
// 16-bit FITS frame with its world coordinates, read, stretched, its figures
// worked out and the window repainted with it, as after Enter in the path box.
#include "support/synthetic_frame.h"
#include "support/test_platform.h"
#include "ui/planning/frame/frame_window.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void openAndShowLargeFrame(benchmark::State &state)
{
    QTemporaryDir dir;
    synthetic::Projection projection;
    projection.width = 6248;
    projection.height = 4176;
    projection.scaleArcsec = 1.2;
    const QString path = dir.filePath(QStringLiteral("large.fits"));
    if (!synthetic::writeFits(path, projection, synthetic::render(projection, {}),
                              synthetic::wcsRecords(projection)))
        qFatal("the frame could not be written");
    TestPlatform platform(dir.filePath(QStringLiteral("settings.ini")), dir.path());
    FrameWindow window(platform);
    window.show();
    for (auto _ : state) {
        if (!window.openPath(path)) state.SkipWithError("the frame did not open");
        window.repaint();
    }
    if (window.scaleResult->text() != QStringLiteral("1.2")) state.SkipWithError("wrong scale shown");
}
BENCHMARK(openAndShowLargeFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
