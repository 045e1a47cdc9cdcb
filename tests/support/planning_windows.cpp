#include "support/planning_windows.h"

#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QTest>

const QVector<PlanningWindow> &planningWindows()
{
    static const QVector<PlanningWindow> windows{
        {"finder", "view_findEquipment", "frmFind"},
        {"advisor", "view_advisor", "frmAdvisor"},
        {"framing", "view_framing", "frmFraming"},
        {"comparison", "view_compare", "frmCompare"},
        {"night", "view_night", "frmNight"},
        {"targets", "view_targets", "frmTargets"},
        {"best setup", "view_bestSetup", "frmBestSetup"},
        {"frame", "view_frame", "frmFrame"},
    };
    return windows;
}

void addPlanningWindowRows()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    for (const PlanningWindow &entry : planningWindows())
        QTest::newRow(entry.row) << QString::fromLatin1(entry.action) << QString::fromLatin1(entry.window);
}

QWidget *openPlanningWindow(MainWindow &form, const QString &action, const QString &window)
{
    auto *item = form.findChild<QAction *>(action);
    if (!item) return nullptr;
    item->trigger();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() != window || !top->isVisible()) continue;
        QTest::qWait(50); // the main window's own showing settles first
        QApplication::setActiveWindow(top);
        if (!top->isActiveWindow()) qWarning("%s not active", qPrintable(window));
        return top;
    }
    return nullptr;
}
