// "Sampling and exposure...": the advisor window, made at first use, shown
// beside the main window and following every setup the main window publishes.
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/advisor/sampling_advisor_window.h"

#include <QAction>

SamplingAdvisorWindow *MainWindow::advisorWindow()
{
    if (!m_advisorWindow) {
        m_advisorWindow = new SamplingAdvisorWindow(advisorSettings(), this);
        window_keys::applyPlanningKeys(m_advisorWindow);
        connect(this, &MainWindow::setupChanged, m_advisorWindow,
                [advisor = m_advisorWindow.data()](const CurrentSetup &setup) { advisor->showSetup(setup); });
        m_advisorWindow->showSetup(m_currentSetup);
    }
    return m_advisorWindow;
}

void MainWindow::onAdvisorChosen()
{
    SamplingAdvisorWindow *advisor = advisorWindow();
    if (advisor->isMinimized()) advisor->setWindowState(advisor->windowState() & ~Qt::WindowMinimized);
    advisor->show();
    advisor->raise();
    advisor->activateWindow();
}
