// "Find equipment...": the find window, made at first use and kept. What it
// chooses is selected through selectIndex, as a click in the list would be,
// so the boxes, results and recent list follow as usual. The window searches
// its own copy of the tables, which every complete change replaces.
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/find/find_equipment_window.h"

#include <QComboBox>

FindEquipmentWindow *MainWindow::findEquipmentWindow()
{
    return madeAtFirstUse(m_findEquipment, [this] {
        auto choose = [this](catalogue::Kind kind, int row, const QString &name) {
            QComboBox *list = kind == catalogue::Kind::Telescope ? telescopeList : cameraList;
            if (row < 0 || row >= list->count() || list->itemText(row) != name) return;
            runUntrapped([this, list, row] { selectIndex(list, row); });
        };
        auto *window =
            new FindEquipmentWindow(m_state.telescopes, m_state.cameras, ownedEquipment(), choose, this);
        window_keys::applyPlanningKeys(window);
        connect(this, &MainWindow::catalogueChanged, window, &FindEquipmentWindow::setCatalogue);
        return window;
    });
}

void MainWindow::onFindEquipmentChosen()
{
    FindEquipmentWindow *window = findEquipmentWindow();
    bringForward(window);
    window->focusFindBox();
}

void MainWindow::showMyEquipment()
{
    findEquipmentWindow()->listMyEquipment();
    onFindEquipmentChosen();
}

void MainWindow::announceCatalogue() { Q_EMIT catalogueChanged(m_state.telescopes, m_state.cameras); }
