// After a calculation pass of the main window fails, the planning windows no
// longer work with the last good setup: the advisor and the framing window
// say there is no complete setup and show no figures, "Add current setup" is
// disabled and says why; a pass that succeeds again brings everything back.
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/planning/advisor/sampling_advisor_window.h"
#include "ui/planning/compare/compare_setups_window.h"
#include "ui/planning/compare/compare_table_model.h"
#include "ui/planning/framing/framing_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class FailedPassTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsHearThatNoSetupIsComplete();
};

void FailedPassTest::windowsHearThatNoSetupIsComplete()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.advisorAction->trigger();
    form.framingAction->trigger();
    form.compareSetupsAction->trigger();
    auto *advisor = form.findChild<SamplingAdvisorWindow *>(QStringLiteral("frmAdvisor"));
    auto *compare = form.findChild<CompareSetupsWindow *>(QStringLiteral("frmCompare"));
    FramingWindow *framing = form.framingWindow();
    QVERIFY(advisor && compare && framing);
    QVERIFY(!advisor->pixelsPerFwhmResult->text().isEmpty());
    QVERIFY(compare->addButton->isEnabled());
    QVERIFY(!framing->placedMosaic().panels.empty());

    paste(form.barlowBox, QStringLiteral("abc"));
    choose(form.binModeList, 1);
    QVERIFY(!app.platform().takeMessages().isEmpty());
    QVERIFY(!form.currentSetup());
    QCOMPARE(advisor->errorLine->text(),
             QStringLiteral("The main window has no complete setup: correct the entry its calculation "
                            "reported."));
    for (QLabel *figure : {advisor->pixelsPerFwhmResult, advisor->bestBinResult, advisor->subExposureResult})
        QCOMPARE(figure->text(), QString());
    QVERIFY(!compare->addButton->isEnabled());
    QVERIFY(
        compare->addButton->toolTip().startsWith(QStringLiteral("The main window has no complete setup")));
    QVERIFY(framing->placedMosaic().panels.empty());
    QVERIFY2(framing->fieldLabel->text().startsWith(QStringLiteral("One panel: no field. The main window has "
                                                                   "no complete setup")),
             qPrintable(framing->fieldLabel->text()));

    paste(form.barlowBox, QStringLiteral("1"));
    choose(form.binModeList, 0);
    QVERIFY(form.currentSetup());
    QCOMPARE(advisor->errorLine->text(), QString());
    QCOMPARE(advisor->pixelsPerFwhmResult->text(), QStringLiteral("2.7"));
    QVERIFY(compare->addButton->isEnabled());
    QCOMPARE(compare->addButton->toolTip(), QString());
    QVERIFY(!framing->placedMosaic().panels.empty());
    compare->addButton->click();
    QCOMPARE(compare->model()->rowCount(), 1);
}

QTEST_MAIN(FailedPassTest)
#include "tst_failed_pass.moc"
