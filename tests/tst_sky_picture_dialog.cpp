// "Get sky picture...": the dialog against a stand-in for the name resolver
// and the survey service on the loopback address. A good picture lands in
// the working folder and the picture list and is shown; every failure is
// reported and leaves the folder, the list and the shown picture as they were.
#include "support/app_fixture.h"
#include "support/fake_http_server.h"
#include "support/modal_dialog.h"
#include "support/unprivileged.h"
#include "ui/common/widgets.h"
#include "ui/dialogs/sky_picture_dialog.h"
#include "ui/fov/field_of_view_window.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The settings section that holds the service addresses and the last survey. A lookup without it
// goes to a different place, as the end of menuItemAndSurveyChoice() checks.
const QString section = QStringLiteral("Survey");

// Makes the picture in memory. The same colour gives the same bytes on each call, so tests can
// compare a saved file with jpegOf() of the colour that was served. JPEG is lossy, so colours on
// screen are compared with near() instead.
QByteArray jpegOf(const QColor &colour)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // QVERIFY returns without a value and can't be used in a function that returns one, so a
    // failure here ends the program.
    if (!image.save(&buffer, "JPEG")) qFatal("cannot make a JPEG");
    return bytes;
}

// The smallest answer with a position: degrees in jradeg and jdedeg, put in as the caller wrote
// them, sign included.
QByteArray sesameXml(const QByteArray &ra, const QByteArray &dec)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Sesame>\n<Target option=\"SNV\">\n"
           "  <Resolver name=\"S=Simbad (via url)\">\n    <jradeg>" +
           ra + "</jradeg>\n    <jdedeg>" + dec + "</jdedeg>\n  </Resolver>\n</Target>\n</Sesame>\n";
}

const QByteArray m51Answer = sesameXml("202.46963542", "+47.19525833");
// Also a proper Sesame document, but with a note in place of a resolver's position. That is what
// separates an unknown name from a broken service in the failure tests.
const QByteArray nothingFound =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Sesame>\n<Target option=\"SNV\">\n"
    "  <name>Nowhere 1</name>\n  <INFO>*** Nothing found *** </INFO>\n"
    "</Target>\n</Sesame>\n";
// The exact request expected for M 51 in the first survey. The position is sent with six decimals,
// so 202.46963542 from the answer above becomes 202.469635 and 47.19525833 becomes 47.195258.
const QByteArray m51Picture =
    "/hips2fits?hips=CDS/P/DSS2/color&width=1200&height=1200&fov=1.0&projection=TAN&"
    "coordsys=icrs&ra=202.469635&dec=47.195258&format=jpg";

// The main window with two pictures in its folder (the red one shown) and
// the services' addresses pointing at the stand-in.
class SkyApp {
public:
    // Everything here is in place before start(), so the window finds the pictures and addresses
    // when it comes up. The names a.jpg and z.jpg leave room between them: a picture saved as "M
    // 51 ..." has to be sorted into the middle of the list, not just added to an end.
    SkyApp()
    {
        app.writeStandardCatalogue();
        writePicture(QStringLiteral("a.jpg"), Qt::red);
        writePicture(QStringLiteral("z.jpg"), Qt::blue);
        app.setSetting(QStringLiteral("SesameUrl"), server.url(QStringLiteral("/sesame")).toString(),
                       section);
        app.setSetting(QStringLiteral("Hips2FitsUrl"), server.url(QStringLiteral("/hips2fits")).toString(),
                       section);
        // Unless a test says otherwise: M 51 is known, every picture is green.
        serve(FakeHttpServer::answer("text/xml", m51Answer),
              FakeHttpServer::answer("image/jpeg", jpegOf(Qt::green)));
    }

    void writePicture(const QString &name, const QColor &colour)
    {
        QFile file(app.workPath(name));
        const QByteArray bytes = jpegOf(colour);
        // A write may get no further than the buffer of QFile. The flush brings out an error such
        // as a full disk here, not in a puzzling failure later on.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            qFatal("cannot write the picture %s", qPrintable(file.fileName()));
    }

    // Sends requests whose path starts with /sesame to the first reply and all others to the
    // second. A later call replaces the replies of the constructor, which is how a test sets up
    // its own answers.
    void serve(const FakeHttpServer::Reply &sesame, const FakeHttpServer::Reply &picture)
    {
        // The replies are captured by value because the handler is used long after this call, when
        // the caller's temporaries are gone.
        server.setHandler([sesame, picture](const QByteArray &target) {
            return target.startsWith("/sesame") ? sesame : picture;
        });
    }

    QStringList folder() const
    {
        // Hidden files are listed too, so a temporary file left by a failed or cancelled download
        // would show up in the comparisons.
        return QDir(app.workPath(QString())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    MainWindow &start() { return app.start(); }

    AppFixture app;
    // Its list of requests holds the target of each one in order of arrival, so comparing the
    // whole list also proves that nothing further was asked.
    FakeHttpServer server;
};

// One run of the dialog: the test sets the upper fields, and attempt() writes the outcome into
// status and stillOpen. It is passed by reference for that reason, so the test needs a named
// object. The survey is a position in the dialog's list: 0 is DSS2 colour, 1 DSS2 red and 2 2MASS
// colour.
struct Attempt {
    explicit Attempt(const QString &target, int survey = 0) : target(target), survey(survey) {}
    QString target;
    int survey;
    int timeoutMs = 0;                                    // 0: the dialog's own
    int deadlineMs = 0;                                   // 0: the fetch's own, else for both stages
    sky::NameLookup resolver;                             // names known without the resolver
    std::function<void(SkyPictureDialog &)> whileRunning; // e.g. press Cancel
    QString status;                                       // the status line at the end
    bool stillOpen = false;                               // the dialog after the attempt
};

// Opens the dialog from the View menu, types the target, picks the survey,
// presses "Get picture" and waits until the fetch has ended.
bool attempt(MainWindow &form, Attempt &run)
{
    // The first function opens the dialog and the second works on it. What a test wants to know
    // about the dialog afterwards is copied into run inside the second one, while the reference to
    // it is good.
    const auto outcome = modal_dialog::drive<SkyPictureDialog>(
        [&] { form.getSkyPictureAction->trigger(); },
        [&](SkyPictureDialog &dialog) {
            // The limits and the lookup are set before the button is pressed, since the fetch
            // starts with that click.
            if (run.timeoutMs > 0) dialog.setTimeout(run.timeoutMs);
            if (run.resolver) dialog.fetcher->setNameLookup(run.resolver);
            // The same limit goes to both stages, the name lookup and the picture.
            if (run.deadlineMs > 0) dialog.fetcher->fetch().setDeadlines(run.deadlineMs, run.deadlineMs);
            AppFixture::type(dialog.targetBox, run.target);
            // The survey is set on every run, even for 0, so a choice remembered from an earlier
            // run in the same test can't leak into this one.
            dialog.surveyList->setCurrentIndex(run.survey);
            QTest::mouseClick(dialog.getButton, Qt::LeftButton);
            // Runs right after the click, before the wait below, so it meets the fetch under way.
            if (run.whileRunning) run.whileRunning(dialog);
            // The wait keeps the event loop turning, which the download needs to progress. If 20
            // seconds pass, the macro records a failure and leaves only this lambda: status stays
            // empty, stillOpen stays false and the test function goes on. The limit is well above
            // the 1 and 5 second time-outs the tests set.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 20000);
            run.status = dialog.statusLine->text();
            run.stillOpen = dialog.isVisible();
        });
    return outcome.shown;
}

} // namespace

// Lets Reply be used as a column type in addColumn and QFETCH. The macro has to stand outside any
// namespace and before the first such use.
Q_DECLARE_METATYPE(FakeHttpServer::Reply)

class SkyPictureDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every slot builds its own SkyApp, with a new folder setup, settings and server, so no test
    // depends on what another left behind.
    void menuItemAndSurveyChoice();
    void namedTargetLandsInFolderListAndWindow();
    void coordinatesNeedNoNameLookup();
    void namePlacedHereNeedsNoLookup();
    void hiddenWindowIsShownWithThePicture();
    void failuresLeaveEverythingAsItWas_data();
    void failuresLeaveEverythingAsItWas();
    void tricklingAnswerStopsAtItsDeadline_data();
    void tricklingAnswerStopsAtItsDeadline();
    void refusedAttemptSendsNothing_data();
    void refusedAttemptSendsNothing();
    void redirectWithinTheLoopbackHostIsFollowed();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
    void stoppingTheDownload_data();
    void stoppingTheDownload();
    void existingFileReplacedOnlyOnYes_data();
    void existingFileReplacedOnlyOnYes();
    void enterInTheTargetBoxStartsOneFetch();
};

void SkyPictureDialogTest::menuItemAndSurveyChoice()
{
    SkyApp sky;
    MainWindow &form = sky.start();
    const QList<QAction *> items = form.viewMenu->actions();
    // The new item must come directly after the one that shows the field of view, not just
    // somewhere in the menu.
    QCOMPARE(items.indexOf(form.getSkyPictureAction), items.indexOf(form.showFieldOfViewAction) + 1);
    QCOMPARE(form.getSkyPictureAction->objectName(), QStringLiteral("view_getSkyPicture"));
    QCOMPARE(form.getSkyPictureAction->text(), QStringLiteral("Get sky picture..."));
    QVERIFY(!form.getSkyPictureAction->isCheckable());

    // Opens the dialog without starting a fetch. A QCOMPARE that fails in the steps leaves only
    // the steps, but it is still recorded against the test.
    auto surveysShown = [&](const std::function<void(SkyPictureDialog &)> &steps) {
        return modal_dialog::drive<SkyPictureDialog>([&] { form.getSkyPictureAction->trigger(); }, steps)
            .shown;
    };
    // At first DSS2 colour is preselected; a picture asked from another
    // survey makes that the choice of the next opening.
    QVERIFY(surveysShown([](SkyPictureDialog &dialog) {
        QStringList labels;
        for (int i = 0; i < dialog.surveyList->count(); ++i)
            labels << dialog.surveyList->itemText(i);
        // The order matters beyond the display: Attempt picks its survey by position in this list.
        QCOMPARE(labels, (QStringList{"DSS2 colour", "DSS2 red", "2MASS colour"}));
        QCOMPARE(dialog.surveyList->currentText(), QStringLiteral("DSS2 colour"));
    }));
    QVERIFY2(sky.server.requests.isEmpty(), "opening and closing the dialog sends nothing");

    Attempt run{QStringLiteral("M 51"), 2};
    QVERIFY(attempt(form, run));
    QVERIFY(surveysShown([](SkyPictureDialog &dialog) {
        QCOMPARE(dialog.surveyList->currentText(), QStringLiteral("2MASS colour"));
    }));
    // The setting is read only after the shutdown, so it counts whether the choice is stored at
    // once or on leaving. What is stored is the survey's identifier, the same text that is sent as
    // "hips=", and not the label from the list.
    form.shutDown();
    QCOMPARE(sky.app.setting(QStringLiteral("LastSurvey"), section), QStringLiteral("CDS/P/2MASS/color"));
    // The addresses stay beside it, outside the section that the version rule wipes.
    QVERIFY(
        sky.app.setting(QStringLiteral("SesameUrl"), section).startsWith(QLatin1String("http://127.0.0.1:")));
    // Without a section the lookup must find nothing: the choice is stored in one place only.
    QVERIFY(!sky.app.hasSetting(QStringLiteral("LastSurvey")));
}

void SkyPictureDialogTest::namedTargetLandsInFolderListAndWindow()
{
    SkyApp sky;
    const QByteArray green = jpegOf(Qt::green);
    sky.serve(FakeHttpServer::answer("text/xml", m51Answer), FakeHttpServer::answer("image/jpeg", green));
    MainWindow &form = sky.start();
    // Makes sure that green at the end is a change and was not there from the start.
    QVERIFY(near(shownColour(form), Qt::red));

    Attempt run{QStringLiteral("M 51")};
    QVERIFY(attempt(form, run));
    // The name is resolved first, because the picture request needs its position. The blank in "M
    // 51" travels as %20.
    QCOMPARE(sky.server.requests, (QList<QByteArray>{"/sesame/-ox/SNV?M%2051", m51Picture}));
    QCOMPARE(sky.app.platform().messages, QStringList());
    QVERIFY(!run.stillOpen);

    const QString name = QStringLiteral("M 51 (DSS2 colour).jpg");
    // The file holds the bytes exactly as they were sent; decoding and saving the picture anew
    // would change them.
    QCOMPARE(sky.app.readFile(name), green);
    // The folder is listed by character code, so the capital M comes before a.jpg. The picture
    // list below ignores case and puts the same file between a.jpg and z.jpg.
    QCOMPARE(sky.folder(), (QStringList{"M 51 (DSS2 colour).jpg", "a.jpg", "camera_data.dat", "z.jpg"}));
    // In the list where the next start-up would list it, selected and shown.
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", name, "z.jpg"}));
    QCOMPARE(form.skyPictureList->currentIndex(), 1);
    QVERIFY(near(shownColour(form), Qt::green));
    QVERIFY(form.showFieldOfViewAction->isChecked());
}

void SkyPictureDialogTest::coordinatesNeedNoNameLookup()
{
    SkyApp sky;
    MainWindow &form = sky.start();
    Attempt run{QStringLiteral("13:29:52.7 +47:11:43"), 2};
    QVERIFY(attempt(form, run));
    // The single request proves that the resolver was skipped. The position follows from the typed
    // text: (13 + 29/60 + 52.7/3600) * 15 = 202.469583 and 47 + 11/60 + 43/3600 = 47.195278.
    QCOMPARE(
        sky.server.requests,
        (QList<QByteArray>{"/hips2fits?hips=CDS/P/2MASS/color&width=1200&height=1200&fov=1.0&projection=TAN&"
                           "coordsys=icrs&ra=202.469583&dec=47.195278&format=jpg"}));
    // The file name is made from the typed text with the colons replaced, since Windows does not
    // allow them in file names. It starts with a digit and so comes first in the list.
    const QString name = QStringLiteral("13_29_52.7 +47_11_43 (2MASS colour).jpg");
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{name, "a.jpg", "z.jpg"}));
    QCOMPARE(form.skyPictureList->currentText(), name);
    QVERIFY(QFile::exists(sky.app.workPath(name)));
}

// A name the caller places itself (an offline index, say) goes straight to the
// picture; a name it does not know is looked up as usual.
void SkyPictureDialogTest::namePlacedHereNeedsNoLookup()
{
    SkyApp sky;
    MainWindow &form = sky.start();
    QStringList asked;
    Attempt known{QStringLiteral("M 51")};
    // Records each question and knows two names. It holds a reference to asked, which therefore
    // has to outlive the attempts that use the lookup.
    known.resolver = [&asked](const QString &name) {
        asked << name;
        // Returned unchanged for a name the lookup doesn't know, and this is what sends the fetch
        // on to the resolver.
        sky::NameAnswer answer;
        if (name == QLatin1String("M 51")) {
            sky::DeepSkyObject m51;
            // The identifier differs from the typed name on purpose: the file checked below is
            // still called "M 51", after what the user typed.
            m51.identifier = QStringLiteral("NGC 5194");
            m51.messier = QStringLiteral("M 51");
            // The same position as in m51Answer, so the picture request must be identical to the
            // one after a lookup over the network.
            m51.position = optics::SkyPosition{202.46963542, 47.19525833};
            answer.kind = sky::NameAnswer::Kind::Found;
            answer.object = m51;
        } else if (name == QLatin1String("Rosette")) {
            answer.kind = sky::NameAnswer::Kind::Several;
            answer.problem =
                QStringLiteral("Several objects match: NGC 2237 Rosette A, NGC 2238 Rosette Nebula.");
        }
        return answer;
    };
    QVERIFY(attempt(form, known));
    QCOMPARE(sky.server.requests, QList<QByteArray>{m51Picture});
    QVERIFY(QFile::exists(sky.app.workPath(QStringLiteral("M 51 (DSS2 colour).jpg"))));

    // The list grows over the whole life of the server. Clearing it lets the next comparison see
    // one attempt only.
    sky.server.requests.clear();
    // Without the blank the text no longer equals "M 51" in the lookup above. It also gives a
    // different file name, so no question about replacing the first picture comes up.
    Attempt unknown{QStringLiteral("M51")};
    unknown.resolver = known.resolver;
    QVERIFY(attempt(form, unknown));
    QCOMPARE(sky.server.requests, (QList<QByteArray>{"/sesame/-ox/SNV?M51", m51Picture}));
    // Each name asked of the catalogue, for the fetch and for the line that
    // says what it was found as.
    asked.removeDuplicates();
    QCOMPARE(asked, (QStringList{"M 51", "M51"}));
    QCOMPARE(sky.app.platform().messages, QStringList());

    // A name several objects answer to is said so, and nothing is asked.
    sky.server.requests.clear();
    Attempt several{QStringLiteral("Rosette")};
    several.resolver = known.resolver;
    QVERIFY(attempt(form, several));
    QCOMPARE(sky.server.requests, QList<QByteArray>());
    QCOMPARE(sky.app.platform().messages,
             QStringList{"Several objects match: NGC 2237 Rosette A, NGC 2238 Rosette Nebula."});
    QVERIFY(several.stillOpen);
}

void SkyPictureDialogTest::hiddenWindowIsShownWithThePicture()
{
    SkyApp sky;
    MainWindow &form = sky.start();
    // This test asks for real visibility and not just for the check mark of the menu item, so the
    // main window is brought up first.
    form.show();
    // The action is a toggle. Triggering it while unchecked would show the window instead of
    // hiding it.
    if (form.showFieldOfViewAction->isChecked()) form.showFieldOfViewAction->trigger(); // the user hides it
    QVERIFY(!form.showFieldOfViewAction->isChecked());
    QVERIFY(!form.fieldOfViewWindow()->isVisible());

    Attempt run{QStringLiteral("M 51")};
    QVERIFY(attempt(form, run));
    QVERIFY(form.showFieldOfViewAction->isChecked());
    QVERIFY(form.fieldOfViewWindow()->isVisible());
    QVERIFY(form.skyPictureList->isEnabled());
    QVERIFY(near(shownColour(form), Qt::green));
}

void SkyPictureDialogTest::failuresLeaveEverythingAsItWas_data()
{
    using Reply = FakeHttpServer::Reply;
    QTest::addColumn<QString>("target");
    QTest::addColumn<Reply>("sesame");
    QTest::addColumn<Reply>("picture");
    QTest::addColumn<bool>("refused"); // nothing listens at the addresses
    QTest::addColumn<int>("timeoutMs");
    // Only the beginning is compared, since the reason after the line break may come from the
    // system and differ between machines.
    QTest::addColumn<QString>("message"); // its beginning
    const Reply found = FakeHttpServer::answer("text/xml", m51Answer);
    const Reply jpeg = FakeHttpServer::answer("image/jpeg", jpegOf(Qt::green));
    const QString m51 = QStringLiteral("M 51");

    // The two good replies in this row are never used: with "refused" set, both addresses point to
    // where nothing listens.
    QTest::newRow("connection refused")
        << m51 << found << jpeg << true << 0
        << "The name resolver (Sesame) could not be reached at 127.0.0.1:\r\n";
    // The reply is a complete Sesame document without a position, so the message blames the name
    // and not the service.
    QTest::newRow("name not found") << "Nowhere 1" << FakeHttpServer::answer("text/xml", nothingFound) << jpeg
                                    << false << 0
                                    << "The name \"Nowhere 1\" was not found by the name resolver (Sesame).";
    // Only a Sesame document can say that a name is unknown; anything else
    // (an outage page, an error document, nothing) is an unexpected answer.
    const QString unexpected = QStringLiteral(
        "The name resolver (Sesame) sent an unexpected answer; the service may be out of order for a while.");
    QTest::newRow("empty answer of the resolver")
        << "Nowhere 1" << FakeHttpServer::answer("text/plain", "") << jpeg << false << 0 << unexpected;
    QTest::newRow("outage page of the resolver")
        << m51
        << FakeHttpServer::answer("text/html", "<html><body><h1>Service unavailable</h1></body></html>")
        << jpeg << false << 0 << unexpected;
    QTest::newRow("error document of the resolver")
        << m51
        << FakeHttpServer::answer("text/xml", "<?xml version=\"1.0\"?>\n<error>Database down</error>\n")
        << jpeg << false << 0 << unexpected;
    QTest::newRow("plain text that is no Sesame answer")
        << m51 << FakeHttpServer::answer("text/plain", "Internal error, try later\n") << jpeg << false << 0
        << unexpected;
    QTest::newRow("resolver error 500")
        << m51 << FakeHttpServer::error(500, "Internal Server Error") << jpeg << false << 0
        << "The name resolver (Sesame) answered with an error (HTTP 500 Internal "
           "Server Error).";
    QTest::newRow("survey service error 400")
        << m51 << found << FakeHttpServer::error(400, "Bad Request") << false << 0
        << "The sky survey service (hips2fits) answered with an error (HTTP "
           "400 Bad Request).";
    // Some errors carry a JSON body that explains them. Its title and description are joined with
    // a colon below the status line, and the <b> in it must reach the user as typed characters,
    // not as formatting.
    FakeHttpServer::Reply explained = FakeHttpServer::error(400, "Bad Request");
    explained.contentType = "application/json";
    explained.body = R"({"title": "Bad Request", "description": "The survey <b>x</b> is not known."})";
    QTest::newRow("survey service error with an explanation")
        << m51 << found << explained << false << 0
        << "The sky survey service (hips2fits) answered with an error (HTTP 400 Bad Request):\r\n"
           "Bad Request: The survey <b>x</b> is not known.";
    // The status is a success here; the content type alone gives the answer away, and the message
    // names it.
    QTest::newRow("not a JPEG") << m51 << found
                                << FakeHttpServer::answer("text/html",
                                                          "<html><body>No such survey</body></html>")
                                << false << 0
                                << "The sky survey service (hips2fits) did not send a JPEG picture but "
                                   "\"text/html\".";
    // Right type and right first bytes, so only decoding the picture can reject it. The length is
    // 4 signature bytes plus the 7 of " broken". The blank is needed: b is a hex digit and would
    // otherwise be read as part of \xE0.
    QTest::newRow("JPEG signature, no picture")
        << m51 << found << FakeHttpServer::answer("image/jpeg", QByteArray("\xFF\xD8\xFF\xE0 broken", 11))
        << false << 0
        << "The picture sent by the sky survey service (hips2fits) cannot be read as a JPEG picture.";

    // Announces 20971521 bytes, one more than 20 * 1024 * 1024, so this row tests the limit at its
    // edge and on the announced size.
    Reply claimed = FakeHttpServer::answer("image/jpeg", jpegOf(Qt::green));
    claimed.mode = Reply::ClaimedSize;
    claimed.claimedSize = 20 * 1024 * 1024 + 1;
    QTest::newRow("announced as larger than 20 MB")
        << m51 << found << claimed << false << 0
        << "The answer of the sky survey service (hips2fits) is larger than 20 MB; the download was stopped.";
    // Here no size is known in advance, so the limit has to be applied to the bytes as they
    // arrive. The data starts as a good JPEG and is padded with 21 MB of zeros, which leaves its
    // size as the reason for stopping.
    Reply streamed =
        FakeHttpServer::answer("image/jpeg", jpegOf(Qt::green) + QByteArray(21 * 1024 * 1024, '\0'));
    streamed.mode = Reply::UntilClose;
    QTest::newRow("streams more than 20 MB")
        << m51 << found << streamed << false << 0
        << "The answer of the sky survey service (hips2fits) is larger than 20 MB; the download was stopped.";
    Reply silent;
    silent.mode = Reply::Silent;
    // The time-out of 1000 ms also settles the wording: the message says "1 second", in the
    // singular.
    QTest::newRow("survey service does not answer")
        << m51 << found << silent << false << 1000
        << "The sky survey service (hips2fits) did not answer within 1 second.";
    QTest::newRow("resolver does not answer") << m51 << silent << jpeg << false << 1000
                                              << "The name resolver (Sesame) did not answer within 1 second.";
}

void SkyPictureDialogTest::failuresLeaveEverythingAsItWas()
{
    QFETCH(QString, target);
    QFETCH(FakeHttpServer::Reply, sesame);
    QFETCH(FakeHttpServer::Reply, picture);
    QFETCH(bool, refused);
    QFETCH(int, timeoutMs);
    QFETCH(QString, message);
    SkyApp sky;
    sky.serve(sesame, picture);
    // The addresses are changed before start(), in the same way as SkyApp sets its own.
    if (refused) {
        sky.app.setSetting(QStringLiteral("SesameUrl"), FakeHttpServer::refusingUrl("/sesame").toString(),
                           section);
        sky.app.setSetting(QStringLiteral("Hips2FitsUrl"),
                           FakeHttpServer::refusingUrl("/hips2fits").toString(), section);
    }
    MainWindow &form = sky.start();
    // Taken after the start, so that files the program writes while starting don't count as a
    // change.
    const QStringList folderBefore = sky.folder();

    Attempt run{target};
    run.timeoutMs = timeoutMs;
    QVERIFY(attempt(form, run));
    const QStringList messages = sky.app.platform().takeMessages();
    // One failure gives one message; a second box for the same cause would fail here.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
    QVERIFY2(run.stillOpen, "the user may correct the target and try again");
    QCOMPARE(sky.folder(), folderBefore);
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", "z.jpg"}));
    // The selection is still on a.jpg, the red picture that was shown at the start.
    QCOMPARE(form.skyPictureList->currentIndex(), 0);
    QVERIFY(near(shownColour(form), Qt::red));
}

// A server that sends a byte now and then never lets the idle time-out run
// out; the whole answer has a deadline of its own.
void SkyPictureDialogTest::tricklingAnswerStopsAtItsDeadline_data()
{
    using Reply = FakeHttpServer::Reply;
    QTest::addColumn<Reply>("sesame");
    QTest::addColumn<Reply>("picture");
    QTest::addColumn<QString>("message");
    const Reply found = FakeHttpServer::answer("text/xml", m51Answer);
    const Reply jpeg = FakeHttpServer::answer("image/jpeg", jpegOf(Qt::green));
    // Both are full copies of good replies, so only the speed differs. The name answer is some 200
    // bytes long; at 50 ms from one byte to the next it would take about 10 seconds, well past the
    // deadline.
    Reply slowName = found, slowPicture = jpeg;
    slowName.mode = slowPicture.mode = Reply::Trickle;
    slowName.trickleMs = slowPicture.trickleMs = 50;
    QTest::newRow("name answer trickles")
        << slowName << jpeg
        << "The name resolver (Sesame) did not send its whole answer within 1 second; the download was "
           "stopped.";
    QTest::newRow("picture trickles")
        << found << slowPicture
        << "The sky survey service (hips2fits) did not send its whole answer within 1 second; the download "
           "was stopped.";
}

void SkyPictureDialogTest::tricklingAnswerStopsAtItsDeadline()
{
    QFETCH(FakeHttpServer::Reply, sesame);
    QFETCH(FakeHttpServer::Reply, picture);
    QFETCH(QString, message);
    SkyApp sky;
    sky.serve(sesame, picture);
    MainWindow &form = sky.start();
    const QStringList folderBefore = sky.folder();
    Attempt run{QStringLiteral("M 51")};
    // The two limits are set far apart so that the message tells which one fired. The pauses of 50
    // ms never reach the idle limit of 5 seconds, while the deadline runs out after 1 second.
    run.timeoutMs = 5000; // far more than the pause between two bytes
    run.deadlineMs = 1000;
    QVERIFY(attempt(form, run));
    QCOMPARE(sky.app.platform().takeMessages(), QStringList{message});
    QCOMPARE(sky.folder(), folderBefore);
}

// A target that cannot be used, or a service address that is not secure, is
// refused with a message before anything is sent or written.
void SkyPictureDialogTest::refusedAttemptSendsNothing_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << "  "
                                   << "Type a target's name or coordinates.";
    // The text has the form of coordinates, so it is reported as such with its reason and is not
    // tried as a name.
    QTest::newRow("right ascension beyond 24 h") << ""
                                                 << ""
                                                 << "25 00 00 +10 00 00"
                                                 << "The coordinates \"25 00 00 +10 00 00\" cannot be "
                                                    "used: The right ascension must be at least 0 h and "
                                                    "less than 24 h.";
    QTest::newRow("declination beyond the pole")
        << ""
        << ""
        << "10.5 95"
        << "The coordinates \"10.5 95\" cannot be used: The declination must lie between -90° and +90°.";
    // The message quotes the address with the path the fetch adds to it, but without the name that
    // was to be looked up.
    QTest::newRow("resolver over plain http")
        << "SesameUrl"
        << "http://cds.unistra.fr/cgi-bin/nph-sesame"
        << "M 51"
        << "Only secure (https) addresses are used. The address of the name resolver (Sesame), "
           "\"http://cds.unistra.fr/cgi-bin/nph-sesame/-ox/SNV\", was refused; nothing was sent.";
    // The target is given as coordinates, so the survey service is the first one needed. With a
    // name the resolver would be asked beforehand, and the server would have seen a request.
    QTest::newRow("survey service over plain http")
        << "Hips2FitsUrl"
        << "http://alasky.cds.unistra.fr/hips-image-services/hips2fits"
        << "202.4696 47.1952"
        << "Only secure (https) addresses are used. The address of the sky survey service (hips2fits), "
           "\"http://alasky.cds.unistra.fr/hips-image-services/hips2fits\", was refused; nothing was sent.";
    QTest::newRow("no address at all") << "SesameUrl"
                                       << ""
                                       << "M 51"
                                       << "Only secure (https) addresses are used. The address of the name "
                                          "resolver (Sesame), \"/-ox/SNV\", was refused; nothing was sent.";
}

void SkyPictureDialogTest::refusedAttemptSendsNothing()
{
    QFETCH(QString, setting);
    QFETCH(QString, address);
    QFETCH(QString, target);
    QFETCH(QString, message);
    SkyApp sky;
    // A row without a setting name is about the target alone and keeps the addresses set by
    // SkyApp.
    if (!setting.isEmpty()) sky.app.setSetting(setting, address, section);
    MainWindow &form = sky.start();
    const QStringList folderBefore = sky.folder();
    Attempt run{target};
    QVERIFY(attempt(form, run));
    QCOMPARE(sky.app.platform().takeMessages(), QStringList{message});
    QVERIFY(sky.server.requests.isEmpty());
    QCOMPARE(sky.folder(), folderBefore);
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", "z.jpg"}));
}

void SkyPictureDialogTest::redirectWithinTheLoopbackHostIsFollowed()
{
    // A service that moved is followed to its new address when that address
    // is as safe as the first; a hop to any other plain http host is refused.
    SkyApp sky;
    const QUrl moved = sky.server.url(QStringLiteral("/moved/sesame"));
    // A copy of the new address with only the host changed, so the host alone decides that this
    // hop is refused.
    QUrl elsewhere = moved;
    elsewhere.setHost(QStringLiteral("127.0.0.2"));
    const QByteArray green = jpegOf(Qt::green);
    // The handler refers to the local variables above, so they must stay alive for as long as
    // requests can come in.
    sky.server.setHandler([&](const QByteArray &target) {
        if (target.startsWith("/sesame")) return FakeHttpServer::redirect(moved);
        if (target.startsWith("/moved")) return FakeHttpServer::answer("text/xml", m51Answer);
        // Matches the second survey only. The first attempt asks for DSS2 colour and falls through
        // to the picture below.
        if (target.startsWith("/hips2fits?hips=CDS/P/DSS2/red")) return FakeHttpServer::redirect(elsewhere);
        return FakeHttpServer::answer("image/jpeg", green);
    });
    MainWindow &form = sky.start();

    Attempt run{QStringLiteral("M 51")};
    QVERIFY(attempt(form, run));
    // The redirect target is requested just as the server gave it, without the query of the first
    // request, and then the fetch goes on to the picture as usual.
    QCOMPARE(sky.server.requests, (QList<QByteArray>{"/sesame/-ox/SNV?M%2051", "/moved/sesame", m51Picture}));
    QCOMPARE(sky.app.platform().takeMessages(), QStringList());
    QCOMPARE(form.skyPictureList->currentText(), QStringLiteral("M 51 (DSS2 colour).jpg"));

    // Survey 1 leads to the redirect that is refused. It also has a file name of its own, so the
    // picture saved by the first attempt raises no question.
    Attempt refused{QStringLiteral("M 51"), 1};
    QVERIFY(attempt(form, refused));
    const QStringList messages = sky.app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    // The message goes on with the port, which is not fixed, so only the part before it is
    // compared.
    QVERIFY2(messages.first().startsWith(
                 QStringLiteral("The sky survey service (hips2fits) sent the request on to "
                                "\"http://127.0.0.2:")),
             qPrintable(messages.first()));
    QVERIFY(!QFile::exists(sky.app.workPath(QStringLiteral("M 51 (DSS2 red).jpg"))));
}

void SkyPictureDialogTest::folderThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("readOnly"); // else the folder is gone
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder removed after start-up") << false;
}

void SkyPictureDialogTest::folderThatCannotBeWritten()
{
    QFETCH(bool, readOnly);
    SkyApp sky;
    MainWindow &form = sky.start();
    // A superuser may write to a folder whatever its permission bits say, and then the read-only
    // row would prove nothing.
    BIND_PERMISSIONS(asUser, sky.app.folder());
    const QString folder = sky.app.workPath(QString());
    // This folder is never created. Pointing the program at it has the effect of a removed folder,
    // while the real one stays there to be compared below.
    const QString gone = sky.app.folder() + QStringLiteral("/gone");
    // Only the right to write is taken away. Without the execute bit the files in the folder could
    // not be opened at all.
    if (readOnly)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    else
        sky.app.platform().setWorkingFolder(gone);

    Attempt run{QStringLiteral("M 51")};
    // The result is kept and checked only after the permissions are back. A QVERIFY here could
    // leave the function early, with a folder that can't be cleaned up.
    const bool shown = attempt(form, run);
    if (readOnly) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(shown);
    const QStringList messages = sky.app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    const QString path =
        QDir::toNativeSeparators(QDir(readOnly ? folder : gone).filePath("M 51 (DSS2 colour).jpg"));
    // What follows the line break is the reason for the failed save, and that differs between the
    // two rows and between systems.
    QVERIFY2(
        messages.first().startsWith(QStringLiteral("The picture could not be saved as %1:\r\n").arg(path)),
        qPrintable(messages.first()));
    QCOMPARE(sky.folder(), (QStringList{"a.jpg", "camera_data.dat", "z.jpg"}));
    // A missing folder must be reported, not quietly created by the save.
    QVERIFY(!QDir(gone).exists());
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", "z.jpg"}));
    QVERIFY(near(shownColour(form), Qt::red));
}

void SkyPictureDialogTest::stoppingTheDownload_data()
{
    QTest::addColumn<bool>("closeDialog"); // else the Cancel button
    QTest::newRow("Cancel button") << false;
    QTest::newRow("closing the dialog") << true;
}

void SkyPictureDialogTest::stoppingTheDownload()
{
    QFETCH(bool, closeDialog);
    SkyApp sky;
    // The name is answered but the picture never is, so the download hangs until it is stopped and
    // the test doesn't depend on timing.
    FakeHttpServer::Reply silent;
    silent.mode = FakeHttpServer::Reply::Silent;
    sky.serve(FakeHttpServer::answer("text/xml", m51Answer), silent);
    MainWindow &form = sky.start();
    const QStringList folderBefore = sky.folder();

    Attempt run{QStringLiteral("M 51")};
    run.whileRunning = [&](SkyPictureDialog &dialog) {
        // Waits until the server has seen the second request. Without this the stop could fall
        // into the name lookup, and the status text checked below would be a different one.
        QTRY_COMPARE(sky.server.requests.size(), 2); // the picture is on its way
        QVERIFY(dialog.isBusy());
        QVERIFY(dialog.cancelButton->isVisible());
        QVERIFY(!dialog.getButton->isEnabled());
        QVERIFY(dialog.statusLine->text().startsWith(QStringLiteral("Downloading the picture of \"M 51\"")));
        if (closeDialog)
            dialog.close();
        else
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        // No events are processed between the press and this check, so the stop must take effect
        // within the click or the close itself.
        QVERIFY2(!dialog.isBusy(), "stopped at once");
    };
    QVERIFY(attempt(form, run));
    // Stopping was the user's own wish, so it brings up no message; the Cancel button leaves only
    // a note in the status line.
    QCOMPARE(sky.app.platform().messages, QStringList());
    QCOMPARE(run.stillOpen, !closeDialog);
    if (!closeDialog) QCOMPARE(run.status, QStringLiteral("The download was cancelled."));
    QCOMPARE(sky.folder(), folderBefore);
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", "z.jpg"}));
    QVERIFY(near(shownColour(form), Qt::red));
}

void SkyPictureDialogTest::existingFileReplacedOnlyOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the old file") << false;
    QTest::newRow("Yes replaces it") << true;
}

void SkyPictureDialogTest::existingFileReplacedOnlyOnYes()
{
    QFETCH(bool, yes);
    SkyApp sky;
    const QString name = QStringLiteral("M 51 (DSS2 colour).jpg");
    // Written before the start, so the picture is already in the list and the later checks can
    // tell a replaced entry from a second one.
    sky.writePicture(name, Qt::yellow);
    const QByteArray old = sky.app.readFile(name);
    MainWindow &form = sky.start();
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", name, "z.jpg"}));
    // Only a Yes is queued. With no answer waiting, the question counts as answered with No.
    if (yes) sky.app.platform().answers.enqueue(Platform::Yes);

    Attempt run{QStringLiteral("M 51")};
    QVERIFY(attempt(form, run));
    // The question is the only message in both rows. It comes before the download, as the empty
    // request list in the No case shows.
    QCOMPARE(sky.app.platform().takeMessages(),
             QStringList{QStringLiteral("The file %1 already exists.\r\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(sky.app.workPath(name)))});
    // In both cases the name stands in the list once: replacing the file must not add a second
    // entry.
    QCOMPARE(itemsOf(form.skyPictureList), (QStringList{"a.jpg", name, "z.jpg"}));
    if (yes) {
        QCOMPARE(sky.server.requests.size(), 2);
        // Compared byte for byte with what the server sent, so a leftover of the old yellow
        // picture would be noticed.
        QCOMPARE(sky.app.readFile(name), jpegOf(Qt::green));
        QCOMPARE(form.skyPictureList->currentIndex(), 1);
        QVERIFY(near(shownColour(form), Qt::green));
    } else {
        QVERIFY2(sky.server.requests.isEmpty(), "nothing is fetched for a file that is kept");
        QVERIFY(run.stillOpen);
        QCOMPARE(sky.app.readFile(name), old);
        QCOMPARE(form.skyPictureList->currentIndex(), 0);
        QVERIFY(near(shownColour(form), Qt::red));
    }
}

// Enter in the target box fetches as the Get button does, once: after the
// user keeps the existing file, the dialog's default button does not start
// the fetch again and ask a second time.
void SkyPictureDialogTest::enterInTheTargetBoxStartsOneFetch()
{
    SkyApp sky;
    const QString name = QStringLiteral("M 51 (DSS2 colour).jpg");
    sky.writePicture(name, Qt::yellow);
    const QByteArray old = sky.app.readFile(name);
    MainWindow &form = sky.start();
    bool stillOpen = false;
    // Drives the dialog directly, because attempt() clicks the button, and here the key press
    // itself is under test.
    const auto outcome = modal_dialog::drive<SkyPictureDialog>(
        [&] { form.getSkyPictureAction->trigger(); },
        [&](SkyPictureDialog &dialog) {
            AppFixture::type(dialog.targetBox, QStringLiteral("M 51"));
            // The widget tells of the finished target with a signal of its own;
            // the box's own signal stays the box's.
            QSignalSpy boxFinished(dialog.targetBox, &QLineEdit::editingFinished);
            // Both spies are set up after the typing, so they count only what the key press
            // causes.
            QSignalSpy entered(dialog.fetcher, &SkyFetchWidget::targetEntered);
            QTest::keyClick(dialog.targetBox, Qt::Key_Return); // No to replacing the file
            // The question is answered with No and nothing is fetched, so this is expected to end
            // quickly; the long limit only keeps a hanging dialog from blocking the test.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 20000);
            QCOMPARE(boxFinished.count(), 0);
            QCOMPARE(entered.count(), 1);
            // The first argument of the first signal: the target goes along with it as text.
            QCOMPARE(entered.first().first().toString(), QStringLiteral("M 51"));
            stillOpen = dialog.isVisible();
        });
    QVERIFY(outcome.shown);
    // A second start of the fetch would ask again and put a second entry in this list.
    QCOMPARE(sky.app.platform().takeMessages(),
             QStringList{QStringLiteral("The file %1 already exists.\r\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(sky.app.workPath(name)))});
    QVERIFY(stillOpen);
    QVERIFY(sky.server.requests.isEmpty());
    QCOMPARE(sky.app.readFile(name), old);
}

// These tests open real widgets, so they need a full QApplication, unlike the geometry tests.
QTEST_MAIN(SkyPictureDialogTest)
#include "tst_sky_picture_dialog.moc"
