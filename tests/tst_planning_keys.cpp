// The keys every planning window answers alike: Esc closes it, Tab moves on
// from its tables instead of stepping through their cells, and Tab goes
// through the controls in the order they are shown, left to right and top to
// bottom.
#include "app/best/owned_equipment.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "support/planning_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

class PlanningKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapeCloses_data() { addPlanningWindowRows(); }
    void escapeCloses();
    void tabLeavesTables_data() { addPlanningWindowRows(); }
    void tabLeavesTables();
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void windowKeysWorkFromEveryPlanningWindow_data() { addPlanningWindowRows(); }
    void windowKeysWorkFromEveryPlanningWindow();
    void tablesSortFromTheKeyboard_data() { addPlanningWindowRows(); }
    void tablesSortFromTheKeyboard();
};

void PlanningKeysTest::escapeCloses()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    QWidget *opened = openPlanningWindow(form, action, window);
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
    QWidget *opened = openPlanningWindow(form, action, window);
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

// The controls Tab visits from the first, in order, until it comes back to
// the first. Disabled and hidden controls are passed by.
void PlanningKeysTest::tabFollowsTheLayout_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("finder") << "view_findEquipment"
                            << "frmFind" << QStringList{"txtFind",     "cboFindKind",   "tblFound",
                                                        "cmdFindMine", "cmdFindSelect", "cmdFindClose"};
    QTest::newRow("advisor") << "view_advisor"
                             << "frmAdvisor"
                             << QStringList{"txtSeeing",    "cboBortle",        "txtSky",
                                            "cboFilter",    "txtBandwidth",     "txtQE",
                                            "txtReadNoise", "chkOneShotColour", "txtObstruction",
                                            "txtNoiseShare"};
    // The date box, as every date box, takes a Tab for each of its year, month and day.
    QTest::newRow("night") << "view_night"
                           << "frmNight"
                           << QStringList{"txtLatitude",    "txtLongitude", "txtElevation", "cboTimeZone",
                                          "dateNight",      "dateNight",    "dateNight",    "txtNightTarget",
                                          "txtMinAltitude", "cboDarkness"};
    // No deep-sky catalogue in the working folder: no object to frame.
    QTest::newRow("targets") << "view_targets"
                             << "frmTargets"
                             << QStringList{"txtTargetFind",        "cboTargetType", "txtTargetMagnitude",
                                            "chkTargetNoMagnitude", "cboTargetFit",  "tblTargets",
                                            "cmdTargetClose"};
    // Scope A and Cam A marked as the user's own: a setup to use, no target to frame.
    QTest::newRow("best setup") << "view_bestSetup"
                                << "frmBestSetup"
                                << QStringList{"txtBestTarget",   "txtBestSeeing", "txtMyFactors",
                                               "tblMyTelescopes", "tblBestSetups", "cmdBestApply"};
}

void PlanningKeysTest::tabFollowsTheLayout()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QStringList, visits);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.ownedEquipment().setMine(catalogue::Kind::Telescope, QStringLiteral("Scope A"), true);
    form.ownedEquipment().setMine(catalogue::Kind::Camera, QStringLiteral("Cam A"), true);
    QVERIFY(bringUp(form));
    QWidget *opened = openPlanningWindow(form, action, window);
    QVERIFY(opened);
    QCoreApplication::processEvents(); // a ranking queued by the marks

    auto *first = opened->findChild<QWidget *>(visits.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList visited{first->objectName()};
    for (int presses = 0; presses < visits.size() + 5; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                : QStringLiteral("(nothing)"));
    }
    // Compared as one text, which a failure shows in full.
    QCOMPARE(visited.join(QStringLiteral(", ")), visits.join(QStringLiteral(", ")));
}

// Ctrl+F, Ctrl+N and Ctrl+T open the find, night and targets windows from any
// planning window, not only from the main window.
void PlanningKeysTest::windowKeysWorkFromEveryPlanningWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    const std::pair<Qt::Key, const char *> keys[] = {
        {Qt::Key_F, "frmFind"}, {Qt::Key_N, "frmNight"}, {Qt::Key_T, "frmTargets"}};
    for (const auto &[key, opens] : keys) {
        QWidget *opened = openPlanningWindow(form, action, window);
        QVERIFY(opened);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == opened);
        QTest::keyClick(focus, key, Qt::ControlModifier);
        auto *shown = form.findChild<QWidget *>(QString::fromLatin1(opens));
        QVERIFY2(shown && shown->isVisible(), opens);
        if (shown != opened) shown->hide();
    }
}

// Ctrl+Shift+S in a table sorts by the current cell's column as clicks on its
// header do: by value, reversed, and back to the table's own order.
void PlanningKeysTest::tablesSortFromTheKeyboard()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.ownedEquipment().setMine(catalogue::Kind::Telescope, QStringLiteral("Scope A"), true);
    form.ownedEquipment().setMine(catalogue::Kind::Camera, QStringLiteral("Cam A"), true);
    QVERIFY(bringUp(form));
    QWidget *opened = openPlanningWindow(form, action, window);
    QVERIFY(opened);
    QCoreApplication::processEvents();
    for (QTableView *table : opened->findChildren<QTableView *>()) {
        if (!table->isSortingEnabled() || !table->model() || table->model()->columnCount() < 2) continue;
        QHeaderView *header = table->horizontalHeader();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 1));
        if (table->model()->rowCount() == 0) continue; // no cell to stand in
        const auto first = table->model()->headerData(1, Qt::Horizontal, Qt::InitialSortOrderRole);
        const Qt::SortOrder order = first.isValid() ? first.value<Qt::SortOrder>() : Qt::AscendingOrder;
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), order);
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(header->sortIndicatorSection(), 1);
        QVERIFY(header->sortIndicatorOrder() != order);
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(header->sortIndicatorSection(), header->isSortIndicatorClearable() ? -1 : 1);
    }
}

QTEST_MAIN(PlanningKeysTest)
#include "tst_planning_keys.moc"
