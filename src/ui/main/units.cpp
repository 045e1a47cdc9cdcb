// "Use inches for all": only the aperture, and the focal length derived from it,
// change unit; the calculation pass reads the tick and converts inches itself.
#include "optics/units.h"
#include "optics/failure.h"
#include "optics/number_text.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

void MainWindow::onInchesChosen()
{
    inchesAction->setChecked(!inchesAction->isChecked());
    applyUnits();
}

// Converts the aperture on screen to the unit the tick now shows. Its box's rule
// runs for the new text (and may raise it to 1); the native focal length is then
// written unrounded over what that rule showed.
void MainWindow::applyUnits()
{
    const QLocale locale;
    if (!optics::isNumber(apertureBox->text(), locale)) {
        // Nothing to convert: the tick, just toggled, goes back and no text changes.
        inchesAction->setChecked(!inchesAction->isChecked());
        reportFailure(QStringLiteral("Invalid aperture has generated an error: "),
                      optics::Failure::typeMismatch());
        return;
    }
    apertureBox->setText(
        optics::convertedApertureText(apertureBox->text(), inchesAction->isChecked(), locale));
    const QString product =
        optics::focalLengthProductText(apertureBox->text(), focalRatioBox->text(), locale);
    nativeFocalLengthLabel->setText(product);
    focalLengthBox->setText(product);
}
