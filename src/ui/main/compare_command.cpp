// "Compare setups...": the comparison window, made at first use and kept
// while the main window lives; it takes the main window's last complete setup
// when the user adds one, shares the advisor's inputs, and draws the objects
// of the deep-sky catalogue on its picture.
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/compare/compare_setups_window.h"

CompareSetupsWindow *MainWindow::compareWindow()
{
    return madeAtFirstUse(m_compareWindow, [this] {
        auto *window = new CompareSetupsWindow(
            m_platform, advisorSettings(), readNoiseStore(), [this] { return currentSetup(); }, this);
        window_keys::applyPlanningKeys(window);
        window->setOneShotColourStore(oneShotColourStore());
        window->setDeepSkyCatalogue(&deepSkyCatalogue());
        window->setSetupAvailable(m_currentSetup.has_value());
        connect(this, &MainWindow::setupChanged, window, [window] { window->setSetupAvailable(true); });
        connect(this, &MainWindow::setupWithdrawn, window, [window] { window->setSetupAvailable(false); });
        return window;
    });
}

void MainWindow::onCompareSetupsChosen() { bringForward(compareWindow()); }
