// The camera boxes: pixel width and height pixelWidthBox/pixelHeightBox, array width and height
// arrayWidthBox/arrayHeightBox, and the bin mode binModeList. The four boxes share one change rule; a
// ticked link box copies a valid edit into the partner box.
#include "app/decimal_separator.h"
#include "app/platform.h"
#include "optics/decimal.h"
#include "optics/failure.h"
#include "optics/number_text.h"
#include "ui/main/box_number.h"
#include "ui/main/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// Texts that are empty or no number are ignored while typed (the error line says
// the results are for the last figures), and so is every change made while a
// selection fills the boxes. A value of 1 or less becomes "1", which
// runs this rule for "1" first; then the results are recalculated and a ticked link
// copies the text into the partner, whose rule writes the same text back and stops.
// Only the pixel width lets pending events through before the pass.
void cameraBoxChanged(MainWindow &form, QLineEdit *box, QLineEdit *partner, QCheckBox *link, bool pumpEvents)
{
    if (form.state().calculationSuppressed) return;
    if (!holdsNumber(box)) {
        form.noteUnusedText(box);
        return;
    }
    try {
        // While the user types, the "1" is held aside for the pass and shown
        // when they leave the box.
        if (optics::toNumber(box->text(), QLocale()) <= 1) form.setRuleText(box, QStringLiteral("1"));
        if (pumpEvents) {
            const QPointer<MainWindow> window(&form);
            form.platform().processEvents();
            if (window.isNull()) return;
        }
        form.runCalculation();
        const QString used = form.inputText(box);
        if (link->isChecked() && form.inputText(partner) != used) partner->setText(used);
    } catch (const optics::Failure &failure) {
        form.reportUntrapped(failure);
    }
}

// Leaving a box with no number in it brings back the selected camera's figure.
template <typename Cell> void restoreFromCamera(MainWindow &form, QLineEdit *box, Cell cell)
{
    const int row = form.cameraList->currentIndex();
    if (holdsNumber(box) || row < 0 || row >= form.state().cameras.size()) return;
    box->setText(cell(form.state().cameras.at(row)));
}

} // namespace

void MainWindow::onPixelWidthChanged()
{
    cameraBoxChanged(*this, pixelWidthBox, pixelHeightBox, linkPixelSizeCheck, true);
}
void MainWindow::onPixelHeightChanged()
{
    cameraBoxChanged(*this, pixelHeightBox, pixelWidthBox, linkPixelSizeCheck, false);
}
void MainWindow::onArrayWidthChanged()
{
    cameraBoxChanged(*this, arrayWidthBox, arrayHeightBox, linkArraySizeCheck, false);
}
void MainWindow::onArrayHeightChanged()
{
    cameraBoxChanged(*this, arrayHeightBox, arrayWidthBox, linkArraySizeCheck, false);
}

void MainWindow::onPixelWidthLeft()
{
    restoreFromCamera(*this, pixelWidthBox, [this](const catalogue::CameraRecord &camera) {
        return localizedNumber(camera.pixelWidth, m_state.decimalSeparator);
    });
}

void MainWindow::onPixelHeightLeft()
{
    restoreFromCamera(*this, pixelHeightBox, [this](const catalogue::CameraRecord &camera) {
        return localizedNumber(camera.pixelHeight, m_state.decimalSeparator);
    });
}

void MainWindow::onArrayWidthLeft()
{
    restoreFromCamera(*this, arrayWidthBox,
                      [](const catalogue::CameraRecord &camera) { return camera.arrayWidth; });
}

void MainWindow::onArrayHeightLeft()
{
    restoreFromCamera(*this, arrayHeightBox,
                      [](const catalogue::CameraRecord &camera) { return camera.arrayHeight; });
}

void MainWindow::onBinModeChosen()
{
    if (!m_state.calculationSuppressed) runCalculation();
}
