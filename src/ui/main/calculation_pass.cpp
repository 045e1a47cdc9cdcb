// The calculation pass: reads the inputs, writes every result, lays out the
// field-of-view window and the film diagram. A failure ends the pass where it
// occurs; results of earlier steps keep their new values, later ones their
// old values, and the failure goes to the caller.
#include "optics/calculation_pass.h"
#include "app/platform.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

void MainWindow::runCalculation()
{
    errorLink->setText(QString());
    if (m_state.calculationSuppressed || m_state.loading) return;

    // Without a selection the first camera and telescope are taken.
    if (cameraList->currentIndex() < 0) {
        if (cameraList->count() == 0) throw optics::Failure::subscriptOutOfRange();
        selectIndex(cameraList, 0);
    }
    const int cameraRow = cameraList->currentIndex();
    if (telescopeList->currentIndex() < 0 && telescopeList->count() > 0) selectIndex(telescopeList, 0);
    if (cameraRow < 0 || cameraRow >= m_state.cameras.size()) throw optics::Failure::subscriptOutOfRange();

    optics::PassInputs in;
    in.aperture = apertureBox->text();
    in.focalRatio = focalRatioBox->text();
    in.barlow = barlowBox->text();
    in.pixelWidth = pixelWidthBox->text();
    in.pixelHeight = pixelHeightBox->text();
    in.arrayWidth = arrayWidthBox->text();
    in.arrayHeight = arrayHeightBox->text();
    in.binMode = binModeList->currentText();
    in.inches = inchesAction->isChecked();
    const catalogue::CameraRecord &camera = m_state.cameras.at(cameraRow);
    in.auxFigure = camera.auxFigure;
    in.gain = camera.gain;
    in.readNoise = camera.readNoise;

    const optics::PassResult out = optics::computePass(in, QLocale());
    if (out.chipSize) chipSizeResult->setText(*out.chipSize);
    if (out.blankAperture) {
        m_platform.messageBox(QStringLiteral("Invalid aperture (blank) - probably due to corrupted telescope "
                                             "information in camera_data.dat.\r\nEdit file and try again."));
        return;
    }
    if (out.focalLengthText) focalLengthResult->setText(*out.focalLengthText);
    if (out.fRatioText) focalRatioResult->setText(*out.fRatioText);
    if (out.imageScale) imageScaleResult->setText(*out.imageScale);
    if (out.fieldOfView) fieldOfViewResult->setText(*out.fieldOfView);
    if (out.expTarget) exposureTargetResult->setText(*out.expTarget);
    if (out.expTooltip) exposureTargetCaption->setToolTip(*out.expTooltip);
    if (out.layoutDue && out.fovWidth && out.fovHeight) {
        layoutFieldOfView(*out.fovWidth, *out.fovHeight);
        drawChipDiagram();
        if (recenterAction->isChecked()) recentreFieldOutline();
    }
    if (out.cfz) focusZoneResult->setText(*out.cfz);
    if (out.failure) throw *out.failure;
}
