// The framing and mosaic window as the user sees it, against a stand-in for the
// name resolver and the survey service on the loopback address: a fetched picture
// gives the panels their coordinates and is remembered, a picture of its own gives
// offsets, typing and dragging turn and move the mosaic, the exports read back, and
// a failing fetch leaves the folder as it was. A picture named after an object,
// or given a centre, gives coordinates offline; Fit shows the whole mosaic; the
// exported picture holds it whole with a north and east marker; the outline
// choices last; Tab goes down the controls as they stand.
#include "app/framing/mosaic_export.h"
#include "app/framing/object_outlines.h"
#include "optics/sky_coordinate_text.h"
#include "support/app_fixture.h"
#include "support/fake_http_server.h"
#include "support/main_window_input.h"
#include "ui/planning/framing/framed_picture.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/framing_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <cmath>

namespace {

const QString surveySection = QStringLiteral("Survey");
const QString framingSection = QStringLiteral("Framing");

// A grey picture with a lighter square in the middle, as JPEG.
QByteArray skyJpeg(int width = 400, int height = 400)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(60, 60, 70));
    for (int y = height / 3; y < 2 * height / 3; ++y)
        for (int x = width / 3; x < 2 * width / 3; ++x)
            image.setPixelColor(x, y, QColor(120, 120, 130));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG")) qFatal("cannot make a JPEG");
    return bytes;
}

const QByteArray m51Answer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Sesame>\n<Target option=\"SNV\">\n"
    "  <Resolver name=\"S=Simbad (via url)\">\n    <jradeg>202.46963542</jradeg>\n"
    "    <jdedeg>+47.19525833</jdedeg>\n  </Resolver>\n</Target>\n</Sesame>\n";

// A few objects of the deep-sky catalogue, as the shipped file writes them.
const QByteArray fewObjects =
    "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,"
    "position_angle\n"
    "NGC 2158,,,open cluster,91.856708,+24.096167,9.49,8.4,,\n"
    "NGC 2168,M 35,,open cluster,92.271083,+24.338639,5.31,24,,\n"
    "NGC 5194,M 51,Whirlpool Galaxy,galaxy,202.469625,+47.195167,9.26,13.71,11.67,163\n"
    "NGC 6853,M 27,Dumbbell Nebula,planetary nebula,299.901583,+22.721028,7.6,6.7,,\n";

bool isOutlineColour(const QColor &colour)
{
    return colour.red() > 180 && colour.green() > 150 && colour.blue() < 140;
}

// The program on the worked example (a 15.82' square field) with the services'
// addresses pointing at the stand-in, and its framing window open on screen.
class FramingApp {
public:
    FramingApp()
    {
        app.setSetting(QStringLiteral("SesameUrl"), server.url(QStringLiteral("/sesame")).toString(),
                       surveySection);
        app.setSetting(QStringLiteral("Hips2FitsUrl"), server.url(QStringLiteral("/hips2fits")).toString(),
                       surveySection);
        serve(FakeHttpServer::answer("text/xml", m51Answer), FakeHttpServer::answer("image/jpeg", skyJpeg()));
    }

    void serve(const FakeHttpServer::Reply &sesame, const FakeHttpServer::Reply &picture)
    {
        server.setHandler([sesame, picture](const QByteArray &target) {
            return target.startsWith("/sesame") ? sesame : picture;
        });
    }

    FramingWindow &open()
    {
        MainWindow &form = app.startWithWorkedExample();
        form.framingAction->trigger();
        window = form.framingWindow();
        if (!QTest::qWaitForWindowExposed(window)) qWarning("framing window not exposed");
        // As on a desktop, the window just opened is the active one.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qWarning("framing window not active");
        app.platform().onSaveQuestion = [this](const QString &, const QString &suggested, const QString &) {
            suggestedPaths << suggested;
            return answerPath;
        };
        return *window;
    }

    // Types the target, presses "Get sky" and waits until the fetch has ended.
    void fetch(const QString &target)
    {
        AppFixture::type(window->targetBox, target);
        QTest::mouseClick(window->fetchButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isBusy(), 20000);
    }

    QStringList folder() const
    {
        return QDir(app.workPath(QString())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString cell(int row, int column) const
    {
        const QAbstractItemModel *model = window->panelTable->model();
        return model->data(model->index(row, column)).toString();
    }
    QString header(int column) const
    {
        return window->panelTable->model()->headerData(column, Qt::Horizontal).toString();
    }
    double fieldWidth() { return app.form().currentSetup()->fieldWidth.toDouble(); }

    AppFixture app;
    FakeHttpServer server;
    FramingWindow *window = nullptr;
    QString answerPath; // what the file question answers
    QStringList suggestedPaths;
};

void sendMouse(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// A left-button drag in steps, as a hand makes it.
void drag(FramingView *view, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *viewport = view->viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    for (int step = 1; step <= 8; ++step)
        sendMouse(viewport, QEvent::MouseMove, from + (to - from) * (step / 8.0), Qt::LeftButton, modifiers);
    sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
}

// Exactly, not rounded to whole pixels as mapFromScene does.
QPointF onScreen(FramingView *view, QPointF picturePoint)
{
    return view->viewportTransform().map(picturePoint);
}

// Degrees anticlockwise on the screen of the panel's top edge, left to right.
double topEdgeTurn(const optics::PlacedPanel &panel)
{
    const QPointF edge = panel.corners[1] - panel.corners[0];
    return std::atan2(-edge.y(), edge.x()) * 180 / M_PI;
}

// Types into a box as a user does and leaves it with Tab.
void typeAndLeave(QWidget *box, const QString &text)
{
    box->setFocus(Qt::TabFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(box)) edit->selectAll();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(box)) spin->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

const QByteArray webPlannerSample =
    "Pane, RA, DEC, Position Angle (East), Pane width (arcmins), Pane height (arcmins), Overlap, Row, "
    "Column\r\n"
    "Center, 05hr 05' 30\", -07\xc2\xba 03' 20\", 189.30, 86.40, 86.40, 20%, -, -\r\n"
    "Pane 1, 05hr 05' 07\", -07\xc2\xba 37' 26\", 189.31, 86.40, 86.40, 20%, 1, 1\r\n"
    "Pane 2, 05hr 05' 52\", -06\xc2\xba 29' 14\", 189.29, 86.40, 86.40, 20%, 2, 1\r\n";

// Seconds of time or of arc in a coordinate text, read apart from the
// program's own readers: every group of digits in turn.
double sexagesimalSeconds(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    double total = 0, unit = 3600;
    for (const QRegularExpressionMatch &match : number.globalMatch(text)) {
        total += match.captured().toDouble() * unit;
        unit /= 60;
    }
    return text.trimmed().startsWith(u'-') ? -total : total;
}

} // namespace

Q_DECLARE_METATYPE(FakeHttpServer::Reply)

class FramingWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItemControlsAndNothingSent();
    void fetchedPictureGivesCoordinatesAndIsRemembered();
    void threeByTwoPanelsWithOverlap();
    void followsTheMainWindowsSetup();
    void turningByTyping_data();
    void turningByTyping();
    void turningByDragging_data();
    void turningByDragging();
    void draggingMovesTheCentre();
    void pictureWithoutCoordinatesGivesOffsets();
    void exportsReadBack();
    void exportFailureNamesFileAndReason();
    void failingFetchLeavesTheFolder_data();
    void failingFetchLeavesTheFolder();
    void cancelStopsTheFetch();
    void planKeptAfterExit();
    void enterInTheTargetBoxFetches();
    void unreadablePictureIsToldInTheWindow();
    void fitShowsThePictureAndTheWholeMosaic();
    void pictureNamedAfterAnObjectIsPlaced_data();
    void pictureNamedAfterAnObjectIsPlaced();
    void typedCentrePlacesAPictureOfOnesOwn_data();
    void typedCentrePlacesAPictureOfOnesOwn();
    void exportedPictureHoldsTheWholeMosaic();
    void outlineChoicesLastToTheNextRun();
    void tabFollowsTheControlsAsShown();
    void inputsAndResultsExplainThemselves();
    void outlineMagnitudeIsStoredWhenTheBoxIsLeft();
    void targetNameIsEchoedOrItsProblemSaid_data();
    void targetNameIsEchoedOrItsProblemSaid();
    void objectNamesAreShownAsWritten();
    void mosaicCentreComesFromTheTarget_data();
    void mosaicCentreComesFromTheTarget();
    void typedPictureCentreStaysThePictures();
    void boxesKeepWhatWasTyped_data();
    void boxesKeepWhatWasTyped();
    void exportedPictureIsCappedWithOutlinesAndCentres();
    void sequencerExportAgreesWithThePanelTable_data();
    void sequencerExportAgreesWithThePanelTable();
    void webPlannerSampleImportsAndRoundTrips();
    void importNamesBadLinesAndKeepsTheRest_data();
    void importNamesBadLinesAndKeepsTheRest();
};

void FramingWindowTest::menuItemControlsAndNothingSent()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("a.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    MainWindow &form = framing.app.form();
    const QList<QAction *> items = form.viewMenu->actions();
    QVERIFY(items.indexOf(form.framingAction) > items.indexOf(form.getSkyPictureAction));
    QCOMPARE(form.framingAction->objectName(), QStringLiteral("view_framing"));
    QCOMPARE(form.framingAction->text(), QStringLiteral("Framing and mosaic..."));

    QCOMPARE(window.objectName(), QStringLiteral("frmFraming"));
    QVERIFY(window.isWindow());
    QVERIFY(!window.isModal());
    for (const char *name : {"txtFramingTarget", "txtFramingWidth", "txtAngle", "txtOverlap"})
        QVERIFY2(window.findChild<QLineEdit *>(QLatin1String(name)), name);
    for (const char *name : {"cboFramingSurvey", "cboFramingPicture"})
        QVERIFY2(window.findChild<QComboBox *>(QLatin1String(name)), name);
    for (const char *name : {"cmdFramingFetch", "cmdFramingFit", "cmdExportCsv", "cmdExportPng",
                             "cmdFramingExportSequencer", "cmdFramingImport"})
        QVERIFY2(window.findChild<QPushButton *>(QLatin1String(name)), name);
    QVERIFY(window.findChild<QGraphicsView *>(QStringLiteral("viewFraming")));
    QVERIFY(window.findChild<QTableView *>(QStringLiteral("tblPanels")));
    for (QSpinBox *box : {window.findChild<QSpinBox *>(QStringLiteral("spnPanelsAcross")),
                          window.findChild<QSpinBox *>(QStringLiteral("spnPanelsDown"))}) {
        QVERIFY(box);
        QCOMPARE(box->minimum(), 1);
        QCOMPARE(box->maximum(), 10);
    }
    QCOMPARE(window.fetchButton->text(), QStringLiteral("Get sky"));
    QCOMPARE(window.exportSequencerButton->text(), QStringLiteral("Export for a sequencer..."));
    QCOMPARE(itemsOf(window.surveyList), (QStringList{"DSS2 colour", "DSS2 red", "2MASS colour"}));
    QCOMPARE(window.overlapBox->text(), QStringLiteral("10"));
    QCOMPARE(window.pictureWidthBox->text(), QStringLiteral("60"));
    QCOMPARE(window.angleBox->text(), QStringLiteral("0.0"));

    // Typing a target and changing the mosaic send nothing: only "Get sky" does.
    AppFixture::type(window.targetBox, QStringLiteral("M 51"));
    window.panelsAcrossBox->setValue(4);
    AppFixture::type(window.angleBox, QStringLiteral("45"));
    QTest::qWait(50);
    QVERIFY(framing.server.requests.isEmpty());
    QCOMPARE(framing.app.platform().messages, QStringList());
}

void FramingWindowTest::fetchedPictureGivesCoordinatesAndIsRemembered()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("a.jpg"), skyJpeg(300, 300));
    FramingWindow &window = framing.open();
    framing.fetch(QStringLiteral("M 51"));
    QCOMPARE(framing.app.platform().messages, QStringList());
    // One 15.82' panel needs no more than the least picture: 1 degree, 1600 pixels.
    QCOMPARE(
        framing.server.requests,
        (QList<QByteArray>{"/sesame/-ox/SNV?M%2051",
                           "/hips2fits?hips=CDS/P/DSS2/color&width=1600&height=1600&fov=1.0&projection=TAN&"
                           "coordsys=icrs&ra=202.469635&dec=47.195258&format=jpg"}));
    const QString name = QStringLiteral("M 51 (DSS2 colour).jpg");
    QCOMPARE(framing.app.readFile(name), skyJpeg());
    QCOMPARE(framing.app.platform().readSetting(name, QString(), framingSection),
             QStringLiteral("202.469635 47.195258 60"));
    QCOMPARE(window.pictureList->currentText(), name);
    QVERIFY(!window.pictureWidthBox->isEnabled());
    QCOMPARE(window.pictureWidthBox->text(), QStringLiteral("60"));
    // The field-of-view window's list has it too, where start-up would list it.
    QCOMPARE(itemsOf(framing.app.form().skyPictureList), (QStringList{"a.jpg", name}));

    QCOMPARE(framing.header(1), QStringLiteral("RA"));
    QCOMPARE(framing.header(2), QStringLiteral("Dec"));
    // The angle column says why the panels' angles differ a little.
    const QAbstractItemModel *panels = window.panelTable->model();
    QVERIFY(
        panels->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().contains(QStringLiteral("North")));
    QVERIFY(panels->data(panels->index(0, 3), Qt::ToolTipRole)
                .toString()
                .startsWith(QStringLiteral("The camera angle")));
    QCOMPARE(window.panelTable->model()->rowCount(), 1);
    const QStringList m51Row{"1", "13h 29m 52.7s", "+47\u00b0 11' 43\"", "0.0\u00b0"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(framing.cell(0, column), m51Row[column]);
    QCOMPARE(window.mosaicCentreLabel->text(),
             QStringLiteral("Mosaic centre: 13h 29m 52.7s   +47\u00b0 11' 43\""));

    // Another picture has no coordinates: the mosaic stays on the target, over
    // a plain sky; choosing the fetched one again shows it behind the panels.
    window.pictureList->setCurrentIndex(window.pictureList->findText(QStringLiteral("a.jpg")));
    QCOMPARE(framing.header(1), QStringLiteral("RA"));
    QVERIFY(window.showsPlainSky());
    QCOMPARE(framing.cell(0, 1), QStringLiteral("13h 29m 52.7s"));
    QVERIFY(window.pictureWidthBox->isEnabled());
    window.pictureList->setCurrentIndex(window.pictureList->findText(name));
    QVERIFY(!window.showsPlainSky());
    QCOMPARE(framing.cell(0, 1), QStringLiteral("13h 29m 52.7s"));
}

void FramingWindowTest::threeByTwoPanelsWithOverlap()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    window.panelsAcrossBox->setValue(3);
    window.panelsDownBox->setValue(2);
    AppFixture::type(window.overlapBox, QStringLiteral("20"));
    // 15.82' + 2 x 0.8 x 15.82' = 41.1' wide; 1.6 times that is 66 arc-minutes.
    framing.fetch(QStringLiteral("M 51"));
    QCOMPARE(framing.server.requests.value(1),
             QByteArray("/hips2fits?hips=CDS/P/DSS2/color&width=1600&height=1600&fov=1.1&projection=TAN&"
                        "coordsys=icrs&ra=202.469635&dec=47.195258&format=jpg"));
    const QString name = QStringLiteral("M 51 (DSS2 colour, 66 arcmin).jpg");
    QVERIFY(QFile::exists(framing.app.workPath(name)));
    QCOMPARE(framing.app.platform().readSetting(name, QString(), framingSection),
             QStringLiteral("202.469635 47.195258 66"));
    QCOMPARE(window.mosaicSizeLabel->text(), QStringLiteral("Mosaic: 41.1 x 28.5 arc-minutes"));

    // Numbered row by row from the top left: at angle 0 the top is north and the
    // left east, so panel 1 lies north-east of the centre and panel 6 south-west.
    QCOMPARE(window.panelTable->model()->rowCount(), 6);
    const optics::PlacedMosaic &mosaic = window.placedMosaic();
    QVERIFY(mosaic.panels[0].sky->raDegrees > mosaic.centreSky->raDegrees);
    QVERIFY(mosaic.panels[0].sky->decDegrees > mosaic.centreSky->decDegrees);
    QVERIFY(mosaic.panels[5].sky->raDegrees < mosaic.centreSky->raDegrees);
    QVERIFY(mosaic.panels[5].sky->decDegrees < mosaic.centreSky->decDegrees);
    // Neighbours 0.8 of a panel apart: 12.65' north to south, across the sky.
    const double declinationStep = (mosaic.panels[0].sky->decDegrees - mosaic.panels[3].sky->decDegrees) * 60;
    QVERIFY2(std::abs(declinationStep - 0.8 * framing.fieldWidth()) < 0.01,
             qPrintable(QString::number(declinationStep)));
    // The table shows each panel's place as the sexagesimal texts of its position.
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(framing.cell(row, 0), QString::number(row + 1));
        QCOMPARE(framing.cell(row, 1),
                 optics::rightAscensionText(mosaic.panels[row].sky->raDegrees, QLocale()));
        QCOMPARE(framing.cell(row, 2), optics::declinationText(mosaic.panels[row].sky->decDegrees));
    }
    // Neighbouring outlines overlap by a fifth of a panel on the picture.
    const double panelPixels = mosaic.panels[0].corners[1].x() - mosaic.panels[0].corners[0].x();
    const double shared = mosaic.panels[0].corners[1].x() - mosaic.panels[1].corners[0].x();
    QVERIFY2(std::abs(shared / panelPixels - 0.2) < 0.002, qPrintable(QString::number(shared / panelPixels)));
}

void FramingWindowTest::followsTheMainWindowsSetup()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    QCOMPARE(window.fieldLabel->text(),
             QStringLiteral("One panel: 15.8 x 15.8 arc-minutes (Scope A with Cam A)"));
    MainWindow &form = framing.app.form();
    form.selectIndex(form.cameraList, form.cameraList->findText(QStringLiteral("Cam B")));
    // Cam B's chip is wider than high: the width runs east-west at angle 0.
    QCOMPARE(window.fieldLabel->text(),
             QStringLiteral("One panel: 19.4 x 15.8 arc-minutes (Scope A with Cam B)"));
    const optics::MosaicLayout layout = window.layout();
    QCOMPARE(layout.panelWidthArcmin, form.currentSetup()->fieldWidth.toDouble());
    QCOMPARE(layout.panelHeightArcmin, form.currentSetup()->fieldHeight.toDouble());
    const optics::PlacedPanel &panel = window.placedMosaic().panels.at(0);
    const double across = panel.corners[1].x() - panel.corners[0].x();
    const double down = panel.corners[3].y() - panel.corners[0].y();
    QVERIFY2(std::abs(across / down - layout.panelWidthArcmin / layout.panelHeightArcmin) < 1e-6,
             qPrintable(QString::number(across / down)));
}

void FramingWindowTest::turningByTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("angle"); // in the table
    QTest::addColumn<QString>("left");  // in the box after leaving it
    QTest::addColumn<bool>("hint");     // the text cannot be used, before and after leaving
    QTest::newRow("whole degrees") << "30"
                                   << "30.0\u00b0"
                                   << "30.0" << false;
    QTest::newRow("rounded to one decimal") << "12.34"
                                            << "12.3\u00b0"
                                            << "12.3" << false;
    QTest::newRow("360 is the angle 0") << "360"
                                        << "0.0\u00b0"
                                        << "0.0" << false;
    QTest::newRow("359.96 rounds to 0") << "359.96"
                                        << "0.0\u00b0"
                                        << "0.0" << false;
    // Round the circle, never the "36" typed on the way to "361".
    QTest::newRow("361 is 1") << "361"
                              << "1.0\u00b0"
                              << "1.0" << false;
    QTest::newRow("-30 is 330") << "-30"
                                << "330.0\u00b0"
                                << "330.0" << false;
    QTest::newRow("no number keeps the angle and the text") << "north"
                                                            << "0.0\u00b0"
                                                            << "north" << true;
    QTest::newRow("no finite number") << "1e999"
                                      << "0.0\u00b0"
                                      << "1e999" << true;
}

void FramingWindowTest::turningByTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, angle);
    QFETCH(QString, left);
    QFETCH(bool, hint);
    FramingApp framing;
    FramingWindow &window = framing.open();
    framing.fetch(QStringLiteral("M 51"));
    AppFixture::type(window.angleBox, typed);
    QCOMPARE(framing.cell(0, 3), angle);
    QCOMPARE(window.inputHint->text().isEmpty(), !hint);
    const double shown = topEdgeTurn(window.placedMosaic().panels.at(0));
    const double expected = QLocale().toDouble(angle.chopped(1));
    QVERIFY2(std::abs(std::remainder(shown - expected, 360.0)) < 0.06, qPrintable(QString::number(shown)));
    window.targetBox->setFocus(); // leaves the box
    QCOMPARE(window.angleBox->text(), left);
    QCOMPARE(window.inputHint->text().isEmpty(), !hint);
    QCOMPARE(framing.cell(0, 3), angle);
}

void FramingWindowTest::turningByDragging_data()
{
    QTest::addColumn<bool>("shift"); // else the drag starts on the handle
    QTest::newRow("Shift+drag") << true;
    QTest::newRow("drag on the handle") << false;
}

void FramingWindowTest::turningByDragging()
{
    QFETCH(bool, shift);
    FramingApp framing;
    FramingWindow &window = framing.open();
    framing.fetch(QStringLiteral("M 51"));
    FramingView *view = window.view;
    const QPointF centre = onScreen(view, window.placedMosaic().centre);
    const QPointF handle = onScreen(view, window.placedMosaic().handle);
    QVERIFY(handle.y() < centre.y() - 20);
    // A quarter turn anticlockwise: from right of the centre to above it, or
    // the handle from above the centre to its left.
    if (shift)
        drag(view, centre + QPointF(100, 0), centre + QPointF(0, -100), Qt::ShiftModifier);
    else
        drag(view, handle, centre + QPointF(-100, 0));
    QCOMPARE(window.angleBox->text(), QStringLiteral("90.0"));
    QCOMPARE(framing.cell(0, 3), QStringLiteral("90.0\u00b0"));
    QCOMPARE(window.mosaicCentreLabel->text(),
             QStringLiteral("Mosaic centre: 13h 29m 52.7s   +47\u00b0 11' 43\""));
    QVERIFY2(std::abs(topEdgeTurn(window.placedMosaic().panels.at(0)) - 90) < 0.06,
             qPrintable(QString::number(topEdgeTurn(window.placedMosaic().panels.at(0)))));
}

void FramingWindowTest::draggingMovesTheCentre()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    framing.fetch(QStringLiteral("M 51"));
    FramingView *view = window.view;
    const QPointF centre = onScreen(view, window.placedMosaic().centre);
    // 80 screen pixels left and 40 down: east and south on the picture.
    drag(view, centre + QPointF(5, 5), centre + QPointF(-75, 45));
    const double arcminPerScreenPixel = 60.0 / (view->pictureSize().width() * view->zoom());
    QVERIFY2(std::abs(window.mosaicCentre().eastArcmin - 80 * arcminPerScreenPixel) < 0.02,
             qPrintable(QString::number(window.mosaicCentre().eastArcmin)));
    QVERIFY2(std::abs(window.mosaicCentre().northArcmin + 40 * arcminPerScreenPixel) < 0.02,
             qPrintable(QString::number(window.mosaicCentre().northArcmin)));
    const optics::SkyPosition moved = *window.placedMosaic().centreSky;
    QVERIFY(moved.raDegrees > 202.469635);
    QVERIFY(moved.decDegrees < 47.195258);
    QCOMPARE(window.mosaicCentreLabel->text(),
             QStringLiteral("Mosaic centre: %1   %2")
                 .arg(optics::rightAscensionText(moved.raDegrees, QLocale()),
                      optics::declinationText(moved.decDegrees)));
    QCOMPARE(framing.cell(0, 1), optics::rightAscensionText(moved.raDegrees, QLocale()));
    QCOMPARE(window.angleBox->text(), QStringLiteral("0.0"));
}

void FramingWindowTest::pictureWithoutCoordinatesGivesOffsets()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg(300, 200));
    FramingWindow &window = framing.open();
    QCOMPARE(window.pictureList->currentText(), QStringLiteral("own.jpg"));
    QVERIFY(!window.pictureFacts());
    QVERIFY(window.pictureWidthBox->isEnabled());
    window.panelsAcrossBox->setValue(2);
    AppFixture::type(window.overlapBox, QStringLiteral("0"));

    QCOMPARE(framing.header(1), QStringLiteral("East"));
    QCOMPARE(framing.header(2), QStringLiteral("North"));
    // Two 15.82' panels side by side: their centres 7.9' east and west of the picture's.
    const QStringList first{"1", "7.9'", "0.0'", "0.0\u00b0"};
    const QStringList second{"2", "-7.9'", "0.0'", "0.0\u00b0"};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(framing.cell(0, column), first[column]);
        QCOMPARE(framing.cell(1, column), second[column]);
    }
    QCOMPARE(
        window.mosaicCentreLabel->text(),
        QStringLiteral("Mosaic centre: 0.0 arc-minutes east, 0.0 arc-minutes north of the picture's centre"));
    QVERIFY(!window.exportCsvButton->isEnabled());
    QVERIFY(window.exportPngButton->isEnabled());

    // The typed width sets the scale: at 120' a panel spans 15.82 / 120 of the 300 pixels.
    const auto panelPixels = [&] {
        const optics::PlacedPanel &panel = window.placedMosaic().panels.at(0);
        return panel.corners[1].x() - panel.corners[0].x();
    };
    QVERIFY2(std::abs(panelPixels() - framing.fieldWidth() * 300 / 60) < 1e-6,
             qPrintable(QString::number(panelPixels())));
    AppFixture::type(window.pictureWidthBox, QStringLiteral("120"));
    QVERIFY2(std::abs(panelPixels() - framing.fieldWidth() * 300 / 120) < 1e-6,
             qPrintable(QString::number(panelPixels())));
    QCOMPARE(framing.cell(0, 1), QStringLiteral("7.9'"));
    // A width that cannot be used is marked and kept as typed; the panels keep 120'.
    AppFixture::type(window.pictureWidthBox, QStringLiteral("0"));
    QVERIFY(!window.inputHint->text().isEmpty());
    window.targetBox->setFocus();
    QCOMPARE(window.pictureWidthBox->text(), QStringLiteral("0"));
    QVERIFY(window.inputHint->text().contains(QStringLiteral("\"0\"")));
    QVERIFY2(std::abs(panelPixels() - framing.fieldWidth() * 300 / 120) < 1e-6,
             qPrintable(QString::number(panelPixels())));
    QVERIFY(framing.server.requests.isEmpty());
}

void FramingWindowTest::exportsReadBack()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    window.panelsAcrossBox->setValue(3);
    window.panelsDownBox->setValue(2);
    AppFixture::type(window.overlapBox, QStringLiteral("20"));
    framing.fetch(QStringLiteral("M 51"));
    AppFixture::type(window.angleBox, QStringLiteral("30"));

    framing.answerPath = framing.app.workPath(QStringLiteral("panels.csv"));
    QTest::mouseClick(window.exportCsvButton, Qt::LeftButton);
    QCOMPARE(framing.suggestedPaths.value(0), framing.app.workPath(QStringLiteral("M 51 (mosaic).csv")));
    const QStringList lines = QString::fromUtf8(framing.app.readFile(QStringLiteral("panels.csv")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QStringLiteral("Name,RA (deg),Dec (deg),Angle (deg)"));
    double raSum = 0, decSum = 0;
    for (int row = 0; row < 6; ++row) {
        const QStringList fields = lines[row + 1].split(u',');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QStringLiteral("\"M 51 Panel %1\"").arg(row + 1));
        // The same places and angles as the table shows.
        QCOMPARE(optics::rightAscensionText(fields[1].toDouble(), QLocale()), framing.cell(row, 1));
        QCOMPARE(optics::declinationText(fields[2].toDouble()), framing.cell(row, 2));
        QVERIFY2(std::abs(fields[3].toDouble() - 30) < 0.5, qPrintable(fields[3]));
        raSum += fields[1].toDouble();
        decSum += fields[2].toDouble();
    }
    QVERIFY(std::abs(raSum / 6 - 202.469635) < 0.001);
    QVERIFY(std::abs(decSum / 6 - 47.195258) < 0.001);

    framing.answerPath = framing.app.workPath(QStringLiteral("framing.png"));
    QTest::mouseClick(window.exportPngButton, Qt::LeftButton);
    QCOMPARE(framing.app.platform().messages, QStringList());
    const QImage png(framing.answerPath, "PNG");
    QVERIFY(!png.isNull());
    // The picture at its full resolution, the caption in a band below it.
    QCOMPARE(png.width(), 400);
    QVERIFY(png.height() > 400);
    const optics::PlacedPanel &panel = window.placedMosaic().panels.at(0);
    const QPointF onTopEdge = (panel.corners[0] + panel.corners[1]) / 2;
    bool outlined = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor colour = png.pixelColor(onTopEdge.toPoint() + QPoint(dx, dy));
            outlined |= colour.red() > 180 && colour.green() > 150 && colour.blue() < 140;
        }
    QVERIFY2(outlined, "the panel's outline is drawn on the picture");
    int lit = 0;
    for (int y = 401; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            lit += png.pixelColor(x, y).lightness() > 128;
    QVERIFY2(lit > 100, "the caption is written");
    framing::CaptionFacts facts{
        QStringLiteral("M 51"), framing.app.form().currentSetup(), 30, 3, 2, 20, {}, {}};
    QCOMPARE(
        framing::captionLines(facts, QLocale()),
        (QStringList{"Target: M 51   Telescope: Scope A   Camera: Cam A   Barlow: 1x",
                     "Image scale: 0.93\"/pixel   Field: 15.8' x 15.8'   Angle: 30.0\u00b0   Panels: 3 x 2   "
                     "Overlap: 20 %"}));
}

void FramingWindowTest::exportFailureNamesFileAndReason()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    framing.fetch(QStringLiteral("M 51"));
    const QStringList before = framing.folder();

    framing.answerPath.clear(); // the user cancels the file dialog
    QTest::mouseClick(window.exportCsvButton, Qt::LeftButton);
    QCOMPARE(framing.app.platform().messages, QStringList());

    for (QPushButton *button : {window.exportCsvButton, window.exportPngButton}) {
        framing.answerPath = framing.app.workPath(QStringLiteral("gone/out.file"));
        QTest::mouseClick(button, Qt::LeftButton);
        const QStringList messages = framing.app.platform().takeMessages();
        QCOMPARE(messages.size(), 1);
        const QString start = QStringLiteral("The file %1 could not be written:\r\n")
                                  .arg(QDir::toNativeSeparators(framing.answerPath));
        QVERIFY2(messages[0].startsWith(start) && messages[0].size() > start.size(), qPrintable(messages[0]));
    }
    QCOMPARE(framing.folder(), before);
}

void FramingWindowTest::failingFetchLeavesTheFolder_data()
{
    using Reply = FakeHttpServer::Reply;
    QTest::addColumn<QString>("target");
    QTest::addColumn<Reply>("sesame");
    QTest::addColumn<Reply>("picture");
    QTest::addColumn<QString>("message");
    const Reply found = FakeHttpServer::answer("text/xml", m51Answer);
    const Reply jpeg = FakeHttpServer::answer("image/jpeg", skyJpeg());
    QTest::newRow("nothing typed") << "  " << found << jpeg << "Type a target's name or coordinates.";
    const QByteArray nothingFound =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Sesame>\n<Target option=\"SNV\">\n"
        "  <name>Nowhere 1</name>\n  <INFO>*** Nothing found *** </INFO>\n"
        "</Target>\n</Sesame>\n";
    QTest::newRow("name not found") << "Nowhere 1" << FakeHttpServer::answer("text/xml", nothingFound) << jpeg
                                    << "The name \"Nowhere 1\" was not found by the name resolver (Sesame).";
    QTest::newRow("survey service error")
        << "M 51" << found << FakeHttpServer::error(500, "Internal Server Error")
        << "The sky survey service (hips2fits) answered with an error (HTTP 500 "
           "Internal Server Error).";
    QTest::newRow("JPEG signature, no picture")
        << "M 51" << found << FakeHttpServer::answer("image/jpeg", QByteArray("\xFF\xD8\xFF\xE0 broken", 11))
        << "The picture sent by the sky survey service (hips2fits) cannot be read as a JPEG picture.";
}

void FramingWindowTest::failingFetchLeavesTheFolder()
{
    QFETCH(QString, target);
    QFETCH(FakeHttpServer::Reply, sesame);
    QFETCH(FakeHttpServer::Reply, picture);
    QFETCH(QString, message);
    FramingApp framing;
    framing.serve(sesame, picture);
    framing.app.writeFile(QStringLiteral("a.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    const QStringList before = framing.folder();
    framing.fetch(target);
    QCOMPARE(framing.app.platform().takeMessages(), QStringList{message});
    QCOMPARE(framing.folder(), before);
    QCOMPARE(itemsOf(window.pictureList), QStringList{"a.jpg"});
    QCOMPARE(itemsOf(framing.app.form().skyPictureList), QStringList{"a.jpg"});
    QVERIFY(!window.pictureFacts());
    QVERIFY(window.fetchButton->isEnabled());
    QVERIFY(!window.cancelButton->isVisible());
}

void FramingWindowTest::cancelStopsTheFetch()
{
    FramingApp framing;
    FakeHttpServer::Reply silent;
    silent.mode = FakeHttpServer::Reply::Silent;
    framing.serve(FakeHttpServer::answer("text/xml", m51Answer), silent);
    FramingWindow &window = framing.open();
    const QStringList before = framing.folder();
    AppFixture::type(window.targetBox, QStringLiteral("M 51"));
    QTest::mouseClick(window.fetchButton, Qt::LeftButton);
    QTRY_COMPARE(framing.server.requests.size(), 2);
    QVERIFY(window.isBusy());
    QVERIFY(!window.fetchButton->isEnabled());
    QVERIFY(window.statusLine->text().startsWith(QStringLiteral("Downloading the picture of \"M 51\"")));
    QTest::mouseClick(window.cancelButton, Qt::LeftButton);
    QVERIFY(!window.isBusy());
    QCOMPARE(window.statusLine->text(), QStringLiteral("The download was cancelled."));
    QCOMPARE(framing.app.platform().messages, QStringList());
    QCOMPARE(framing.folder(), before);
}

// Esc presses "Exit" in the main window; the plan made in the framing window
// -- target, picture, centre, angle, panels, overlap -- is there at the next run.
void FramingWindowTest::planKeptAfterExit()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("a.jpg"), skyJpeg());
    framing.app.writeFile(QStringLiteral("b.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    auto typeKeys = [](QWidget *box, const QString &text) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : text)
            QTest::keyClick(box, ch.toLatin1());
        QTest::keyClick(box, Qt::Key_Tab);
    };
    typeKeys(window.targetBox, QStringLiteral("NGC 7000"));
    window.pictureList->setCurrentIndex(window.pictureList->findText(QStringLiteral("b.jpg")));
    typeKeys(window.pictureWidthBox, QStringLiteral("90"));
    typeKeys(window.angleBox, QStringLiteral("32.5"));
    typeKeys(window.panelsAcrossBox, QStringLiteral("3"));
    typeKeys(window.panelsDownBox, QStringLiteral("2"));
    typeKeys(window.overlapBox, QStringLiteral("15"));
    const QPointF centre = onScreen(window.view, window.placedMosaic().centre);
    drag(window.view, centre + QPointF(5, 5), centre + QPointF(-35, 25));
    const optics::SkyOffset moved = window.mosaicCentre();
    QVERIFY(moved.eastArcmin > 0 && moved.northArcmin < 0);
    // An offset reads as a distance and a direction.
    const QString centreText = window.mosaicCentreLabel->text();
    QVERIFY2(centreText.contains(QStringLiteral(" arc-minutes east, ")) &&
                 centreText.endsWith(QStringLiteral(" arc-minutes south of the picture's centre")) &&
                 !centreText.contains(QRegularExpression(QStringLiteral("-\\d"))),
             qPrintable(centreText));

    MainWindow &form = framing.app.form();
    QVERIFY(bringUp(form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form.isShutDown());

    FramingWindow next(framing.app.platform());
    QCOMPARE(next.targetBox->text(), QStringLiteral("NGC 7000"));
    QCOMPARE(next.pictureList->currentText(), QStringLiteral("b.jpg"));
    QCOMPARE(next.pictureWidthBox->text(), QStringLiteral("90"));
    QCOMPARE(next.angleBox->text(), QStringLiteral("32.5"));
    QCOMPARE(next.panelsAcrossBox->value(), 3);
    QCOMPARE(next.panelsDownBox->value(), 2);
    QCOMPARE(next.overlapBox->text(), QStringLiteral("15"));
    QCOMPARE(next.mosaicCentre().eastArcmin, moved.eastArcmin);
    QCOMPARE(next.mosaicCentre().northArcmin, moved.northArcmin);
    QCOMPARE(next.layout().across, 3);
}

void FramingWindowTest::enterInTheTargetBoxFetches()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    window.targetBox->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window.targetBox, QStringLiteral("M 51"));
    QTest::keyClick(window.targetBox, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 20000);
    QVERIFY(window.pictureFacts().has_value());
    QCOMPARE(window.pictureList->currentText(), QStringLiteral("M 51 (DSS2 colour).jpg"));
}

// A picture that cannot be read is said in the window's status line, never in
// a message box (the window may be opening); no picture is chosen until the
// user chooses one.
void FramingWindowTest::unreadablePictureIsToldInTheWindow()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("a.jpg"), "not a picture");
    framing.app.writeFile(QStringLiteral("b.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    QCOMPARE(framing.app.platform().takeMessages(), QStringList());
    QVERIFY2(
        window.statusLine->text().startsWith(QStringLiteral("The sky picture a.jpg could not be loaded: ")),
        qPrintable(window.statusLine->text()));
    QCOMPARE(window.pictureList->currentIndex(), -1);
    QVERIFY(window.picture().isNull());

    window.pictureList->setCurrentIndex(1); // as the user picks b.jpg
    QVERIFY(!window.picture().isNull());
    QCOMPARE(window.statusLine->text(), QString());
    window.pictureList->setCurrentIndex(0);
    QVERIFY(window.picture().isNull());
    QVERIFY(
        window.statusLine->text().startsWith(QStringLiteral("The sky picture a.jpg could not be loaded: ")));
    QCOMPARE(framing.app.platform().takeMessages(), QStringList());
}

// A mosaic far wider than the picture: Fit brings every panel into view with
// the picture, and the status line says the picture is too small for it.
void FramingWindowTest::fitShowsThePictureAndTheWholeMosaic()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg(300, 200));
    FramingWindow &window = framing.open();
    const QString tooLarge =
        QStringLiteral("The mosaic is much larger than the picture: fetch a wider picture "
                       "to see what lies under it.");
    QVERIFY(!window.statusLine->text().contains(tooLarge));
    window.panelsAcrossBox->setValue(10);
    window.panelsDownBox->setValue(3);
    QVERIFY2(window.statusLine->text().contains(tooLarge), qPrintable(window.statusLine->text()));
    QTest::mouseClick(window.fitButton, Qt::LeftButton);

    const QRect seen = window.view->viewport()->rect();
    auto inView = [&](QPointF picturePoint) {
        return seen.contains(onScreen(window.view, picturePoint).toPoint());
    };
    for (const QPointF &corner : {QPointF(0, 0), QPointF(300, 200)})
        QVERIFY(inView(corner));
    for (const optics::PlacedPanel &panel : window.placedMosaic().panels)
        for (const QPointF &corner : panel.corners)
            QVERIFY2(inView(corner), qPrintable(QStringLiteral("panel %1 not in view").arg(panel.number)));

    window.panelsAcrossBox->setValue(2);
    QVERIFY(!window.statusLine->text().contains(tooLarge));
}

void FramingWindowTest::pictureNamedAfterAnObjectIsPlaced_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("named");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::newRow("designation and common name") << "M51 Whirlpool Galaxy.jpg"
                                                 << "M51" << 202.469625 << 47.195167;
    QTest::newRow("the first of two objects") << "M35 and NGC 2158 Open Clusters.jpg"
                                              << "M35" << 92.271083 << 24.338639;
    QTest::newRow("no object") << "High Galactic Latitude Field.jpg"
                               << "" << 0.0 << 0.0;
}

// A sky picture named as the shipped ones are gets the position of the object
// its name starts with, without asking any service; then the panels have RA
// and Dec and the CSV export works.
void FramingWindowTest::pictureNamedAfterAnObjectIsPlaced()
{
    QFETCH(QString, picture);
    QFETCH(QString, named);
    QFETCH(double, ra);
    QFETCH(double, dec);
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("deep_sky.csv"), fewObjects);
    framing.app.writeFile(picture, skyJpeg());
    FramingWindow &window = framing.open();
    QCOMPARE(window.pictureList->currentText(), picture);
    if (named.isEmpty()) {
        // Once a named picture is placed, the catalogue is in; this one stays unplaced.
        const QString placedPicture = QStringLiteral("M51 Whirlpool Galaxy.jpg");
        framing.app.writeFile(placedPicture, skyJpeg());
        window.refreshPictureList();
        window.pictureList->setCurrentIndex(window.pictureList->findText(placedPicture));
        QTRY_VERIFY(window.pictureFacts().has_value());
        window.pictureList->setCurrentIndex(window.pictureList->findText(picture));
        QVERIFY(!window.pictureFacts());
        QCOMPARE(framing.header(1), QStringLiteral("East"));
        QVERIFY(!window.exportCsvButton->isEnabled());
        QCOMPARE(window.centreBox->placeholderText(), QStringLiteral("RA and Dec, or an object's name"));
        return;
    }
    QTRY_VERIFY(window.pictureFacts().has_value());
    QCOMPARE(window.pictureFacts()->centre.raDegrees, ra);
    QCOMPARE(window.pictureFacts()->centre.decDegrees, dec);
    QCOMPARE(window.pictureFacts()->widthArcmin, 60.0); // as the sky picture list knows it
    QCOMPARE(window.centreBox->placeholderText(), QStringLiteral("%1, from the file name").arg(named));
    QCOMPARE(window.statusLine->text(), QString());
    QCOMPARE(framing.header(1), QStringLiteral("RA"));
    QCOMPARE(framing.cell(0, 1), optics::rightAscensionText(ra, QLocale()));
    QCOMPARE(framing.cell(0, 2), optics::declinationText(dec));

    framing.answerPath = framing.app.workPath(QStringLiteral("panels.csv"));
    QVERIFY(window.exportCsvButton->isEnabled());
    QTest::mouseClick(window.exportCsvButton, Qt::LeftButton);
    const QStringList lines = QString::fromUtf8(framing.app.readFile(QStringLiteral("panels.csv")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList fields = lines[1].split(u',');
    QVERIFY2(std::abs(fields.value(1).toDouble() - ra) < 1e-5, qPrintable(lines[1]));
    QVERIFY2(std::abs(fields.value(2).toDouble() - dec) < 1e-5, qPrintable(lines[1]));
    QVERIFY(framing.server.requests.isEmpty());
}

void FramingWindowTest::typedCentrePlacesAPictureOfOnesOwn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::newRow("sexagesimal") << "13 29 52.7 +47 11 43" << true << 202.469583 << 47.195278;
    QTest::newRow("decimal degrees") << "299.9 22.7" << true << 299.9 << 22.7;
    QTest::newRow("an object's name") << "Dumbbell Nebula" << true << 299.901583 << 22.721028;
    QTest::newRow("not a position") << "13 29 52.7 +95 11 43" << false << 0.0 << 0.0;
    QTest::newRow("no such object") << "Nowhere Nebula" << false << 0.0 << 0.0;
}

// The centre typed for a picture of one's own places it, is said to rest on
// the typed width, and is there again for that picture at the next run.
void FramingWindowTest::typedCentrePlacesAPictureOfOnesOwn()
{
    QFETCH(QString, typed);
    QFETCH(bool, placed);
    QFETCH(double, ra);
    QFETCH(double, dec);
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("deep_sky.csv"), fewObjects);
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg(300, 200));
    FramingWindow &window = framing.open();
    AppFixture::type(window.pictureWidthBox, QStringLiteral("90"));
    window.centreBox->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window.centreBox, typed);
    QTest::keyClick(window.centreBox, Qt::Key_Return);
    QCOMPARE(window.pictureFacts().has_value(), placed);
    QCOMPARE(framing.header(1), placed ? QStringLiteral("RA") : QStringLiteral("East"));
    QCOMPARE(window.exportCsvButton->isEnabled(), placed);
    if (placed) {
        QVERIFY(std::abs(window.pictureFacts()->centre.raDegrees - ra) < 1e-5);
        QVERIFY(std::abs(window.pictureFacts()->centre.decDegrees - dec) < 1e-5);
        QCOMPARE(window.pictureFacts()->widthArcmin, 90.0);
        QCOMPARE(
            window.statusLine->text(),
            QStringLiteral("The panels' RA and Dec take own.jpg to be 90 arc-minutes wide: type its real "
                           "width in \"Picture width\" if it shows more or less."));
        QCOMPARE(window.mosaicCentreLabel->text(),
                 QStringLiteral("Mosaic centre: %1   %2")
                     .arg(optics::rightAscensionText(window.pictureFacts()->centre.raDegrees, QLocale()),
                          optics::declinationText(window.pictureFacts()->centre.decDegrees)));
    } else {
        QVERIFY2(!window.statusLine->text().isEmpty(), "says why the centre cannot be used");
    }
    QVERIFY(framing.server.requests.isEmpty());

    FramingWindow next(framing.app.platform());
    QCOMPARE(next.pictureList->currentText(), QStringLiteral("own.jpg"));
    QCOMPARE(next.centreBox->text(), typed);
}

// A mosaic reaching beyond the picture is exported whole on a dark canvas,
// the caption's band below it free of outlines, with N and E arrows.
void FramingWindowTest::exportedPictureHoldsTheWholeMosaic()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg(300, 200));
    FramingWindow &window = framing.open();
    window.panelsAcrossBox->setValue(6);
    window.panelsDownBox->setValue(5);
    AppFixture::type(window.angleBox, QStringLiteral("20"));
    const QRectF bounds = optics::mosaicBounds(window.placedMosaic());
    QVERIFY(bounds.width() > 300 && bounds.height() > 200);

    framing.answerPath = framing.app.workPath(QStringLiteral("framing.png"));
    QTest::mouseClick(window.exportPngButton, Qt::LeftButton);
    QCOMPARE(framing.app.platform().messages, QStringList());
    const QImage png(framing.answerPath, "PNG");
    QVERIFY(!png.isNull());
    const QRect canvas = framingCanvas(QSize(300, 200), window.placedMosaic());
    QVERIFY(canvas.contains(bounds.toRect()));
    QCOMPARE(png.width(), canvas.width());
    QVERIFY(png.height() > canvas.height());

    // Every panel's outline is there, inside the picture or not.
    for (const optics::PlacedPanel &panel : window.placedMosaic().panels) {
        const QPointF onLeftEdge = (panel.corners[0] + panel.corners[3]) / 2 - canvas.topLeft();
        bool outlined = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                outlined |= isOutlineColour(png.pixelColor(onLeftEdge.toPoint() + QPoint(dx, dy)));
        QVERIFY2(outlined, qPrintable(QStringLiteral("panel %1 outlined").arg(panel.number)));
    }
    // Beyond the picture the canvas is dark and plain; the picture keeps its place.
    QCOMPARE(png.pixelColor(0, 0), framingCanvasColour);
    const QPoint pictureMiddle = QPoint(150, 100) - canvas.topLeft();
    QVERIFY(png.pixelColor(pictureMiddle).lightness() > 90);
    for (int y = canvas.height(); y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            QVERIFY2(!isOutlineColour(png.pixelColor(x, y)), "an outline reaches into the caption");

    // North up, east to the left, as on every north-up picture.
    const CompassPlace compass = compassPlace(canvas.size());
    auto whiteNear = [&](QPointF at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor colour = png.pixelColor(at.toPoint() + QPoint(dx, dy));
                if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200) return true;
            }
        return false;
    };
    const double along = compass.arrowLength * 0.6;
    QVERIFY2(whiteNear(compass.foot + QPointF(0, -along)), "the north arrow points up");
    QVERIFY2(whiteNear(compass.foot + QPointF(-along, 0)), "the east arrow points left");
    QVERIFY(!whiteNear(compass.foot + QPointF(along, 0)));
    QVERIFY(!whiteNear(compass.foot + QPointF(0, along)));
}

// The object outlines, shown or not and to which magnitude, are as the user
// left them when the window opens at the next run.
void FramingWindowTest::outlineChoicesLastToTheNextRun()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    QVERIFY(window.outlinesBox->isChecked());
    QCOMPARE(window.outlineMagnitudeBox->text(), QStringLiteral("12"));
    AppFixture::type(window.outlineMagnitudeBox, QStringLiteral("9.5"));
    QTest::mouseClick(window.outlinesBox, Qt::LeftButton);
    QVERIFY(!window.outlinesBox->isChecked());

    FramingWindow next(framing.app.platform());
    QVERIFY(!next.outlinesBox->isChecked());
    QVERIFY(!next.outlineMagnitudeBox->isEnabled());
    QCOMPARE(next.outlineMagnitudeBox->text(), QStringLiteral("9.5"));
    QTest::mouseClick(next.outlinesBox, Qt::LeftButton);

    FramingWindow third(framing.app.platform());
    QVERIFY(third.outlinesBox->isChecked());
}

// Tab goes down the controls on the left, then to the picture; the hidden
// Cancel and, on a picture without coordinates, the disabled CSV export are
// passed over.
void FramingWindowTest::tabFollowsTheControlsAsShown()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    window.targetBox->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 17; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"txtFramingTarget", "cboFramingSurvey", "cmdFramingFetch",
                                   "cboFramingPicture", "txtFramingWidth", "txtFramingCentre", "chkOutlines",
                                   "txtOutlineMagnitude", "txtAngle", "spnPanelsAcross", "spnPanelsDown",
                                   "txtOverlap", "tblPanels", "cmdFramingImport", "cmdExportPng",
                                   "cmdFramingFit", "viewFraming", "txtFramingTarget"}));
}

// Hovering over any input or result tells what it is: the inputs what to
// type, the results what they mean before their formula.
void FramingWindowTest::inputsAndResultsExplainThemselves()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    const QList<QWidget *> explained{window.targetBox,
                                     window.surveyList,
                                     window.pictureList,
                                     window.pictureWidthBox,
                                     window.centreBox,
                                     window.outlinesBox,
                                     window.outlineMagnitudeBox,
                                     window.angleBox,
                                     window.panelsAcrossBox,
                                     window.panelsDownBox,
                                     window.overlapBox,
                                     window.fieldLabel,
                                     window.mosaicSizeLabel,
                                     window.mosaicCentreLabel,
                                     window.panelTable,
                                     window.exportCsvButton,
                                     window.exportPngButton,
                                     window.fitButton,
                                     window.exportSequencerButton,
                                     window.importButton};
    for (QWidget *widget : explained)
        QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    QVERIFY(window.pictureWidthBox->toolTip().contains(QStringLiteral("arc-minutes: above 0, at most 3600")));
    QVERIFY(window.angleBox->toolTip().contains(QStringLiteral("degrees, from 0 to 360")));
    const QString field = window.fieldLabel->toolTip();
    QVERIFY(field.startsWith(QStringLiteral("The sky one panel covers")));
    QVERIFY(field.indexOf(QStringLiteral("Choose other equipment")) < field.indexOf(QStringLiteral(" = ")));
    const QAbstractItemModel *panels = window.panelTable->model();
    for (int column = 0; column < panels->columnCount(); ++column)
        QVERIFY(!panels->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

// Typed key by key, the outline magnitude is drawn at once but stored only
// when the box is left, and only a whole figure in its range: "5,5" in an
// English locale never leaves 5 behind.
void FramingWindowTest::outlineMagnitudeIsStoredWhenTheBoxIsLeft()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    auto stored = [&] { return framing.app.setting(QStringLiteral("OutlineMagnitude"), framingSection); };
    AppFixture::type(window.outlineMagnitudeBox, QStringLiteral("5,5"));
    QCOMPARE(stored(), QString());
    leave(window.outlineMagnitudeBox);
    QCOMPARE(stored(), QString());
    AppFixture::type(window.outlineMagnitudeBox, QStringLiteral("9.5"));
    QCOMPARE(stored(), QString());
    leave(window.outlineMagnitudeBox);
    QCOMPARE(stored(), QStringLiteral("9.5"));
}

void FramingWindowTest::targetNameIsEchoedOrItsProblemSaid_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::newRow("a catalogue name") << true << "whirlpool galaxy"
                                      << "M 51 (NGC 5194) at 13h 29m 52.7s +47\u00b0 11' 43\"";
    QTest::newRow("a name the catalogue does not know") << true << "Nowhere"
                                                        << "";
    QTest::newRow("coordinates") << true << "13 29 52.7 +47 11 43"
                                 << "";
    QTest::newRow("no catalogue") << false << "M 51"
                                  << "Deep-sky catalogue unavailable: No such file or directory.";
}

// Beside the target box the window says what a name was found as once the
// user finishes it, or why the catalogue could not tell.
void FramingWindowTest::targetNameIsEchoedOrItsProblemSaid()
{
    QFETCH(bool, catalogue);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    FramingApp framing;
    if (catalogue) framing.app.writeFile(QStringLiteral("deep_sky.csv"), fewObjects);
    FramingWindow &window = framing.open();
    QCOMPARE(window.fetcher->foundLine->objectName(), QStringLiteral("lblFramingTargetFound"));
    AppFixture::type(window.targetBox, typed);
    QCOMPARE(window.fetcher->foundLine->text(), QString());
    leave(window.targetBox);
    QCOMPARE(window.fetcher->foundLine->text(), found);
    QCOMPARE(window.fetcher->foundLine->textFormat(), Qt::PlainText);
    QVERIFY(framing.server.requests.isEmpty());
}

// An object's name goes into the notes as it is written, even one that holds
// what looks like a place for a figure.
void FramingWindowTest::objectNamesAreShownAsWritten()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    window.frameTarget(QStringLiteral("Odd %2 Cloud"), optics::SkyPosition{10, 20}, 0, 12, 1);
    QVERIFY2(window.statusLine->text().startsWith(
                 QStringLiteral("Odd %2 Cloud needs 12 x 1 panels; this window lays out at most 10 x 10.")),
             qPrintable(window.statusLine->text()));
}

void FramingWindowTest::mosaicCentreComesFromTheTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<bool>("plainSky");
    QTest::newRow("an object no picture shows") << "M 27" << 299.901583 << 22.721028 << true;
    QTest::newRow("the object the picture shows") << "M 51" << 202.469625 << 47.195167 << false;
    QTest::newRow("typed coordinates") << "19 59 36 +22 43 16" << 299.9 << 22.721111 << true;
}

// The target places the mosaic, whatever picture is chosen: over the picture
// when it covers the mosaic's centre, else over a plain sky with the grid and
// the catalogue's objects; the panels are named after the target they lie on.
void FramingWindowTest::mosaicCentreComesFromTheTarget()
{
    QFETCH(QString, target);
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(bool, plainSky);
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("deep_sky.csv"), fewObjects);
    framing.app.writeFile(QStringLiteral("M51 Whirlpool Galaxy.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    QTRY_VERIFY(window.pictureFacts().has_value());
    typeAndLeave(window.targetBox, target);
    QVERIFY(window.placedMosaic().centreSky);
    QVERIFY(std::abs(window.placedMosaic().centreSky->raDegrees - ra) < 1e-5);
    QVERIFY(std::abs(window.placedMosaic().centreSky->decDegrees - dec) < 1e-5);
    QCOMPARE(window.showsPlainSky(), plainSky);
    QCOMPARE(window.view->skyGrid().empty(), !plainSky);
    QCOMPARE(
        window.statusLine->text().contains(QStringLiteral("No picture of %1 is in the folder").arg(target)),
        plainSky);
    QStringList outlined;
    for (const framing::ObjectOutline &outline : window.view->objectOutlines())
        outlined << outline.name;
    QVERIFY2(outlined.contains(plainSky ? QStringLiteral("M 27") : QStringLiteral("M 51")),
             qPrintable(outlined.join(u',')));
    QCOMPARE(framing.cell(0, 1), optics::rightAscensionText(ra, QLocale()));

    framing.answerPath = framing.app.workPath(QStringLiteral("panels.csv"));
    QTest::mouseClick(window.exportCsvButton, Qt::LeftButton);
    const QStringList fields = QString::fromUtf8(framing.app.readFile(QStringLiteral("panels.csv")))
                                   .split(QStringLiteral("\r\n"))
                                   .value(1)
                                   .split(u',');
    QCOMPARE(fields.value(0), QStringLiteral("\"%1 Panel 1\"").arg(target));
    QVERIFY(std::abs(fields.value(1).toDouble() - ra) < 1e-5);
    QVERIFY(std::abs(fields.value(2).toDouble() - dec) < 1e-5);
    QVERIFY(framing.server.requests.isEmpty());
}

// A centre typed for a picture belongs to that picture: another target leaves
// it alone, and the picture comes back behind the panels at its own target.
void FramingWindowTest::typedPictureCentreStaysThePictures()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("deep_sky.csv"), fewObjects);
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    typeAndLeave(window.centreBox, QStringLiteral("M 51"));
    QVERIFY(window.pictureFacts());
    typeAndLeave(window.targetBox, QStringLiteral("M 27"));
    QVERIFY(window.showsPlainSky());
    QCOMPARE(window.centreBox->text(), QStringLiteral("M 51"));
    QCOMPARE(window.pictureFacts()->centre.raDegrees, 202.469625);
    QVERIFY(std::abs(window.placedMosaic().centreSky->raDegrees - 299.901583) < 1e-6);
    typeAndLeave(window.targetBox, QStringLiteral("M 51"));
    QVERIFY(!window.showsPlainSky());
    QCOMPARE(window.pictureList->currentText(), QStringLiteral("own.jpg"));
    QVERIFY(std::abs(window.placedMosaic().centreSky->raDegrees - 202.469625) < 1e-6);
}

void FramingWindowTest::boxesKeepWhatWasTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");    // of the stored plan
    QTest::addColumn<QString>("stored"); // the value kept, never a prefix of the typed one
    QTest::newRow("overlap 60") << "txtOverlap"
                                << "60"
                                << "Overlap"
                                << "10";
    QTest::newRow("panels 11") << "spnPanelsAcross"
                               << "11"
                               << "PanelsAcross"
                               << "1";
    QTest::newRow("picture width 1e999") << "txtFramingWidth"
                                         << "1e999"
                                         << "Width"
                                         << "60";
}

// A text that cannot be used stays in its box as typed and is marked in the
// error line; the mosaic and the stored plan keep the value from before.
void FramingWindowTest::boxesKeepWhatWasTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("own.jpg"), skyJpeg());
    FramingWindow &window = framing.open();
    QWidget *input = window.findChild<QWidget *>(box);
    QVERIFY(input);
    const optics::MosaicLayout before = window.layout();
    typeAndLeave(input, typed);
    const QString shown = qobject_cast<QLineEdit *>(input) ? qobject_cast<QLineEdit *>(input)->text()
                                                           : qobject_cast<QSpinBox *>(input)->text();
    QCOMPARE(shown, typed);
    QVERIFY2(window.inputHint->text().contains(QStringLiteral("\"%1\"").arg(typed)),
             qPrintable(window.inputHint->text()));
    QCOMPARE(window.layout().overlapPercent, before.overlapPercent);
    QCOMPARE(window.layout().across, before.across);
    const double panelPixels =
        window.placedMosaic().panels.at(0).corners[1].x() - window.placedMosaic().panels.at(0).corners[0].x();
    QVERIFY2(std::abs(panelPixels - framing.fieldWidth() * 400 / 60) < 1e-6,
             qPrintable(QString::number(panelPixels)));
    window.savePlan();
    QCOMPARE(framing.app.platform().readSetting(key, QString(), QStringLiteral("FramingPlan")), stored);
}

// The sheet to print: at most 6,000 pixels on its long side however large the
// mosaic, with the catalogue's outlines the window shows, and a caption that
// lists the mosaic's centre and each panel's.
void FramingWindowTest::exportedPictureIsCappedWithOutlinesAndCentres()
{
    FramingApp framing;
    framing.app.writeFile(QStringLiteral("deep_sky.csv"), fewObjects);
    framing.app.writeFile(QStringLiteral("M51 Whirlpool Galaxy.jpg"), skyJpeg(1000, 1000));
    FramingWindow &window = framing.open();
    QTRY_VERIFY(window.pictureFacts().has_value());
    typeAndLeave(window.pictureWidthBox, QStringLiteral("20")); // 50 pixels to the arc-minute
    window.panelsAcrossBox->setValue(10);
    window.panelsDownBox->setValue(10);
    QVERIFY(optics::mosaicBounds(window.placedMosaic()).width() > 6000);
    QTRY_VERIFY(!window.view->objectOutlines().empty());

    framing.answerPath = framing.app.workPath(QStringLiteral("sheet.png"));
    QTest::mouseClick(window.exportPngButton, Qt::LeftButton);
    QCOMPARE(framing.app.platform().messages, QStringList());
    const QImage png(framing.answerPath, "PNG");
    QVERIFY(!png.isNull());
    QVERIFY2(png.width() <= 6000 && png.height() <= 6000,
             qPrintable(QStringLiteral("%1 x %2").arg(png.width()).arg(png.height())));
    int outlinePixels = 0;
    for (int y = 0; y < png.height(); y += 2)
        for (int x = 0; x < png.width(); x += 2) {
            const QColor colour = png.pixelColor(x, y);
            outlinePixels +=
                colour.green() > 200 && colour.red() > 110 && colour.red() < 170 && colour.blue() < 170;
        }
    QVERIFY2(outlinePixels > 10, "the catalogue's outline of M 51 is drawn");

    framing::CaptionFacts facts{
        QStringLiteral("M 51"), framing.app.form().currentSetup(), 0, 2, 1, 10, {}, {}};
    facts.centre = optics::SkyPosition{202.469625, 47.195167};
    facts.panelCentres = {{202.5, 47.2}, {202.4, 47.19}};
    const QStringList caption = framing::captionLines(facts, QLocale());
    QCOMPARE(caption.mid(2), (QStringList{"Mosaic centre: 13h 29m 52.7s +47\u00b0 11' 43\" (J2000)",
                                          "Panel 1: 13h 30m 00.0s +47\u00b0 12' 00\"    "
                                          "Panel 2: 13h 29m 36.0s +47\u00b0 11' 24\""}));
}

void FramingWindowTest::sequencerExportAgreesWithThePanelTable_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("angle");
    QTest::newRow("1x1 at 0") << "05 05 30 -07 03 20" << 1 << 1 << "0";
    QTest::newRow("2x1 at 15") << "05 05 30 -07 03 20" << 2 << 1 << "15";
    QTest::newRow("3x3 at 90") << "20 58 47 +44 19 48" << 3 << 3 << "90";
    QTest::newRow("3x3 at 189.3") << "05 05 30 -07 03 20" << 3 << 3 << "189.3";
    QTest::newRow("2x2 at 359") << "13 29 53 +47 11 43" << 2 << 2 << "359";
    QTest::newRow("near the pole") << "02 31 49 +89 15 51" << 3 << 2 << "30";
    QTest::newRow("across 0 h") << "00 00 20 +10 00 00" << 3 << 1 << "0";
}

// Exported, then read apart from the program's readers: the centre and every
// pane where the panel table puts them, to the second.
void FramingWindowTest::sequencerExportAgreesWithThePanelTable()
{
    QFETCH(QString, target);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(QString, angle);
    FramingApp framing;
    FramingWindow &window = framing.open();
    typeAndLeave(window.targetBox, target);
    window.panelsAcrossBox->setValue(across);
    window.panelsDownBox->setValue(down);
    typeAndLeave(window.angleBox, angle);
    typeAndLeave(window.overlapBox, QStringLiteral("20"));
    framing.answerPath = framing.app.workPath(QStringLiteral("mosaic.csv"));
    QVERIFY(window.exportSequencerButton->isEnabled());
    QTest::mouseClick(window.exportSequencerButton, Qt::LeftButton);
    QCOMPARE(framing.suggestedPaths.value(0),
             framing.app.workPath(QStringLiteral("%1 %2x%3.csv").arg(target).arg(across).arg(down)));
    const QStringList lines = QString::fromUtf8(framing.app.readFile(QStringLiteral("mosaic.csv")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0),
             QStringLiteral("Pane, RA, DEC, Position Angle (East), Pane width (arcmins), Pane "
                            "height (arcmins), Overlap, Row, Column"));
    QCOMPARE(lines.size(), 2 + across * down);
    const QStringList centre = lines[1].split(QStringLiteral(", "));
    QCOMPARE(centre.value(0), target + QStringLiteral(" Center"));
    QCOMPARE(centre.mid(7), (QStringList{"-", "-"}));
    QCOMPARE(centre.value(3), QString::number(QLocale().toDouble(window.angleBox->text()), 'f', 2));
    QCOMPARE(centre.value(6), QStringLiteral("20%"));
    for (int pane = 1; pane <= across * down; ++pane) {
        const QStringList fields = lines[pane + 1].split(QStringLiteral(", "));
        QCOMPARE(fields.size(), 9);
        QCOMPARE(fields[0], QStringLiteral("%1 Pane %2").arg(target).arg(pane));
        QCOMPARE(fields[7].toInt(), (pane - 1) / across + 1);
        QCOMPARE(fields[8].toInt(), (pane - 1) % across + 1);
        QCOMPARE(fields[4], QString::number(framing.fieldWidth(), 'f', 2));
        // The table's RA to a tenth of a second of time, its declination to the second.
        double raDifference = sexagesimalSeconds(fields[1]) - sexagesimalSeconds(framing.cell(pane - 1, 1));
        raDifference = std::remainder(raDifference, 86400.0);
        const double decDifference =
            sexagesimalSeconds(fields[2]) - sexagesimalSeconds(framing.cell(pane - 1, 2));
        QVERIFY2(std::abs(raDifference) <= 1 && std::abs(decDifference) <= 1,
                 qPrintable(lines[pane + 1] + QStringLiteral(" / ") + framing.cell(pane - 1, 1) + u' ' +
                            framing.cell(pane - 1, 2)));
        QVERIFY2(std::abs(std::remainder(fields[3].toDouble() -
                                             QLocale().toDouble(framing.cell(pane - 1, 3).chopped(1)),
                                         360.0)) < 0.06,
                 qPrintable(fields[3]));
    }
}

// The web planners' sample rebuilds its mosaic: two panes down at 189.3
// degrees with 86.4' panels, more than 2 % from the main window's field; the
// mosaic exported, imported and exported again is the same file.
void FramingWindowTest::webPlannerSampleImportsAndRoundTrips()
{
    FramingApp framing;
    FramingWindow &window = framing.open();
    framing.app.writeFile(QStringLiteral("sample.csv"), webPlannerSample);
    QString toOpen = framing.app.workPath(QStringLiteral("sample.csv"));
    framing.app.platform().onOpenQuestion = [&](const QString &, const QString &, const QString &) {
        return toOpen;
    };
    QTest::mouseClick(window.importButton, Qt::LeftButton);
    QCOMPARE(framing.app.platform().messages, QStringList());
    QCOMPARE(window.panelsAcrossBox->value(), 1);
    QCOMPARE(window.panelsDownBox->value(), 2);
    QCOMPARE(window.angleBox->text(), QStringLiteral("189.3"));
    QCOMPARE(window.overlapBox->text(), QStringLiteral("20"));
    QCOMPARE(window.layout().panelWidthArcmin, 86.4);
    QCOMPARE(window.layout().panelHeightArcmin, 86.4);
    QVERIFY2(window.fieldLabel->text().startsWith(
                 QStringLiteral("One panel: 86.4 x 86.4 arc-minutes (from the imported file")),
             qPrintable(window.fieldLabel->text()));
    QVERIFY2(window.statusLine->text().contains(QStringLiteral("more than 2 % apart")),
             qPrintable(window.statusLine->text()));
    QCOMPARE(window.targetBox->text(), QStringLiteral("05 05 30 -07 03 20"));
    QVERIFY(std::abs(window.placedMosaic().centreSky->raDegrees - 76.375) < 1e-9);
    QVERIFY(std::abs(window.placedMosaic().centreSky->decDegrees + (7 + 3 / 60.0 + 20 / 3600.0)) < 1e-9);

    framing.answerPath = framing.app.workPath(QStringLiteral("first.csv"));
    QTest::mouseClick(window.exportSequencerButton, Qt::LeftButton);
    toOpen = framing.answerPath;
    window.panelsAcrossBox->setValue(3); // changed, then read back from the file
    QTest::mouseClick(window.importButton, Qt::LeftButton);
    QCOMPARE(window.panelsAcrossBox->value(), 1);
    framing.answerPath = framing.app.workPath(QStringLiteral("second.csv"));
    QTest::mouseClick(window.exportSequencerButton, Qt::LeftButton);
    QCOMPARE(framing.app.readFile(QStringLiteral("second.csv")),
             framing.app.readFile(QStringLiteral("first.csv")));
    QCOMPARE(framing.app.platform().messages, QStringList());

    // Other equipment in the main window ends the file's panel size.
    MainWindow &form = framing.app.form();
    form.selectIndex(form.cameraList, form.cameraList->findText(QStringLiteral("Cam B")));
    QCOMPARE(window.layout().panelWidthArcmin, form.currentSetup()->fieldWidth.toDouble());
}

void FramingWindowTest::importNamesBadLinesAndKeepsTheRest_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message"); // its start
    QTest::addColumn<int>("down");        // of the mosaic shown afterwards; 0: nothing changed
    QByteArray letters = webPlannerSample;
    letters.replace("05hr 05' 07\"", "05hr 05' O7\"");
    QTest::newRow("letters in RA") << letters
                                   << "These lines of %1 could not be read and were left out; the rest was "
                                      "imported:\r\nLine 3: the RA"
                                   << 2;
    QByteArray overlap = webPlannerSample;
    overlap.replace("86.40, 86.40, 20%, 2, 1", "86.40, 86.40, 120%, 2, 1");
    QTest::newRow("overlap of 120 %")
        << overlap
        << "These lines of %1 could not be read and were left out; the rest was "
           "imported:\r\nLine 4: the overlap \"120%\""
        << 1;
    QByteArray noRa = webPlannerSample;
    noRa.replace("Pane, RA,", "Pane, Right ascension,");
    QTest::newRow("missing column") << noRa
                                    << "The mosaic in %1 cannot be imported:\r\nThe file has no \"RA\" column"
                                    << 0;
    QTest::newRow("empty file") << QByteArray() << "The mosaic in %1 cannot be imported:\r\nThe file is empty"
                                << 0;
    QByteArray large = webPlannerSample;
    while (large.size() <= 10 * 1024 * 1024)
        large += "Pane 3, 05hr 05' 52\", -06\xc2\xba 29' 14\", 189.29, 86.40, 86.40, 20%, 3, 1\r\n";
    QTest::newRow("10 MB") << large << "The mosaic in %1 cannot be imported:\r\nThe file holds " << 0;
}

void FramingWindowTest::importNamesBadLinesAndKeepsTheRest()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, down);
    FramingApp framing;
    FramingWindow &window = framing.open();
    typeAndLeave(window.targetBox, QStringLiteral("13 29 53 +47 11 43"));
    framing.app.writeFile(QStringLiteral("mosaic.csv"), file);
    const QString path = framing.app.workPath(QStringLiteral("mosaic.csv"));
    framing.app.platform().onOpenQuestion = [&](const QString &, const QString &, const QString &) {
        return path;
    };
    QTest::mouseClick(window.importButton, Qt::LeftButton);
    const QStringList messages = framing.app.platform().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(message.arg(QDir::toNativeSeparators(path))), qPrintable(messages[0]));
    if (down == 0) {
        QCOMPARE(window.targetBox->text(), QStringLiteral("13 29 53 +47 11 43"));
        QCOMPARE(window.panelsDownBox->value(), 1);
        QCOMPARE(window.angleBox->text(), QStringLiteral("0.0"));
    } else {
        QCOMPARE(window.targetBox->text(), QStringLiteral("05 05 30 -07 03 20"));
        QCOMPARE(window.panelsDownBox->value(), down);
        QCOMPARE(window.angleBox->text(), QStringLiteral("189.3"));
    }
}

QTEST_MAIN(FramingWindowTest)
#include "tst_framing_window.moc"
