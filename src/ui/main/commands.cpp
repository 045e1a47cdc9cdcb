// Save (the image scale for Tracelyn), the two Add buttons, the links of the
// title line and the error line, and the Barlow reset option.
#include "app/platform.h"
#include "app/settings_keys.h"
#include "optics/number_text.h"
#include "ui/dialogs/add_camera_dialog.h"
#include "ui/dialogs/add_telescope_dialog.h"
#include "ui/main/help_link.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void MainWindow::onSaveScaleClicked()
{
    // The caption is the scale, one blank and the unit; before any pass has
    // written it there is no number to store.
    const QString caption = imageScaleResult->text().trimmed();
    const qsizetype blank = caption.indexOf(u' ');
    if (blank <= 0) return;
    const QString scale = caption.left(blank);
    if (!optics::isNumber(scale, QLocale())) return;
    m_platform.saveSetting(keys::Scale.key(), scale);
    // Written through at once, so that Tracelyn finds it while this program runs.
    QString reason;
    if (!m_platform.flushSettings(&reason))
        m_platform.messageBox(QStringLiteral("The image scale could not be saved in the settings file ") +
                              m_platform.settingsLocation() + QStringLiteral(":\r\n") + reason);
}

void MainWindow::onAddTelescopeClicked()
{
    // A fresh dialog for every opening, gone when it closes.
    AddTelescopeDialog dialog(
        m_platform, m_state.catalogueEncoding,
        [this](const catalogue::ScopeRecord &scope) {
            addEntry(telescopeList, scope.name);
            m_state.telescopes.append(scope);
            announceCatalogue();
            // Selecting it applies the new telescope to the window and recalculates.
            selectIndex(telescopeList, telescopeList->count() - 1);
        },
        this);
    dialog.nameBox->setText(QString());
    dialog.apertureBox->setText(apertureBox->text());
    dialog.focalRatioBox->setText(focalRatioBox->text());
    dialog.exec();
}

void MainWindow::onAddCameraClicked()
{
    // Its load step has filled the bin-mode list before the boxes are set.
    AddCameraDialog dialog(
        m_platform, m_state.catalogueEncoding,
        [this](const catalogue::CameraRecord &camera) {
            addEntry(cameraList, camera.name);
            m_state.cameras.append(camera);
            announceCatalogue();
            // Selecting it applies the new camera to the window and recalculates.
            selectIndex(cameraList, cameraList->count() - 1);
        },
        this);
    dialog.nameBox->setText(QString());
    dialog.pixelWidthBox->setText(pixelWidthBox->text());
    dialog.pixelHeightBox->setText(pixelHeightBox->text());
    dialog.pixelsAcrossBox->setText(arrayWidthBox->text());
    dialog.pixelsDownBox->setText(arrayHeightBox->text());
    dialog.exec();
}

void MainWindow::onTitleClicked() { help_link::openProgramAddress(m_platform); }

void MainWindow::onErrorLineClicked() { help_link::openProgramAddress(m_platform); }

void MainWindow::onHelpPageChosen() { help_link::openHelpPage(m_platform); }

void MainWindow::onResetBarlowChosen() { resetBarlowAction->setChecked(!resetBarlowAction->isChecked()); }
