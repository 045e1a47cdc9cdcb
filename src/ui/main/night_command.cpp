// "Night...": tonight at the user's site, made at first use. It takes the
// framing window's target when it opens and whenever the user finishes typing
// one there.
#include "sky/name_lookup.h"
#include "ui/common/bring_forward.h"
#include "ui/common/sky_fetch_widget.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>

NightWindow *MainWindow::nightWindow()
{
    return madeAtFirstUse(m_night, [this] { return makeNightWindow(); });
}

NightWindow *MainWindow::makeNightWindow()
{
    auto *night = new NightWindow(m_platform, sky::catalogueNameLookup(&deepSkyCatalogue()), this);
    window_keys::applyPlanningKeys(night);
    connect(night, &NightWindow::siteChanged, this, &MainWindow::siteChanged);
    connect(night, &NightWindow::eveningChanged, this, &MainWindow::nightEveningChanged);
    if (m_framing) handFramingTargetToNight(m_framing, night);
    Q_EMIT nightEveningChanged(night->dateBox->date());
    return night;
}

void MainWindow::handFramingTargetToNight(FramingWindow *framing, NightWindow *night)
{
    connect(framing->fetcher, &SkyFetchWidget::targetEntered, night, [night](const QString &target) {
        if (!target.trimmed().isEmpty()) night->setTarget(target.trimmed());
    });
}

void MainWindow::onNightChosen()
{
    NightWindow *window = nightWindow();
    if (m_framing) {
        const QString target = m_framing->targetBox->text().trimmed();
        if (!target.isEmpty()) window->setTarget(target);
    }
    bringForward(window);
}
