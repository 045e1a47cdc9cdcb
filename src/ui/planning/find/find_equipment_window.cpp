#include "ui/planning/find/find_equipment_window.h"

#include "app/best/owned_equipment.h"
#include "ui/common/figures_table.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/screen_keeper.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/find/found_equipment_model.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using catalogue::EquipmentMatch;
using catalogue::Kind;
using catalogue::KindFilter;

namespace {

// Room left for a window manager's title bar and frame, not known before the
// first showing.
constexpr int titleBarAllowance = 40;

// The kind list's data for "My equipment", beyond the search's own filters.
constexpr int myEquipment = -1;

bool isTableMoveKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

FindEquipmentWindow::FindEquipmentWindow(QVector<catalogue::ScopeRecord> scopes,
                                         QVector<catalogue::CameraRecord> cameras, OwnedEquipment &owned,
                                         Chooser choose, QWidget *owner)
    : QDialog(owner), m_scopes(std::move(scopes)), m_cameras(std::move(cameras)), m_owned(owned),
      m_choose(std::move(choose))
{
    setUpWindow(this, "frmFind", QStringLiteral("Find equipment"));
    setModal(false);

    auto *findCaption = new QLabel(QStringLiteral("Name holds:"), this);
    findCaption->setTextFormat(Qt::PlainText);
    findBox = new QLineEdit(this);
    findBox->setObjectName(QStringLiteral("txtFind"));
    findBox->setPlaceholderText(QStringLiteral("redcat 71, 2600 mm ..."));
    findBox->setClearButtonEnabled(true);
    findBox->installEventFilter(this);
    findBox->setToolTip(plainToolTip(
        QStringLiteral("Words of a telescope's or camera's name, in any order and letter case, such as "
                       "\u201credcat 71\u201d; the list keeps the entries that hold them all. Up and Down "
                       "move through the list, Enter selects.")));
    findCaption->setBuddy(findBox);

    kindList = new QComboBox(this);
    kindList->setObjectName(QStringLiteral("cboFindKind"));
    kindList->addItem(QStringLiteral("Telescopes and cameras"), int(KindFilter::TelescopesAndCameras));
    kindList->addItem(QStringLiteral("Telescopes"), int(KindFilter::Telescopes));
    kindList->addItem(QStringLiteral("Cameras"), int(KindFilter::Cameras));
    kindList->addItem(QStringLiteral("My equipment"), myEquipment);
    kindList->setToolTip(plainToolTip(QStringLiteral(
        "Which entries to list: telescopes, cameras, both, or those you marked as your own.")));

    m_model = new FoundEquipmentModel(m_owned, this);
    m_sorted = new SortableFiguresModel(this);
    m_sorted->setSourceModel(m_model);
    // Unsorted at first: telescopes, then cameras, each in catalogue order.
    foundTable = makeFiguresTable(this, "tblFound", m_sorted);
    QHeaderView *header = foundTable->horizontalHeader();
    for (int column = 0; column < FoundEquipmentModel::ColumnCount; ++column)
        header->setSectionResizeMode(column, column == FoundEquipmentModel::NameColumn
                                                 ? QHeaderView::Stretch
                                                 : QHeaderView::ResizeToContents);

    mineButton = new QPushButton(QStringLiteral("Mark as mine"), this);
    mineButton->setObjectName(QStringLiteral("cmdFindMine"));
    mineButton->setAutoDefault(false);
    mineButton->setToolTip(plainToolTip(
        QStringLiteral("Marks the chosen entry as your own, or takes the mark off; \u201cBest setup for a "
                       "target\u201d ranks the setups made of your own equipment.")));
    selectButton = new QPushButton(QStringLiteral("Select"), this);
    selectButton->setObjectName(QStringLiteral("cmdFindSelect"));
    selectButton->setDefault(true); // Enter anywhere in the window presses it
    selectButton->setToolTip(plainToolTip(QStringLiteral("Selects the chosen entry in the main window.")));
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdFindClose"));
    closeButton->setAutoDefault(false);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(findCaption);
    searchRow->addWidget(findBox, 1);
    searchRow->addWidget(kindList);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(mineButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(selectButton);
    buttonRow->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(foundTable, 1);
    layout->addLayout(buttonRow);
    resize(900, 400);
    window_keys::tabInOrder({findBox, kindList, foundTable, mineButton, selectButton, closeButton});

    connect(findBox, &QLineEdit::textChanged, this, &FindEquipmentWindow::refresh);
    connect(kindList, &QComboBox::currentIndexChanged, this, &FindEquipmentWindow::refresh);
    connect(foundTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid()) chooseCurrent();
    });
    connect(foundTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                selectButton->setEnabled(current.isValid());
                showMineButton();
            });
    connect(mineButton, &QPushButton::clicked, this, &FindEquipmentWindow::toggleMine);
    connect(&m_owned, &OwnedEquipment::changed, this, &FindEquipmentWindow::marksChanged);
    connect(selectButton, &QPushButton::clicked, this, &FindEquipmentWindow::chooseCurrent);
    // Esc rejects a dialog, which hides it; Close does the same.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *findAgain = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(findAgain, &QShortcut::activated, this, [this] {
        findBox->setFocus(Qt::ShortcutFocusReason);
        findBox->selectAll();
    });

    rebuildIndex();
    refresh();
}

void FindEquipmentWindow::showEvent(QShowEvent *event)
{
    if (!m_placed && parentWidget()) {
        // First showing: below the owner, so that neither hides the other,
        // and moved up as far as needed to stay on the screen.
        const QRect owner = parentWidget()->frameGeometry();
        QPoint at(owner.left(), owner.bottom() + 1);
        if (const QScreen *screen = parentWidget()->screen()) {
            const QRect free = screen->availableGeometry();
            at.setY(std::max(free.top(), std::min(at.y(), free.bottom() - height() - titleBarAllowance)));
        }
        move(at);
        // Placed after the screen keeper looked at the showing: kept within
        // the screen by its frame here.
        screen_keeper::keepOnScreen(this);
    }
    m_placed = true;
    QDialog::showEvent(event);
}

void FindEquipmentWindow::focusFindBox()
{
    findBox->setFocus(Qt::ShortcutFocusReason);
    findBox->selectAll();
}

void FindEquipmentWindow::listMyEquipment() { kindList->setCurrentIndex(kindList->findData(myEquipment)); }

void FindEquipmentWindow::setCatalogue(const QVector<catalogue::ScopeRecord> &scopes,
                                       const QVector<catalogue::CameraRecord> &cameras)
{
    m_scopes = scopes;
    m_cameras = cameras;
    m_indexStale = true;
    refresh();
}

void FindEquipmentWindow::chooseCurrent()
{
    const std::optional<EquipmentMatch> match = currentMatch();
    if (!match) return;
    const QString name =
        match->kind == Kind::Telescope ? m_scopes.value(match->row).name : m_cameras.value(match->row).name;
    m_choose(match->kind, match->row, name);
}

bool FindEquipmentWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow and page keys in the search box move through the table, so
    // that typing, a few Downs and Enter choose without leaving the box.
    if (watched == findBox && event->type() == QEvent::KeyPress &&
        isTableMoveKey(static_cast<QKeyEvent *>(event)->key())) {
        QCoreApplication::sendEvent(foundTable, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FindEquipmentWindow::refresh()
{
    m_refreshQueued = false;
    std::optional<EquipmentMatch> kept = currentMatch();
    // Rows have moved when a table changed; a table whose size differs from
    // the index's is taken as changed even when nobody said so.
    if (m_indexStale || m_index.scopeCount() != m_scopes.size() ||
        m_index.cameraCount() != m_cameras.size()) {
        rebuildIndex();
        kept.reset();
    }
    const bool mineOnly = listsMine();
    const auto filter =
        mineOnly ? KindFilter::TelescopesAndCameras : KindFilter(kindList->currentData().toInt());
    const QVector<EquipmentMatch> found = m_index.find(findBox->text(), filter);
    QVector<FoundEquipmentModel::Entry> entries;
    entries.reserve(found.size());
    for (const EquipmentMatch &match : found) {
        const FoundEquipmentModel::Entry &entry =
            match.kind == Kind::Telescope ? m_scopeEntries.at(match.row) : m_cameraEntries.at(match.row);
        if (!mineOnly || m_owned.isMine(entry.match.kind, entry.name)) entries.append(entry);
    }
    m_model->setEntries(std::move(entries));

    const int keptRow = kept ? m_model->rowOf(*kept) : -1;
    int row = keptRow >= 0 ? m_sorted->mapFromSource(m_model->index(keptRow, 0)).row() : -1;
    if (row < 0 && m_sorted->rowCount() > 0) row = 0;
    if (row >= 0) {
        const QModelIndex current = m_sorted->index(row, FoundEquipmentModel::NameColumn);
        foundTable->setCurrentIndex(current);
        foundTable->scrollTo(current);
    }
    selectButton->setEnabled(row >= 0);
    showMineButton();
    showKindColumns();
}

void FindEquipmentWindow::rebuildIndex()
{
    m_index = catalogue::EquipmentIndex(m_scopes, m_cameras);
    // Figures read once here, not for every keystroke.
    m_scopeEntries.clear();
    for (int row = 0; row < m_scopes.size(); ++row)
        m_scopeEntries.append(FoundEquipmentModel::entryOf({Kind::Telescope, row}, m_scopes.at(row)));
    m_cameraEntries.clear();
    for (int row = 0; row < m_cameras.size(); ++row)
        m_cameraEntries.append(FoundEquipmentModel::entryOf({Kind::Camera, row}, m_cameras.at(row)));
    m_indexStale = false;
}

void FindEquipmentWindow::showKindColumns()
{
    // A kind's figure columns show while entries of that kind are listed (all
    // columns when nothing is found, so that the table keeps its headings).
    const auto filter =
        listsMine() ? KindFilter::TelescopesAndCameras : KindFilter(kindList->currentData().toInt());
    bool scopes = filter != KindFilter::Cameras, cameras = filter != KindFilter::Telescopes;
    if (m_model->rowCount() > 0) {
        bool scopeShown = false, cameraShown = false;
        for (int row = 0; row < m_model->rowCount() && !(scopeShown && cameraShown); ++row)
            (m_model->entryAt(row).match.kind == Kind::Telescope ? scopeShown : cameraShown) = true;
        scopes = scopes && scopeShown;
        cameras = cameras && cameraShown;
    }
    for (int column = 0; column < FoundEquipmentModel::ColumnCount; ++column)
        foundTable->setColumnHidden(column, (FoundEquipmentModel::isTelescopeColumn(column) && !scopes) ||
                                                (FoundEquipmentModel::isCameraColumn(column) && !cameras));
}

int FindEquipmentWindow::currentEntryRow() const
{
    const QModelIndex current = foundTable->currentIndex();
    if (!current.isValid()) return -1;
    const QModelIndex entry = m_sorted->mapToSource(current);
    return entry.isValid() && entry.row() < m_model->rowCount() ? entry.row() : -1;
}

std::optional<EquipmentMatch> FindEquipmentWindow::currentMatch() const
{
    const int row = currentEntryRow();
    if (row < 0) return std::nullopt;
    return m_model->entryAt(row).match;
}

bool FindEquipmentWindow::listsMine() const { return kindList->currentData().toInt() == myEquipment; }

void FindEquipmentWindow::marksChanged()
{
    showMineButton();
    // An entry no longer marked leaves the list of the user's own, once the
    // click that unmarked it is over.
    if (listsMine() && !m_refreshQueued) {
        m_refreshQueued = true;
        QTimer::singleShot(0, this, &FindEquipmentWindow::refresh);
    }
}

void FindEquipmentWindow::toggleMine()
{
    const int row = currentEntryRow();
    if (row < 0) return;
    const FoundEquipmentModel::Entry &entry = m_model->entryAt(row);
    m_owned.setMine(entry.match.kind, entry.name, !m_model->isMine(row));
}

void FindEquipmentWindow::showMineButton()
{
    const int row = currentEntryRow();
    mineButton->setEnabled(row >= 0);
    mineButton->setText(row >= 0 && m_model->isMine(row) ? QStringLiteral("Not mine")
                                                         : QStringLiteral("Mark as mine"));
}
