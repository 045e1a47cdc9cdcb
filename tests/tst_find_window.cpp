// "Find equipment...": the window opened by Ctrl+F, driven through its real
// widgets against a running main window. Typing and the kind list filter the
// table, the headers sort it by value, and a choice selects the entry in the
// main window exactly as a click in its list does, also after Add and Remove
// have moved the rows.
#include "support/app_fixture.h"
#include "support/main_window_state.h"
#include "support/modal_dialog.h"
#include "ui/dialogs/add_telescope_dialog.h"
#include "ui/planning/find/find_equipment_window.h"
#include "ui/planning/find/found_equipment_model.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

using Column = FoundEquipmentModel::Column;

namespace {

// Five telescopes and seven cameras, among them an accented name, a name that
// looks like markup, a camera with oblong pixels and two with equal arrays.
const QByteArray catalogueText = QStringLiteral("; telescopes,,,,,,,,,\r\n"
                                                "\"t\",\"Sky-Watcher Quattro 200P\",205,3.9,,,,,,\r\n"
                                                "\"t\",\"William Optics RedCat 71\",71,4.9,,,,,,\r\n"
                                                "\"t\",\"T\u00e9lescope \u00c9quinoxe 80\",80,6,,,,,,\r\n"
                                                "\"t\",\"<b>x</b>\",100,5,,,,,,\r\n"
                                                "\"t\",\"William Optics RedCat 51\",51,4.9,,,,,,\r\n"
                                                "; cameras,,,,,,,,,\r\n"
                                                "\"c\",\"ZWO ASI2600MM Pro\",3.76,3.76,6248,4176,4,,,\r\n"
                                                "\"c\",\"ZWO ASI2600MC Pro\",3.76,3.76,6248,4176,4,,,\r\n"
                                                "\"c\",\"QHY268M\",3.76,3.76,6252,4176,4,,,\r\n"
                                                "\"c\",\"Atik 16200\",6,6,4500,3600,4,,,\r\n"
                                                "\"c\",\"KAF Rect\",7.4,9,1530,1020,9,,,\r\n"
                                                "\"c\",\"SBIG ST-8E\",9,9,1530,1020,9,100000,2.3,15\r\n"
                                                "\"c\",\"Old Cam 12\",12,12,512,512,3,,,\r\n")
                                     .toUtf8();

const QString quattro = QStringLiteral("Sky-Watcher Quattro 200P");
const QString redCat71 = QStringLiteral("William Optics RedCat 71");
const QString equinoxe = QStringLiteral("T\u00e9lescope \u00c9quinoxe 80");
const QString markup = QStringLiteral("<b>x</b>");
const QString redCat51 = QStringLiteral("William Optics RedCat 51");
const QString asiMono = QStringLiteral("ZWO ASI2600MM Pro");
const QString asiColour = QStringLiteral("ZWO ASI2600MC Pro");
const QString qhy = QStringLiteral("QHY268M");
const QString atik = QStringLiteral("Atik 16200");
const QString kafRect = QStringLiteral("KAF Rect");
const QString sbig = QStringLiteral("SBIG ST-8E");
const QString oldCam = QStringLiteral("Old Cam 12");
const QStringList allScopes{quattro, redCat71, equinoxe, markup, redCat51};
const QStringList allCameras{asiMono, asiColour, qhy, atik, kafRect, sbig, oldCam};

enum Kinds { Both, Telescopes, Cameras };

// The program on the catalogue above, on screen, with RedCat 71 and the old
// 12-micron camera chosen, so that any other choice changes the results.
MainWindow &startOn(AppFixture &app)
{
    app.writeFile(QStringLiteral("camera_data.dat"), catalogueText);
    MainWindow &form = app.start();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) qWarning("main window not exposed");
    form.selectIndex(form.telescopeList, 1);
    form.selectIndex(form.cameraList, 6);
    app.platform().takeMessages();
    return form;
}

// Ctrl+F in the main window, as the user presses it.
FindEquipmentWindow *pressFind(MainWindow &form)
{
    QApplication::setActiveWindow(&form);
    QWidget *target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
    return form.findChild<FindEquipmentWindow *>(QStringLiteral("frmFind"));
}

FindEquipmentWindow *openFind(MainWindow &form)
{
    FindEquipmentWindow *find = pressFind(form);
    if (!find || !QTest::qWaitForWindowExposed(find)) qWarning("find window not shown");
    if (find) QApplication::setActiveWindow(find);
    return find;
}

QString cellText(const FindEquipmentWindow *find, int row, int column)
{
    return find->foundModel()->index(row, column).data().toString();
}

QStringList shownNames(const FindEquipmentWindow *find)
{
    QStringList names;
    for (int row = 0; row < find->foundModel()->rowCount(); ++row)
        names << cellText(find, row, Column::NameColumn);
    return names;
}

// The row showing a name, all visible columns after the check box joined by " | ".
QString shownRow(const FindEquipmentWindow *find, const QString &name)
{
    const int row = int(shownNames(find).indexOf(name));
    if (row < 0) return QStringLiteral("(not shown)");
    QStringList cells;
    for (int column = Column::KindColumn; column < Column::ColumnCount; ++column)
        if (!find->foundTable->isColumnHidden(column)) cells << cellText(find, row, column);
    return cells.join(QStringLiteral(" | "));
}

QString currentName(const FindEquipmentWindow *find)
{
    const QModelIndex current = find->foundTable->currentIndex();
    return current.isValid() ? cellText(find, current.row(), Column::NameColumn) : QString();
}

void search(FindEquipmentWindow *find, const QString &text, Kinds kinds = Both)
{
    find->kindList->setCurrentIndex(kinds);
    AppFixture::type(find->findBox, text);
    if (text.isEmpty()) find->findBox->clear();
}

void clickHeader(FindEquipmentWindow *find, int column)
{
    QHeaderView *header = find->foundTable->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

QPoint rowCentre(const FindEquipmentWindow *find, int row)
{
    return find->foundTable->visualRect(find->foundModel()->index(row, Column::NameColumn)).center();
}

// What a click on the list entry gives, in a program of its own.
QStringList stateAfterUserChoice(QComboBox *MainWindow::*list, int row)
{
    AppFixture app;
    MainWindow &form = startOn(app);
    QSignalSpy passes(&form, &MainWindow::setupChanged);
    (form.*list)->setCurrentIndex(row);
    return mainWindowState(form, passes);
}

} // namespace

class FindWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void openedByCtrlFAndKept();
    void typingAndKindFilter_data();
    void typingAndKindFilter();
    void figuresInTheRegionalFormat_data();
    void figuresInTheRegionalFormat();
    void headersSortByValue_data();
    void headersSortByValue();
    void choiceSelectsAsTheUserWould_data();
    void choiceSelectsAsTheUserWould();
    void escAndCloseHide_data();
    void escAndCloseHide();
    void addedEntryIsFound();
    void removedEntryIsGoneAndRowsFollow_data();
    void removedEntryIsGoneAndRowsFollow();
    void namesShownAsPlainText();
};

void FindWindowTest::cleanup() { QLocale::setDefault(QLocale::c()); }

void FindWindowTest::openedByCtrlFAndKept()
{
    AppFixture app;
    MainWindow &form = startOn(app);

    // The item sits in the View menu after "Get sky picture...".
    const QList<QAction *> viewItems = form.viewMenu->actions();
    const qsizetype place = viewItems.indexOf(form.getSkyPictureAction);
    QVERIFY(place >= 0 && place + 1 < viewItems.size());
    QAction *item = viewItems.at(place + 1);
    QCOMPARE(item->objectName(), QStringLiteral("view_findEquipment"));
    QCOMPARE(item->text(), QStringLiteral("Find equipment..."));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QVERIFY(!form.findChild<FindEquipmentWindow *>()); // made at first use

    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    QVERIFY(find->isVisible());
    QVERIFY(!find->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(find->windowTitle(), QStringLiteral("Find equipment"));
    QCOMPARE(QApplication::focusWidget(), find->findBox);
    for (const char *name :
         {"txtFind", "cboFindKind", "tblFound", "cmdFindMine", "cmdFindSelect", "cmdFindClose"})
        QVERIFY2(find->findChild<QWidget *>(QString::fromLatin1(name)), name);
    QCOMPARE(itemsOf(find->kindList),
             (QStringList{"Telescopes and cameras", "Telescopes", "Cameras", "My equipment"}));
    QCOMPARE(find->selectButton->text(), QStringLiteral("Select"));
    QCOMPARE(find->closeButton->text(), QStringLiteral("Close"));
    // Nothing typed: every entry, telescopes first, each kind in catalogue order.
    QCOMPARE(shownNames(find), allScopes + allCameras);
    QCOMPARE(currentName(find), quattro);

    // Non-modal: the main window goes on working while the window is open.
    form.telescopeList->setCurrentIndex(0);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("205"));

    // A second Ctrl+F brings the same window forward, its text kept and
    // selected, so that typing replaces it.
    search(find, QStringLiteral("zwo"));
    find->foundTable->setFocus();
    find->hide();
    QVERIFY(!find->isVisible());
    QCOMPARE(pressFind(form), find);
    QVERIFY(find->isVisible());
    QCOMPARE(form.findChildren<FindEquipmentWindow *>().size(), 1);
    QCOMPARE(find->findBox->selectedText(), QStringLiteral("zwo"));
    QCOMPARE(find->focusWidget(), find->findBox);
    QCOMPARE(shownNames(find), (QStringList{asiMono, asiColour}));
}

void FindWindowTest::typingAndKindFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("words of the name") << "redcat 71" << int(Both) << QStringList{redCat71};
    QTest::newRow("words in any order and case") << "71 REDCAT" << int(Both) << QStringList{redCat71};
    QTest::newRow("each word anywhere, also inside a word") << "2600 mm" << int(Both) << QStringList{asiMono};
    QTest::newRow("one word, several entries") << "redcat" << int(Both) << QStringList{redCat71, redCat51};
    QTest::newRow("accents ignored in the name") << "equinoxe" << int(Both) << QStringList{equinoxe};
    QTest::newRow("accents ignored in the text typed")
        << QStringLiteral("T\u00c9LESCOPE") << int(Both) << QStringList{equinoxe};
    QTest::newRow("every word must appear") << "zwo qhy" << int(Both) << QStringList{};
    QTest::newRow("blanks alone find everything") << "   " << int(Both) << allScopes + allCameras;
    QTest::newRow("telescopes only") << "" << int(Telescopes) << allScopes;
    QTest::newRow("cameras only") << "" << int(Cameras) << allCameras;
    QTest::newRow("a telescope's name among cameras") << "william" << int(Cameras) << QStringList{};
    QTest::newRow("a camera's name among telescopes") << "zwo" << int(Telescopes) << QStringList{};
}

void FindWindowTest::typingAndKindFilter()
{
    QFETCH(QString, typed);
    QFETCH(int, kinds);
    QFETCH(QStringList, shown);
    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);

    search(find, typed, Kinds(kinds));
    QCOMPARE(shownNames(find), shown);
    // The first entry found is ready for Enter; with none, there is nothing to select.
    QCOMPARE(currentName(find), shown.value(0));
    QCOMPARE(find->selectButton->isEnabled(), !shown.isEmpty());

    // Each keystroke filters: one character less widens the list again.
    if (!typed.trimmed().isEmpty()) {
        QTest::keyClick(find->findBox, Qt::Key_Backspace);
        QVERIFY(shownNames(find).size() >= shown.size());
    }
}

void FindWindowTest::figuresInTheRegionalFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Pixel size once when square; chip size = pixels x microns / 1000, two decimals.
    QTest::newRow("both kinds, point")
        << english << int(Both) << ""
        << QStringList{"Telescope | Sky-Watcher Quattro 200P | 205 | 3.9 | 799.5 |  |  |  | ",
                       "Camera | KAF Rect |  |  |  | 7.4 x 9 | 1530 x 1020 | 11.32 x 9.18 | ",
                       "Camera | ZWO ASI2600MM Pro |  |  |  | 3.76 | 6248 x 4176 | 23.49 x 15.7 | "};
    QTest::newRow("both kinds, comma")
        << german << int(Both) << ""
        << QStringList{"Telescope | Sky-Watcher Quattro 200P | 205 | 3,9 | 799,5 |  |  |  | ",
                       "Camera | KAF Rect |  |  |  | 7,4 x 9 | 1530 x 1020 | 11,32 x 9,18 | ",
                       "Camera | ZWO ASI2600MM Pro |  |  |  | 3,76 | 6248 x 4176 | 23,49 x 15,7 | "};
    QTest::newRow("telescopes: no camera columns")
        << german << int(Telescopes) << ""
        << QStringList{"Telescope | Sky-Watcher Quattro 200P | 205 | 3,9 | 799,5", "(not shown)",
                       "(not shown)"};
    QTest::newRow("cameras: no telescope columns")
        << german << int(Cameras) << ""
        << QStringList{"(not shown)", "Camera | KAF Rect | 7,4 x 9 | 1530 x 1020 | 11,32 x 9,18 | ",
                       "Camera | ZWO ASI2600MM Pro | 3,76 | 6248 x 4176 | 23,49 x 15,7 | "};
    QTest::newRow("only cameras found: no telescope columns")
        << english << int(Both) << "kaf"
        << QStringList{"(not shown)", "Camera | KAF Rect | 7.4 x 9 | 1530 x 1020 | 11.32 x 9.18 | ",
                       "(not shown)"};
}

void FindWindowTest::figuresInTheRegionalFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(int, kinds);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QLocale::setDefault(locale);
    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, typed, Kinds(kinds));

    QCOMPARE((QStringList{shownRow(find, quattro), shownRow(find, kafRect), shownRow(find, asiMono)}), rows);
}

void FindWindowTest::headersSortByValue_data()
{
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QStringList>("shown");

    // As text, "100" < "205" < "51" and "12" < "3.76"; by value they are not.
    QTest::newRow("aperture, ascending") << int(Telescopes) << int(Column::ApertureColumn) << 1 << ""
                                         << QStringList{redCat51, redCat71, equinoxe, markup, quattro};
    QTest::newRow("aperture, descending") << int(Telescopes) << int(Column::ApertureColumn) << 2 << ""
                                          << QStringList{quattro, markup, equinoxe, redCat71, redCat51};
    QTest::newRow("third click: catalogue order again")
        << int(Telescopes) << int(Column::ApertureColumn) << 3 << "" << allScopes;
    QTest::newRow("focal ratio, equal ratios keep their order")
        << int(Telescopes) << int(Column::FocalRatioColumn) << 1 << ""
        << QStringList{quattro, redCat71, redCat51, markup, equinoxe};
    QTest::newRow("cameras have no aperture: last in either order")
        << int(Both) << int(Column::ApertureColumn) << 2 << ""
        << QStringList{quattro, markup, equinoxe, redCat71, redCat51} + allCameras;
    QTest::newRow("pixel size, width then height")
        << int(Cameras) << int(Column::PixelSizeColumn) << 1 << ""
        << QStringList{asiMono, asiColour, qhy, atik, kafRect, sbig, oldCam};
    QTest::newRow("pixel size, descending")
        << int(Cameras) << int(Column::PixelSizeColumn) << 2 << ""
        << QStringList{oldCam, sbig, kafRect, atik, asiMono, asiColour, qhy};
    QTest::newRow("array size, across then down")
        << int(Cameras) << int(Column::ArraySizeColumn) << 1 << ""
        << QStringList{oldCam, kafRect, sbig, atik, asiMono, asiColour, qhy};
    QTest::newRow("chip size, descending")
        << int(Cameras) << int(Column::ChipSizeColumn) << 2 << ""
        << QStringList{atik, qhy, asiMono, asiColour, sbig, kafRect, oldCam};
    QTest::newRow("read noise: the cameras that carry it first")
        << int(Cameras) << int(Column::ReadNoiseColumn) << 1 << ""
        << QStringList{sbig, asiMono, asiColour, qhy, atik, kafRect, oldCam};
    QTest::newRow("name, letter case aside")
        << int(Both) << int(Column::NameColumn) << 1 << ""
        << QStringList{markup,  atik,     kafRect,  oldCam,   qhy,       sbig,
                       quattro, equinoxe, redCat51, redCat71, asiColour, asiMono};
    QTest::newRow("kind, descending: cameras first")
        << int(Both) << int(Column::KindColumn) << 2 << "" << allCameras + allScopes;
    QTest::newRow("the order holds while typing")
        << int(Both) << int(Column::ApertureColumn) << 1 << "redcat" << QStringList{redCat51, redCat71};
}

void FindWindowTest::headersSortByValue()
{
    QFETCH(int, kinds);
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QString, typedAfter);
    QFETCH(QStringList, shown);
    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, QString(), Kinds(kinds));
    // The current entry follows its row through the sort.
    const QString current = shownNames(find).value(2);
    find->foundTable->setCurrentIndex(find->foundModel()->index(2, Column::NameColumn));

    for (int i = 0; i < clicks; ++i)
        clickHeader(find, column);
    QCOMPARE(currentName(find), current);
    if (!typedAfter.isEmpty()) search(find, typedAfter, Kinds(kinds));
    QCOMPARE(shownNames(find), shown);
}

void FindWindowTest::choiceSelectsAsTheUserWould_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("shownRow");
    QTest::addColumn<bool>("telescope");
    QTest::addColumn<int>("listRow");

    QTest::newRow("Enter in the search box") << "quattro"
                                             << "enter in box" << 0 << true << 0;
    QTest::newRow("Enter in the table") << "2600"
                                        << "enter in table" << 1 << false << 1;
    QTest::newRow("Down in the search box, then Enter") << "redcat"
                                                        << "down, enter" << 1 << true << 4;
    QTest::newRow("double click") << "st-8e"
                                  << "double click" << 0 << false << 5;
    QTest::newRow("double click on another row") << ""
                                                 << "double click" << 8 << false << 3;
    QTest::newRow("Select") << "atik"
                            << "select" << 0 << false << 3;
    QTest::newRow("Select after a click on a row") << "optics"
                                                   << "click, select" << 1 << true << 4;
}

void FindWindowTest::choiceSelectsAsTheUserWould()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, shownRow);
    QFETCH(bool, telescope);
    QFETCH(int, listRow);
    const auto list = telescope ? &MainWindow::telescopeList : &MainWindow::cameraList;
    const QStringList expected = stateAfterUserChoice(list, listRow);

    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, typed);
    const QString name = shownNames(find).value(shownRow);
    QSignalSpy passes(&form, &MainWindow::setupChanged);
    const QStringList before = mainWindowState(form, passes);

    if (how == QLatin1String("enter in box")) {
        QTest::keyClick(find->findBox, Qt::Key_Return);
    } else if (how == QLatin1String("enter in table")) {
        find->foundTable->setFocus();
        QTest::keyClick(find->foundTable, Qt::Key_Down);
        QTest::keyClick(find->foundTable, Qt::Key_Return);
    } else if (how == QLatin1String("down, enter")) {
        QTest::keyClick(find->findBox, Qt::Key_Down);
        QTest::keyClick(find->findBox, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == QLatin1String("double click")) {
        find->foundTable->scrollTo(find->foundModel()->index(shownRow, 0));
        // A double click as the system delivers it: press, release, double click, release.
        QTest::mouseClick(find->foundTable->viewport(), Qt::LeftButton, {}, rowCentre(find, shownRow));
        QTest::mouseDClick(find->foundTable->viewport(), Qt::LeftButton, {}, rowCentre(find, shownRow));
    } else if (how == QLatin1String("select")) {
        QTest::mouseClick(find->selectButton, Qt::LeftButton);
    } else {
        QTest::mouseClick(find->foundTable->viewport(), Qt::LeftButton, {}, rowCentre(find, shownRow));
        QTest::mouseClick(find->selectButton, Qt::LeftButton);
    }

    QCOMPARE((form.*list)->currentText(), name);
    QVERIFY(mainWindowState(form, passes) != before);
    QCOMPARE(mainWindowState(form, passes), expected);
    QVERIFY(app.platform().takeMessages().isEmpty());
    // The window stays open for the next choice.
    QVERIFY(find->isVisible());
}

void FindWindowTest::escAndCloseHide_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc in the search box") << "esc in box";
    QTest::newRow("Esc in the table") << "esc in table";
    QTest::newRow("Esc on the kind list") << "esc in kind list";
    QTest::newRow("Close") << "close";
}

void FindWindowTest::escAndCloseHide()
{
    QFETCH(QString, how);
    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, QStringLiteral("atik"));
    QSignalSpy passes(&form, &MainWindow::setupChanged);
    const QStringList before = mainWindowState(form, passes);

    if (how == QLatin1String("esc in box")) {
        QTest::keyClick(find->findBox, Qt::Key_Escape);
    } else if (how == QLatin1String("esc in table")) {
        find->foundTable->setFocus();
        QTest::keyClick(find->foundTable, Qt::Key_Escape);
    } else if (how == QLatin1String("esc in kind list")) {
        find->kindList->setFocus();
        QTest::keyClick(find->kindList, Qt::Key_Escape);
    } else {
        QTest::mouseClick(find->closeButton, Qt::LeftButton);
    }

    QVERIFY(!find->isVisible());
    // Closing chooses nothing, and the program goes on.
    QCOMPARE(mainWindowState(form, passes), before);
    QVERIFY(form.isVisible());
    QCOMPARE(pressFind(form), find);
    QVERIFY(find->isVisible());
}

void FindWindowTest::addedEntryIsFound()
{
    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, QStringLiteral("askar"));
    QCOMPARE(shownNames(find), QStringList{});

    // One telescope out and one in: the table has its old size but other rows.
    form.selectIndex(form.telescopeList, 0);
    app.platform().answers.enqueue(Platform::Yes);
    form.removeTelescopeButton->click();
    const auto added =
        modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); },
                                                [&](AddTelescopeDialog &dialog) {
                                                    dialog.nameBox->setText(QStringLiteral("Askar FRA400"));
                                                    dialog.apertureBox->setText(QStringLiteral("72"));
                                                    dialog.focalRatioBox->setText(QStringLiteral("5.6"));
                                                    dialog.saveButton->click();
                                                });
    QVERIFY(added.shown);
    QCOMPARE(itemsOf(form.telescopeList),
             (QStringList{redCat71, equinoxe, markup, redCat51, QStringLiteral("Askar FRA400")}));
    QTRY_COMPARE(shownNames(find), QStringList{QStringLiteral("Askar FRA400")});
    QCOMPARE(shownRow(find, QStringLiteral("Askar FRA400")),
             QStringLiteral("Telescope | Askar FRA400 | 72 | 5.6 | 403.2"));

    // Choosing another entry and then the new one selects the new one.
    form.selectIndex(form.telescopeList, 0);
    QTest::keyClick(find->findBox, Qt::Key_Return);
    QCOMPARE(form.telescopeList->currentIndex(), 4);
    QCOMPARE(form.telescopeList->currentText(), QStringLiteral("Askar FRA400"));
    QCOMPARE(form.apertureBox->text(), QStringLiteral("72"));
}

void FindWindowTest::removedEntryIsGoneAndRowsFollow_data()
{
    QTest::addColumn<bool>("telescope");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("later");     // an entry below the removed one
    QTest::addColumn<int>("laterRowAfter"); // its list row after the removal

    QTest::newRow("telescope") << true << 0 << quattro << redCat51 << 3;
    QTest::newRow("camera") << false << 2 << qhy << oldCam << 5;
}

void FindWindowTest::removedEntryIsGoneAndRowsFollow()
{
    QFETCH(bool, telescope);
    QFETCH(int, removedRow);
    QFETCH(QString, removed);
    QFETCH(QString, later);
    QFETCH(int, laterRowAfter);
    AppFixture app;
    MainWindow &form = startOn(app);
    QComboBox *list = telescope ? form.telescopeList : form.cameraList;
    QPushButton *remove = telescope ? form.removeTelescopeButton : form.removeCameraButton;
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, later.section(u' ', -1));
    QCOMPARE(shownNames(find), QStringList{later});

    form.selectIndex(list, removedRow);
    app.platform().answers.enqueue(Platform::Yes);
    remove->click();
    QCOMPARE(app.platform().takeMessages(), QStringList{QStringLiteral("OK to delete '") + removed + "'?"});
    const QString neighbour = list->currentText();
    // Chosen before the window has caught up (a camera's selection lets events
    // through, so it may have), the row shown may name another entry now: the
    // window catches up instead of choosing.
    QTest::keyClick(find->findBox, Qt::Key_Return);
    QVERIFY2(list->currentText() == neighbour || list->currentText() == later,
             qPrintable(list->currentText()));

    QTRY_COMPARE(shownNames(find), QStringList{later});
    QTest::keyClick(find->findBox, Qt::Key_Return);
    QCOMPARE(list->currentIndex(), laterRowAfter);
    QCOMPARE(list->currentText(), later);

    search(find, removed);
    QCOMPARE(shownNames(find), QStringList{});
}

void FindWindowTest::namesShownAsPlainText()
{
    AppFixture app;
    MainWindow &form = startOn(app);
    FindEquipmentWindow *find = openFind(form);
    QVERIFY(find);
    search(find, QStringLiteral("<b>"));
    QCOMPARE(shownNames(find), QStringList{markup});
    // Shown by the plain item delegate, which draws the text as it is, and
    // offered in no role (a tool tip, say) that would read it as markup.
    QVERIFY(qobject_cast<QStyledItemDelegate *>(find->foundTable->itemDelegate()));
    const QModelIndex name = find->foundModel()->index(0, Column::NameColumn);
    for (int role : {int(Qt::ToolTipRole), int(Qt::WhatsThisRole), int(Qt::StatusTipRole)})
        QVERIFY(!name.data(role).isValid());
    QVERIFY(!find->foundTable->indexWidget(name));

    QTest::keyClick(find->findBox, Qt::Key_Return);
    QCOMPARE(form.telescopeList->currentText(), markup);
    QCOMPARE(itemsOf(form.recentTelescopeList).value(0), markup);
}

QTEST_MAIN(FindWindowTest)
#include "tst_find_window.moc"
