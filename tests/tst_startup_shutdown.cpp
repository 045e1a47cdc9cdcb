// Start-up restores the previous run's settings, shut-down writes them.
#include "support/app_fixture.h"
#include "ui/common/twips.h"
#include "ui/dialogs/splash_window.h"
#include "ui/fov/field_of_view_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class StartupShutdownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartUsesEveryDefault();
    void firstStartWithSingleEntriesSelectsThem();
    void versionRuleWipesOtherVersions_data();
    void versionRuleWipesOtherVersions();
    void checkStatesRead_data();
    void checkStatesRead();
    void optRatioExactness_data();
    void optRatioExactness();
    void savedPositionsRestoredOrRepaired_data();
    void savedPositionsRestoredOrRepaired();
    void savedListPositionOutOfRangeSelectsFirst();
    void storedNumbersMustBeFinite_data();
    void storedNumbersMustBeFinite();
    void shutDownWritesEveryKey();
    void barlowSavedAsOneWhenResetTicked();
    void escapeEndsAndSaves();
    void failedSettingsWriteIsReported();
    void splashShowsVersionAndStatus();
    void aboutBringsBackBothWindows();
    void hiddenControlsStayHidden();
};

void StartupShutdownTest::firstStartUsesEveryDefault()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();

    QCOMPARE(form.telescopeList->currentIndex(), 1);
    QCOMPARE(form.cameraList->currentIndex(), 1);
    QVERIFY(!form.rotateAction->isChecked());
    QVERIFY(!form.enlargeAction->isChecked());
    QVERIFY(form.recenterAction->isChecked());
    QVERIFY(form.resetBarlowAction->isChecked());
    QVERIFY(form.showFieldOfViewAction->isChecked());
    QVERIFY(form.skyPictureList->isEnabled());
    QVERIFY(form.ratioAdjustOption->isChecked());
    QCOMPARE(form.barlowBox->text(), QStringLiteral("1"));
    QCOMPARE(form.pos(), twips::point(50, 50));
    QCOMPARE(form.fieldOfViewWindow()->pos(), twips::point(50 + form.widthTwips() + 5, 50));
    // Within the one pixel that twips round to.
    QVERIFY(qAbs(form.fieldOfViewWindow()->heightTwips() - (form.heightTwips() - 1000)) <= 15);
    // An empty store: nothing deleted, only the detected separator written.
    QCOMPARE(app.settingKeys(), QStringList{QStringLiteral("Sep")});
    QVERIFY(!form.state().loading);
}

void StartupShutdownTest::firstStartWithSingleEntriesSelectsThem()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"),
                  "\"t\",\"Only Scope\",200,10,,,,,,\r\n\"c\",\"Only Cam\",9,9,1024,1024,3,,,\r\n");
    MainWindow &form = app.start();
    QCOMPARE(form.telescopeList->currentIndex(), 0);
    QCOMPARE(form.cameraList->currentIndex(), 0);
}

void StartupShutdownTest::versionRuleWipesOtherVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("wiped");
    QTest::newRow("earlier version") << "1.32" << true;
    QTest::newRow("blank in front") << " 1.33" << true;
    QTest::newRow("current version") << "1.33" << false;
    QTest::newRow("zero") << "0" << false;
}

void StartupShutdownTest::versionRuleWipesOtherVersions()
{
    QFETCH(QString, version);
    QFETCH(bool, wiped);
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("Version"), version);
    app.setSetting(QStringLiteral("scale"), QStringLiteral("1.85"));
    app.setSetting(QStringLiteral("smallestPixel"), QStringLiteral("3"));
    app.setSetting(QStringLiteral("Rotate"), QStringLiteral("True"));
    app.setSetting(QStringLiteral("Sep"), QStringLiteral("."));
    app.setSetting(QStringLiteral("LastSurvey"), QStringLiteral("CDS/P/2MASS/color"),
                   QStringLiteral("Survey"));
    MainWindow &form = app.start();

    QCOMPARE(app.hasSetting(QStringLiteral("scale")), !wiped);
    QCOMPARE(app.hasSetting(QStringLiteral("smallestPixel")), !wiped);
    QCOMPARE(form.rotateAction->isChecked(), !wiped);
    // A wiped separator is detected again (English locale) and stored.
    QCOMPARE(app.setting(QStringLiteral("Sep")), QStringLiteral("."));
    // Settings in another section survive the rule.
    QCOMPARE(app.setting(QStringLiteral("LastSurvey"), QStringLiteral("Survey")),
             QStringLiteral("CDS/P/2MASS/color"));
}

void StartupShutdownTest::checkStatesRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("blanks around True") << " True " << true;
    QTest::newRow("lower case") << "true" << false;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("garbage") << "yes" << false;
}

void StartupShutdownTest::checkStatesRead()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    AppFixture app;
    app.writeStandardCatalogue();
    for (const char *key : {"Rotate", "Recenter", "Enlarge", "ResetBarlow"})
        app.setSetting(QString::fromLatin1(key), stored);
    MainWindow &form = app.start();
    QCOMPARE(form.rotateAction->isChecked(), checked);
    QCOMPARE(form.recenterAction->isChecked(), checked);
    QCOMPARE(form.enlargeAction->isChecked(), checked);
    QCOMPARE(form.resetBarlowAction->isChecked(), checked);
}

void StartupShutdownTest::optRatioExactness_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ratio");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("blank in front") << " True" << false;
    QTest::newRow("False") << "False" << false;
}

void StartupShutdownTest::optRatioExactness()
{
    QFETCH(QString, stored);
    QFETCH(bool, ratio);
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("optRatio"), stored);
    MainWindow &form = app.start();
    QCOMPARE(form.ratioAdjustOption->isChecked(), ratio);
    QCOMPARE(form.apertureAdjustOption->isChecked(), !ratio);
}

void StartupShutdownTest::savedPositionsRestoredOrRepaired_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<int>("expectedLeft");
    QTest::newRow("on screen") << "600"
                               << "900" << 600 << 900;
    QTest::newRow("top of 5 becomes 50") << "5"
                                         << "900" << 50 << 900;
    QTest::newRow("past the right edge") << "600"
                                         << "999999" << 600 << 100;
    QTest::newRow("past the bottom") << "999999"
                                     << "900" << 100 << 900;
    QTest::newRow("not a number") << "abc"
                                  << "x" << 100 << 100;
}

void StartupShutdownTest::savedPositionsRestoredOrRepaired()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(int, expectedTop);
    QFETCH(int, expectedLeft);
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("Top"), top);
    app.setSetting(QStringLiteral("Left"), left);
    app.setSetting(QStringLiteral("Top2"), QStringLiteral("300"));
    app.setSetting(QStringLiteral("Left2"), QStringLiteral("7500"));
    MainWindow &form = app.start();
    QCOMPARE(form.pos(), twips::point(expectedLeft, expectedTop));
    QCOMPARE(form.fieldOfViewWindow()->pos(), twips::point(7500, 300));
}

void StartupShutdownTest::savedListPositionOutOfRangeSelectsFirst()
{
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("Telescope"), QStringLiteral("3"));
    app.setSetting(QStringLiteral("Camera"), QStringLiteral("-4"));
    MainWindow &form = app.start();
    QCOMPARE(form.telescopeList->currentIndex(), 0);
    QCOMPARE(form.cameraList->currentIndex(), 0);
}

// Numbers in the settings that are not finite count as absent: the default
// applies, as it does for a text that is no number at all.
void StartupShutdownTest::storedNumbersMustBeFinite_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("nan") << "nan";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("minus infinity") << "-inf";
    QTest::newRow("beyond a double") << "1e999";
    QTest::newRow("garbage") << "12abc";
}

void StartupShutdownTest::storedNumbersMustBeFinite()
{
    QFETCH(QString, stored);
    AppFixture app;
    app.writeStandardCatalogue();
    for (const char *key : {"Top", "Left", "Top2", "Left2", "Barlow", "Telescope", "Camera", "Image"})
        app.setSetting(QString::fromLatin1(key), stored);
    app.setSetting(QStringLiteral("ResetBarlow"), QStringLiteral("False"));
    MainWindow &form = app.start();

    // Off the screen, as a missing place is: moved to 100, 100.
    QCOMPARE(form.pos(), twips::point(100, 100));
    // No stored place: beside the main window.
    QCOMPARE(form.fieldOfViewWindow()->pos(), twips::point(100 + form.widthTwips() + 5, 100));
    QCOMPARE(form.barlowBox->text(), QStringLiteral("1"));
    QCOMPARE(form.telescopeList->currentIndex(), 0);
    QCOMPARE(form.cameraList->currentIndex(), 0);
}

void StartupShutdownTest::shutDownWritesEveryKey()
{
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("Scope3"), QStringLiteral("Scope C"));
    MainWindow &form = app.start();
    form.rotateAction->setChecked(true);
    form.resetBarlowAction->setChecked(false);
    form.apertureAdjustOption->setChecked(true);
    form.move(twips::point(300, 450));
    form.fieldOfViewWindow()->move(twips::point(7200, 600));
    QSignalSpy ended(&form, &MainWindow::endProgram);
    form.shutDown();
    QCOMPARE(ended.count(), 1);

    const QStringList written = {"Telescope",   "Camera",      "Image",   "Rotate", "Recenter", "Enlarge",
                                 "ResetBarlow", "Scope1",      "Scope2",  "Scope3", "Cam1",     "Cam2",
                                 "Cam3",        "Version",     "Barlow",  "Top",    "Left",     "Top2",
                                 "Left2",       "optAperture", "optRatio"};
    for (const QString &key : written)
        QVERIFY2(app.hasSetting(key), qPrintable(key));
    QCOMPARE(app.setting("Version"), QStringLiteral("1.33"));
    QCOMPARE(app.setting("Telescope"), QString::number(form.telescopeList->currentIndex()));
    QCOMPARE(app.setting("Rotate"), QStringLiteral("True"));
    QCOMPARE(app.setting("ResetBarlow"), QStringLiteral("False"));
    QCOMPARE(app.setting("optAperture"), QStringLiteral("True"));
    QCOMPARE(app.setting("optRatio"), QStringLiteral("False"));
    QCOMPARE(app.setting("Top"), QStringLiteral("450"));
    QCOMPARE(app.setting("Left"), QStringLiteral("300"));
    QCOMPARE(app.setting("Top2"), QStringLiteral("600"));
    QCOMPARE(app.setting("Left2"), QStringLiteral("7200"));
    // The newest recent entry goes to key 3; missing positions are empty.
    QCOMPARE(app.setting("Scope3"), form.recentTelescopeList->itemText(0));
    QCOMPARE(form.recentTelescopeList->count(), 2);
    QCOMPARE(app.setting("Scope1"), QString());
}

void StartupShutdownTest::barlowSavedAsOneWhenResetTicked()
{
    for (bool reset : {true, false}) {
        AppFixture app;
        app.writeStandardCatalogue();
        MainWindow &form = app.start();
        form.resetBarlowAction->setChecked(reset);
        form.state().calculationSuppressed = true; // only the box's text matters here
        form.barlowBox->setText(QStringLiteral("2.5"));
        form.shutDown();
        QCOMPARE(app.setting("Barlow"), reset ? QStringLiteral("1") : QStringLiteral("2.5"));
    }
}

void StartupShutdownTest::escapeEndsAndSaves()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy ended(&form, &MainWindow::endProgram);
    form.apertureBox->setFocus();
    QTest::keyClick(form.apertureBox, Qt::Key_Escape);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(app.setting("Version"), QStringLiteral("1.33"));
    QVERIFY(form.isHidden());
}

void StartupShutdownTest::failedSettingsWriteIsReported()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    app.platform().takeMessages();
    app.platform().failFlushWith = QStringLiteral("disk full");
    QSignalSpy ended(&form, &MainWindow::endProgram);
    form.shutDown();
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(app.settingsPath()));
    QVERIFY(messages.first().contains(QStringLiteral("disk full")));
    QCOMPARE(ended.count(), 1); // the program ends all the same
}

void StartupShutdownTest::splashShowsVersionAndStatus()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    SplashWindow *splash = form.splash();
    QVERIFY(splash);
    QCOMPARE(splash->companyLabel->text(), QStringLiteral("Pellamar"));
    QCOMPARE(splash->productLabel->text(), QStringLiteral("Vistrel"));
    QCOMPARE(splash->versionLabel->text(), QStringLiteral("Version " VISTREL_PROJECT_VERSION));
    QCOMPARE(splash->statusLabel->text(), QStringLiteral("Ready."));
    QCOMPARE(form.versionLabel->text(), QStringLiteral("v. " VISTREL_PROJECT_VERSION));
    QVERIFY(splash->closeTimer->isActive());
    QCOMPARE(splash->closeTimer->interval(), 3000);

    // A key in the splash window closes it and shows both windows.
    QPointer<SplashWindow> guard(splash);
    QTest::keyClick(splash, Qt::Key_Space);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(form.isVisible());
    QVERIFY(form.fieldOfViewWindow()->isVisible());
}

void StartupShutdownTest::aboutBringsBackBothWindows()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.show();
    form.showFieldOfViewAction->trigger(); // hides the field-of-view window
    QVERIFY(!form.fieldOfViewWindow()->isVisible());
    bool sawAbout = false;
    QTimer::singleShot(0, &form, [&] {
        auto *about = qobject_cast<SplashWindow *>(QApplication::activeModalWidget());
        QVERIFY(about);
        sawAbout = true;
        QVERIFY(about->statusLabel->text().isEmpty());
        QVERIFY(!about->closeTimer->isActive());
        QTest::mouseClick(about->productLabel, Qt::LeftButton);
    });
    form.aboutAction->trigger();
    QVERIFY(sawAbout);
    QVERIFY(form.fieldOfViewWindow()->isVisible());
}

void StartupShutdownTest::hiddenControlsStayHidden()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.show();
    for (QWidget *hidden :
         {static_cast<QWidget *>(form.calculateButton), static_cast<QWidget *>(form.regionalButton),
          static_cast<QWidget *>(form.nativeFocalLengthLabel)})
        QVERIFY(!hidden->isVisible());
    // Every control carries its design name.
    for (const char *name : {"Text1", "Combo2", "Label16", "chkLinkPixel", "set_inches", "view_showFOV",
                             "lblErrorMsg", "optRatio", "Command13"})
        QVERIFY2(form.findChild<QObject *>(QString::fromLatin1(name)), name);
}

QTEST_MAIN(StartupShutdownTest)
#include "tst_startup_shutdown.moc"
