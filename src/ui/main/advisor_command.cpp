// "Sampling and exposure...": the advisor window, made at first use, shown
// beside the main window and following every setup the main window publishes.
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/advisor/sampling_advisor_window.h"

SamplingAdvisorWindow *MainWindow::advisorWindow()
{
    return madeAtFirstUse(m_advisorWindow, [this] {
        auto *advisor = new SamplingAdvisorWindow(advisorSettings(), readNoiseStore(), this);
        window_keys::applyPlanningKeys(advisor);
        advisor->setOneShotColourStore(oneShotColourStore());
        connect(this, &MainWindow::setupChanged, advisor,
                [advisor](const CurrentSetup &setup) { advisor->showSetup(setup); });
        connect(this, &MainWindow::setupWithdrawn, advisor, &SamplingAdvisorWindow::showNoCompleteSetup);
        advisor->showSetup(m_currentSetup);
        return advisor;
    });
}

void MainWindow::onAdvisorChosen() { bringForward(advisorWindow()); }
