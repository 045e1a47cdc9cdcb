// The floor of a whole program's start for the start-up benchmark: the bare
// program alone in a process that links Qt Widgets only. It shows its splash
// and both windows and, once both windows have painted, prints its peak
// memory in KiB and ends at once.
// Usage: startup_floor WIDGETS PROJECT_FOLDER
#include "bare_program.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    const int widgets = argc > 1 ? std::atoi(argv[1]) : 0;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(".");
    bare::BareProgram program(widgets, folder);
    bare::PaintWatch watch;
    watch.watch(program.main.get());
    watch.watch(program.second.get());
    program.main->show();
    program.second->show();
    bare::pumpUntil([&] { return watch.paints >= 2; });
    std::printf("%ld\n", bare::peakKib());
    std::fflush(stdout);
    std::_Exit(0);
}
