// The two Remove buttons: exactly the selected item leaves the catalogue, which
// is replaced whole and atomically before anything in memory changes; then the
// table, the selection list and the recent list close up and the neighbouring
// entry is selected and shows its own figures.
#include "support/app_fixture.h"
#include "support/faulty_file_system.h"
#include "support/unprivileged.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString catalogueName = QStringLiteral("camera_data.dat");
const QString newName = QStringLiteral("camera_data_new.dat");
const QString oldName = QStringLiteral("camera_data_old.dat");

// The lines of the test catalogue, to build what each file must hold.
const QByteArray headComment = "; Equipment for the removal tests\r\n";
const QByteArray twinScope = "\"t\",\"Twin\",200,10,,,,,,\r\n";
const QByteArray blankLine = "\r\n";
const QByteArray commaScope = "\"t\",\"Scope, 8 inch\",203.2,10,,,,,,\r\n";
const QByteArray bareScope = "t,Bare Scope,100,5\r\n";
const QByteArray bareScopeRewritten = "\"t\",\"Bare Scope\",100,5,,,,,,\r\n";
const QByteArray twinCamera = "\"c\",\"Twin\",9,9,1024,1024,3,,,\r\n";
const QByteArray secondTwinScope = "\"t\",\"Twin\",150,6,,,,,,\r\n";
const QByteArray otherKind = "\"x\",\"Other kind\",1,2,,,,,,\r\n";
const QByteArray umlautScope = "\"t\",\"Teleskop \xc3\x98\",80,6,,,,,,\r\n";
const QByteArray umlautCamera = "\"c\",\"Kamera \xc3\x9c\",5.4,5.4,3000,2000,2,,,\r\n";
const QByteArray commaCamera = "\"c\",\"Cam, wide\",7.4,7.4,1530,1020,9,,,\r\n";
const QByteArray tailComment = "; end of list\r\n";

QByteArray testCatalogue()
{
    return headComment + twinScope + blankLine + commaScope + bareScope + twinCamera + secondTwinScope +
           otherKind + umlautScope + umlautCamera + commaCamera + tailComment;
}

QStringList entriesOf(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList scopeRows(const AppState &state)
{
    QStringList rows;
    for (const auto &scope : state.telescopes)
        rows << scope.name + QLatin1Char('/') + scope.aperture + QLatin1Char('/') + scope.focalRatio;
    return rows;
}

QStringList cameraRows(const AppState &state)
{
    QStringList rows;
    for (const auto &camera : state.cameras)
        rows << camera.name + QLatin1Char('/') + camera.pixelWidth + QLatin1Char('/') + camera.arrayWidth;
    return rows;
}

// The recent list after a removal: the removed name's first entry gone, then
// the neighbour recorded on top by its selection.
QStringList recentAfter(QStringList recent, const QString &removed, const QString &neighbour)
{
    recent.removeOne(removed);
    recent.removeOne(neighbour);
    recent.prepend(neighbour);
    return recent;
}

// Everything in memory that a removal may change.
struct Snapshot {
    QStringList scopes, cameras, recentScopes, recentCameras, scopeTable, cameraTable;
    int scope = -1, camera = -1;
    bool operator==(const Snapshot &other) const
    {
        return scopes == other.scopes && cameras == other.cameras && recentScopes == other.recentScopes &&
               recentCameras == other.recentCameras && scopeTable == other.scopeTable &&
               cameraTable == other.cameraTable && scope == other.scope && camera == other.camera;
    }
};

Snapshot snapshot(MainWindow &form)
{
    return {entriesOf(form.telescopeList),
            entriesOf(form.cameraList),
            entriesOf(form.recentTelescopeList),
            entriesOf(form.recentCameraList),
            scopeRows(form.state()),
            cameraRows(form.state()),
            form.telescopeList->currentIndex(),
            form.cameraList->currentIndex()};
}

// Selects an entry as the user would and presses Remove, answering the question.
void removeAt(AppFixture &app, QComboBox *list, QPushButton *remove, int position, Platform::Answer answer)
{
    list->setCurrentIndex(position);
    app.platform().takeMessages();
    app.platform().answers.enqueue(answer);
    remove->click();
}

} // namespace

class RemovalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removesExactlyTheSelectedItem();
    void answeringNoChangesNothing();
    void nothingSelectedDoesNothing();
    void removingTheOnlyEntries();
    void everyFailingFileStepLeavesAllAsItWas_data();
    void everyFailingFileStepLeavesAllAsItWas();
    void catalogueDeletedWhileRunning();
    void entryNoLongerInTheFile();
    void readOnlyFolder();
};

void RemovalTest::removesExactlyTheSelectedItem()
{
    AppFixture app;
    const QByteArray original = testCatalogue();
    app.writeFile(catalogueName, original);
    // Side files left by an earlier removal are replaced, not added to.
    app.writeFile(newName, "stale new\r\n");
    app.writeFile(oldName, "stale old\r\n");
    app.setSetting(QStringLiteral("Scope1"), QStringLiteral("Twin"));
    app.setSetting(QStringLiteral("Scope2"), QStringLiteral("Scope, 8 inch"));
    app.setSetting(QStringLiteral("Cam3"), QStringLiteral("Kamera \u00dc"));
    MainWindow &form = app.start();
    QCOMPARE(entriesOf(form.telescopeList),
             (QStringList{"Twin", "Scope, 8 inch", "Bare Scope", "Twin", QStringLiteral("Teleskop \u00d8")}));
    QCOMPARE(entriesOf(form.cameraList), (QStringList{"Twin", QStringLiteral("Kamera \u00dc"), "Cam, wide"}));

    // The second of two telescopes named "Twin": the first one and the camera
    // of that name stay; the neighbour above is selected.
    form.telescopeList->setCurrentIndex(3);
    QStringList recentScopes = entriesOf(form.recentTelescopeList);
    removeAt(app, form.telescopeList, form.removeTelescopeButton, 3, Platform::Yes);
    QCOMPARE(app.platform().takeMessages(), QStringList{QStringLiteral("OK to delete 'Twin'?")});
    QByteArray expected = headComment + twinScope + blankLine + commaScope + bareScopeRewritten + twinCamera +
                          otherKind + umlautScope + umlautCamera + commaCamera + tailComment;
    QCOMPARE(app.readFile(catalogueName), expected);
    QCOMPARE(app.readFile(newName), expected);
    QCOMPARE(app.readFile(oldName), original);
    QCOMPARE(scopeRows(app.state()), (QStringList{"Twin/200/10", "Scope, 8 inch/203.2/10", "Bare Scope/100/5",
                                                  QStringLiteral("Teleskop \u00d8/80/6")}));
    QCOMPARE(entriesOf(form.telescopeList),
             (QStringList{"Twin", "Scope, 8 inch", "Bare Scope", QStringLiteral("Teleskop \u00d8")}));
    QCOMPARE(form.telescopeList->currentIndex(), 2);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("100"));
    QCOMPARE(form.focalRatioBox->text(), QStringLiteral("5"));
    QCOMPARE(entriesOf(form.recentTelescopeList), recentAfter(recentScopes, "Twin", "Bare Scope"));
    QCOMPARE(entriesOf(form.cameraList).size(), 3);

    // A name holding commas.
    QByteArray before = expected;
    form.telescopeList->setCurrentIndex(1);
    recentScopes = entriesOf(form.recentTelescopeList);
    removeAt(app, form.telescopeList, form.removeTelescopeButton, 1, Platform::Yes);
    expected = headComment + twinScope + blankLine + bareScopeRewritten + twinCamera + otherKind +
               umlautScope + umlautCamera + commaCamera + tailComment;
    QCOMPARE(app.readFile(catalogueName), expected);
    QCOMPARE(app.readFile(newName), expected);
    QCOMPARE(app.readFile(oldName), before);
    QCOMPARE(entriesOf(form.telescopeList),
             (QStringList{"Twin", "Bare Scope", QStringLiteral("Teleskop \u00d8")}));
    QCOMPARE(form.telescopeList->currentIndex(), 0);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("200"));
    QCOMPARE(entriesOf(form.recentTelescopeList), recentAfter(recentScopes, "Scope, 8 inch", "Twin"));

    // A camera with a non-ASCII name.
    before = expected;
    form.cameraList->setCurrentIndex(1);
    const QStringList recentCameras = entriesOf(form.recentCameraList);
    removeAt(app, form.cameraList, form.removeCameraButton, 1, Platform::Yes);
    QCOMPARE(app.platform().takeMessages(), QStringList{QStringLiteral("OK to delete 'Kamera \u00dc'?")});
    expected = headComment + twinScope + blankLine + bareScopeRewritten + twinCamera + otherKind +
               umlautScope + commaCamera + tailComment;
    QCOMPARE(app.readFile(catalogueName), expected);
    QCOMPARE(app.readFile(oldName), before);
    QCOMPARE(cameraRows(app.state()), (QStringList{"Twin/9/1024", "Cam, wide/7.4/1530"}));
    QCOMPARE(form.cameraList->currentIndex(), 0);
    QCOMPARE(form.pixelWidthBox->text(), QStringLiteral("9"));
    QCOMPARE(form.arrayWidthBox->text(), QStringLiteral("1024"));
    QCOMPARE(entriesOf(form.recentCameraList),
             recentAfter(recentCameras, QStringLiteral("Kamera \u00dc"), "Twin"));

    // The first entry: the entry now first shows its own figures, and the
    // camera named "Twin" stays.
    before = expected;
    recentScopes = entriesOf(form.recentTelescopeList);
    removeAt(app, form.telescopeList, form.removeTelescopeButton, 0, Platform::Yes);
    expected = headComment + blankLine + bareScopeRewritten + twinCamera + otherKind + umlautScope +
               commaCamera + tailComment;
    QCOMPARE(app.readFile(catalogueName), expected);
    QCOMPARE(app.readFile(newName), expected);
    QCOMPARE(app.readFile(oldName), before);
    QCOMPARE(scopeRows(app.state()),
             (QStringList{"Bare Scope/100/5", QStringLiteral("Teleskop \u00d8/80/6")}));
    QCOMPARE(form.telescopeList->currentIndex(), 0);
    QCOMPARE(form.apertureBox->text(), QStringLiteral("100"));
    QCOMPARE(form.focalRatioBox->text(), QStringLiteral("5"));
    QCOMPARE(entriesOf(form.recentTelescopeList), recentAfter(recentScopes, "Twin", "Bare Scope"));
    QCOMPARE(entriesOf(form.cameraList), (QStringList{"Twin", "Cam, wide"}));
}

void RemovalTest::answeringNoChangesNothing()
{
    AppFixture app;
    app.writeFile(catalogueName, testCatalogue());
    app.writeFile(oldName, "earlier backup\r\n");
    MainWindow &form = app.start();
    form.cameraList->setCurrentIndex(2);
    const Snapshot before = snapshot(form);
    const QString caption = form.windowTitle();

    removeAt(app, form.cameraList, form.removeCameraButton, 2, Platform::No);
    QCOMPARE(app.platform().takeMessages(), QStringList{QStringLiteral("OK to delete 'Cam, wide'?")});
    QVERIFY(snapshot(form) == before);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(app.readFile(catalogueName), testCatalogue());
    QCOMPARE(app.readFile(oldName), QByteArray("earlier backup\r\n"));
    QVERIFY(!QFile::exists(app.workPath(newName)));
}

void RemovalTest::nothingSelectedDoesNothing()
{
    AppFixture app;
    const QByteArray cameraOnly = "\"c\",\"Cam A\",9,9,1024,1024,3,,,\r\n";
    app.writeFile(catalogueName, cameraOnly);
    MainWindow &form = app.start();
    QCOMPARE(form.telescopeList->currentIndex(), -1);
    app.platform().takeMessages();
    app.platform().answers.enqueue(Platform::Yes);

    form.removeTelescopeButton->click();
    QVERIFY2(app.platform().messages.isEmpty(), "no question without a selection");
    QCOMPARE(app.readFile(catalogueName), cameraOnly);
    QVERIFY(!QFile::exists(app.workPath(newName)));
    QVERIFY(!QFile::exists(app.workPath(oldName)));
}

void RemovalTest::removingTheOnlyEntries()
{
    AppFixture app;
    app.writeFile(
        catalogueName,
        "; only one of each\r\n\"t\",\"Solo\",90,11,,,,,,\r\n\"c\",\"Single\",6,6,800,600,2,,,\r\n");
    MainWindow &form = app.start();
    const QStringList boxes{form.apertureBox->text(), form.focalRatioBox->text(), form.pixelWidthBox->text(),
                            form.arrayWidthBox->text()};
    QCOMPARE(boxes, (QStringList{"90", "11", "6", "800"}));

    removeAt(app, form.telescopeList, form.removeTelescopeButton, 0, Platform::Yes);
    removeAt(app, form.cameraList, form.removeCameraButton, 0, Platform::Yes);
    QCOMPARE(app.readFile(catalogueName), QByteArray("; only one of each\r\n"));
    QCOMPARE(form.telescopeList->count(), 0);
    QCOMPARE(form.cameraList->count(), 0);
    QCOMPARE(form.telescopeList->currentIndex(), -1);
    QCOMPARE(form.cameraList->currentIndex(), -1);
    QVERIFY(app.state().telescopes.isEmpty() && app.state().cameras.isEmpty());
    QVERIFY(!entriesOf(form.recentTelescopeList).contains(QStringLiteral("Solo")));
    QVERIFY(!entriesOf(form.recentCameraList).contains(QStringLiteral("Single")));
    QCOMPARE((QStringList{form.apertureBox->text(), form.focalRatioBox->text(), form.pixelWidthBox->text(),
                          form.arrayWidthBox->text()}),
             boxes);
    QCOMPARE(app.platform().takeMessages(), QStringList{QStringLiteral("OK to delete 'Single'?")});

    // With the lists empty, Remove does nothing at all.
    app.platform().answers.enqueue(Platform::Yes);
    form.removeTelescopeButton->click();
    form.removeCameraButton->click();
    QVERIFY(app.platform().messages.isEmpty());
}

void RemovalTest::everyFailingFileStepLeavesAllAsItWas_data()
{
    QTest::addColumn<int>("failingCall");
    QTest::addColumn<QString>("file");
    // The steps in order: read the catalogue, write the new file, back up the
    // catalogue, replace the catalogue.
    QTest::newRow("reading the catalogue") << 1 << catalogueName;
    QTest::newRow("writing the new catalogue") << 2 << newName;
    QTest::newRow("writing the backup") << 3 << oldName;
    QTest::newRow("replacing the catalogue") << 4 << catalogueName;
}

void RemovalTest::everyFailingFileStepLeavesAllAsItWas()
{
    QFETCH(int, failingCall);
    QFETCH(QString, file);
    catalogue::QtFileSystem disk;
    AppFixture app;
    const QByteArray original = testCatalogue();
    app.writeFile(catalogueName, original);
    MainWindow &form = app.start();
    auto faulty = std::make_unique<catalogue::FaultyFileSystem>(disk);
    catalogue::FaultyFileSystem &files = *faulty;
    app.platform().setFileSystem(std::move(faulty));
    form.telescopeList->setCurrentIndex(1);
    const Snapshot before = snapshot(form);
    const QString aperture = form.apertureBox->text();

    files.failCall(failingCall, 61, QStringLiteral("No space left on device"));
    removeAt(app, form.telescopeList, form.removeTelescopeButton, 1, Platform::Yes);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(
        messages.at(1).contains(QStringLiteral("The file ") + file + QStringLiteral(" in the folder ")) &&
            messages.at(1).contains(QStringLiteral("No space left on device")) &&
            messages.at(1).contains(QStringLiteral("'Scope, 8 inch'")),
        qPrintable(messages.at(1)));
    QCOMPARE(app.readFile(catalogueName), original);
    QVERIFY(snapshot(form) == before);
    QCOMPARE(form.apertureBox->text(), aperture);

    // The same removal goes through once the files behave.
    files.failCall(0);
    removeAt(app, form.telescopeList, form.removeTelescopeButton, 1, Platform::Yes);
    QCOMPARE(app.platform().messages.size(), 1);
    QCOMPARE(app.readFile(catalogueName),
             QByteArray(headComment + twinScope + blankLine + bareScopeRewritten + twinCamera +
                        secondTwinScope + otherKind + umlautScope + umlautCamera + commaCamera +
                        tailComment));
    QCOMPARE(app.readFile(oldName), original);
    QCOMPARE(form.telescopeList->count(), 4);
}

void RemovalTest::catalogueDeletedWhileRunning()
{
    AppFixture app;
    app.writeFile(catalogueName, testCatalogue());
    MainWindow &form = app.start();
    const Snapshot before = snapshot(form);
    QVERIFY(QFile::remove(app.workPath(catalogueName)));

    removeAt(app, form.cameraList, form.removeCameraButton, form.cameraList->currentIndex(), Platform::Yes);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages.at(1).contains(catalogueName) && messages.at(1).contains(QDir::toNativeSeparators(
                                                           QFileInfo(app.workPath(catalogueName)).path())),
             qPrintable(messages.at(1)));
    QVERIFY(snapshot(form) == before);
    QVERIFY(!QFile::exists(app.workPath(catalogueName)));
    QVERIFY(!QFile::exists(app.workPath(newName)));
}

void RemovalTest::entryNoLongerInTheFile()
{
    AppFixture app;
    app.writeFile(catalogueName, testCatalogue());
    MainWindow &form = app.start();
    const Snapshot before = snapshot(form);
    const QByteArray edited = "\"t\",\"Another\",100,4,,,,,,\r\n";
    app.writeFile(catalogueName, edited);

    removeAt(app, form.telescopeList, form.removeTelescopeButton, form.telescopeList->currentIndex(),
             Platform::Yes);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages.at(1).contains(catalogueName), qPrintable(messages.at(1)));
    QVERIFY(snapshot(form) == before);
    QCOMPARE(app.readFile(catalogueName), edited);
}

void RemovalTest::readOnlyFolder()
{
    AppFixture app;
    app.writeFile(catalogueName, testCatalogue());
    MainWindow &form = app.start();
    BIND_PERMISSIONS(asUser, app.folder());
    const Snapshot before = snapshot(form);
    const QString folder = QFileInfo(app.workPath(catalogueName)).path();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

    // The entry shown: the snapshot holds the selection as it is.
    removeAt(app, form.telescopeList, form.removeTelescopeButton, form.telescopeList->currentIndex(),
             Platform::Yes);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList messages = app.platform().takeMessages();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages.at(1).contains(newName), qPrintable(messages.at(1)));
    QVERIFY(snapshot(form) == before);
    QCOMPARE(app.readFile(catalogueName), testCatalogue());
}

QTEST_MAIN(RemovalTest)
#include "tst_removal.moc"
