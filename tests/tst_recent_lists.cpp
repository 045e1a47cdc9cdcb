// The recent lists: choosing an entry selects the equipment again, ">" steps down
// without recording, "<" brings the bottom entry to the top, "Clear" empties the
// list, ten entries at most, and a name no longer in the catalogue is reported.
#include "support/app_fixture.h"
#include "support/main_window_input.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const char *const threeOfEach = "\"t\",\"A\",200,10,,,,,,\r\n"
                                "\"t\",\"B\",102,5.9,,,,,,\r\n"
                                "\"t\",\"C\",254,4,,,,,,\r\n"
                                "\"c\",\"A\",9,9,1024,1024,3,,,\r\n"
                                "\"c\",\"B\",7.4,9,1530,1020,3,,,\r\n"
                                "\"c\",\"C\",5.4,5.4,3000,2000,3,,,\r\n";

struct Side {
    QComboBox *selection;
    QComboBox *recent;
    QPushButton *clear, *next, *previous;
};

Side sideOf(MainWindow &form, bool cameras)
{
    if (cameras)
        return {form.cameraList, form.recentCameraList, form.clearRecentCamerasButton,
                form.nextRecentCameraButton, form.previousRecentCameraButton};
    return {form.telescopeList, form.recentTelescopeList, form.clearRecentTelescopesButton,
            form.nextRecentTelescopeButton, form.previousRecentTelescopeButton};
}

// Empties the recent list, then chooses C, B and A: the list reads A, B, C with A selected.
void fillWithABC(const Side &side)
{
    side.clear->click();
    for (int index : {2, 1, 0})
        choose(side.selection, index);
}

} // namespace

class RecentListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void stepping_data();
    void stepping();
    void choosingAnEntrySelectsItAgain();
    void buttonsOnAnEmptyListDoNothing();
    void tenEntriesAtMost();
    void clearLeavesTheNextChoiceAlone();
    void entryNotInTheCatalogue_data();
    void entryNotInTheCatalogue();
    void namesMatchExactlyAndFirst_data();
    void namesMatchExactlyAndFirst();
    void typedTextHasNoEffect();
    void startUpPutsTheSavedChoiceOnTop();
};

void RecentListsTest::stepping_data()
{
    QTest::addColumn<bool>("cameras");
    QTest::addColumn<bool>("forward");         // ">" or "<"
    QTest::addColumn<bool>("browsing");        // an arrow key went down in the selection list before
    QTest::addColumn<QStringList>("selected"); // the equipment selected after each press
    QTest::addColumn<QStringList>("orders");   // the recent list after each press

    QTest::newRow("> steps down and wraps")
        << false << true << false << QStringList{"B", "C", "A"} << QStringList{"A,B,C", "A,B,C", "A,B,C"};
    QTest::newRow("< takes the bottom entry to the top")
        << false << false << false << QStringList{"C", "B", "A"} << QStringList{"C,A,B", "B,C,A", "A,B,C"};
    QTest::newRow("< while browsing only moves up")
        << false << false << true << QStringList{"C", "B", "A"} << QStringList{"A,B,C", "A,B,C", "A,B,C"};
    QTest::newRow("camera >") << true << true << false << QStringList{"B", "C", "A"}
                              << QStringList{"A,B,C", "A,B,C", "A,B,C"};
    QTest::newRow("camera <") << true << false << false << QStringList{"C", "B", "A"}
                              << QStringList{"C,A,B", "B,C,A", "A,B,C"};
}

void RecentListsTest::stepping()
{
    QFETCH(bool, cameras);
    QFETCH(bool, forward);
    QFETCH(bool, browsing);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, orders);
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    MainWindow &form = app.start();
    const Side side = sideOf(form, cameras);
    fillWithABC(side);
    QCOMPARE(itemsOf(side.recent).join(u','), QStringLiteral("A,B,C"));
    QCOMPARE(side.recent->currentIndex(), 0);
    if (browsing) QTest::keyClick(side.selection, Qt::Key_Up); // already at the top: the list stays
    PassCounter passes(form.exposureTargetCaption);

    for (int press = 0; press < selected.size(); ++press) {
        (forward ? side.next : side.previous)->click();
        QCOMPARE(side.selection->currentText(), selected.at(press));
        QCOMPARE(itemsOf(side.recent).join(u','), orders.at(press));
        QCOMPARE(side.recent->currentText(), selected.at(press));
        QCOMPARE(passes.take(), 1);
    }
    QVERIFY(app.platform().messages.isEmpty());
    QVERIFY(!form.state().navigatingRecentTelescopes && !form.state().navigatingRecentCameras);
}

void RecentListsTest::choosingAnEntrySelectsItAgain()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    MainWindow &form = app.start();
    fillWithABC(sideOf(form, false));
    PassCounter passes(form.exposureTargetCaption);

    choose(form.recentTelescopeList, 2);
    QCOMPARE(form.telescopeList->currentText(), QStringLiteral("C"));
    QCOMPARE(form.apertureBox->text(), QStringLiteral("254"));
    QCOMPARE(itemsOf(form.recentTelescopeList), (QStringList{"C", "A", "B"}));
    QCOMPARE(passes.take(), 1);
}

void RecentListsTest::buttonsOnAnEmptyListDoNothing()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    MainWindow &form = app.start();
    for (const bool cameras : {false, true}) {
        const Side side = sideOf(form, cameras);
        side.clear->click();
        const int before = side.selection->currentIndex();
        side.next->click();
        side.previous->click();
        QCOMPARE(side.recent->count(), 0);
        QCOMPARE(side.selection->currentIndex(), before);
    }
    QVERIFY(app.platform().messages.isEmpty());
}

void RecentListsTest::tenEntriesAtMost()
{
    QByteArray catalogue = "\"c\",\"Cam\",9,9,1024,1024,3,,,\r\n";
    for (int n = 0; n < 12; ++n)
        catalogue += QStringLiteral("\"t\",\"Scope %1\",%2,10,,,,,,\r\n").arg(n).arg(100 + n).toUtf8();
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), catalogue);
    MainWindow &form = app.start();
    form.clearRecentTelescopesButton->click();

    for (int n = 0; n <= 10; ++n)
        choose(form.telescopeList, n);
    QStringList newestFirst;
    for (int n = 10; n >= 1; --n)
        newestFirst << QStringLiteral("Scope %1").arg(n);
    QCOMPARE(itemsOf(form.recentTelescopeList), newestFirst); // Scope 0, the oldest, has gone

    choose(form.telescopeList, 5); // already listed: it only moves to the top
    newestFirst.move(newestFirst.indexOf(QStringLiteral("Scope 5")), 0);
    QCOMPARE(itemsOf(form.recentTelescopeList), newestFirst);

    choose(form.telescopeList, 11);
    QCOMPARE(form.recentTelescopeList->count(), 10);
    QCOMPARE(form.recentTelescopeList->itemText(0), QStringLiteral("Scope 11"));
    QVERIFY(!itemsOf(form.recentTelescopeList).contains(QStringLiteral("Scope 1")));
}

void RecentListsTest::clearLeavesTheNextChoiceAlone()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    MainWindow &form = app.start();
    fillWithABC(sideOf(form, false));
    const QString aperture = form.apertureBox->text();

    form.clearRecentTelescopesButton->click();
    QCOMPARE(form.recentTelescopeList->count(), 0);
    QCOMPARE(form.apertureBox->text(), aperture); // nothing else changes
    choose(form.telescopeList, 1);
    QCOMPARE(itemsOf(form.recentTelescopeList), QStringList{"B"});
}

void RecentListsTest::entryNotInTheCatalogue_data()
{
    QTest::addColumn<bool>("cameras");
    QTest::addColumn<QString>("message");
    QTest::newRow("telescope") << false << "Telescope not found; may have been deleted.";
    QTest::newRow("camera") << true << "Camera not found; may have been deleted.";
}

void RecentListsTest::entryNotInTheCatalogue()
{
    QFETCH(bool, cameras);
    QFETCH(QString, message);
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    MainWindow &form = app.start();
    const Side side = sideOf(form, cameras);
    fillWithABC(side);
    form.addEntry(side.recent, QStringLiteral("Gone"));
    app.platform().takeMessages();

    choose(side.recent, 3);
    QCOMPARE(app.platform().takeMessages(), QStringList{message});
    QCOMPARE(side.selection->currentText(), QStringLiteral("A"));
    QCOMPARE(itemsOf(side.recent), (QStringList{"A", "B", "C", "Gone"}));
}

void RecentListsTest::namesMatchExactlyAndFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selected");
    QTest::newRow("lower case is another name") << "twin" << 2;
    QTest::newRow("a shared name selects the first") << "Twin" << 0;
}

void RecentListsTest::namesMatchExactlyAndFirst()
{
    QFETCH(QString, name);
    QFETCH(int, selected);
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"Twin\",200,10,,,,,,\r\n"
                                                     "\"t\",\"Twin\",102,5.9,,,,,,\r\n"
                                                     "\"t\",\"twin\",254,4,,,,,,\r\n"
                                                     "\"t\",\"Other\",80,7,,,,,,\r\n"
                                                     "\"c\",\"Cam\",9,9,1024,1024,3,,,\r\n");
    MainWindow &form = app.start();
    choose(form.telescopeList, 3);
    form.addEntry(form.recentTelescopeList, name);

    choose(form.recentTelescopeList, form.recentTelescopeList->count() - 1);
    QCOMPARE(form.telescopeList->currentIndex(), selected);
    QCOMPARE(form.recentTelescopeList->itemText(0), name);
    QVERIFY(app.platform().messages.isEmpty());
}

void RecentListsTest::typedTextHasNoEffect()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    MainWindow &form = app.start();
    fillWithABC(sideOf(form, false));
    PassCounter passes(form.exposureTargetCaption);

    AppFixture::type(form.recentTelescopeList, QStringLiteral("C"));
    QCOMPARE(form.telescopeList->currentText(), QStringLiteral("A"));
    QCOMPARE(itemsOf(form.recentTelescopeList), (QStringList{"A", "B", "C"}));
    QCOMPARE(passes.take(), 0);
}

// The lists come back from the settings, and the equipment selected at start-up goes
// on top of them and is selected again through the list.
void RecentListsTest::startUpPutsTheSavedChoiceOnTop()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), threeOfEach);
    app.setSetting(QStringLiteral("Scope1"), QStringLiteral("A"));
    app.setSetting(QStringLiteral("Scope2"), QStringLiteral("C"));
    app.setSetting(QStringLiteral("Scope3"), QStringLiteral("B"));
    app.setSetting(QStringLiteral("Cam3"), QStringLiteral("A"));
    app.setSetting(QStringLiteral("Telescope"), QStringLiteral("2"));
    app.setSetting(QStringLiteral("Camera"), QStringLiteral("1"));
    MainWindow &form = app.start();

    QCOMPARE(itemsOf(form.recentTelescopeList), (QStringList{"C", "B", "A"}));
    QCOMPARE(itemsOf(form.recentCameraList), (QStringList{"B", "A"}));
    QCOMPARE(form.recentTelescopeList->currentText(), QStringLiteral("C"));
    QCOMPARE(form.telescopeList->currentText(), QStringLiteral("C"));
    QCOMPARE(form.cameraList->currentText(), QStringLiteral("B"));
    QCOMPARE(form.apertureBox->text(), QStringLiteral("254"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quelbrin's Vistrel - B"));
    QVERIFY(app.platform().messages.isEmpty());
}

QTEST_MAIN(RecentListsTest)
#include "tst_recent_lists.moc"
