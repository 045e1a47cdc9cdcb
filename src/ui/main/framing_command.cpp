// "Framing and mosaic...": the framing window, made at first use, follows the
// setup of every complete calculation pass; a picture it fetches joins the sky
// picture list where the next start-up would list it.
#include "app/picture_order.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/framing/framing_window.h"

#include <QAction>
#include <QComboBox>

FramingWindow *MainWindow::framingWindow()
{
    if (m_framing) return m_framing;
    m_framing = new FramingWindow(m_platform, this);
    window_keys::applyPlanningKeys(m_framing);
    connect(this, &MainWindow::setupChanged, m_framing, &FramingWindow::setSetup);
    if (m_currentSetup) m_framing->setSetup(*m_currentSetup);
    connect(m_framing, &FramingWindow::pictureSaved, this, [this](const QString &name) {
        if (skyPictureList->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) return;
        int position = 0;
        while (position < skyPictureList->count() &&
               !pictureNameBefore(name, skyPictureList->itemText(position)))
            ++position;
        insertEntry(skyPictureList, position, name);
    });
    return m_framing;
}

void MainWindow::onFramingChosen()
{
    FramingWindow *window = framingWindow();
    window->refreshPictureList();
    window->show();
    window->raise();
    window->activateWindow();
}
