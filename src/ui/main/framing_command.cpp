// "Framing and mosaic...": the framing window, made at first use, follows the
// setup of every complete calculation pass; a picture it fetches joins the sky
// picture list where the next start-up would list it.
#include "app/picture_order.h"
#include "sky/name_lookup.h"
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"

#include <QComboBox>

FramingWindow *MainWindow::framingWindow()
{
    return madeAtFirstUse(m_framing, [this] { return makeFramingWindow(); });
}

FramingWindow *MainWindow::makeFramingWindow()
{
    auto *framing = new FramingWindow(m_platform, this);
    window_keys::applyPlanningKeys(framing);
    connect(this, &MainWindow::setupChanged, framing, &FramingWindow::setSetup);
    connect(this, &MainWindow::setupWithdrawn, framing, &FramingWindow::clearSetup);
    framing->fetcher->setNameLookup(sky::catalogueNameLookup(&deepSkyCatalogue()));
    framing->setDeepSkyCatalogue(&deepSkyCatalogue());
    if (m_currentSetup) framing->setSetup(*m_currentSetup);
    connect(framing, &FramingWindow::pictureSaved, this, [this](const QString &name) {
        if (skyPictureList->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) return;
        int position = 0;
        while (position < skyPictureList->count() &&
               !pictureNameBefore(name, skyPictureList->itemText(position)))
            ++position;
        insertEntry(skyPictureList, position, name);
    });
    if (m_night) handFramingTargetToNight(framing, m_night);
    return framing;
}

void MainWindow::onFramingChosen()
{
    FramingWindow *window = framingWindow();
    window->refreshPictureList();
    bringForward(window);
}
