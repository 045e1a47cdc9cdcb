// Every planning window fits the screen's available area with all of its
// controls within reach: its smallest size, frame included, is no larger than
// the area, and it opens inside it. Meaningful only on a real window system
// with its fonts; scripts/check-large-font runs it under Xvfb with text at
// 150 % on a 1920 x 1080 screen. Elsewhere it is skipped.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

class PlanningWindowsFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X window system (run scripts/check-large-font)");
    }
    void fitsTheScreen_data();
    void fitsTheScreen();
};

void PlanningWindowsFitTest::fitsTheScreen_data()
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

void PlanningWindowsFitTest::fitsTheScreen()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    QVERIFY(bringUp(form));
    auto *item = form.findChild<QAction *>(action);
    QVERIFY(item);
    item->trigger();
    QWidget *opened = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == window && top->isVisible()) opened = top;
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTest::qWait(300); // the window manager's frame, when there is one
    const QRect area = opened->screen()->availableGeometry();
    const QSize frame = opened->frameGeometry().size() - opened->size();
    const QSize smallest = opened->minimumSizeHint().expandedTo(opened->minimumSize()) + frame;
    QVERIFY2(smallest.width() <= area.width() && smallest.height() <= area.height(),
             qPrintable(QStringLiteral("smallest %1 x %2 in an area of %3 x %4")
                            .arg(smallest.width())
                            .arg(smallest.height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY2(area.contains(opened->frameGeometry()), "opens within the screen");
}

QTEST_MAIN(PlanningWindowsFitTest)
#include "tst_planning_windows_fit.moc"
