// The running program against a bare Qt program of about the same number of
// widgets: start-up to the first paint of both windows, one keystroke in the
// aperture box with the relayout and repaint of both windows, and peak memory.
// Each ratio is printed as a counter; peak memory is measured in child
// processes (this binary run with --child=bare or --child=vistrel). A whole
// program's start, libraries and all, is measured in child processes too:
// this binary run with --child=start against the bare program built alone
// (startup_floor).
#include "bare_program.h"

#include "app/app_state.h"
#include "support/test_platform.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QString sourceDir() { return QStringLiteral(VISTREL_SOURCE_DIR); }

using bare::BareProgram;
using bare::PaintWatch;
using bare::pumpUntil;

// The working folder with the shipped catalogue and pictures, prepared once
// (as the launcher does before the first start), outside any measurement.
struct WorkingFolder {
    QTemporaryDir dir;
    WorkingFolder()
    {
        QDir(dir.path()).mkpath("work");
        const QDir data(sourceDir() + "/data");
        for (const QString &name : data.entryList({"camera_data.dat", "*.jpg"}, QDir::Files))
            QFile::copy(data.filePath(name), dir.filePath("work/" + name));
    }
};

const QTemporaryDir &workingFolder()
{
    static const WorkingFolder folder;
    return folder.dir;
}

// The real program on the shipped catalogue and pictures, each start with
// settings of its own as on a first start. `folder` holds the working folder
// "work" (by default the one prepared in this process).
struct RealProgram {
    std::unique_ptr<TestPlatform> platform;
    AppState state;
    std::unique_ptr<MainWindow> form;

    explicit RealProgram(QString folder = QString())
    {
        static int starts = 0;
        if (folder.isEmpty()) folder = workingFolder().path();
        const QString settings = QDir(folder).filePath(
            QStringLiteral("settings-%1-%2.ini").arg(QCoreApplication::applicationPid()).arg(++starts));
        platform = std::make_unique<TestPlatform>(settings, QDir(folder).filePath("work"));
        form = std::make_unique<MainWindow>(*platform, state);
        form->startUp();
    }
};

double g_bareKeystroke = 0;

// The number of widgets the real program makes, counted once.
int realWidgetCount()
{
    static const int count = [] {
        const int before = QApplication::allWidgets().size();
        RealProgram real;
        real.form->show();
        real.form->fieldOfViewWindow()->show();
        pumpUntil([] { return false; });
        return int(QApplication::allWidgets().size()) - before;
    }();
    return count;
}

double startBare(int widgets)
{
    QElapsedTimer timer;
    timer.start();
    BareProgram bare(widgets, sourceDir());
    PaintWatch watch;
    watch.watch(bare.main.get());
    watch.watch(bare.second.get());
    bare.main->show();
    bare.second->show();
    pumpUntil([&] { return watch.paints >= 2; });
    return timer.nsecsElapsed() / 1e6;
}

double startReal()
{
    QElapsedTimer timer;
    timer.start();
    RealProgram real;
    PaintWatch watch;
    watch.watch(real.form.get());
    // The field-of-view window's surface is covered by its scroll area: its
    // picture is the first thing of it to paint.
    watch.watch(real.form->fieldOfViewWindow()->skyPicture);
    real.form->show();
    real.form->fieldOfViewWindow()->show();
    pumpUntil([&] { return watch.paints >= 2; });
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n == 0 ? 0 : n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// The bare and the real program start in turn, so that both meet the same
// load on a shared machine; the medians resist the odd slow start.
void BM_Startup(benchmark::State &state)
{
    const int widgets = realWidgetCount();
    std::vector<double> bare, real;
    for (auto _ : state) {
        bare.push_back(startBare(widgets));
        real.push_back(startReal());
    }
    state.counters["widgets"] = widgets;
    state.counters["bare_ms"] = median(bare);
    state.counters["vistrel_ms"] = median(real);
    state.counters["ratio_to_bare"] = median(real) / median(bare);
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond)->Iterations(40);

// One key into a box, then the program's own updates and the repaint of both windows.
void typeKey(QWidget *box, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

void BM_KeystrokeBare(benchmark::State &state)
{
    BareProgram bare(realWidgetCount(), sourceDir());
    bare.main->show();
    bare.second->show();
    pumpUntil([] { return false; });
    PaintWatch watch;
    watch.watch(bare.main.get());
    watch.watch(bare.second.get());
    QObject::connect(bare.box, &QLineEdit::textChanged, bare.box, [&](const QString &t) {
        for (int i = 0; i < 10; ++i)
            bare.labels[i]->setText(t + QString::number(i));
        bare.second->update();
    });
    int n = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        bare.box->setFocus();
        const bool add = n++ % 2 == 0;
        typeKey(bare.box, add ? Qt::Key_1 : Qt::Key_Backspace, add ? QStringLiteral("1") : QString());
        const int before = watch.paints;
        bare.main->repaint();
        bare.second->repaint();
        benchmark::DoNotOptimize(watch.paints - before);
    }
    g_bareKeystroke = timer.nsecsElapsed() / 1e3 / state.iterations();
    state.counters["us"] = g_bareKeystroke;
}
BENCHMARK(BM_KeystrokeBare)->Iterations(300);

void BM_KeystrokeVistrel(benchmark::State &state)
{
    RealProgram real;
    real.form->show();
    real.form->fieldOfViewWindow()->show();
    pumpUntil([] { return false; });
    // 200 typed, then a 3 and its removal in turn: 2003 and 200.
    real.form->apertureBox->setFocus();
    real.form->apertureBox->setText("200");
    int n = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const bool add = n++ % 2 == 0;
        typeKey(real.form->apertureBox, add ? Qt::Key_3 : Qt::Key_Backspace, add ? "3" : QString());
        real.form->repaint();
        real.form->fieldOfViewWindow()->repaint();
    }
    const double us = timer.nsecsElapsed() / 1e3 / state.iterations();
    state.counters["us"] = us;
    if (g_bareKeystroke > 0) state.counters["ratio_to_bare"] = us / g_bareKeystroke;
}
BENCHMARK(BM_KeystrokeVistrel)->Iterations(300);

long childPeakKib(const QString &which)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child=") + which});
    child.waitForFinished(60000);
    return child.readAllStandardOutput().trimmed().toLong();
}

void BM_PeakMemory(benchmark::State &state)
{
    long bare = 0, real = 0;
    for (auto _ : state) {
        // The bare child is told the widget count, so it never builds the real program.
        bare = childPeakKib(QStringLiteral("bare:") + QString::number(realWidgetCount()));
        real = childPeakKib(QStringLiteral("vistrel"));
    }
    state.counters["bare_MiB"] = bare / 1024.0;
    state.counters["vistrel_MiB"] = real / 1024.0;
    state.counters["extra_MiB"] = (real - bare) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole program's start, from starting the process to the first paint of
// both windows, with the loading of its libraries: Vistrel (this program run
// with --child=start) against the bare program alone in a process that links
// Qt Widgets only (startup_floor). Each ends at once after the paints and
// reports its peak memory by then.
struct ProcessStart {
    double ms = 0;
    long peakKib = 0;
};

ProcessStart startProcess(const QString &program, const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    child.waitForFinished(60000);
    return {timer.nsecsElapsed() / 1e6, child.readAllStandardOutput().trimmed().toLong()};
}

void BM_ProgramStartup(benchmark::State &state)
{
    const QStringList floorArguments{QString::number(realWidgetCount()), sourceDir()};
    const QStringList realArguments{QStringLiteral("--child=start:") + workingFolder().path()};
    std::vector<double> floor, real;
    ProcessStart floorStart, realStart;
    for (auto _ : state) {
        floorStart = startProcess(QStringLiteral(VISTREL_STARTUP_FLOOR), floorArguments);
        realStart = startProcess(QCoreApplication::applicationFilePath(), realArguments);
        floor.push_back(floorStart.ms);
        real.push_back(realStart.ms);
    }
    state.counters["floor_ms"] = median(floor);
    state.counters["vistrel_ms"] = median(real);
    state.counters["ratio_to_floor"] = median(real) / median(floor);
    state.counters["floor_MiB"] = floorStart.peakKib / 1024.0;
    state.counters["vistrel_MiB"] = realStart.peakKib / 1024.0;
}
BENCHMARK(BM_ProgramStartup)->Unit(benchmark::kMillisecond)->Iterations(30);

int runChild(const char *which)
{
    if (std::strncmp(which, "bare:", 5) == 0) {
        startBare(std::atoi(which + 5));
    } else if (std::strncmp(which, "start:", 6) == 0) {
        RealProgram real(QString::fromLocal8Bit(which + 6));
        PaintWatch watch;
        watch.watch(real.form.get());
        watch.watch(real.form->fieldOfViewWindow()->skyPicture);
        real.form->show();
        real.form->fieldOfViewWindow()->show();
        pumpUntil([&] { return watch.paints >= 2; });
        std::printf("%ld\n", bare::peakKib());
        std::fflush(stdout);
        // Ends as the floor program does, without taking the windows down.
        std::_Exit(0);
    } else {
        RealProgram real;
        real.form->show();
        real.form->fieldOfViewWindow()->show();
        pumpUntil([] { return false; });
    }
    std::printf("%ld\n", bare::peakKib());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0) return runChild(argv[i] + 8);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
