// The add-camera dialog, opened by the main window's "Add" button under the
// camera list: pre-fill, the bin-mode list, checks, the pixel-size bounds and
// pixel-count limits, the record written, the new entry selected.
#include "support/app_fixture.h"
#include "support/modal_dialog.h"
#include "ui/dialogs/add_camera_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString heading = QStringLiteral("There is a problem with the camera details you entered:\r\n\r\n");
const QString catalogueName = QStringLiteral("camera_data.dat");
const QString failurePrefix =
    QStringLiteral("An invalid entry has generated an error; saved camera may not be valid.\r\n");

struct Entries {
    QString name = QStringLiteral("New Cam");
    QString pixelWidth = QStringLiteral("6.8"), pixelHeight = QStringLiteral("6.8");
    QString chipWidth = QStringLiteral("1024"), chipHeight = QStringLiteral("768");
    QString binMode; // empty: leave the list as it opened
};

void fill(AddCameraDialog &dialog, const Entries &entries)
{
    dialog.nameBox->setText(entries.name);
    dialog.pixelWidthBox->setText(entries.pixelWidth);
    dialog.pixelHeightBox->setText(entries.pixelHeight);
    dialog.pixelsAcrossBox->setText(entries.chipWidth);
    dialog.pixelsDownBox->setText(entries.chipHeight);
    if (!entries.binMode.isNull()) dialog.binModeList->setEditText(entries.binMode);
}

QStringList entriesOf(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList cameraNames(const AppState &state)
{
    QStringList names;
    for (const auto &camera : state.cameras)
        names << camera.name;
    return names;
}

// Types the entries, presses "Save Now" and tells whether the dialog stayed open.
bool saveStaysOpen(MainWindow &form, const Entries &entries)
{
    bool stayedOpen = false;
    const auto outcome = modal_dialog::drive<AddCameraDialog>([&] { form.addCameraButton->click(); },
                                                              [&](AddCameraDialog &dialog) {
                                                                  fill(dialog, entries);
                                                                  dialog.saveButton->click();
                                                                  stayedOpen = dialog.isVisible();
                                                              });
    if (!outcome.shown) qWarning("the add-camera dialog did not show");
    return outcome.shown && stayedOpen;
}

} // namespace

class AddCameraTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithScreenFiguresAndBinModes();
    void failedChecksSaveNothing_data();
    void failedChecksSaveNothing();
    void saveAppendsAndSelects_data();
    void saveAppendsAndSelects();
    void unreadableBoundIsAFailure();
    void cancelChangesNothingAndNextOpeningStartsAfresh();
    void focusSelectsWholeText();
    void catalogueGoneIsReported();
};

void AddCameraTest::opensWithScreenFiguresAndBinModes()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.pixelWidthBox->setText(QStringLiteral("7.4"));
    form.pixelHeightBox->setText(QStringLiteral("9"));
    form.arrayWidthBox->setText(QStringLiteral("1530"));
    form.arrayHeightBox->setText(QStringLiteral("1020"));

    const auto outcome = modal_dialog::drive<AddCameraDialog>(
        [&] { form.addCameraButton->click(); },
        [&](AddCameraDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Form4"));
            QVERIFY(dialog.nameBox->text().isEmpty());
            QCOMPARE(dialog.pixelWidthBox->text(), QStringLiteral("7.4"));
            QCOMPARE(dialog.pixelHeightBox->text(), QStringLiteral("9"));
            QCOMPARE(dialog.pixelsAcrossBox->text(), QStringLiteral("1530"));
            QCOMPARE(dialog.pixelsDownBox->text(), QStringLiteral("1020"));
            QVERIFY(dialog.binModeList->isEditable());
            QCOMPARE(entriesOf(dialog.binModeList), (QStringList{"0", "1", "2", "3", "4", "9"}));
            QCOMPARE(dialog.binModeList->currentText(), QStringLiteral("1"));
            QVERIFY(dialog.saveButton->isDefault());
            QCOMPARE(QApplication::focusWidget(), dialog.nameBox);
        });
    QVERIFY(outcome.shown);
    QVERIFY2(outcome.dialog.isNull(), "the dialog is deleted when it closes");
}

void AddCameraTest::failedChecksSaveNothing_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("smallest"); // stored smallestPixel; null: not stored
    QTest::addColumn<QString>("largest");
    QTest::addColumn<QString>("message");

    const QString blank = heading + QStringLiteral("One or more entries are blank.");
    const QString xRange = QStringLiteral(
        "Invalid X pixel size - must be greater than 1 microns and less than 40 microns. Cannot save.");
    const QString yRange = QStringLiteral(
        "Invalid Y pixel size - must be greater than 1 microns and less than 40 microns. Cannot save.");
    const QString countRange = QStringLiteral(
        "Invalid pixel count (chip size) - must be greater than 127 and less than 10000. Cannot save.");
    const QString wholeCount = QStringLiteral("Pixel count (chip size) must be a whole number of pixels.");
    const QString binNotWhole = QStringLiteral("The maximum bin mode must be a whole number.");
    const QString none;
    auto with = [](auto change) {
        Entries entries;
        change(entries);
        return entries;
    };

    // Blank boxes: that message alone, whatever else is wrong.
    QTest::newRow("blank name") << with([](Entries &e) { e.name.clear(); }) << none << none << blank;
    QTest::newRow("blank chip height, bad pixel width") << with([](Entries &e) {
        e.chipHeight.clear();
        e.pixelWidth = "abc";
    }) << none << none << blank;
    // The checks run in order and the last failing one gives the message.
    QTest::newRow("double quote in name")
        << with([](Entries &e) { e.name = "Cam 2\""; }) << none << none
        << heading +
               "There is a double quote in your camera name; if you meant 'inch' use 'inch' or 'in' instead.";
    QTest::newRow("quote then bad pixel width") << with([](Entries &e) {
        e.name = "Cam 2\"";
        e.pixelWidth = "6.8um";
    }) << none << none << heading + "The 'width' pixel size is non-numeric.";
    QTest::newRow("bad pixel height") << with([](Entries &e) { e.pixelHeight = "x"; }) << none << none
                                      << heading + "The 'height' pixel size is non-numeric.";
    QTest::newRow("bad chip width") << with([](Entries &e) { e.chipWidth = "1k"; }) << none << none
                                    << heading + "The 'width' chip size is non-numeric.";
    QTest::newRow("bad chip width and height") << with([](Entries &e) {
        e.chipWidth = "wide";
        e.chipHeight = "high";
    }) << none << none << heading + "The 'height' chip size is non-numeric.";
    // Pixel sizes against the bounds, both excluded, compared as typed.
    QTest::newRow("pixel width at the lower bound")
        << with([](Entries &e) { e.pixelWidth = "1"; }) << none << none << xRange;
    QTest::newRow("pixel width at the upper bound")
        << with([](Entries &e) { e.pixelWidth = "40"; }) << none << none << xRange;
    QTest::newRow("pixel width just below the lower bound")
        << with([](Entries &e) { e.pixelWidth = "0,99"; }) << none << none << xRange;
    QTest::newRow("pixel height at the upper bound, width fine")
        << with([](Entries &e) { e.pixelHeight = "40"; }) << none << none << yRange;
    QTest::newRow("negative pixel height")
        << with([](Entries &e) { e.pixelHeight = "-6.8"; }) << none << none << yRange;
    QTest::newRow("stored bounds named in the message")
        << with([](Entries &e) { e.pixelWidth = "4.5"; }) << "4.5"
        << "12"
        << "Invalid X pixel size - must be greater than 4.5 microns and less than 12 microns. Cannot save.";
    QTest::newRow("size above a stored upper bound")
        << with([](Entries &e) { e.pixelHeight = "12.01"; }) << "4.5"
        << "12"
        << "Invalid Y pixel size - must be greater than 4.5 microns and less than 12 microns. Cannot save.";
    // Chip sizes: whole numbers from 128 to 9999.
    QTest::newRow("chip width 127") << with([](Entries &e) { e.chipWidth = "127"; }) << none << none
                                    << countRange;
    QTest::newRow("chip width 10000")
        << with([](Entries &e) { e.chipWidth = "10000"; }) << none << none << countRange;
    QTest::newRow("chip width 40000")
        << with([](Entries &e) { e.chipWidth = "40000"; }) << none << none << countRange;
    QTest::newRow("chip width far beyond any whole-number type")
        << with([](Entries &e) { e.chipWidth = "123456789012345678901234567890"; }) << none << none
        << countRange;
    QTest::newRow("chip height 127") << with([](Entries &e) { e.chipHeight = "127"; }) << none << none
                                     << countRange;
    QTest::newRow("chip width with a point")
        << with([](Entries &e) { e.chipWidth = "1024.0"; }) << none << none << wholeCount;
    QTest::newRow("chip height with a comma")
        << with([](Entries &e) { e.chipHeight = "768,5"; }) << none << none << wholeCount;
    // The bin mode must stay storable and readable.
    QTest::newRow("bin mode empty") << with([](Entries &e) { e.binMode = ""; }) << none << none
                                    << binNotWhole;
    QTest::newRow("bin mode with a decimal")
        << with([](Entries &e) { e.binMode = "2.5"; }) << none << none << binNotWhole;
    QTest::newRow("bin mode with a comma")
        << with([](Entries &e) { e.binMode = "2,2"; }) << none << none << binNotWhole;
    QTest::newRow("bin mode with a double quote")
        << with([](Entries &e) { e.binMode = "3\""; }) << none << none << binNotWhole;
    QTest::newRow("bin mode 100") << with([](Entries &e) { e.binMode = "100"; }) << none << none
                                  << binNotWhole;
    QTest::newRow("bin mode negative")
        << with([](Entries &e) { e.binMode = "-1"; }) << none << none << binNotWhole;
}

void AddCameraTest::failedChecksSaveNothing()
{
    QFETCH(Entries, entries);
    QFETCH(QString, smallest);
    QFETCH(QString, largest);
    QFETCH(QString, message);
    AppFixture app;
    app.writeStandardCatalogue();
    if (!smallest.isNull()) app.setSetting(QStringLiteral("smallestPixel"), smallest);
    if (!largest.isNull()) app.setSetting(QStringLiteral("largestPixel"), largest);
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    const QStringList entriesBefore = entriesOf(form.cameraList);
    const int selected = form.cameraList->currentIndex();
    app.platform().takeMessages();

    QVERIFY2(saveStaysOpen(form, entries), "a refused save leaves the dialog open");
    QCOMPARE(app.platform().takeMessages(), QStringList{message});
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QCOMPARE(entriesOf(form.cameraList), entriesBefore);
    QCOMPARE(form.cameraList->currentIndex(), selected);
    QCOMPARE(cameraNames(app.state()), entriesBefore);
}

void AddCameraTest::saveAppendsAndSelects_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("smallest");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<catalogue::CameraRecord>("stored");
    const QString none;

    QTest::newRow("bin mode as the list opened")
        << Entries{} << none << QByteArray("\"c\",\"New Cam\",6.8,6.8,1024,768,1,,,\r\n")
        << catalogue::CameraRecord{"New Cam", "6.8", "6.8", "1024", "768", "1", {}, {}, {}};
    QTest::newRow("comma decimals become points")
        << Entries{"Cam C", "6,8", "7,45", "1392", "1040", "2"} << none
        << QByteArray("\"c\",\"Cam C\",6.8,7.45,1392,1040,2,,,\r\n")
        << catalogue::CameraRecord{"Cam C", "6.8", "7.45", "1392", "1040", "2", {}, {}, {}};
    QTest::newRow("sizes just inside every bound")
        << Entries{"Edge", "2.4", "39.6", "128", "9999", "0"} << none
        << QByteArray("\"c\",\"Edge\",2.4,39.6,128,9999,0,,,\r\n")
        << catalogue::CameraRecord{"Edge", "2.4", "39.6", "128", "9999", "0", {}, {}, {}};
    QTest::newRow("numbers trimmed, name kept with its spaces, typed bin mode")
        << Entries{" Cam, wide ", " 9 ", "9 ", " 3072", "2048 ", " 12 "} << none
        << QByteArray("\"c\",\" Cam, wide \",9,9,3072,2048,12,,,\r\n")
        << catalogue::CameraRecord{" Cam, wide ", "9", "9", "3072", "2048", "12", {}, {}, {}};
    // The shipped catalogue's smallest pixels (1.45 and 2 microns) are taken.
    QTest::newRow("1.45 micron pixels")
        << Entries{"Tiny", "1.45", "1.45", "4056", "3040", "2"} << none
        << QByteArray("\"c\",\"Tiny\",1.45,1.45,4056,3040,2,,,\r\n")
        << catalogue::CameraRecord{"Tiny", "1.45", "1.45", "4056", "3040", "2", {}, {}, {}};
    QTest::newRow("stored lower bound with a decimal")
        << Entries{"Small", "2.51", "2.6", "640", "480", "4"} << "2.5"
        << QByteArray("\"c\",\"Small\",2.51,2.6,640,480,4,,,\r\n")
        << catalogue::CameraRecord{"Small", "2.51", "2.6", "640", "480", "4", {}, {}, {}};
}

void AddCameraTest::saveAppendsAndSelects()
{
    QFETCH(Entries, entries);
    QFETCH(QString, smallest);
    QFETCH(QByteArray, line);
    QFETCH(catalogue::CameraRecord, stored);
    AppFixture app;
    app.writeStandardCatalogue();
    if (!smallest.isNull()) app.setSetting(QStringLiteral("smallestPixel"), smallest);
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    const QStringList entriesBefore = entriesOf(form.cameraList);
    app.platform().takeMessages();

    QVERIFY2(!saveStaysOpen(form, entries), "a save closes the dialog");
    QCOMPARE(app.platform().takeMessages(), QStringList());
    QCOMPARE(app.readFile(catalogueName), catalogue + line);
    QCOMPARE(entriesOf(form.cameraList), entriesBefore + QStringList{stored.name});
    QCOMPARE(form.cameraList->currentIndex(), entriesBefore.size());
    QCOMPARE(app.state().lastCameraRow(), entriesBefore.size());
    const catalogue::CameraRecord &added = app.state().cameras.constLast();
    QCOMPARE(added.name, stored.name);
    QCOMPARE(added.pixelWidth, stored.pixelWidth);
    QCOMPARE(added.pixelHeight, stored.pixelHeight);
    QCOMPARE(added.arrayWidth, stored.arrayWidth);
    QCOMPARE(added.arrayHeight, stored.arrayHeight);
    QCOMPARE(added.maxBin, stored.maxBin);
    QVERIFY(added.auxFigure.isEmpty() && added.gain.isEmpty() && added.readNoise.isEmpty());
    // The selection has applied the new camera to the main window.
    QCOMPARE(form.pixelWidthBox->text(), stored.pixelWidth);
    QCOMPARE(form.arrayWidthBox->text(), stored.arrayWidth);
    QVERIFY(form.windowTitle().endsWith(stored.name));
}

void AddCameraTest::unreadableBoundIsAFailure()
{
    AppFixture app;
    app.writeStandardCatalogue();
    app.setSetting(QStringLiteral("largestPixel"), QStringLiteral("forty"));
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    app.platform().takeMessages();

    QVERIFY(saveStaysOpen(form, Entries{}));
    QCOMPARE(app.platform().takeMessages(),
             QStringList{failurePrefix + QStringLiteral("13 - Type mismatch")});
    QCOMPARE(app.readFile(catalogueName), catalogue);
}

void AddCameraTest::cancelChangesNothingAndNextOpeningStartsAfresh()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    const QStringList entriesBefore = entriesOf(form.cameraList);
    const QString pixelWidth = form.pixelWidthBox->text();

    const auto cancelled = modal_dialog::drive<AddCameraDialog>(
        [&] { form.addCameraButton->click(); },
        [&](AddCameraDialog &dialog) {
            fill(dialog, Entries{QStringLiteral("Gone"), "5", "5", "1000", "1000", "9"});
            QTest::keyClick(dialog.binModeList, Qt::Key_Escape);
        });
    QVERIFY(cancelled.shown);
    QVERIFY(cancelled.dialog.isNull());
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QCOMPARE(entriesOf(form.cameraList), entriesBefore);
    QCOMPARE(form.pixelWidthBox->text(), pixelWidth);

    const auto reopened = modal_dialog::drive<AddCameraDialog>(
        [&] { form.addCameraButton->click(); },
        [&](AddCameraDialog &dialog) {
            QVERIFY(dialog.nameBox->text().isEmpty());
            QCOMPARE(entriesOf(dialog.binModeList), (QStringList{"0", "1", "2", "3", "4", "9"}));
            QCOMPARE(dialog.binModeList->currentText(), QStringLiteral("1"));
            dialog.cancelButton->click();
        });
    QVERIFY(reopened.shown);
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QVERIFY(app.platform().messages.isEmpty());
}

void AddCameraTest::focusSelectsWholeText()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();

    const auto outcome = modal_dialog::drive<AddCameraDialog>(
        [&] { form.addCameraButton->click(); },
        [&](AddCameraDialog &dialog) {
            fill(dialog, Entries{QStringLiteral("Name"), "5.4", "5.5", "3000", "2000", {}});
            const QList<QLineEdit *> boxes{dialog.nameBox, dialog.pixelWidthBox, dialog.pixelHeightBox,
                                           dialog.pixelsAcrossBox, dialog.pixelsDownBox};
            for (int i = 1; i < boxes.size(); ++i) {
                QTest::keyClick(boxes.at(i - 1), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), boxes.at(i));
                QCOMPARE(boxes.at(i)->selectedText(), boxes.at(i)->text());
            }
            for (QLineEdit *box : boxes) {
                box->setFocus(Qt::OtherFocusReason);
                QCOMPARE(box->selectedText(), box->text());
            }
        });
    QVERIFY(outcome.shown);
}

void AddCameraTest::catalogueGoneIsReported()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QStringList entriesBefore = entriesOf(form.cameraList);
    QVERIFY(QFile::remove(app.workPath(catalogueName)));
    app.platform().takeMessages();

    QVERIFY(saveStaysOpen(form, Entries{}));
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(failurePrefix + QStringLiteral("53 - ")),
             qPrintable(messages.first()));
    QVERIFY(messages.first().contains(catalogueName));
    QVERIFY(!QFile::exists(app.workPath(catalogueName)));
    QCOMPARE(entriesOf(form.cameraList), entriesBefore);
    QCOMPARE(cameraNames(app.state()), entriesBefore);
}

QTEST_MAIN(AddCameraTest)
#include "tst_add_camera.moc"
