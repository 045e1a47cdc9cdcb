// "Find equipment...": the find window, made at first use and kept. What it
// chooses is selected through selectIndex, as a click in the list would be,
// so the boxes, results and recent list follow as usual.
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/find/find_equipment_window.h"

#include <QAbstractItemModel>
#include <QComboBox>

void MainWindow::onFindEquipmentChosen()
{
    if (m_findEquipment.isNull()) {
        auto choose = [this](catalogue::Kind kind, int row) {
            QComboBox *list = kind == catalogue::Kind::Telescope ? telescopeList : cameraList;
            if (row < 0 || row >= list->count()) return;
            runUntrapped([this, list, row] { selectIndex(list, row); });
        };
        m_findEquipment = new FindEquipmentWindow(m_state.telescopes, m_state.cameras, choose, this);
        window_keys::applyPlanningKeys(m_findEquipment);
        // A table and its list change together (Add, Remove), so a change of
        // either list tells the window to read the tables again.
        for (QComboBox *list : {telescopeList, cameraList}) {
            const QAbstractItemModel *entries = list->model();
            connect(entries, &QAbstractItemModel::rowsInserted, m_findEquipment,
                    &FindEquipmentWindow::catalogueChanged);
            connect(entries, &QAbstractItemModel::rowsRemoved, m_findEquipment,
                    &FindEquipmentWindow::catalogueChanged);
            connect(entries, &QAbstractItemModel::modelReset, m_findEquipment,
                    &FindEquipmentWindow::catalogueChanged);
        }
    }
    m_findEquipment->showAndFocus();
}
