// "Targets...": the deep-sky targets window, made at first use, follows the
// setup of every complete calculation pass; "Frame" there opens the framing
// window on the chosen object. The catalogue behind it, also used to find
// names without the online resolver, is read at its first use.
#include "app/targets/deep_sky_file.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/best/best_setup_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"
#include "ui/planning/targets/targets_window.h"

#include <QAction>
#include <QDateEdit>

sky::DeepSkyCatalogue &MainWindow::deepSkyCatalogue()
{
    if (!m_deepSky)
        m_deepSky = new sky::DeepSkyCatalogue(targets::deepSkyFilePath(m_platform),
                                              targets::deepSkyOutlinesPath(m_platform), this);
    return *m_deepSky;
}

TargetsWindow *MainWindow::targetsWindow()
{
    return madeAtFirstUse(m_targets, [this] {
        auto *window = new TargetsWindow(m_platform, deepSkyCatalogue(), this);
        window_keys::applyPlanningKeys(window);
        connect(this, &MainWindow::setupChanged, window, &TargetsWindow::setSetup);
        connect(this, &MainWindow::setupWithdrawn, window, &TargetsWindow::clearSetup);
        connect(this, &MainWindow::siteChanged, window, &TargetsWindow::refreshHours);
        connect(this, &MainWindow::nightEveningChanged, window, &TargetsWindow::setNightEvening);
        if (m_night) window->setNightEvening(m_night->dateBox->date());
        if (m_currentSetup) window->setSetup(*m_currentSetup);
        connect(window, &TargetsWindow::frameRequested, this, [this](const targets::FramingTarget &target) {
            FramingWindow *framing = framingWindow();
            framing->refreshPictureList();
            framing->frameTarget(target.name, target.position, target.angleDegrees, target.across,
                                 target.down);
            bringForward(framing);
        });
        connect(window, &TargetsWindow::bestSetupRequested, this, [this](const QString &name) {
            bestSetupWindow()->showTarget(name);
            onBestSetupChosen();
        });
        connect(window, &TargetsWindow::nightRequested, this, [this](const QString &name) {
            NightWindow *night = nightWindow();
            night->setTarget(name);
            bringForward(night);
        });
        return window;
    });
}

void MainWindow::onTargetsChosen() { targetsWindow()->showAndFocus(); }
