// The planning windows look alike: the same font, set on the window (not the
// desktop's default); error lines made one way, red, wrapped and plain; and no
// style sheets, which would override the desktop's palette piecemeal.
#include "support/app_fixture.h"
#include "ui/common/fonts.h"
#include "ui/common/window_font.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

class PlanningWindowsLookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneFontOneErrorLineNoStyleSheets();
};

void PlanningWindowsLookTest::oneFontOneErrorLineNoStyleSheets()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    for (QAction *item :
         {form.findEquipmentAction, form.advisorAction, form.framingAction, form.compareSetupsAction,
          form.nightAction, form.targetsAction, form.bestSetupAction})
        item->trigger();
    const QFont expected = fonts::sansSerif(windowPointSize);
    const QStringList windows{"frmFind",  "frmAdvisor", "frmFraming",  "frmCompare",
                              "frmNight", "frmTargets", "frmBestSetup"};
    for (const QString &name : windows) {
        auto *window = form.findChild<QWidget *>(name);
        QVERIFY2(window && window->isVisible(), qPrintable(name));
        QVERIFY2(window->font().families() == expected.families() &&
                     window->font().pointSizeF() == expected.pointSizeF(),
                 qPrintable(name + u' ' + window->font().toString()));
        for (QWidget *widget : window->findChildren<QWidget *>())
            QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(name + u'/' + widget->objectName()));
    }
    for (const char *name : {"lblAdvisorError", "lblCompareError", "lblFramingHint", "lblNightError",
                             "lblTargetHint", "lblBestHint"}) {
        auto *line = form.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(line, name);
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QVERIFY2(line->wordWrap(), name);
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
}

QTEST_MAIN(PlanningWindowsLookTest)
#include "tst_planning_windows_look.moc"
