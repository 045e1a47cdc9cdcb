// Connects the main window's controls to their handlers: text changes and
// focus loss of the boxes, list selections and key-downs, buttons, links,
// menu items and the Enter and Esc keys.
#include "ui/common/widgets.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

// The classic key codes of the keys the list handlers tell apart.
int classicKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_End:
        return 35;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    default:
        return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
                   ? qtKey
                   : 0;
    }
}

int classicShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

void MainWindow::connectHandlers()
{
    using Handler = void (MainWindow::*)();
    // Each input box with its change rule and its leave rule.
    const struct {
        QLineEdit *box;
        Handler changed, left;
    } boxRules[] = {
        {apertureBox, &MainWindow::onApertureChanged, &MainWindow::onApertureLeft},
        {focalRatioBox, &MainWindow::onFocalRatioChanged, &MainWindow::onFocalRatioLeft},
        {barlowBox, &MainWindow::onBarlowChanged, &MainWindow::onBarlowLeft},
        {focalLengthBox, &MainWindow::onFocalLengthChanged, &MainWindow::onFocalLengthLeft},
        {pixelWidthBox, &MainWindow::onPixelWidthChanged, &MainWindow::onPixelWidthLeft},
        {pixelHeightBox, &MainWindow::onPixelHeightChanged, &MainWindow::onPixelHeightLeft},
        {arrayWidthBox, &MainWindow::onArrayWidthChanged, &MainWindow::onArrayWidthLeft},
        {arrayHeightBox, &MainWindow::onArrayHeightChanged, &MainWindow::onArrayHeightLeft},
    };
    for (const auto &rule : boxRules) {
        const Handler changed = rule.changed;
        QLineEdit *box = rule.box;
        connect(box, &QLineEdit::textChanged, this, [this, box, changed] {
            forgetRuleText(box); // the new text replaces what a rule held for the old one
            runUntrapped([this, changed] { (this->*changed)(); });
        });
        m_leaveRules.insert(rule.box, rule.left);
        rule.box->installEventFilter(this);
    }

    for (QComboBox *list :
         {telescopeList, cameraList, binModeList, skyPictureList, recentTelescopeList, recentCameraList}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
            if (m_programmaticSelection == 0) runUntrapped(clickHandlerOf(list));
        });
    }
    telescopeList->installEventFilter(this);
    cameraList->installEventFilter(this);

    auto onClick = [this](QPushButton *button, Handler handler) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runUntrapped([this, handler] { (this->*handler)(); }); });
    };
    onClick(calculateButton, &MainWindow::runCalculation);
    onClick(exitButton, &MainWindow::onExitClicked);
    onClick(saveScaleButton, &MainWindow::onSaveScaleClicked);
    onClick(clearRecentTelescopesButton, &MainWindow::onClearRecentTelescopes);
    onClick(clearRecentCamerasButton, &MainWindow::onClearRecentCameras);
    onClick(nextRecentTelescopeButton, &MainWindow::onNextRecentTelescope);
    onClick(nextRecentCameraButton, &MainWindow::onNextRecentCamera);
    onClick(previousRecentTelescopeButton, &MainWindow::onPreviousRecentTelescope);
    onClick(previousRecentCameraButton, &MainWindow::onPreviousRecentCamera);
    onClick(regionalButton, &MainWindow::onRegionalClicked);
    onClick(addCameraButton, &MainWindow::onAddCameraClicked);
    onClick(addTelescopeButton, &MainWindow::onAddTelescopeClicked);
    onClick(recalcButton, &MainWindow::onRecalcClicked);
    onClick(removeTelescopeButton, &MainWindow::onRemoveTelescopeClicked);
    onClick(removeCameraButton, &MainWindow::onRemoveCameraClicked);

    connect(titleLink, &ClickLabel::clicked, this, [this] { runUntrapped([this] { onTitleClicked(); }); });
    connect(errorLink, &ClickLabel::clicked, this,
            [this] { runUntrapped([this] { onErrorLineClicked(); }); });

    // Qt ticks a checkable item by itself before its handler runs; the
    // handlers decide the tick themselves, so that automatic change is undone.
    auto onMenu = [this](QAction *action, Handler handler) {
        connect(action, &QAction::triggered, this, [this, action, handler] {
            if (action->isCheckable()) {
                const QSignalBlocker blocker(action);
                action->setChecked(!action->isChecked());
            }
            runUntrapped([this, handler] { (this->*handler)(); });
        });
    };
    onMenu(exitAction, &MainWindow::onExitChosen);
    onMenu(resetBarlowAction, &MainWindow::onResetBarlowChosen);
    onMenu(inchesAction, &MainWindow::onInchesChosen);
    onMenu(rotateAction, &MainWindow::onRotateChosen);
    onMenu(enlargeAction, &MainWindow::onEnlargeChosen);
    onMenu(recenterAction, &MainWindow::onRecenterChosen);
    onMenu(showFieldOfViewAction, &MainWindow::onShowFieldOfViewChosen);
    onMenu(getSkyPictureAction, &MainWindow::onGetSkyPictureChosen);
    onMenu(advisorAction, &MainWindow::onAdvisorChosen);
    onMenu(compareSetupsAction, &MainWindow::onCompareSetupsChosen);
    onMenu(findEquipmentAction, &MainWindow::onFindEquipmentChosen);
    onMenu(bestSetupAction, &MainWindow::onBestSetupChosen);
    onMenu(framingAction, &MainWindow::onFramingChosen);
    onMenu(frameAction, &MainWindow::onFrameChosen);
    onMenu(nightAction, &MainWindow::onNightChosen);
    onMenu(targetsAction, &MainWindow::onTargetsChosen);
    onMenu(helpPageAction, &MainWindow::onHelpPageChosen);
    onMenu(aboutAction, &MainWindow::onAboutChosen);

    // Enter anywhere in the window presses "Recalc" (after finishing the typing
    // in a box), Esc presses "Exit".
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &MainWindow::onEnterPressed);
    }
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, exitButton, &QPushButton::click);

    centralWidget()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { onFocusMoved(now); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == telescopeList || watched == cameraList) &&
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_Tab &&
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_Backtab) {
        // A Tab only moves the focus on; it is no key for the list.
        auto *key = static_cast<QKeyEvent *>(event);
        const int code = classicKeyCode(key->key());
        const int shift = classicShift(key->modifiers());
        runUntrapped([&] {
            if (watched == telescopeList)
                onTelescopeListKey(code, shift);
            else
                onCameraListKey(code, shift);
        });
        return false; // the list then acts on the key as usual
    }
    if (event->type() == QEvent::FocusOut && !m_shutDown && m_leaveRules.contains(watched)) {
        // A box is left when the focus moves to another control. A popup
        // (a list's drop-down) taking it for a moment is no leaving. When the
        // window itself loses the focus -- to a message box, another window
        // or another application -- the box is left only if the focus then
        // lands on another control of the program's windows (onFocusMoved).
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason)
            m_boxLeftOpen = static_cast<QWidget *>(watched);
        else if (reason != Qt::PopupFocusReason)
            leaveBox(static_cast<QLineEdit *>(watched));
    }
    if (event->type() == QEvent::MouseMove && watched == centralWidget()) {
        auto *move = static_cast<QMouseEvent *>(event);
        if (!centralWidget()->childAt(move->position().toPoint())) onMouseOverWindow();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onFocusMoved(QWidget *now)
{
    // No control has the focus (another application has it), or a message
    // box does: the box is not left yet.
    if (!m_boxLeftOpen || !now || qobject_cast<QMessageBox *>(now->window())) return;
    QWidget *box = std::exchange(m_boxLeftOpen, nullptr);
    if (now == box || m_shutDown) return; // back in the box: it was never left
    leaveBox(static_cast<QLineEdit *>(box));
}

void MainWindow::leaveBox(QLineEdit *box)
{
    runUntrapped([this, box, left = m_leaveRules.value(box)] {
        commitRuleText(box);
        (this->*left)();
    });
}

void MainWindow::mouseMoveEvent(QMouseEvent *event) { QMainWindow::mouseMoveEvent(event); }

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_shutDown) onWindowStateChanged();
}
