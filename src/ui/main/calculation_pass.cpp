// The calculation pass: reads the inputs, writes every result, lays out the
// field-of-view window and the film diagram. A failure ends the pass where it
// occurs; results of earlier steps keep their new values, later ones their
// old values, and the failure goes to the caller. A pass that runs to its
// end publishes the current setup; a pass that fails withdraws it, so that no
// window goes on with figures the main window no longer shows.
#include "optics/calculation_pass.h"
#include "app/platform.h"
#include "optics/number_text.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

void MainWindow::runCalculation()
{
    errorLink->setText(QString());
    if (m_state.calculationSuppressed || m_state.loading) return;
    try {
        runPass();
    } catch (...) {
        withdrawSetup();
        throw;
    }
}

void MainWindow::runPass()
{

    // Without a selection the first camera and telescope are taken.
    if (cameraList->currentIndex() < 0) {
        if (cameraList->count() == 0) throw optics::Failure::subscriptOutOfRange();
        selectIndex(cameraList, 0);
    }
    const int cameraRow = cameraList->currentIndex();
    if (telescopeList->currentIndex() < 0 && telescopeList->count() > 0) selectIndex(telescopeList, 0);
    if (cameraRow < 0 || cameraRow >= m_state.cameras.size()) throw optics::Failure::subscriptOutOfRange();

    optics::PassInputs in;
    in.aperture = inputText(apertureBox);
    in.focalRatio = inputText(focalRatioBox);
    in.barlow = inputText(barlowBox);
    in.pixelWidth = inputText(pixelWidthBox);
    in.pixelHeight = inputText(pixelHeightBox);
    in.arrayWidth = inputText(arrayWidthBox);
    in.arrayHeight = inputText(arrayHeightBox);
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
        withdrawSetup();
        return;
    }
    if (out.focalLengthText) focalLengthResult->setText(*out.focalLengthText);
    if (out.fRatioText) focalRatioResult->setText(*out.fRatioText);
    if (out.imageScale) imageScaleResult->setText(*out.imageScale);
    if (out.fieldOfView) fieldOfViewResult->setText(*out.fieldOfView);
    if (out.expTarget) exposureTargetResult->setText(*out.expTarget);
    if (out.expTooltip) exposureTargetCaption->setToolTip(plainToolTip(*out.expTooltip));
    if (out.layoutDue && out.fovWidth && out.fovHeight) {
        layoutFieldOfView(*out.fovWidth, *out.fovHeight);
        drawChipDiagram();
        if (recenterAction->isChecked()) recentreFieldOutline();
    }
    if (out.cfz) focusZoneResult->setText(*out.cfz);
    if (out.failure) throw *out.failure;
    publishSetup(out, camera);
}

void MainWindow::publishSetup(const optics::PassResult &out, const catalogue::CameraRecord &camera)
{
    if (!out.imageScaleValue) return withdrawSetup();
    const QLocale locale;
    CurrentSetup setup;
    setup.telescopeName = telescopeList->currentText();
    setup.cameraName = cameraList->currentText();
    setup.apertureMillimetres = *out.apertureMillimetres;
    setup.focalRatio = optics::toNumber(inputText(focalRatioBox), locale);
    setup.barlow = *out.barlow;
    setup.pixelWidth = optics::toNumber(inputText(pixelWidthBox), locale);
    setup.pixelHeight = optics::toNumber(inputText(pixelHeightBox), locale);
    setup.arrayWidth = optics::toNumber(inputText(arrayWidthBox), locale);
    setup.arrayHeight = optics::toNumber(inputText(arrayHeightBox), locale);
    setup.binFactor = *out.binFactor;
    for (int i = 0; i < binModeList->count(); ++i)
        setup.binModes.append(binModeList->itemText(i));
    setup.focalLength = *out.focalLength;
    setup.effectiveFocalRatio = *out.effectiveFocalRatio;
    setup.imageScale = *out.imageScaleValue;
    setup.fieldWidth = *out.fovWidth;
    setup.fieldHeight = *out.fovHeight;
    // A catalogue figure that is empty or no number is absent.
    auto figure = [](const QString &cell) -> std::optional<optics::Decimal> {
        const auto value = optics::Decimal::parse(cell.trimmed());
        if (!value || !(*value > 0)) return std::nullopt;
        return value;
    };
    setup.fullWell = figure(camera.auxFigure);
    setup.gain = figure(camera.gain);
    setup.readNoise = figure(camera.readNoise);
    m_currentSetup = setup;
    Q_EMIT setupChanged(setup);
}

void MainWindow::withdrawSetup()
{
    if (!m_currentSetup) return;
    m_currentSetup.reset();
    Q_EMIT setupWithdrawn();
}
