// The framing window during a drag: each step of moving a 10 x 10 mosaic over a
// 1600-pixel sky picture, from the mouse event through the new outlines, table and
// labels to the repainted picture, and the same step with the whole window repainted.
// A step must stay well under a 60 Hz frame (16 ms).
#include "support/test_platform.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/framing_window.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString sourceDir() { return QStringLiteral(VISTREL_SOURCE_DIR); }

// A window on a 1600-pixel picture (the shipped M 51 picture enlarged) with a
// 10 x 10 mosaic of 5' x 3.4' panels (all of it on the picture), shown and pressed in the middle of the view.
class DraggedMosaic {
public:
    DraggedMosaic()
    {
        const QImage m51(sourceDir() + QStringLiteral("/data/M51 Whirlpool Galaxy.jpg"));
        if (m51.isNull()) qFatal("the shipped M 51 picture is missing");
        m51.scaled(1600, 1600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(m_dir.filePath(QStringLiteral("M51.jpg")), "JPEG");
        m_platform =
            std::make_unique<TestPlatform>(m_dir.filePath(QStringLiteral("settings.ini")), m_dir.path());
        window = std::make_unique<FramingWindow>(*m_platform);
        CurrentSetup setup;
        setup.fieldWidth = *optics::Decimal::parse(u"5");
        setup.fieldHeight = *optics::Decimal::parse(u"3.4");
        window->setSetup(setup);
        window->panelsAcrossBox->setValue(10);
        window->panelsDownBox->setValue(10);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window is not shown");
        QCoreApplication::processEvents();
        if (window->placedMosaic().panels.size() != 100) qFatal("no 10 x 10 mosaic");
        viewport = window->view->viewport();
        m_at = QPointF(viewport->width() / 2.0, viewport->height() / 2.0);
        send(QEvent::MouseButtonPress, m_at, Qt::LeftButton);
    }
    ~DraggedMosaic() { send(QEvent::MouseButtonRelease, m_at, Qt::NoButton); }

    // One step of the drag, a few pixels left or right, back and forth.
    void step()
    {
        m_at.rx() += (m_step++ / 20) % 2 ? -3 : 3;
        send(QEvent::MouseMove, m_at, Qt::LeftButton);
    }

    std::unique_ptr<FramingWindow> window;
    QWidget *viewport = nullptr;

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TestPlatform> m_platform;
    QPointF m_at;
    int m_step = 0;
};

// What the user watches: the picture with the moved outlines, and the table.
void dragStepRepaintsPictureAndTable(benchmark::State &state)
{
    DraggedMosaic drag;
    for (auto _ : state) {
        drag.step();
        drag.viewport->repaint();
        drag.window->panelTable->viewport()->repaint();
    }
}
BENCHMARK(dragStepRepaintsPictureAndTable)->Unit(benchmark::kMillisecond);

// The same with every control of the window repainted.
void dragStepRepaintsWholeWindow(benchmark::State &state)
{
    DraggedMosaic drag;
    for (auto _ : state) {
        drag.step();
        drag.window->repaint();
    }
}
BENCHMARK(dragStepRepaintsWholeWindow)->Unit(benchmark::kMillisecond);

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
