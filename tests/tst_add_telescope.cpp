// The add-telescope dialog, opened by the main window's "Add" button under the
// telescope list: pre-fill, checks, the record written, the new entry selected.
#include "support/app_fixture.h"
#include "support/modal_dialog.h"
#include "support/unprivileged.h"
#include "ui/dialogs/add_telescope_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString heading = QStringLiteral("There is a problem with the telescope details you entered:\r\n\r\n");
const QString catalogueName = QStringLiteral("camera_data.dat");

struct Entries {
    QString name, aperture, focalRatio;
};

// Opens the dialog with the real button, types the entries and presses "Save Now".
modal_dialog::Outcome<AddTelescopeDialog> saveWith(MainWindow &form, const Entries &entries)
{
    return modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); },
                                                   [&](AddTelescopeDialog &dialog) {
                                                       dialog.nameBox->setText(entries.name);
                                                       dialog.apertureBox->setText(entries.aperture);
                                                       dialog.focalRatioBox->setText(entries.focalRatio);
                                                       dialog.saveButton->click();
                                                   });
}

QStringList entriesOf(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList scopeNames(const AppState &state)
{
    QStringList names;
    for (const auto &scope : state.telescopes)
        names << scope.name;
    return names;
}

} // namespace

class AddTelescopeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithScreenFigures();
    void failedChecksSaveNothing_data();
    void failedChecksSaveNothing();
    void typedSizesMustBeAboveZero_data();
    void typedSizesMustBeAboveZero();
    void saveAppendsAndSelects_data();
    void saveAppendsAndSelects();
    void enterSaves();
    void closingWithoutSavingChangesNothing_data();
    void closingWithoutSavingChangesNothing();
    void focusSelectsWholeText();
    void catalogueWithoutFinalLineBreak();
    void addToEmptyCatalogue();
    void catalogueGoneIsReported();
    void readOnlyCatalogueIsReported();
    void nameOutsideWindows1252Refused();
};

void AddTelescopeTest::opensWithScreenFigures()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.apertureBox->setText(QStringLiteral("200"));
    form.focalRatioBox->setText(QStringLiteral("10"));

    const auto outcome = modal_dialog::drive<AddTelescopeDialog>(
        [&] { form.addTelescopeButton->click(); },
        [&](AddTelescopeDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Form3"));
            QVERIFY(dialog.nameBox->text().isEmpty());
            QCOMPARE(dialog.apertureBox->text(), QStringLiteral("200"));
            QCOMPARE(dialog.focalRatioBox->text(), QStringLiteral("10"));
            QVERIFY(dialog.saveButton->isDefault());
            QCOMPARE(QApplication::focusWidget(), dialog.nameBox);
        });
    QVERIFY(outcome.shown);
    QVERIFY2(outcome.dialog.isNull(), "the dialog is deleted when it closes");
}

void AddTelescopeTest::failedChecksSaveNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("focalRatio");
    QTest::addColumn<QString>("message");
    const QString blank = QStringLiteral("One or more entries are blank.");
    const QString quote = QStringLiteral(
        "There is a double quote in your scope name; if you meant 'inch' use 'inch' or 'in' instead.");
    const QString aperture = QStringLiteral("The aperture is non-numeric.");
    const QString ratio = QStringLiteral("The focal ratio is non-numeric.");

    QTest::newRow("all blank") << ""
                               << ""
                               << "" << blank;
    QTest::newRow("blank aperture only") << "Scope"
                                         << ""
                                         << "10" << blank;
    QTest::newRow("blank beats every other problem") << "8\" SCT"
                                                     << "abc"
                                                     << "" << blank;
    QTest::newRow("double quote in name") << "8\" SCT"
                                          << "200"
                                          << "10" << quote;
    QTest::newRow("quote then bad aperture: last check wins") << "8\" SCT"
                                                              << "abc"
                                                              << "10" << aperture;
    QTest::newRow("bad aperture then bad ratio: last check wins") << "Scope"
                                                                  << "abc"
                                                                  << "f/10" << ratio;
    QTest::newRow("blanks only are not a number") << "Scope"
                                                  << "   "
                                                  << "10" << aperture;
    QTest::newRow("two separators") << "Scope"
                                    << "203.2.1"
                                    << "10" << aperture;
    QTest::newRow("separator without digits after it") << "Scope"
                                                       << "200."
                                                       << "10" << aperture;
    QTest::newRow("grouped thousands") << "Scope"
                                       << "1,000.5"
                                       << "10" << aperture;
    QTest::newRow("exponent") << "Scope"
                              << "2e2"
                              << "10" << aperture;
    QTest::newRow("unit typed along") << "Scope"
                                      << "200"
                                      << "10 mm" << ratio;
}

void AddTelescopeTest::failedChecksSaveNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, aperture);
    QFETCH(QString, focalRatio);
    QFETCH(QString, message);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    const QStringList entries = entriesOf(form.telescopeList);
    const int selected = form.telescopeList->currentIndex();
    app.platform().takeMessages();

    bool stayedOpen = false;
    QString msgText;
    const auto outcome =
        modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); },
                                                [&](AddTelescopeDialog &dialog) {
                                                    dialog.nameBox->setText(name);
                                                    dialog.apertureBox->setText(aperture);
                                                    dialog.focalRatioBox->setText(focalRatio);
                                                    dialog.saveButton->click();
                                                    stayedOpen = dialog.isVisible();
                                                    msgText = dialog.failureReason;
                                                    // The entries stay as typed.
                                                    QCOMPARE(dialog.apertureBox->text(), aperture);
                                                });
    QVERIFY(outcome.shown);
    QVERIFY(stayedOpen);
    QCOMPARE(msgText, message);
    QCOMPARE(app.platform().takeMessages(), QStringList{heading + message});
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QCOMPARE(entriesOf(form.telescopeList), entries);
    QCOMPARE(form.telescopeList->currentIndex(), selected);
    QCOMPARE(scopeNames(app.state()), entries);
}

void AddTelescopeTest::typedSizesMustBeAboveZero_data()
{
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("focalRatio");
    QTest::addColumn<QString>("message"); // empty: saved

    QTest::newRow("negative focal ratio") << "200"
                                          << "-10"
                                          << "The focal ratio must be greater than 0.";
    QTest::newRow("zero aperture") << "0"
                                   << "10"
                                   << "The aperture must be greater than 0.";
    QTest::newRow("negative aperture, zero ratio") << "-200"
                                                   << "0,0"
                                                   << "The focal ratio must be greater than 0.";
    QTest::newRow("small but above zero") << "0.5"
                                          << "0.01" << QString();
}

// Typed key by key, moving on with Tab and saving with Enter.
void AddTelescopeTest::typedSizesMustBeAboveZero()
{
    QFETCH(QString, aperture);
    QFETCH(QString, focalRatio);
    QFETCH(QString, message);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    app.platform().takeMessages();

    bool stayedOpen = false;
    const auto outcome = modal_dialog::drive<AddTelescopeDialog>(
        [&] { form.addTelescopeButton->click(); },
        [&](AddTelescopeDialog &dialog) {
            for (const QString &text : {QStringLiteral("Tiny"), aperture, focalRatio}) {
                auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(box);
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                for (const QChar ch : text)
                    QTest::keyClick(box, ch.toLatin1());
                QTest::keyClick(box, Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
        });
    QVERIFY(outcome.shown);
    if (message.isEmpty()) {
        QVERIFY(!stayedOpen);
        QCOMPARE(app.platform().takeMessages(), QStringList());
        QVERIFY(app.readFile(catalogueName).contains("\"Tiny\",0.5,0.01,"));
    } else {
        QVERIFY(stayedOpen);
        QCOMPARE(app.platform().takeMessages(), QStringList{heading + message});
        QCOMPARE(app.readFile(catalogueName), catalogue);
    }
}

void AddTelescopeTest::saveAppendsAndSelects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("focalRatio");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("storedAperture");
    QTest::addColumn<QString>("storedRatio");

    QTest::newRow("plain") << "Newton 8"
                           << "200"
                           << "5" << QByteArray("\"t\",\"Newton 8\",200,5,,,,,,\r\n") << "200"
                           << "5";
    QTest::newRow("comma decimals become points")
        << "Dob"
        << "203,2"
        << "4,9" << QByteArray("\"t\",\"Dob\",203.2,4.9,,,,,,\r\n") << "203.2"
        << "4.9";
    QTest::newRow("numbers trimmed, name kept with its spaces")
        << "  Spaced  "
        << " 150 "
        << "8 " << QByteArray("\"t\",\"  Spaced  \",150,8,,,,,,\r\n") << "150"
        << "8";
    QTest::newRow("name with commas")
        << "SCT, 8 inch, f/10"
        << "203.2"
        << "10" << QByteArray("\"t\",\"SCT, 8 inch, f/10\",203.2,10,,,,,,\r\n") << "203.2"
        << "10";
    QTest::newRow("name of blanks only") << " "
                                         << "80"
                                         << "6" << QByteArray("\"t\",\" \",80,6,,,,,,\r\n") << "80"
                                         << "6";
    QTest::newRow("existing name saved again")
        << "Scope A"
        << "200"
        << "10" << QByteArray("\"t\",\"Scope A\",200,10,,,,,,\r\n") << "200"
        << "10";
    QTest::newRow("non-ASCII name in a UTF-8 catalogue")
        << QStringLiteral("Teleskop \u00d8 80") << "80"
        << "6" << QByteArray("\"t\",\"Teleskop \xc3\x98 80\",80,6,,,,,,\r\n") << "80"
        << "6";
}

void AddTelescopeTest::saveAppendsAndSelects()
{
    QFETCH(QString, name);
    QFETCH(QString, aperture);
    QFETCH(QString, focalRatio);
    QFETCH(QByteArray, line);
    QFETCH(QString, storedAperture);
    QFETCH(QString, storedRatio);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    const QStringList entries = entriesOf(form.telescopeList);
    app.platform().takeMessages();

    const auto outcome = saveWith(form, {name, aperture, focalRatio});
    QVERIFY(outcome.shown);
    QVERIFY2(outcome.dialog.isNull(), "a save closes and deletes the dialog");
    QCOMPARE(app.platform().takeMessages(), QStringList());
    QCOMPARE(app.readFile(catalogueName), catalogue + line);
    QCOMPARE(entriesOf(form.telescopeList), entries + QStringList{name});
    QCOMPARE(form.telescopeList->currentIndex(), entries.size());
    QCOMPARE(app.state().lastTelescopeRow(), entries.size());
    const catalogue::ScopeRecord &added = app.state().telescopes.constLast();
    QCOMPARE(added.name, name);
    QCOMPARE(added.aperture, storedAperture);
    QCOMPARE(added.focalRatio, storedRatio);
    // The selection has applied the new telescope to the main window.
    QCOMPARE(form.apertureBox->text(), storedAperture);
    QCOMPARE(form.focalRatioBox->text(), storedRatio);
}

void AddTelescopeTest::enterSaves()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);

    const auto outcome =
        modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); },
                                                [&](AddTelescopeDialog &dialog) {
                                                    dialog.nameBox->setText(QStringLiteral("Refractor"));
                                                    dialog.apertureBox->setText(QStringLiteral("80"));
                                                    dialog.focalRatioBox->setText(QStringLiteral("7.5"));
                                                    QTest::keyClick(dialog.focalRatioBox, Qt::Key_Return);
                                                });
    QVERIFY(outcome.shown);
    QVERIFY(outcome.dialog.isNull());
    QCOMPARE(app.readFile(catalogueName), catalogue + "\"t\",\"Refractor\",80,7.5,,,,,,\r\n");
    QCOMPARE(form.telescopeList->currentText(), QStringLiteral("Refractor"));
}

void AddTelescopeTest::closingWithoutSavingChangesNothing_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Esc key") << 1;
    QTest::newRow("close box") << 2;
}

void AddTelescopeTest::closingWithoutSavingChangesNothing()
{
    QFETCH(int, how);
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QByteArray catalogue = app.readFile(catalogueName);
    const QStringList entries = entriesOf(form.telescopeList);
    const int selected = form.telescopeList->currentIndex();
    const QString aperture = form.apertureBox->text();
    bool closed = false;

    const auto outcome =
        modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); },
                                                [&](AddTelescopeDialog &dialog) {
                                                    dialog.nameBox->setText(QStringLiteral("Not Saved"));
                                                    dialog.apertureBox->setText(QStringLiteral("300"));
                                                    if (how == 0)
                                                        dialog.cancelButton->click();
                                                    else if (how == 1)
                                                        QTest::keyClick(dialog.apertureBox, Qt::Key_Escape);
                                                    else
                                                        dialog.close();
                                                    closed = !dialog.isVisible();
                                                });
    QVERIFY(outcome.shown);
    QVERIFY(closed);
    QVERIFY(outcome.dialog.isNull());
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QCOMPARE(entriesOf(form.telescopeList), entries);
    QCOMPARE(form.telescopeList->currentIndex(), selected);
    QCOMPARE(scopeNames(app.state()), entries);
    QCOMPARE(form.apertureBox->text(), aperture);
    QVERIFY(app.platform().messages.isEmpty());
}

void AddTelescopeTest::focusSelectsWholeText()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    form.apertureBox->setText(QStringLiteral("254"));
    form.focalRatioBox->setText(QStringLiteral("4.5"));

    const auto outcome = modal_dialog::drive<AddTelescopeDialog>(
        [&] { form.addTelescopeButton->click(); },
        [&](AddTelescopeDialog &dialog) {
            dialog.nameBox->setText(QStringLiteral("Typed name"));
            dialog.nameBox->setCursorPosition(3);
            QTest::keyClick(dialog.nameBox, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog.apertureBox);
            QCOMPARE(dialog.apertureBox->selectedText(), QStringLiteral("254"));
            QTest::keyClick(dialog.apertureBox, Qt::Key_Tab);
            QCOMPARE(dialog.focalRatioBox->selectedText(), QStringLiteral("4.5"));
            QTest::keyClick(dialog.focalRatioBox, Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(dialog.apertureBox, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(dialog.nameBox->selectedText(), QStringLiteral("Typed name"));
            // Also when the focus comes another way than the Tab key.
            dialog.focalRatioBox->setFocus(Qt::OtherFocusReason);
            QCOMPARE(dialog.focalRatioBox->selectedText(), QStringLiteral("4.5"));
            // Typing replaces the whole text.
            QTest::keyClicks(dialog.focalRatioBox, QStringLiteral("8"));
            QCOMPARE(dialog.focalRatioBox->text(), QStringLiteral("8"));
        });
    QVERIFY(outcome.shown);
}

void AddTelescopeTest::catalogueWithoutFinalLineBreak()
{
    AppFixture app;
    const QByteArray catalogue("\"t\",\"Scope A\",200,10,,,,,,\r\n\"c\",\"Cam A\",9,9,1024,1024,3,,,");
    app.writeFile(catalogueName, catalogue);
    MainWindow &form = app.start();

    QVERIFY(saveWith(form, {QStringLiteral("Next"), QStringLiteral("100"), QStringLiteral("5")}).shown);
    QCOMPARE(app.readFile(catalogueName), catalogue + "\r\n\"t\",\"Next\",100,5,,,,,,\r\n");
    QCOMPARE(entriesOf(form.telescopeList), (QStringList{QStringLiteral("Scope A"), QStringLiteral("Next")}));
}

void AddTelescopeTest::addToEmptyCatalogue()
{
    AppFixture app;
    app.writeFile(catalogueName, QByteArray());
    MainWindow &form = app.start();
    QCOMPARE(form.telescopeList->count(), 0);

    QVERIFY(saveWith(form, {QStringLiteral("First"), QStringLiteral("60"), QStringLiteral("7")}).shown);
    QCOMPARE(app.readFile(catalogueName), QByteArray("\"t\",\"First\",60,7,,,,,,\r\n"));
    QCOMPARE(entriesOf(form.telescopeList), QStringList{QStringLiteral("First")});
    QCOMPARE(form.telescopeList->currentIndex(), 0);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("60"));
}

void AddTelescopeTest::catalogueGoneIsReported()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    const QStringList entries = entriesOf(form.telescopeList);
    const int selected = form.telescopeList->currentIndex();
    QVERIFY(QFile::remove(app.workPath(catalogueName)));
    app.platform().takeMessages();

    bool stayedOpen = false;
    const auto outcome =
        modal_dialog::drive<AddTelescopeDialog>([&] { form.addTelescopeButton->click(); },
                                                [&](AddTelescopeDialog &dialog) {
                                                    dialog.nameBox->setText(QStringLiteral("Lost"));
                                                    dialog.apertureBox->setText(QStringLiteral("100"));
                                                    dialog.focalRatioBox->setText(QStringLiteral("5"));
                                                    dialog.saveButton->click();
                                                    stayedOpen = dialog.isVisible();
                                                });
    QVERIFY(outcome.shown);
    QVERIFY(stayedOpen);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral(
                 "An invalid entry has generated an error; saved telescope may not be valid.\r\n53 - ")),
             qPrintable(messages.first()));
    QVERIFY(messages.first().contains(catalogueName));
    QVERIFY(messages.first().contains(QDir::toNativeSeparators(app.workPath(QString())).chopped(1)));
    QVERIFY2(!QFile::exists(app.workPath(catalogueName)), "a missing catalogue is not created");
    QCOMPARE(entriesOf(form.telescopeList), entries);
    QCOMPARE(form.telescopeList->currentIndex(), selected);
    QCOMPARE(scopeNames(app.state()), entries);
}

void AddTelescopeTest::readOnlyCatalogueIsReported()
{
    AppFixture app;
    app.writeStandardCatalogue();
    MainWindow &form = app.start();
    BIND_PERMISSIONS(asUser, app.folder());
    const QByteArray catalogue = app.readFile(catalogueName);
    QFile::setPermissions(app.workPath(catalogueName), QFile::ReadOwner);
    app.platform().takeMessages();

    QVERIFY(saveWith(form, {QStringLiteral("Locked"), QStringLiteral("100"), QStringLiteral("5")}).shown);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral(
                 "An invalid entry has generated an error; saved telescope may not be valid.\r\n70 - ")),
             qPrintable(messages.first()));
    QVERIFY(messages.first().contains(catalogueName));
    QFile::setPermissions(app.workPath(catalogueName), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QVERIFY(!entriesOf(form.telescopeList).contains(QStringLiteral("Locked")));
}

void AddTelescopeTest::nameOutsideWindows1252Refused()
{
    AppFixture app;
    // "é" as the single byte 0xE9: not UTF-8, so the catalogue is Windows-1252.
    const QByteArray catalogue(
        "\"t\",\"Lunette \xe9t\xe9\",60,15,,,,,,\r\n\"c\",\"Cam A\",9,9,1024,1024,3,,,\r\n");
    app.writeFile(catalogueName, catalogue);
    MainWindow &form = app.start();
    QCOMPARE(form.telescopeList->itemText(0), QStringLiteral("Lunette \u00e9t\u00e9"));
    app.platform().takeMessages();

    // U+0141 has no place in Windows-1252: refused, nothing written.
    bool stayedOpen = false;
    const auto refused = modal_dialog::drive<AddTelescopeDialog>(
        [&] { form.addTelescopeButton->click(); },
        [&](AddTelescopeDialog &dialog) {
            dialog.nameBox->setText(QStringLiteral("\u0141\u00f3d\u017a 100"));
            dialog.apertureBox->setText(QStringLiteral("100"));
            dialog.focalRatioBox->setText(QStringLiteral("5"));
            dialog.saveButton->click();
            stayedOpen = dialog.isVisible();
        });
    QVERIFY(refused.shown);
    QVERIFY(stayedOpen);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(heading) &&
                 messages.first().contains(QStringLiteral("Windows-1252")),
             qPrintable(messages.first()));
    QCOMPARE(app.readFile(catalogueName), catalogue);
    QCOMPARE(form.telescopeList->count(), 1);

    // A name the encoding holds is written in it.
    QVERIFY(
        saveWith(form, {QStringLiteral("Caf\u00e9 80"), QStringLiteral("80"), QStringLiteral("6")}).shown);
    QCOMPARE(app.readFile(catalogueName), catalogue + "\"t\",\"Caf\xe9 80\",80,6,,,,,,\r\n");
    QCOMPARE(form.telescopeList->itemText(1), QStringLiteral("Caf\u00e9 80"));
}

QTEST_MAIN(AddTelescopeTest)
#include "tst_add_telescope.moc"
