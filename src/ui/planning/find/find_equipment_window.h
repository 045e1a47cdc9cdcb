#pragma once
// "Find equipment": a window beside the main window that lists the telescopes
// and cameras whose names hold every word typed, with their key figures, and
// selects the chosen one in the owner's lists. Enter, a double click or
// "Select" choose; Esc or "Close" hide the window, which is kept for the next
// opening.
//
// Controls and their object names: findBox txtFind, kindList cboFindKind,
// foundTable tblFound, selectButton cmdFindSelect, closeButton cmdFindClose.
#include "catalogue/equipment_search.h"
#include "catalogue/records.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/planning/find/found_equipment_model.h"

#include <QDialog>
#include <QVector>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class FindEquipmentWindow : public QDialog {
    Q_OBJECT
public:
    // Selects an entry in the owner's lists: its kind, its row in that kind's
    // table and its name. A row whose entry bears another name by now (the
    // catalogue changed and the window has not heard yet) is not selected.
    using Chooser = std::function<void(catalogue::Kind kind, int row, const QString &name)>;
    // The window searches its own copy of the owner's tables, which the owner
    // replaces through setCatalogue() whenever they change.
    FindEquipmentWindow(QVector<catalogue::ScopeRecord> scopes, QVector<catalogue::CameraRecord> cameras,
                        Chooser choose, QWidget *owner);

    QLineEdit *findBox = nullptr;
    QComboBox *kindList = nullptr; // "Telescopes and cameras", "Telescopes", "Cameras"
    QTableView *foundTable = nullptr;
    QPushButton *selectButton = nullptr, *closeButton = nullptr;
    // The entries as the table shows them, in its order.
    QAbstractItemModel *foundModel() const { return m_sorted; }

    // The search box ready for typing: focused, its text selected.
    void focusFindBox();
    // The owner's tables after a change: the index and the list are rebuilt.
    void setCatalogue(const QVector<catalogue::ScopeRecord> &scopes,
                      const QVector<catalogue::CameraRecord> &cameras);
    // Selects the entry of the table's current row in the owner's lists.
    void chooseCurrent();

protected:
    // The first showing places the window below the owner.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh(); // the table for the text and kind, keeping the current entry
    void rebuildIndex();
    void showKindColumns(); // a kind's figure columns only while it is listed
    std::optional<catalogue::EquipmentMatch> currentMatch() const;

    QVector<catalogue::ScopeRecord> m_scopes;
    QVector<catalogue::CameraRecord> m_cameras;
    Chooser m_choose;
    catalogue::EquipmentIndex m_index;
    QVector<FoundEquipmentModel::Entry> m_scopeEntries, m_cameraEntries; // by table row
    FoundEquipmentModel *m_model = nullptr;
    SortableFiguresModel *m_sorted = nullptr; // what the table shows
    bool m_indexStale = false;
    bool m_placed = false; // placed below the owner at the first showing
};
