// The main window's unload: every setting written in its order and form,
// then the program ends at once.
#include "app/platform.h"
#include "app/quiet_store.h"
#include "app/settings_keys.h"
#include "ui/common/twips.h"
#include "ui/dialogs/splash_window.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/main/main_window.h"
#include "ui/planning/framing/framing_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString entryAt(const QComboBox *list, int position)
{
    return position < list->count() ? list->itemText(position) : QString();
}

} // namespace

void MainWindow::shutDown()
{
    if (m_shutDown) return;
    m_shutDown = true;
    auto save = [this](const SettingKey &key, const QString &value) {
        m_platform.saveSetting(key.key(), value);
    };

    save(keys::Telescope, QString::number(telescopeList->currentIndex()));
    save(keys::Camera, QString::number(cameraList->currentIndex()));
    save(keys::Image, QString::number(skyPictureList->currentIndex()));
    save(keys::Rotate, trueFalse(rotateAction->isChecked()));
    save(keys::Recenter, trueFalse(recenterAction->isChecked()));
    save(keys::Enlarge, trueFalse(enlargeAction->isChecked()));
    save(keys::ResetBarlow, trueFalse(resetBarlowAction->isChecked()));
    save(keys::Scope1, entryAt(recentTelescopeList, 2));
    save(keys::Scope2, entryAt(recentTelescopeList, 1));
    save(keys::Scope3, entryAt(recentTelescopeList, 0));
    save(keys::Cam1, entryAt(recentCameraList, 2));
    save(keys::Cam2, entryAt(recentCameraList, 1));
    save(keys::Cam3, entryAt(recentCameraList, 0));
    save(keys::Version, QString::fromLatin1(keys::currentVersion));
    save(keys::Barlow, resetBarlowAction->isChecked() ? QStringLiteral("1") : barlowBox->text());
    save(keys::Top, QString::number(qRound(twips::fromPixels(y()))));
    save(keys::Left, QString::number(qRound(twips::fromPixels(x()))));
    const QPoint fovPosition = fieldOfViewPositionTwips();
    save(keys::Top2, QString::number(fovPosition.y()));
    save(keys::Left2, QString::number(fovPosition.x()));
    save(keys::OptAperture, trueFalse(apertureAdjustOption->isChecked()));
    save(keys::OptRatio, trueFalse(ratioAdjustOption->isChecked()));
    // The framing plan in its own section, whether or not its window is open.
    if (!m_framing.isNull()) m_framing->savePlan();

    // Figures typed in any window and not yet written: the advisor's inputs,
    // read noise, the site, the factors, the outline magnitude.
    for (QuietStore *store : findChildren<QuietStore *>())
        store->save();

    QString reason;
    if (!m_platform.flushSettings(&reason))
        m_platform.messageBox(QStringLiteral("The settings could not be saved to ") +
                              m_platform.settingsLocation() + QStringLiteral(":\r\n") + reason);

    // Every window closes and no further handler runs.
    if (SplashWindow *s = splash()) s->deleteLater();
    delete m_fieldOfView.data();
    hide();
    Q_EMIT endProgram();
}

QPoint MainWindow::fieldOfViewPositionTwips() const
{
    if (!m_fieldOfView.isNull())
        return QPoint(qRound(twips::fromPixels(m_fieldOfView->x())),
                      qRound(twips::fromPixels(m_fieldOfView->y())));
    return m_lastFieldOfViewPosition.x() < 0 ? QPoint(1, 1) : m_lastFieldOfViewPosition;
}

double MainWindow::widthTwips() const { return twips::fromPixels(frameGeometry().width()); }
double MainWindow::heightTwips() const { return twips::fromPixels(frameGeometry().height()); }

void MainWindow::onExitClicked() { shutDown(); }
void MainWindow::onExitChosen() { shutDown(); }
