// The field-of-view window's menu items and how it follows the main window:
// show or hide, rotate, re-centre, enlarge, closing it, minimising the main
// window, and handing the focus back when the pointer comes over.
#include "optics/overlay_layout.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

void MainWindow::onShowFieldOfViewChosen()
{
    FieldOfViewWindow *fov = fieldOfViewWindow();
    if (fov->isMinimized()) showFieldOfViewAction->setChecked(false);
    if (fov->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        fov->setWindowState(Qt::WindowNoState);
    if (showFieldOfViewAction->isChecked()) {
        fov->hide();
        skyPictureList->setEnabled(false);
        showFieldOfViewAction->setChecked(false);
        runCalculation();
    } else {
        fov->move(twips::point(twips::fromPixels(x()) + widthTwips() + 50, twips::fromPixels(y())));
        fov->show();
        skyPictureList->setEnabled(true);
        showFieldOfViewAction->setChecked(true);
        runCalculation();
    }
}

void MainWindow::onRotateChosen()
{
    rotateAction->setChecked(!rotateAction->isChecked());
    runCalculation();
}

void MainWindow::onRecenterChosen()
{
    recenterAction->setChecked(!recenterAction->isChecked());
    runCalculation();
}

void MainWindow::onEnlargeChosen() { enlargeAction->setChecked(!enlargeAction->isChecked()); }

void MainWindow::onFieldOfViewClosed()
{
    if (!m_fieldOfView.isNull())
        m_lastFieldOfViewPosition = QPoint(qRound(twips::fromPixels(m_fieldOfView->x())),
                                           qRound(twips::fromPixels(m_fieldOfView->y())));
    // The closed window deletes itself; its next use makes a fresh one with
    // the built-in picture and the rectangle at its first place.
    m_fieldOfView = nullptr;
    skyPictureList->setEnabled(false);
    showFieldOfViewAction->setChecked(false);
}

void MainWindow::onWindowStateChanged()
{
    if (isMinimized()) {
        if (hasFieldOfViewWindow()) fieldOfViewWindow()->hide();
    } else if (showFieldOfViewAction->isChecked()) {
        fieldOfViewWindow()->show();
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shutDown) onWindowStateChanged();
}

void MainWindow::onMouseOverWindow()
{
    const QWidget *active = QApplication::activeWindow();
    if (active && active->windowTitle().left(3) == QLatin1String("FOV")) {
        activateWindow();
        raise();
    }
}

void MainWindow::recentreFieldOutline()
{
    FieldOfViewWindow *fov = fieldOfViewWindow();
    const optics::TwipsRect picture = FieldOfViewWindow::geometryTwips(fov->skyPicture);
    const optics::TwipsRect field = FieldOfViewWindow::geometryTwips(fov->fieldOutline);
    const optics::TwipsPoint corner = optics::recenteredFov(picture, field.width, field.height);
    fov->fieldOutline->move(twips::point(corner.x, corner.y));
}
