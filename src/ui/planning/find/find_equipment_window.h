#pragma once
// "Find equipment": a window beside the main window that lists the telescopes
// and cameras whose names hold every word typed, with their key figures, and
// selects the chosen one in the owner's lists. Enter, a double click or
// "Select" choose; Esc or "Close" hide the window, which is kept for the next
// opening. The first column's check box, or "Mark as mine", marks an entry as
// the user's own; "My equipment" lists those.
//
// Controls and their object names: findBox txtFind, kindList cboFindKind,
// foundTable tblFound, mineButton cmdFindMine, selectButton cmdFindSelect,
// closeButton cmdFindClose.
#include "catalogue/equipment_search.h"
#include "catalogue/records.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/planning/find/found_equipment_model.h"

#include <QDialog>
#include <QVector>
#include <functional>
#include <optional>

class OwnedEquipment;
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
    // replaces through setCatalogue() whenever they change. The marks of the
    // user's own equipment are the owner's and outlive the window.
    FindEquipmentWindow(QVector<catalogue::ScopeRecord> scopes, QVector<catalogue::CameraRecord> cameras,
                        OwnedEquipment &owned, Chooser choose, QWidget *owner);

    QLineEdit *findBox = nullptr;
    // "Telescopes and cameras", "Telescopes", "Cameras", "My equipment"
    QComboBox *kindList = nullptr;
    QTableView *foundTable = nullptr;
    QPushButton *mineButton = nullptr, *selectButton = nullptr, *closeButton = nullptr;
    // The entries as the table shows them, in its order.
    QAbstractItemModel *foundModel() const { return m_sorted; }

    // The search box ready for typing: focused, its text selected.
    void focusFindBox();
    // Lists the user's own equipment ("My equipment").
    void listMyEquipment();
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
    bool listsMine() const; // "My equipment" is chosen
    void marksChanged();
    void toggleMine();           // the current entry's mark
    void showMineButton();       // its caption for the current entry
    int currentEntryRow() const; // the model row of the table's current row, or -1
    std::optional<catalogue::EquipmentMatch> currentMatch() const;

    QVector<catalogue::ScopeRecord> m_scopes;
    QVector<catalogue::CameraRecord> m_cameras;
    OwnedEquipment &m_owned;
    Chooser m_choose;
    catalogue::EquipmentIndex m_index;
    QVector<FoundEquipmentModel::Entry> m_scopeEntries, m_cameraEntries; // by table row
    FoundEquipmentModel *m_model = nullptr;
    SortableFiguresModel *m_sorted = nullptr; // what the table shows
    bool m_indexStale = false;
    bool m_refreshQueued = false; // a refresh waits for the event loop
    bool m_placed = false;        // placed below the owner at the first showing
};
