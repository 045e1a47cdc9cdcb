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
    // Selects an entry in the owner's lists: its kind and its row in that
    // kind's table.
    using Chooser = std::function<void(catalogue::Kind kind, int row)>;
    // The tables are the owner's and outlive the window; they are read again
    // after catalogueChanged().
    // So are the marks of the user's own equipment.
    FindEquipmentWindow(const QVector<catalogue::ScopeRecord> &scopes,
                        const QVector<catalogue::CameraRecord> &cameras, OwnedEquipment &owned,
                        Chooser choose, QWidget *owner);

    QLineEdit *findBox = nullptr;
    // "Telescopes and cameras", "Telescopes", "Cameras", "My equipment"
    QComboBox *kindList = nullptr;
    QTableView *foundTable = nullptr;
    QPushButton *mineButton = nullptr, *selectButton = nullptr, *closeButton = nullptr;
    FoundEquipmentModel *foundModel() const { return m_model; }

    // Shows the window, below the owner the first time, or brings it
    // forward, ready for typing.
    void showAndFocus();
    // The same, listing the user's own equipment.
    void showMyEquipment();
    // A table has changed, or is changing: the index and the list are
    // rebuilt when control returns to the event loop, once the change (a row
    // and its list entry) is complete.
    void catalogueChanged();
    // Selects the entry of the table's current row in the owner's lists.
    void chooseCurrent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh(); // the table for the text and kind, keeping the current entry
    void rebuildIndex();
    void showKindColumns(); // a kind's figure columns only while it is listed
    bool listsMine() const; // "My equipment" is chosen
    void marksChanged();
    void toggleMine();     // the current entry's mark
    void showMineButton(); // its caption for the current entry
    std::optional<catalogue::EquipmentMatch> currentMatch() const;

    const QVector<catalogue::ScopeRecord> &m_scopes;
    const QVector<catalogue::CameraRecord> &m_cameras;
    OwnedEquipment &m_owned;
    Chooser m_choose;
    catalogue::EquipmentIndex m_index;
    QVector<FoundEquipmentModel::Entry> m_scopeEntries, m_cameraEntries; // by table row
    FoundEquipmentModel *m_model = nullptr;
    bool m_indexStale = false;
    bool m_refreshQueued = false;
    bool m_placed = false; // placed below the owner at the first showing
};
