// "Best setup for a target...": the user's own equipment, marked in the find
// window and kept across a restart, ranked in one table that follows the
// seeing and the factors at once; "Use this setup" leaves the main window
// exactly as the user's own choice there would.
#include "app/advisor/advisor_settings.h"
#include "app/best/owned_equipment.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "support/main_window_state.h"
#include "ui/planning/best/best_setup_model.h"
#include "ui/planning/best/best_setup_window.h"
#include "ui/planning/best/telescope_factors_table.h"
#include "ui/planning/find/find_equipment_window.h"
#include "ui/planning/find/found_equipment_model.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"
#include "ui/planning/targets/targets_window.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <cmath>

using catalogue::Kind;
using Column = BestSetupModel::Column;

namespace {

BestSetupWindow *openBest(MainWindow &form)
{
    form.bestSetupAction->trigger();
    auto *window = form.findChild<BestSetupWindow *>(QStringLiteral("frmBestSetup"));
    if (window && !QTest::qWaitForWindowExposed(window)) qWarning("best setup window not shown");
    return window;
}

// Scope A 200 mm f/10 and Scope C 254 mm f/4; Cam A (9 um, bin 1 to 3, read
// noise 10) and Cam B (7.4 x 9 um, bin 1 to 4 and 9, no read noise).
void markStandardEquipment(MainWindow &form)
{
    OwnedEquipment &owned = form.ownedEquipment();
    owned.setMine(Kind::Telescope, QStringLiteral("Scope A"), true);
    owned.setMine(Kind::Telescope, QStringLiteral("Scope C"), true);
    owned.setMine(Kind::Camera, QStringLiteral("Cam A"), true);
    owned.setMine(Kind::Camera, QStringLiteral("Cam B"), true);
}

QString cell(const BestSetupWindow *window, int row, int column)
{
    return window->setupModel()->index(row, column).data().toString();
}

// Each row as "telescope xfactor / camera".
QStringList shownSetups(const BestSetupWindow *window)
{
    QStringList rows;
    for (int row = 0; row < window->setupModel()->rowCount(); ++row)
        rows << QStringLiteral("%1 x%2 / %3")
                    .arg(cell(window, row, Column::TelescopeColumn), cell(window, row, Column::FactorColumn),
                         cell(window, row, Column::CameraColumn));
    return rows;
}

QStringList column(const BestSetupWindow *window, int columnIndex)
{
    QStringList cells;
    for (int row = 0; row < window->setupModel()->rowCount(); ++row)
        cells << cell(window, row, columnIndex);
    return cells;
}

int rowOf(const BestSetupWindow *window, const QString &setup)
{
    return int(shownSetups(window).indexOf(setup));
}

void clickHeader(QTableView *table, int section)
{
    QHeaderView *header = table->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// The shipped deep-sky catalogue in the working folder, where the program
// reads it first.
void copyShippedObjects(const AppFixture &app)
{
    QFile shipped(qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"));
    if (!shipped.open(QIODevice::ReadOnly)) qFatal("cannot read the shipped deep-sky catalogue");
    app.writeFile(QStringLiteral("deep_sky.csv"), shipped.readAll());
}

QByteArray settingsFileOf(const AppFixture &app)
{
    QFile file(app.settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSettingsFile(const AppFixture &app, const QByteArray &bytes)
{
    QFile file(app.settingsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write settings");
}

} // namespace

class BestSetupWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readNoiseTypedInTheAdvisor();
    void cleanup();
    void withNothingMarkedTheHintLeadsToTheFindWindow();
    void marksKeptAcrossARestartAndDroppedForARemovedEntry();
    void tableFollowsTheFactorsAtOnce_data();
    void tableFollowsTheFactorsAtOnce();
    void reducersOfOneTelescopeStayWithIt();
    void seeingIsTheAdvisorsOwn();
    void headersSortByValue();
    void targetGivesFillAndPanels();
    void frameOpensTheFramingWindowOnTheTarget();
    void bestSetupFromTheTargetsWindow();
    void targetsHoursOnTheNightWindowsDate();
    void useThisSetupLeavesTheMainWindowAsTheUsersOwnChoice_data();
    void useThisSetupLeavesTheMainWindowAsTheUsersOwnChoice();
    void unreadableCatalogueIsSaid();
};

void BestSetupWindowTest::cleanup() { QLocale::setDefault(QLocale::c()); }

void BestSetupWindowTest::withNothingMarkedTheHintLeadsToTheFindWindow()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    // The item follows "Targets..." in the View menu.
    const QList<QAction *> viewItems = form.viewMenu->actions();
    QCOMPARE(viewItems.indexOf(form.bestSetupAction), viewItems.indexOf(form.targetsAction) + 1);
    QCOMPARE(form.bestSetupAction->objectName(), QStringLiteral("view_bestSetup"));
    QCOMPARE(form.bestSetupAction->text(), QStringLiteral("Best setup for a target..."));

    BestSetupWindow *best = openBest(form);
    QVERIFY(best);
    QCOMPARE(best->windowTitle(), QStringLiteral("Best setup for a target"));
    for (const char *name : {"txtBestTarget", "txtBestSeeing", "txtMyFactors", "tblBestSetups",
                             "cmdBestApply", "cmdBestFrame", "lblBestHint", "cmdBestMarkMine"})
        QVERIFY2(best->findChild<QWidget *>(QString::fromLatin1(name)), name);
    QCOMPARE(best->setupModel()->rowCount(), 0);
    QVERIFY(best->hintLine->text().startsWith(QStringLiteral("Nothing is marked as mine yet.")));
    QVERIFY(best->markMineButton->isVisible());
    QVERIFY(!best->applyButton->isEnabled());
    // A telescope alone is not yet a setup.
    form.ownedEquipment().setMine(Kind::Telescope, QStringLiteral("Scope B"), true);
    QTRY_VERIFY(best->hintLine->text().startsWith(QStringLiteral("No camera is marked as mine yet")));
    QCOMPARE(best->setupModel()->rowCount(), 0);

    QTest::mouseClick(best->markMineButton, Qt::LeftButton);
    auto *find = form.findChild<FindEquipmentWindow *>(QStringLiteral("frmFind"));
    QVERIFY(find);
    QVERIFY(find->isVisible());
    QCOMPARE(find->kindList->currentText(), QStringLiteral("My equipment"));
    QCOMPARE(find->foundModel()->rowCount(), 1);
    QCOMPARE(find->foundModel()->index(0, FoundEquipmentModel::NameColumn).data().toString(),
             QStringLiteral("Scope B"));
}

void BestSetupWindowTest::marksKeptAcrossARestartAndDroppedForARemovedEntry()
{
    QByteArray settings;
    {
        AppFixture app;
        MainWindow &form = app.startWithWorkedExample();
        form.show();
        form.findEquipmentAction->trigger();
        auto *find = form.findChild<FindEquipmentWindow *>(QStringLiteral("frmFind"));
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(find));
        QAbstractItemModel *found = find->foundModel();
        // Rows: Scope A, B, C, Cam A, Cam B. The check box of Scope B by the
        // keyboard, Scope C and Cam B by the button.
        QCOMPARE(find->mineButton->text(), QStringLiteral("Mark as mine"));
        find->foundTable->setFocus();
        find->foundTable->setCurrentIndex(found->index(1, FoundEquipmentModel::MineColumn));
        QTest::keyClick(find->foundTable, Qt::Key_Space);
        QCOMPARE(found->index(1, FoundEquipmentModel::MineColumn).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        QCOMPARE(find->mineButton->text(), QStringLiteral("Not mine"));
        for (int row : {2, 4}) {
            find->foundTable->setCurrentIndex(found->index(row, FoundEquipmentModel::NameColumn));
            QTest::mouseClick(find->mineButton, Qt::LeftButton);
        }
        QCOMPARE(app.setting(QStringLiteral("Telescopes"), QStringLiteral("Mine")),
                 QStringLiteral("Scope B\nScope C"));
        QCOMPARE(app.setting(QStringLiteral("Cameras"), QStringLiteral("Mine")), QStringLiteral("Cam B"));
        // "My equipment" lists them; unmarking one takes it off the list.
        find->kindList->setCurrentIndex(3);
        QCOMPARE(found->rowCount(), 3);
        find->foundTable->setCurrentIndex(found->index(0, FoundEquipmentModel::NameColumn));
        QTest::mouseClick(find->mineButton, Qt::LeftButton); // Scope B
        QTRY_COMPARE(found->rowCount(), 2);
        find->foundTable->setCurrentIndex(found->index(0, FoundEquipmentModel::NameColumn));
        QCOMPARE(find->mineButton->text(), QStringLiteral("Not mine"));
        app.form().shutDown();
        settings = settingsFileOf(app);
    }
    // Scope C is renamed in the catalogue before the next start.
    AppFixture app;
    writeSettingsFile(app, settings);
    app.setSetting(QStringLiteral("Version"), QStringLiteral("1.20")); // wipes "Resume" only
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"Scope A\",200,10,,,,,,\r\n"
                                                     "\"t\",\"Scope C II\",254,4,,,,,,\r\n"
                                                     "\"c\",\"Cam A\",9,9,1024,1024,3,100000,2,10\r\n"
                                                     "\"c\",\"Cam B\",7.4,9,1530,1020,9,,,\r\n");
    MainWindow &form = app.start();
    form.show();
    BestSetupWindow *best = openBest(form);
    QVERIFY(best->hintLine->text().startsWith(QStringLiteral("No telescope is marked as mine yet")));
    QCOMPARE(best->setupModel()->rowCount(), 0);
    // Marked again under its new name, it is ranked with the camera kept.
    form.ownedEquipment().setMine(Kind::Telescope, QStringLiteral("Scope C II"), true);
    QTRY_COMPARE(shownSetups(best), QStringList{"Scope C II x1 / Cam B"});
    QCOMPARE(best->markMineButton->isVisible(), false);
}

void BestSetupWindowTest::tableFollowsTheFactorsAtOnce_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("factors"); // of Scope A with Cam A, best first
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("stored");
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("blanks, English") << english << "1 0.8 2" << QStringList{"0.8", "1", "2"} << ""
                                     << "0.8 1 2";
    QTest::newRow("semicolons, German") << german << "1; 0,8; 2" << QStringList{"0,8", "1", "2"} << ""
                                        << "0.8 1 2";
    // Ranked while typed, but kept only once every factor is one.
    QTest::newRow("a bad factor explained, the good ones ranked")
        << english << "0.5 x2 40" << QStringList{"0.5", "1"}
        << "\u201cx2\u201d is not a number.\n\u201c40\u201d is too large: a factor must be below 30."
        << "";
    QTest::newRow("a decimal comma in English")
        << english << "0,8 2" << QStringList{"1", "2"} << "\u201c0,8\u201d is not a number."
        << "";
}

void BestSetupWindowTest::tableFollowsTheFactorsAtOnce()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QStringList, factors);
    QFETCH(QString, hint);
    QFETCH(QString, stored);
    QLocale::setDefault(locale);
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    form.ownedEquipment().setMine(Kind::Telescope, QStringLiteral("Scope A"), true);
    form.ownedEquipment().setMine(Kind::Camera, QStringLiteral("Cam A"), true);
    BestSetupWindow *best = openBest(form);
    QCOMPARE(best->factorsBox->text(), QStringLiteral("1"));
    QCOMPARE(shownSetups(best), QStringList{"Scope A x1 / Cam A"});
    QVERIFY(best->hintLine->isHidden());

    AppFixture::type(best->factorsBox, typed);
    QCOMPARE(best->setupModel()->rowCount(), factors.size());
    QStringList shown = column(best, Column::FactorColumn);
    shown.sort();
    QCOMPARE(shown, factors);
    QCOMPARE(best->hintLine->text(), hint);
    QCOMPARE(best->hintLine->isVisible(), !hint.isEmpty());
    // Stored once the box is left, never a text on the way to it.
    QCOMPARE(app.setting(QStringLiteral("Factors"), QStringLiteral("Mine")), QString());
    leave(best->factorsBox);
    QCOMPARE(app.setting(QStringLiteral("Factors"), QStringLiteral("Mine")), stored);
    // The sub-exposure of Cam A, which has read noise, is there in each row.
    for (const QString &seconds : column(best, Column::SubExposureColumn))
        QVERIFY(!seconds.isEmpty());

    // The next opening shows the factors kept.
    delete best;
    best = openBest(form);
    QCOMPARE(best->setupModel()->rowCount(), stored.isEmpty() ? 1 : factors.size());
}

// The common factors go with every telescope; a reducer typed beside one
// telescope in its table goes with that one alone, and is kept.
void BestSetupWindowTest::reducersOfOneTelescopeStayWithIt()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    form.ownedEquipment().setMine(Kind::Telescope, QStringLiteral("Scope A"), true);
    form.ownedEquipment().setMine(Kind::Telescope, QStringLiteral("Scope C"), true);
    form.ownedEquipment().setMine(Kind::Camera, QStringLiteral("Cam A"), true);
    BestSetupWindow *best = openBest(form);
    TelescopeFactorsTable *table = best->telescopeFactorsTable;
    QCOMPARE(table->objectName(), QStringLiteral("tblMyTelescopes"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Telescope"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Own factors"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Scope A"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Scope C"));
    QVERIFY(!(table->item(1, 0)->flags() & Qt::ItemIsEditable));

    AppFixture::type(best->factorsBox, QStringLiteral("2"));
    // Scope C's reducer, typed from the keyboard: F2, the text, Enter.
    auto typeOwn = [&](const QString &text) {
        table->setFocus();
        table->setCurrentCell(1, TelescopeFactorsTable::OwnFactorsColumn);
        QTest::keyClick(table, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the table takes the text once the key is done
    };
    QSignalSpy applied(best, &BestSetupWindow::applyChosen);
    typeOwn(QStringLiteral("0.8"));
    QCOMPARE(applied.count(), 0); // Enter ended the editing, nothing else
    QStringList rows = shownSetups(best);
    rows.sort();
    QCOMPARE(rows, (QStringList{"Scope A x1 / Cam A", "Scope A x2 / Cam A", "Scope C x0.8 / Cam A",
                                "Scope C x1 / Cam A", "Scope C x2 / Cam A"}));
    QCOMPARE(app.setting(QStringLiteral("TelescopeFactors/Scope C"), QStringLiteral("Mine")),
             QStringLiteral("0.8"));
    QCOMPARE(app.setting(QStringLiteral("Factors"), QStringLiteral("Mine")), QStringLiteral("1 2"));

    // A piece that is no factor is named with its telescope and left out.
    typeOwn(QStringLiteral("0.8 x"));
    QCOMPARE(best->hintLine->text(), QStringLiteral("Scope C: \u201cx\u201d is not a number."));
    QCOMPARE(best->setupModel()->rowCount(), 5);

    // The next opening shows the telescope's factors kept.
    delete best;
    best = openBest(form);
    QCOMPARE(best->telescopeFactorsTable->item(1, 1)->text(), QStringLiteral("0.8"));
    QCOMPARE(best->setupModel()->rowCount(), 5);
}

void BestSetupWindowTest::seeingIsTheAdvisorsOwn()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    QCOMPARE(best->seeingBox->text(), QStringLiteral("2.5"));
    // Scope A (2000 mm) with Cam A (9 um): 0.927"/pixel, 2.70 pixels per FWHM in 2.5".
    const int row = rowOf(best, QStringLiteral("Scope A x1 / Cam A"));
    QVERIFY(row >= 0);
    QCOMPARE(cell(best, row, Column::PixelsPerFwhmColumn), QStringLiteral("2.7"));
    QCOMPARE(cell(best, row, Column::BinColumn), QStringLiteral("1x1"));
    QCOMPARE(cell(best, row, Column::VerdictColumn), QStringLiteral("Well sampled"));
    QCOMPARE(cell(best, row, Column::FieldColumn), QStringLiteral("15.8 x 15.8"));
    QCOMPARE(cell(best, row, Column::FillColumn), QString()); // no target

    // Typed here, the seeing is the advisor's, kept in its section once the
    // box is left.
    AppFixture::type(best->seeingBox, QStringLiteral("4"));
    QCOMPARE(form.advisorSettings().text(AdvisorSettings::Field::Seeing), QStringLiteral("4"));
    QTest::keyClick(best->seeingBox, Qt::Key_Tab);
    QCOMPARE(app.setting(QStringLiteral("Seeing"), QStringLiteral("Advisor")), QStringLiteral("4"));
    // 4.32 pixels at 1x1: 2x2 is now the best bin.
    const int after = rowOf(best, QStringLiteral("Scope A x1 / Cam A"));
    QCOMPARE(cell(best, after, Column::BinColumn), QStringLiteral("2x2"));
    QCOMPARE(cell(best, after, Column::PixelsPerFwhmColumn), QStringLiteral("2.16"));
    QCOMPARE(cell(best, after, Column::VerdictColumn), QStringLiteral("Well sampled"));
    // ... and typed in the advisor, it is shown here.
    form.advisorSettings().setText(AdvisorSettings::Field::Seeing, QStringLiteral("1.5"));
    QCOMPARE(best->seeingBox->text(), QStringLiteral("1.5"));
    const int third = rowOf(best, QStringLiteral("Scope A x1 / Cam A"));
    QCOMPARE(cell(best, third, Column::PixelsPerFwhmColumn), QStringLiteral("1.62"));
    QCOMPARE(cell(best, third, Column::VerdictColumn), QStringLiteral("Under-sampled"));
    // A seeing the advisor cannot use empties the table and says why.
    AppFixture::type(best->seeingBox, QStringLiteral("x"));
    QCOMPARE(best->setupModel()->rowCount(), 0);
    QVERIFY(best->hintLine->text().contains(QStringLiteral("eeing")));
}

void BestSetupWindowTest::headersSortByValue()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    AppFixture::type(best->factorsBox, QStringLiteral("0.5 2"));
    const QStringList ranked = shownSetups(best);
    QCOMPARE(ranked.size(), 2 * 2 * 3);
    QCOMPARE(column(best, Column::VerdictColumn).first(), QStringLiteral("Well sampled"));

    auto asNumbers = [](const QStringList &cells) {
        QList<double> numbers;
        for (const QString &text : cells)
            numbers << text.toDouble();
        return numbers;
    };
    clickHeader(best->setupTable, Column::PixelsPerFwhmColumn);
    QList<double> values = asNumbers(column(best, Column::PixelsPerFwhmColumn));
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    clickHeader(best->setupTable, Column::PixelsPerFwhmColumn);
    values = asNumbers(column(best, Column::PixelsPerFwhmColumn));
    QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
    // Sub-exposures: Cam B has no read noise, so its rows go last both ways.
    for (int clicks = 0; clicks < 2; ++clicks) {
        clickHeader(best->setupTable, Column::SubExposureColumn);
        const QStringList seconds = column(best, Column::SubExposureColumn);
        QCOMPARE(seconds.mid(6), QStringList(6, QString()));
        QVERIFY(!seconds.mid(0, 6).contains(QString()));
    }
    // A third click comes back to the ranking.
    clickHeader(best->setupTable, Column::SubExposureColumn);
    QCOMPARE(shownSetups(best), ranked);
}

void BestSetupWindowTest::targetGivesFillAndPanels()
{
    AppFixture app;
    copyShippedObjects(app);
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    const QStringList withoutTarget = shownSetups(best);
    QCOMPARE(column(best, Column::PanelsColumn), QStringList(4, QString()));

    // Any spelling the name index knows.
    AppFixture::type(best->targetBox, QStringLiteral("andromeda"));
    QCOMPARE(best->targetLine->text(), QStringLiteral("M 31: 177.8' x 69.7'"));
    QVERIFY(best->hintLine->isHidden());
    // Scope A (2000 mm) with Cam A: a field of 15.8' square takes 13 x 5
    // panels; Scope C (1016 mm) with Cam B: 38.3' x 31', 6 x 3.
    QCOMPARE(cell(best, rowOf(best, QStringLiteral("Scope A x1 / Cam A")), Column::PanelsColumn),
             QStringLiteral("13 x 5"));
    const int wide = rowOf(best, QStringLiteral("Scope C x1 / Cam B"));
    QCOMPARE(cell(best, wide, Column::FieldColumn), QStringLiteral("38.3 x 31"));
    QCOMPARE(cell(best, wide, Column::PanelsColumn), QStringLiteral("6 x 3"));
    QCOMPARE(cell(best, wide, Column::FillColumn), QStringLiteral("465 %"));
    // The fewest panels come first now.
    QCOMPARE(wide, 0);

    // A name the catalogue does not know, or several objects answer to: the
    // ranking without fill and panels, and the reason.
    AppFixture::type(best->targetBox, QStringLiteral("Planet X"));
    QCOMPARE(best->targetLine->text(), QString());
    QCOMPARE(best->hintLine->text(),
             QStringLiteral("Unknown target \"Planet X\": type a catalogue name or coordinates. Fill and "
                            "panels stay empty."));
    QCOMPARE(shownSetups(best), withoutTarget);
    QVERIFY(!best->frameButton->isEnabled());
    AppFixture::type(best->targetBox, QStringLiteral("rosette"));
    QVERIFY2(best->hintLine->text().startsWith(
                 QStringLiteral("Several objects match: NGC 2237 Rosette A, NGC 2238 Rosette Nebula")),
             qPrintable(best->hintLine->text()));
    QVERIFY(!best->frameButton->isEnabled());
}

void BestSetupWindowTest::frameOpensTheFramingWindowOnTheTarget()
{
    AppFixture app;
    copyShippedObjects(app);
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    AppFixture::type(best->targetBox, QStringLiteral("M31"));
    const int row = rowOf(best, QStringLiteral("Scope C x1 / Cam B"));
    best->setupTable->setCurrentIndex(best->setupModel()->index(row, Column::TelescopeColumn));
    QCOMPARE(best->frameButton->text(), QStringLiteral("Frame"));
    QTest::mouseClick(best->frameButton, Qt::LeftButton);

    QCOMPARE(form.telescopeList->currentText(), QStringLiteral("Scope C"));
    QCOMPARE(form.cameraList->currentText(), QStringLiteral("Cam B"));
    FramingWindow *framing = form.framingWindow();
    QVERIFY(framing->isVisible());
    QCOMPARE(framing->targetBox->text(), QStringLiteral("M 31"));
    // M 31's long axis at 35 degrees lies along the field's long side at 125.
    QCOMPARE(framing->angleBox->text(), QStringLiteral("125.0"));
    QCOMPARE(framing->panelsAcrossBox->value(), 6);
    QCOMPARE(framing->panelsDownBox->value(), 3);
}

void BestSetupWindowTest::bestSetupFromTheTargetsWindow()
{
    AppFixture app;
    copyShippedObjects(app);
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    form.targetsAction->trigger();
    auto *targets = form.findChild<TargetsWindow *>();
    QVERIFY(targets);
    QTRY_VERIFY(targets->isCatalogueShown());
    AppFixture::type(targets->findBox, QStringLiteral("andromeda galaxy"));
    QTRY_VERIFY(targets->bestButton->isEnabled());
    QCOMPARE(targets->bestButton->objectName(), QStringLiteral("cmdTargetBest"));
    QCOMPARE(targets->bestButton->text(), QStringLiteral("Best setup"));
    QTest::mouseClick(targets->bestButton, Qt::LeftButton);

    auto *best = form.findChild<BestSetupWindow *>(QStringLiteral("frmBestSetup"));
    QVERIFY(best);
    QVERIFY(best->isVisible());
    QCOMPARE(best->targetBox->text(), QStringLiteral("M 31"));
    QCOMPARE(best->targetLine->text(), QStringLiteral("M 31: 177.8' x 69.7'"));
    QCOMPARE(cell(best, 0, Column::PanelsColumn), QStringLiteral("6 x 3"));
}

void BestSetupWindowTest::useThisSetupLeavesTheMainWindowAsTheUsersOwnChoice_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Use this setup") << "button";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("double click") << "double click";
}

void BestSetupWindowTest::useThisSetupLeavesTheMainWindowAsTheUsersOwnChoice()
{
    QFETCH(QString, how);
    // Scope C (1016 mm) three times longer, with Cam B: 4.51 pixels per FWHM
    // at 1x1, 2.26 at 2x2, its best bin.
    QStringList byHand;
    {
        AppFixture app;
        MainWindow &form = app.startWithWorkedExample();
        form.show();
        QSignalSpy passes(&form, &MainWindow::setupChanged);
        choose(form.telescopeList, 2);
        choose(form.cameraList, 1);
        paste(form.barlowBox, QStringLiteral("3"));
        leave(form.barlowBox);
        choose(form.binModeList, form.binModeList->findText(QStringLiteral("2x2")));
        byHand = mainWindowState(form, passes);
        QVERIFY(app.platform().messages.isEmpty());
    }
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    AppFixture::type(best->factorsBox, QStringLiteral("3"));
    const int row = rowOf(best, QStringLiteral("Scope C x3 / Cam B"));
    QVERIFY(row >= 0);
    QCOMPARE(cell(best, row, Column::BinColumn), QStringLiteral("2x2"));
    QCOMPARE(cell(best, row, Column::PixelsPerFwhmColumn), QStringLiteral("2.26"));
    const QModelIndex chosen = best->setupModel()->index(row, Column::CameraColumn);
    best->setupTable->setCurrentIndex(chosen);
    QSignalSpy passes(&form, &MainWindow::setupChanged);
    if (how == QLatin1String("button")) {
        QCOMPARE(best->applyButton->text(), QStringLiteral("Use this setup"));
        QTest::mouseClick(best->applyButton, Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        best->setupTable->setFocus();
        QTest::keyClick(best->setupTable, Qt::Key_Return);
    } else {
        best->setupTable->scrollTo(chosen);
        const QPoint centre = best->setupTable->visualRect(chosen).center();
        // As the system delivers it: press, release, double click, release.
        QTest::mouseClick(best->setupTable->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(best->setupTable->viewport(), Qt::LeftButton, {}, centre);
    }
    QCOMPARE(mainWindowState(form, passes), byHand);
    QVERIFY(app.platform().messages.isEmpty());
}

// Without a deep-sky file the window says so, with the reason, rather than
// calling the target unknown.
void BestSetupWindowTest::unreadableCatalogueIsSaid()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    AppFixture::type(best->targetBox, QStringLiteral("M 31"));
    QCOMPARE(best->hintLine->text(),
             QStringLiteral("Deep-sky catalogue unavailable: No such file or directory. "
                            "Fill and panels stay empty."));
    QVERIFY(!best->frameButton->isEnabled());
}

void BestSetupWindowTest::readNoiseTypedInTheAdvisor()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    form.show();
    markStandardEquipment(form);
    BestSetupWindow *best = openBest(form);
    const auto subOf = [best](const QString &setup) {
        const int row = rowOf(best, setup);
        return row < 0 ? QStringLiteral("(no row)") : cell(best, row, Column::SubExposureColumn);
    };
    // Cam B has no read noise in the catalogue: no sub-exposure.
    QCOMPARE(subOf(QStringLiteral("Scope A x1 / Cam B")), QString());
    const QString camAFromCatalogue = subOf(QStringLiteral("Scope A x1 / Cam A"));
    QVERIFY(!camAFromCatalogue.isEmpty());

    form.advisorAction->trigger();
    auto *advisor = form.findChild<QWidget *>(QStringLiteral("frmAdvisor"));
    QVERIFY(advisor);
    auto *readNoiseBox = advisor->findChild<QLineEdit *>(QStringLiteral("txtReadNoise"));
    QVERIFY(readNoiseBox);
    form.selectIndex(form.cameraList, 1); // Cam B
    AppFixture::type(readNoiseBox, QStringLiteral("8"));
    QVERIFY(!subOf(QStringLiteral("Scope A x1 / Cam B")).isEmpty());
    QVERIFY(!subOf(QStringLiteral("Scope C x1 / Cam B")).isEmpty());

    // A figure typed for a camera the catalogue has one for goes before it:
    // half the read noise, a quarter of the length.
    form.selectIndex(form.cameraList, 0); // Cam A, 10 e- in the catalogue
    AppFixture::type(readNoiseBox, QStringLiteral("5"));
    const double before = camAFromCatalogue.toDouble();
    const double after = subOf(QStringLiteral("Scope A x1 / Cam A")).toDouble();
    QVERIFY2(std::abs(after - before / 4) <= 1,
             qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));

    // Emptied, the catalogue's figure is back.
    readNoiseBox->selectAll();
    QTest::keyClick(readNoiseBox, Qt::Key_Backspace);
    QCOMPARE(subOf(QStringLiteral("Scope A x1 / Cam A")), camAFromCatalogue);
}

void BestSetupWindowTest::targetsHoursOnTheNightWindowsDate()
{
    AppFixture app;
    copyShippedObjects(app);
    app.setSetting(QStringLiteral("Latitude"), QStringLiteral("52.5"), QStringLiteral("Site"));
    app.setSetting(QStringLiteral("Longitude"), QStringLiteral("13.4"), QStringLiteral("Site"));
    app.setSetting(QStringLiteral("TimeZone"), QStringLiteral("Europe/Berlin"), QStringLiteral("Site"));
    app.platform().clock = [] { return QDateTime(QDate(2026, 12, 17), QTime(3, 0), QTimeZone::utc()); };
    MainWindow &form = app.startWithWorkedExample();
    BestSetupWindow *best = openBest(form);
    QCOMPARE(best->hoursLine->objectName(), QStringLiteral("lblBestTonight"));
    AppFixture::type(best->targetBox, QStringLiteral("M 31"));
    // M 31 stands high most of a December night at 52.5 N, with the Moon a thin crescent.
    QTRY_VERIFY(best->hoursLine->text().contains(QStringLiteral("with the Moon down")));
    QVERIFY2(best->hoursLine->text().startsWith(QStringLiteral("Hours on 2026-12-16: ")),
             qPrintable(best->hoursLine->text()));
    // The night window's date moves it.
    form.nightAction->trigger();
    auto *night = form.findChild<NightWindow *>(QStringLiteral("frmNight"));
    QVERIFY(night);
    night->dateBox->setDate(QDate(2027, 1, 10));
    QTRY_VERIFY(best->hoursLine->text().startsWith(QStringLiteral("Hours on 2027-01-10: ")) &&
                best->hoursLine->text().contains(QStringLiteral("with the Moon down")));
    // No target, no hours.
    AppFixture::type(best->targetBox, QString());
    QTest::keyClick(best->targetBox, Qt::Key_Delete);
    QTRY_COMPARE(best->hoursLine->text(), QString());
}

QTEST_MAIN(BestSetupWindowTest)
#include "tst_best_setup_window.moc"
