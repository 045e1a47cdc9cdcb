// Names come from the catalogue and texts from the settings; they are shown
// as written, never read as markup: every label, message box and window title
// of every window is plain text, and a name that looks like markup appears
// literally in the lists, captions and messages.
#include "support/app_fixture.h"
#include "support/modal_dialog.h"
#include "ui/common/qt_platform.h"
#include "ui/dialogs/add_camera_dialog.h"
#include "ui/dialogs/add_telescope_dialog.h"
#include "ui/dialogs/decimal_separator_dialog.h"
#include "ui/dialogs/sky_picture_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/planning/compare/compare_setups_window.h"
#include "ui/planning/compare/compare_table_model.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

namespace {

const QString markup = QStringLiteral("<b>x</b>");

// Every label and message box of every window that reads its text as markup.
QStringList markupReaders()
{
    QStringList found;
    for (QWidget *widget : QApplication::allWidgets()) {
        const QString where = widget->window()->objectName() + u'/' + widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->textFormat() != Qt::PlainText)
            found << where;
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->textFormat() != Qt::PlainText)
            found << where;
    }
    return found;
}

// What a tool tip shows: Qt reads a text that looks like markup as rich text.
QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Every tool tip of every widget and of every cell of every table, where the
// name in markup would not show as written.
QStringList markupToolTips()
{
    QStringList found;
    auto check = [&found](const QString &where, const QString &tip) {
        if (tip.contains(QStringLiteral("x</b>")) && !shownToolTip(tip).contains(markup)) found << where;
    };
    for (QWidget *widget : QApplication::allWidgets()) {
        const QString where = widget->window()->objectName() + u'/' + widget->objectName();
        check(where, widget->toolTip());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    check(where + QStringLiteral("/%1,%2").arg(row).arg(column),
                          model->index(row, column).data(Qt::ToolTipRole).toString());
        }
    }
    return found;
}

// A telescope and a camera whose names look like markup.
void writeMarkupCatalogue(const AppFixture &app)
{
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"<b>x</b>\",200,10,,,,,,\r\n"
                                                     "\"c\",\"<b>x</b>\",9,9,1024,1024,3,,,\r\n");
}

} // namespace

class PlainTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowShowsPlainText();
    void markupInNamesShowsLiterally();
    void viewMenuWindowsShowPlainText();
    void messageBoxesShowPlainText();
};

void PlainTextTest::everyWindowShowsPlainText()
{
    AppFixture app;
    writeMarkupCatalogue(app);
    MainWindow &form = app.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.fieldOfViewWindow()->isVisible());
    QVERIFY(form.splash());
    QCOMPARE(markupReaders(), QStringList());

    // The dialogs, each while it is open.
    QStringList inDialogs;
    auto check = [&inDialogs](QDialog &dialog) {
        inDialogs << markupReaders();
        dialog.reject();
    };
    QVERIFY(
        (modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); }, check).shown));
    QVERIFY((modal_dialog::drive<AddCameraDialog>([&] { form.addCameraButton->click(); }, check).shown));
    QVERIFY(
        (modal_dialog::drive<SkyPictureDialog>([&] { form.getSkyPictureAction->trigger(); }, check).shown));
    QVERIFY(
        (modal_dialog::drive<DecimalSeparatorDialog>([&] { form.regionalButton->click(); }, check).shown));
    QVERIFY((modal_dialog::drive<SplashWindow>([&] { form.aboutAction->trigger(); }, check).shown));
    QCOMPARE(inDialogs, QStringList());
}

void PlainTextTest::markupInNamesShowsLiterally()
{
    AppFixture app;
    app.writeFile(QStringLiteral("camera_data.dat"), "\"t\",\"<b>x</b>\",200,10,,,,,,\r\n"
                                                     "\"t\",\"Scope B\",102,5.9,,,,,,\r\n"
                                                     "\"c\",\"<b>x</b>\",9,9,1024,1024,3,,,\r\n"
                                                     "\"c\",\"Cam B\",7.4,9,1530,1020,9,,,\r\n");
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 0);
    form.selectIndex(form.telescopeList, 0);
    app.platform().takeMessages();

    for (const QComboBox *list :
         {form.telescopeList, form.cameraList, form.recentTelescopeList, form.recentCameraList})
        QVERIFY2(itemsOf(list).contains(markup), qPrintable(list->objectName()));
    // The caption naming the camera.
    QVERIFY2(form.windowTitle().endsWith(markup), qPrintable(form.windowTitle()));
    QCOMPARE(markupReaders(), QStringList());

    // A message naming the entry.
    form.removeTelescopeButton->click(); // answered No
    QCOMPARE(app.platform().takeMessages(), QStringList{QStringLiteral("OK to delete '<b>x</b>'?")});
}

// Every window of the View menu, opened as the user opens it, with the names
// in markup chosen: labels, titles and tool tips show them as written, also
// the tool tip that hovering a name in the comparison table brings up.
void PlainTextTest::viewMenuWindowsShowPlainText()
{
    AppFixture app;
    writeMarkupCatalogue(app);
    MainWindow &form = app.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    app.platform().takeMessages();
    QStringList opened;
    // Every item that opens a window of its own (the sky picture dialog is
    // modal and checked with the dialogs).
    for (QAction *item : form.viewMenu->actions()) {
        if (item == form.getSkyPictureAction || item->isSeparator() || item->isCheckable()) continue;
        item->trigger();
        opened << item->objectName();
    }
    for (QAction *item :
         {form.findEquipmentAction, form.advisorAction, form.framingAction, form.compareSetupsAction})
        QVERIFY2(opened.contains(item->objectName()), qPrintable(item->objectName()));
    auto *compare = form.findChild<CompareSetupsWindow *>(QStringLiteral("frmCompare"));
    QVERIFY(compare);
    compare->addButton->click();
    QCOMPARE(compare->model()->rowCount(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(compare));

    QCOMPARE(markupReaders(), QStringList());
    QCOMPARE(markupToolTips(), QStringList());
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle().contains(QStringLiteral("x</b>")))
            QVERIFY2(window->windowTitle().contains(markup), qPrintable(window->windowTitle()));

    // Hovering the telescope's name.
    QTableView *table = compare->table;
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    QHelpEvent hover(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(table->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(shownToolTip(QToolTip::text()), markup);
    QToolTip::hideText();
}

// Message boxes of the real platform show their text as written.
void PlainTextTest::messageBoxesShowPlainText()
{
    QtPlatform platform;
    QStringList shown;
    auto readAndClose = [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        shown << box->text();
        if (box->textFormat() != Qt::PlainText) shown << QStringLiteral("not plain text");
        box->reject();
    };
    QTimer::singleShot(0, readAndClose);
    platform.messageBox(markup);
    QTimer::singleShot(0, readAndClose);
    platform.askYesNo(QStringLiteral("OK to delete '") + markup + QStringLiteral("'?"));
    QCOMPARE(shown, (QStringList{markup, QStringLiteral("OK to delete '<b>x</b>'?")}));
}

QTEST_MAIN(PlainTextTest)
#include "tst_plain_text.moc"
