// "Frame from your camera...": the frame window, made at first use, follows
// the setup of every complete calculation pass. Its measured focal length
// reaches the setup only as the user would give it: typed into the
// focal-length box without the Barlow or reducer factor, then Recalc. A frame
// it hands on becomes the framing window's picture.
#include "app/frame/frame_setup.h"
#include "optics/decimal.h"
#include "optics/number_text.h"
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/frame/frame_window.h"
#include "ui/planning/framing/framing_window.h"

#include <QLineEdit>
#include <QPushButton>

FrameWindow *MainWindow::frameWindow()
{
    return madeAtFirstUse(m_frameWindow, [this] { return makeFrameWindow(); });
}

FrameWindow *MainWindow::makeFrameWindow()
{
    auto *window = new FrameWindow(m_platform, this);
    window_keys::applyPlanningKeys(window);
    connect(this, &MainWindow::setupChanged, window, &FrameWindow::setSetup);
    connect(this, &MainWindow::setupWithdrawn, window, &FrameWindow::clearSetup);
    if (m_currentSetup) window->setSetup(*m_currentSetup);
    connect(window, &FrameWindow::focalLengthChosen, this, &MainWindow::applyMeasuredFocalLength);
    connect(window, &FrameWindow::framingRequested, this, [this](const QString &picture, double angle) {
        FramingWindow *framing = framingWindow();
        framing->showPictureAt(picture, angle);
        bringForward(framing);
    });
    return window;
}

void MainWindow::onFrameChosen() { bringForward(frameWindow()); }

void MainWindow::applyMeasuredFocalLength(double effectiveMillimetres)
{
    // The factor on screen; the last complete pass's when the box holds none.
    std::optional<double> barlow = optics::readDouble(inputText(barlowBox), QLocale());
    if (!barlow && m_currentSetup) barlow = m_currentSetup->barlow.toDouble();
    const std::optional<double> typed = frame::focalLengthToType(effectiveMillimetres, barlow.value_or(1));
    if (!typed) return;
    focalLengthBox->setText(optics::formatNumber(optics::Decimal::fromDouble(*typed).round(1), QLocale()));
    recalcButton->click();
}
