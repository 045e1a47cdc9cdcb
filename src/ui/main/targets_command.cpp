// "Targets...": the deep-sky targets window, made at first use, follows the
// setup of every complete calculation pass; "Frame" there opens the framing
// window on the chosen object. The catalogue behind it, also used to find
// names without the online resolver, is read at its first use.
#include "app/targets/deep_sky_file.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/main/main_window.h"
#include "ui/planning/best/best_setup_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/targets/targets_window.h"

#include <QAction>

sky::DeepSkyCatalogue &MainWindow::deepSkyCatalogue()
{
    if (!m_deepSky) m_deepSky = new sky::DeepSkyCatalogue(targets::deepSkyFilePath(m_platform), this);
    return *m_deepSky;
}

sky_picture::NameLookup MainWindow::catalogueNameLookup()
{
    QPointer<sky::DeepSkyCatalogue> catalogue = &deepSkyCatalogue();
    return [catalogue](const QString &name) -> std::optional<sky_survey::SkyPosition> {
        if (!catalogue) return std::nullopt;
        // Waits for the reading when it still runs: a few tens of milliseconds at most.
        if (const sky::DeepSkyObject *object = catalogue->contents().find(name))
            return sky_survey::SkyPosition{object->raDegrees, object->decDegrees};
        return std::nullopt;
    };
}

TargetsWindow *MainWindow::targetsWindow()
{
    if (m_targets) return m_targets;
    m_targets = new TargetsWindow(m_platform, deepSkyCatalogue(), this);
    connect(this, &MainWindow::setupChanged, m_targets, &TargetsWindow::setSetup);
    if (m_currentSetup) m_targets->setSetup(*m_currentSetup);
    connect(m_targets, &TargetsWindow::frameRequested, this, [this](const targets::FramingTarget &target) {
        FramingWindow *window = framingWindow();
        window->refreshPictureList();
        window->frameTarget(target.name, target.position, target.angleDegrees, target.across, target.down);
        window->show();
        window->raise();
        window->activateWindow();
    });
    connect(m_targets, &TargetsWindow::bestSetupRequested, this, [this](const QString &name) {
        bestSetupWindow()->showTarget(name);
        onBestSetupChosen();
    });
    return m_targets;
}

void MainWindow::onTargetsChosen() { targetsWindow()->showAndFocus(); }
