// "Compare setups...": the comparison window, made at first use and kept
// while the main window lives; it takes the main window's last complete setup
// when the user adds one, and shares the advisor's inputs.
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/compare/compare_setups_window.h"

void MainWindow::onCompareSetupsChosen()
{
    auto *window = findChild<CompareSetupsWindow *>(QStringLiteral("frmCompare"), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new CompareSetupsWindow(
            m_platform, advisorSettings(), [this] { return currentSetup(); }, this);
        window_keys::applyPlanningKeys(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
