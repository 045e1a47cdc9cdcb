// The keys every planning window answers alike: Esc closes it, and Tab moves
// on from its tables instead of stepping through their cells.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

// Opens a planning window through its menu item, active as on a desktop.
QWidget *openWindow(MainWindow &form, const QString &action, const QString &name)
{
    auto *item = form.findChild<QAction *>(action);
    if (!item) return nullptr;
    item->trigger();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() != name || !top->isVisible()) continue;
        QTest::qWait(50); // the main window's own showing settles first
        // As on a desktop, the window just opened is the active one.
        QApplication::setActiveWindow(top);
        if (!top->isActiveWindow()) qWarning("%s not active", qPrintable(name));
        return top;
    }
    return nullptr;
}

} // namespace

class PlanningKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windows_data();
    void escapeCloses_data() { windows_data(); }
    void escapeCloses();
    void tabLeavesTables_data() { windows_data(); }
    void tabLeavesTables();
};

void PlanningKeysTest::windows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("comparison") << "view_compare"
                                << "frmCompare";
    QTest::newRow("framing") << "view_framing"
                             << "frmFraming";
    QTest::newRow("advisor") << "view_advisor"
                             << "frmAdvisor";
    QTest::newRow("finder") << "view_findEquipment"
                            << "frmFind";
}

void PlanningKeysTest::escapeCloses()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    QWidget *opened = openWindow(form, action, window);
    QVERIFY(opened);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == opened);

    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    QVERIFY(!form.isShutDown()); // the program goes on
}

void PlanningKeysTest::tabLeavesTables()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    QWidget *opened = openWindow(form, action, window);
    QVERIFY(opened);
    const auto tables = opened->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *table : tables) {
        if (!table->isVisibleTo(opened) || table->focusPolicy() == Qt::NoFocus) continue;
        if (table->model() && table->model()->rowCount() == 0 && table->model()->columnCount() == 0) continue;
        table->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != table, qPrintable(table->objectName()));
    }
}

QTEST_MAIN(PlanningKeysTest)
#include "tst_planning_keys.moc"
