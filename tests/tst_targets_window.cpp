// The targets window run from the real main window: opened from the View menu
// with the catalogue read only then, filtered by typed words, type, magnitude
// and fit, sorted with missing figures last, following the main window's
// setup, and "Frame" opening the framing window on the chosen object. Known
// names are found without the online resolver (a stand-in server counts the
// requests), and the framing picture outlines the catalogue's objects. With a
// site kept by the night window, each object's hours (and Moon-free hours) on
// the night window's date are listed, follow that date, and "Up tonight"
// keeps those up for an hour or more; each object's best month of the year
// from that date's month is listed, worked out once for a site and month, and
// "Best this month" keeps those best in that month.
#include "app/framing/sequencer_csv.h"
#include "app/night/catalogue_year_job.h"
#include "app/night/planned_night.h"
#include "optics/sky_projection.h"
#include "sky/deep_sky_catalogue.h"
#include "sky/night_events.h"
#include "support/app_fixture.h"
#include "support/fake_http_server.h"
#include "support/main_window_input.h"
#include "support/modal_dialog.h"
#include "ui/dialogs/sky_picture_dialog.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"
#include "ui/planning/targets/target_table_model.h"
#include "ui/planning/targets/targets_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

namespace {

// Seven objects; in the worked example's 15.8' square field M 1 fills 30 to
// 90 %, M 1, M 57 and NGC 5 fit in one panel (M 13, at 95 %, just does not),
// IC 1 has no size. Without a position angle an object is fitted as the
// circle of its major axis: NGC 7000 needs 9 x 9 panels.
const QByteArray smallCatalogue =
    "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
    "NGC 224,M 31,Andromeda Galaxy,galaxy,10.684792,+41.269056,4.36,177.83,69.66,35\n"
    "NGC 1952,M 1,Crab Nebula,supernova remnant,83.633000,+22.014500,8.4,8,,\n"
    "NGC 6720,M 57,Ring Nebula,planetary nebula,283.396000,+33.029000,8.8,1.4,1,\n"
    "NGC 6205,M 13,Great Hercules Globular Cluster,globular cluster,250.423000,+36.461000,5.8,15,5,\n"
    "NGC 7000,,North America Nebula,nebula,314.750000,+44.330000,4,120,100,\n"
    "IC 1,,,other,2.110000,+27.720000,,,,\n"
    "NGC 5,,Nébuleuse Test,galaxy,1.500000,+35.360000,13.1,0.8,0.5,115\n";

// Encodes a plain dark 400 x 400 picture in memory, so no test needs an image file on disk. The
// size matters to the outline test, which works out pixel positions from 400 pixels across. A
// failed encoding ends the program through qFatal instead of handing on an empty picture.
QByteArray skyJpeg()
{
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG")) qFatal("cannot make a JPEG");
    return bytes;
}

// Sets up the program around one catalogue and reads the targets window back as text. The settings
// and the catalogue are in place once the constructor returns, so a test can still add its own
// files and settings before open() starts the main window. The window pointer is not owned here
// and stays null until open() or the test sets it; the reading helpers below dereference it.
class TargetsApp {
public:
    explicit TargetsApp(const QByteArray &catalogue = smallCatalogue)
    {
        app.writeFile(QStringLiteral("deep_sky.csv"), catalogue);
        // Both picture services are pointed at the local server, so a test reaches no network and
        // can count what was asked for in server.requests.
        app.setSetting(QStringLiteral("SesameUrl"), server.url(QStringLiteral("/sesame")).toString(),
                       QStringLiteral("Survey"));
        app.setSetting(QStringLiteral("Hips2FitsUrl"), server.url(QStringLiteral("/hips2fits")).toString(),
                       QStringLiteral("Survey"));
        // A request is told apart by the start of its path: /sesame gets a resolver answer with a
        // fixed position, everything else a JPEG. The resolver gives the same position whatever
        // name was asked for, so tests judge the kind and number of requests, not the place found.
        server.setHandler([](const QByteArray &target) {
            if (target.startsWith("/sesame"))
                return FakeHttpServer::answer("text/xml",
                                              "<?xml version=\"1.0\"?>\n<Sesame><Target><Resolver name=\"S\">"
                                              "<jradeg>202.46963542</jradeg><jdedeg>+47.19525833</jdedeg>"
                                              "</Resolver></Target></Sesame>\n");
            return FakeHttpServer::answer("image/jpeg", skyJpeg());
        });
    }

    // Starts the main window with the worked example, opens the targets window through its menu
    // action and lets events run for up to 5 seconds until the catalogue is shown. Running out of
    // time only logs a warning, so the test carries on and fails at its own comparisons, with the
    // warning in the log to explain them.
    TargetsWindow &open()
    {
        MainWindow &form = app.startWithWorkedExample();
        form.targetsAction->trigger();
        window = form.targetsWindow();
        if (!QTest::qWaitFor([this] { return window->isCatalogueShown(); }, 5000))
            qWarning("the deep-sky catalogue was not shown");
        return *window;
    }

    // Reads a column from the model the table view itself uses, so the texts are those of the rows
    // left by the filters, in the order they are sorted, and not the whole catalogue.
    QStringList column(int column) const
    {
        QStringList texts;
        const QAbstractItemModel *model = window->targetTable->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->data(model->index(row, column)).toString();
        return texts;
    }
    QStringList identifiers() const { return column(TargetTableModel::IdentifierColumn); }
    // Finds the row by its identifier each time, so sorting between two calls does no harm. An
    // object that is not listed gives index -1, for which value() returns an empty text, the same
    // as an empty cell. A test for an empty cell therefore only means something while the object's
    // row is known to be listed.
    QString cellOf(const QString &identifier, int column) const
    {
        return this->column(column).value(identifiers().indexOf(identifier));
    }
    // QVERIFY2 returns from this helper alone: the test is marked as failed, but its next line
    // still runs.
    void selectRow(const QString &identifier)
    {
        const int row = identifiers().indexOf(identifier);
        QVERIFY2(row >= 0, qPrintable(identifier));
        window->targetTable->setCurrentIndex(window->targetTable->model()->index(row, 0));
    }

    AppFixture app;
    FakeHttpServer server;
    TargetsWindow *window = nullptr;
};

// Sorts as text, not by catalogue number, so "NGC 1952" comes before "NGC 224" and that before
// "NGC 5". Expected lists compared with the result have to be written in this same order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Each test builds its own TargetsApp and so starts the program afresh with its own files and
// settings; nothing carries over from one test to the next. A slot whose name ends in _data fills
// the table of rows for the test of the same name, which then runs once for each row.
class TargetsWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromMenuAndReadsCatalogueThen();
    void shippedCatalogueIsListed();
    void typedWordsFilter_data();
    void typedWordsFilter();
    void typeMagnitudeAndFitFilter_data();
    void typeMagnitudeAndFitFilter();
    void badMagnitudeKeepsTheList();
    void sortsByValueWithMissingLast();
    void followsSetupChanges();
    void frameOpensFramingWindow();
    void nightButtonOpensTheNightWindowOnTheObject();
    void frameFindsPictureOfTheObject();
    void exportsWhatTheListShowsForASequencer();
    void knownNamesSendNoResolverRequest();
    void skyPictureDialogFindsKnownNames();
    void outlinesOnPictureWithCoordinates();
    void outlineDecidesFitFrameAndDrawing();
    void damagedCatalogueIsReported();
    void hoursAtTheNightWindowsSite();
    void noDarknessIsSaid();
    void closedWhileTheHoursAreWorkedOut();
    void noSiteNoHoursTonight();
    void bestMonthOfEachObject();
    void exactDesignationComesFirst();
};

// Goes without TargetsApp::open(), because it has to look at the program between start-up and the
// menu action. It sets targets.window itself before using the column helpers.
void TargetsWindowTest::opensFromMenuAndReadsCatalogueThen()
{
    TargetsApp targets;
    MainWindow &form = targets.app.startWithWorkedExample();
    // Start-up reads no deep-sky catalogue.
    QVERIFY(!form.findChild<sky::DeepSkyCatalogue *>());
    QCOMPARE(form.targetsAction->objectName(), QStringLiteral("view_targets"));
    QCOMPARE(form.targetsAction->text(), QStringLiteral("Targets..."));
    QCOMPARE(form.targetsAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    form.targetsAction->trigger();
    TargetsWindow *window = form.targetsWindow();
    QCOMPARE(window->objectName(), QStringLiteral("frmTargets"));
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // Showing the window and listing the catalogue are separate steps, so the count is waited for.
    // The full 7 of 7 also shows that no row of the small catalogue was refused.
    QTRY_COMPARE(window->countLabel->text(), QStringLiteral("7 of 7 objects"));
    QCOMPARE(targets.app.platform().messages, QStringList());
    for (const char *name : {"txtTargetFind", "cboTargetType", "txtTargetMagnitude", "cboTargetFit",
                             "tblTargets", "lblTargetCount", "cmdTargetFrame"})
        QVERIFY2(window->findChild<QWidget *>(QString::fromLatin1(name)), name);
    // The order is part of the check: the filter tests choose these entries by index, 0 for any
    // size, 1 for one panel and 2 for 30 to 90 %.
    QCOMPARE(itemsOf(window->fitList),
             (QStringList{QStringLiteral("Any size"), QStringLiteral("Fits in one panel"),
                          QStringLiteral("Fills 30 to 90 %")}));
    // The filter tests pick types by their place in this list: 1 for all nebulae, 8 for all
    // galaxies, 11 for all star clusters, 15 for other. An entry added in the middle shifts those
    // numbers in typeMagnitudeAndFitFilter_data.
    QCOMPARE(itemsOf(window->typeList),
             (QStringList{"All types", "Nebulae", "   Emission nebulae and HII regions",
                          "   Reflection nebulae", "   Dark nebulae", "   Clusters with nebula",
                          "   Planetary nebulae", "   Supernova remnants", "Galaxies", "   Single galaxies",
                          "   Galaxy pairs and groups", "Star clusters", "   Open clusters",
                          "   Globular clusters", "   Asterisms and star groups", "Other"}));
    QCOMPARE(window->noMagnitudeBox->objectName(), QStringLiteral("chkTargetNoMagnitude"));
    QCOMPARE(window->noMagnitudeBox->text(), QStringLiteral("Include objects without a magnitude"));
    QVERIFY(window->noMagnitudeBox->isChecked());
    // M 31's row as shown.
    targets.window = window;
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::MessierColumn),
             QStringLiteral("M 31"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::NameColumn),
             QStringLiteral("Andromeda Galaxy"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::SizeColumn),
             QStringLiteral("177.83 x 69.66'"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::MagnitudeColumn),
             QStringLiteral("4.4"));
    // A field of 15.8' with 1.6' of overlap moves on by 14.2' a panel. The long axis needs (177.83
    // - 1.6) / 14.2 = 12.4, so 13 panels, and the short one (69.66 - 1.6) / 14.2 = 4.8, so 5.
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::PanelsColumn),
             QStringLiteral("13 x 5"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 1952"), TargetTableModel::PanelsColumn), QStringLiteral("1"));
    // IC 1 has no axes in the catalogue, so its cells stay empty rather than showing 0. The count
    // above has already shown that its row is listed, so the empty text does come from the cell.
    QCOMPARE(targets.cellOf(QStringLiteral("IC 1"), TargetTableModel::FillColumn), QString());
    QCOMPARE(targets.cellOf(QStringLiteral("IC 1"), TargetTableModel::SizeColumn), QString());
}

void TargetsWindowTest::shippedCatalogueIsListed()
{
    // The path hangs on the VISTREL_SOURCE_DIR environment variable. Without it the path begins at
    // /data, and the test stops at the open check unless such a file exists there.
    QFile shipped(qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/data/deep_sky.csv"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    TargetsApp targets(shipped.readAll());
    QFile outlines(qEnvironmentVariable("VISTREL_SOURCE_DIR") +
                   QStringLiteral("/data/deep_sky_outlines.csv"));
    QVERIFY(outlines.open(QIODevice::ReadOnly));
    // Written before open(), so the outlines lie beside the catalogue by the time the window reads
    // its data. IC 1396 further down depends on them.
    targets.app.writeFile(QStringLiteral("deep_sky_outlines.csv"), outlines.readAll());
    TargetsWindow &window = targets.open();
    // Only the total is pinned here. It is the number of objects in the shipped file, so this
    // figure and the one in the count below change together with data/deep_sky.csv.
    QVERIFY(window.countLabel->text().endsWith(QStringLiteral(" of 13371 objects")));
    AppFixture::type(window.findBox, QStringLiteral("andromeda"));
    QCOMPARE(targets.identifiers(), QStringList{QStringLiteral("NGC 224")});
    QCOMPARE(window.countLabel->text(), QStringLiteral("1 of 13371 objects"));
    // The shipped row puts a letter behind its magnitude, while the small catalogue's bare 4.36 is
    // shown as plain "4.4".
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::MagnitudeColumn),
             QStringLiteral("3.4 V"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::SurfaceBrightnessColumn),
             QStringLiteral("23.6"));
    // The addendum's objects and a duplicate's designation.
    AppFixture::type(window.findBox, QStringLiteral("horsehead"));
    QCOMPARE(targets.identifiers(), QStringList{QStringLiteral("B 33")});
    AppFixture::type(window.findBox, QStringLiteral("NGC 2244"));
    QCOMPARE(targets.identifiers(), QStringList{QStringLiteral("NGC 2239")});
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 2239"), TargetTableModel::SizeColumn),
             QStringLiteral("9.3'"));
    // The shipped outlines decide the fit of the objects they belong to.
    AppFixture::type(window.findBox, QStringLiteral("IC 1396"));
    QCOMPARE(targets.cellOf(QStringLiteral("IC 1396"), TargetTableModel::FitByColumn),
             QStringLiteral("outline 2"));
    QCOMPARE(targets.app.platform().messages, QStringList());
}

// The expected identifiers are in text order, since the test sorts what it finds before comparing.
// An empty list also stands for a disabled Frame button.
void TargetsWindowTest::typedWordsFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("nothing typed") << QString() << QStringList{"IC 1",     "NGC 1952", "NGC 224", "NGC 5",
                                                               "NGC 6205", "NGC 6720", "NGC 7000"};
    QTest::newRow("start of a name") << "andro" << QStringList{"NGC 224"};
    // Designations match however they are spaced or padded: "M13" finds the row holding "M 13",
    // and "ngc 0224" the one holding "NGC 224".
    QTest::newRow("messier without blank") << "M13" << QStringList{"NGC 6205"};
    QTest::newRow("identifier with zeros") << "ngc 0224" << QStringList{"NGC 224"};
    // Matches the start of any word in a name, and without regard to accents: NGC 5 is found
    // through "Nébuleuse". The next row types the accent and finds the plain "Nebula" names too,
    // so the accent is ignored on both sides.
    QTest::newRow("word of several names")
        << "neb" << QStringList{"NGC 1952", "NGC 5", "NGC 6720", "NGC 7000"};
    QTest::newRow("accent typed") << "Nébul" << QStringList{"NGC 1952", "NGC 5", "NGC 6720", "NGC 7000"};
    // Every word typed has to match. "neb" alone finds four objects, and "ring" leaves only the
    // Ring Nebula of them.
    QTest::newRow("two words") << "ring neb" << QStringList{"NGC 6720"};
    QTest::newRow("nothing found") << "zzz" << QStringList{};
}

void TargetsWindowTest::typedWordsFilter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    // Letters beyond ASCII come from an input method or a paste, not single keys.
    const bool ascii = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        AppFixture::type(window.findBox, typed);
    else
        paste(window.findBox, typed);
    // Compared without regard to order, because typed words can also change the order of the list:
    // exactDesignationComesFirst covers that.
    QCOMPARE(sorted(targets.identifiers()), found);
    QCOMPARE(window.countLabel->text(), QStringLiteral("%1 of 7 objects").arg(found.size()));
    // With at least one row left there is something to frame even though the test selects nothing
    // itself; with an empty list the button has to be off.
    QCOMPARE(window.frameButton->isEnabled(), !found.isEmpty());
}

// The numbers under "type" and "fit" are places in the window's two lists, whose order
// opensFromMenuAndReadsCatalogueThen checks. "withoutMagnitude" is the state the check box should
// have, not a click to make.
void TargetsWindowTest::typeMagnitudeAndFitFilter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<bool>("withoutMagnitude");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("galaxies") << 8 << "" << true << 0 << QStringList{"NGC 224", "NGC 5"};
    // A group entry takes in all the kinds indented below it as well as the plain type: here a
    // supernova remnant, a planetary nebula and a plain "nebula".
    QTest::newRow("every nebula kind")
        << 1 << "" << true << 0 << QStringList{"NGC 1952", "NGC 6720", "NGC 7000"};
    QTest::newRow("star clusters") << 11 << "" << true << 0 << QStringList{"NGC 6205"};
    QTest::newRow("globular clusters") << 13 << "" << true << 0 << QStringList{"NGC 6205"};
    QTest::newRow("open clusters") << 12 << "" << true << 0 << QStringList{};
    QTest::newRow("planetary") << 6 << "" << true << 0 << QStringList{"NGC 6720"};
    QTest::newRow("remnants") << 7 << "" << true << 0 << QStringList{"NGC 1952"};
    QTest::newRow("other") << 15 << "" << true << 0 << QStringList{"IC 1"};
    // The limit drops NGC 6720 at 8.8 and NGC 5 at 13.1. IC 1 has no magnitude to compare and
    // stays only because the box is ticked; the next row has the same limit with the box clear and
    // loses it.
    QTest::newRow("brighter than 8.5, without magnitude kept")
        << 0 << "8.5" << true << 0 << QStringList{"IC 1", "NGC 1952", "NGC 224", "NGC 6205", "NGC 7000"};
    QTest::newRow("brighter than 8.5, without magnitude left out")
        << 0 << "8.5" << false << 0 << QStringList{"NGC 1952", "NGC 224", "NGC 6205", "NGC 7000"};
    // The box counts only together with a limit. With the magnitude left blank, IC 1 stays listed
    // although the box is clear.
    QTest::newRow("no limit keeps all")
        << 0 << "" << false << 0
        << QStringList{"IC 1", "NGC 1952", "NGC 224", "NGC 5", "NGC 6205", "NGC 6720", "NGC 7000"};
    // NGC 1952 has exactly 8.4, so this row tells "at most" from "less than".
    QTest::newRow("limit included") << 0 << "8.4" << false << 0
                                    << QStringList{"NGC 1952", "NGC 224", "NGC 6205", "NGC 7000"};
    QTest::newRow("one panel") << 0 << "" << true << 1 << QStringList{"NGC 1952", "NGC 5", "NGC 6720"};
    // In the 15.8' field M 1 fills 8 / 15.8 = 51 %. M 57 with 1.4' reaches only 9 % and M 13 with
    // 15' is over the top at 95 %. IC 1 has no size and counts as fitting under neither fit entry.
    QTest::newRow("fills 30 to 90") << 0 << "" << true << 2 << QStringList{"NGC 1952"};
    QTest::newRow("all at once") << 7 << "8.5" << true << 2 << QStringList{"NGC 1952"};
}

void TargetsWindowTest::typeMagnitudeAndFitFilter()
{
    QFETCH(int, type);
    QFETCH(QString, magnitude);
    QFETCH(bool, withoutMagnitude);
    QFETCH(int, fit);
    QFETCH(QStringList, found);
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    choose(window.typeList, type);
    AppFixture::type(window.magnitudeBox, magnitude);
    // A click toggles the box, so it is made only when the present state differs from the one the
    // row asks for.
    if (window.noMagnitudeBox->isChecked() != withoutMagnitude)
        QTest::mouseClick(window.noMagnitudeBox, Qt::LeftButton);
    choose(window.fitList, fit);
    QCOMPARE(sorted(targets.identifiers()), found);
}

// Limit 6 leaves four objects and no limit leaves seven, so the count after typing "six" tells
// whether the last good limit still holds: 4 means it was kept, 7 would mean that the bad text was
// taken for no limit at all.
void TargetsWindowTest::badMagnitudeKeepsTheList()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    AppFixture::type(window.magnitudeBox, QStringLiteral("6"));
    QCOMPARE(targets.identifiers().size(), 4); // IC 1, without a magnitude, among them
    AppFixture::type(window.magnitudeBox, QStringLiteral("six"));
    QVERIFY(window.hintLabel->isVisible());
    QVERIFY(window.hintLabel->text().startsWith(QStringLiteral("The magnitude limit is a number")));
    QCOMPARE(targets.identifiers().size(), 4);
    window.magnitudeBox->clear();
    QVERIFY(!window.hintLabel->isVisible());
    QCOMPARE(targets.identifiers().size(), 7);
}

void TargetsWindowTest::sortsByValueWithMissingLast()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    QHeaderView *header = window.targetTable->horizontalHeader();
    // Clicks a caption as a user would, so the header's own handling decides the sort direction:
    // the first click on a column sorts upwards, the next one on the same column downwards. The
    // middle of the section is hit because its edges are where a column is resized.
    auto clickHeader = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    // The order shows that numbers are compared: as text, "13.1" would come before "4.0". The
    // object without a magnitude stays at the end in both directions, so turning the sort round is
    // not simply reversing the rows.
    clickHeader(TargetTableModel::MagnitudeColumn);
    QCOMPARE(targets.column(TargetTableModel::MagnitudeColumn),
             (QStringList{"4.0", "4.4", "5.8", "8.4", "8.8", "13.1", ""}));
    clickHeader(TargetTableModel::MagnitudeColumn);
    QCOMPARE(targets.column(TargetTableModel::MagnitudeColumn),
             (QStringList{"13.1", "8.8", "8.4", "5.8", "4.4", "4.0", ""}));
    // Identifiers sort by catalogue and number, not as text.
    clickHeader(TargetTableModel::IdentifierColumn);
    QCOMPARE(targets.identifiers(),
             (QStringList{"IC 1", "NGC 5", "NGC 224", "NGC 1952", "NGC 6205", "NGC 6720", "NGC 7000"}));
    // Panels: fewest first, none last.
    clickHeader(TargetTableModel::PanelsColumn);
    // Panels are ordered by how many there are, not by the first figure shown: 13 x 5 makes 65 and
    // comes before 9 x 9 with 81. Only the last three rows are compared, which leaves out the
    // small counts at the top.
    QCOMPARE(targets.column(TargetTableModel::PanelsColumn).mid(4), (QStringList{"13 x 5", "9 x 9", ""}));
    clickHeader(TargetTableModel::PanelsColumn);
    QCOMPARE(targets.column(TargetTableModel::PanelsColumn).mid(0, 2), (QStringList{"9 x 9", "13 x 5"}));
    QCOMPARE(targets.column(TargetTableModel::PanelsColumn).last(), QString());
    // Filtering keeps the order chosen.
    AppFixture::type(window.findBox, QStringLiteral("neb"));
    // The four objects with a word beginning "neb" are still sorted with most panels first, as the
    // last click left them.
    QCOMPARE(targets.column(TargetTableModel::PanelsColumn), (QStringList{"9 x 9", "1", "1", "1"}));
}

// The targets window stays open while the main window's setup changes, so each check shows the
// list following without being reopened. The first figure is M 1 in the worked example's field: 8
// / 15.8 = 50.6, shown as 51 %.
void TargetsWindowTest::followsSetupChanges()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 1952"), TargetTableModel::FillColumn),
             QStringLiteral("51 %"));
    choose(window.fitList, 2); // fills 30 to 90 %
    QCOMPARE(sorted(targets.identifiers()), (QStringList{"NGC 1952"}));
    // Scope B (102 mm f/5.9) gives the camera a field of 52.7'.
    MainWindow &form = targets.app.form();
    form.selectIndex(form.telescopeList, form.telescopeList->findText(QStringLiteral("Scope B")));
    QVERIFY(window.fieldLabel->text().startsWith(QStringLiteral("Field: 52.")));
    // The fit filter has to be off before the cells are read: at 15 % M 1 no longer passes "Fills
    // 30 to 90 %", and an unlisted object reads as an empty cell.
    choose(window.fitList, 0);
    // 8 / 52.7 = 15 %. For M 31 below, keeping the overlap at a tenth of the field, a panel moves
    // on by about 47.4': (177.83 - 5.3) / 47.4 = 3.6 gives 4 across and (69.66 - 5.3) / 47.4 = 1.4
    // gives 2 down.
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 1952"), TargetTableModel::FillColumn),
             QStringLiteral("15 %"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::PanelsColumn),
             QStringLiteral("4 x 2"));
    choose(window.fitList, 2);
    // 30 to 90 % of 52.7' is about 16' to 47'. The sizes in the catalogue jump from 15' to 120',
    // so nothing falls in between.
    QCOMPARE(sorted(targets.identifiers()), QStringList{});

    // A failed pass leaves no field to judge by: no fill, no panels, nothing
    // said to fit, until a pass completes again.
    choose(window.fitList, 0);
    paste(form.barlowBox, QStringLiteral("abc"));
    choose(form.binModeList, 1);
    targets.app.platform().takeMessages();
    QVERIFY(!form.currentSetup());
    QVERIFY2(window.fieldLabel->text().startsWith(QStringLiteral("Field: none. The main window has no "
                                                                 "complete setup")),
             qPrintable(window.fieldLabel->text()));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 1952"), TargetTableModel::FillColumn), QString());
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::PanelsColumn), QString());
    // Without a field even the smallest object is not said to fit, so the list is empty rather
    // than whole.
    choose(window.fitList, 1);
    QCOMPARE(sorted(targets.identifiers()), QStringList{});
    // The Barlow value and the bin mode both go back to what they were, so the same 52.7' field
    // returns. The one-panel filter is still chosen, and M 1 reappears without anyone touching the
    // list.
    paste(form.barlowBox, QStringLiteral("1"));
    choose(form.binModeList, 0);
    QVERIFY(form.currentSetup());
    QVERIFY(window.fieldLabel->text().startsWith(QStringLiteral("Field: 52.")));
    QVERIFY(targets.identifiers().contains(QStringLiteral("NGC 1952")));
    choose(window.fitList, 0);
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::PanelsColumn),
             QStringLiteral("4 x 2"));
}

// Frames three objects in turn by three routes, the Return key, a double click and the button,
// into the same framing window. Each step therefore also shows that the angle and panel counts of
// the object before are replaced.
void TargetsWindowTest::frameOpensFramingWindow()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    AppFixture::type(window.findBox, QStringLiteral("north america"));
    QTest::keyClick(window.findBox, Qt::Key_Return);
    FramingWindow *framing = targets.app.form().framingWindow();
    QVERIFY(framing->isVisible());
    // The target is named by its Messier number where it has one, as M 31 and M 1 below, and
    // otherwise by its identifier.
    QCOMPARE(framing->targetBox->text(), QStringLiteral("NGC 7000"));
    QCOMPARE(framing->angleBox->text(), QStringLiteral("0.0")); // no angle known
    QCOMPARE(framing->panelsAcrossBox->value(), 9);             // the circle of its 120'
    QCOMPARE(framing->panelsDownBox->value(), 9);
    QVERIFY(framing->statusLine->text().contains(QStringLiteral("\"Get sky\" fetches one")));

    // M 31 by a double click: its angle, and the panels the window can lay out.
    AppFixture::type(window.findBox, QStringLiteral("m31"));
    // visualRect() answers in the coordinates of the table's viewport, so the clicks have to be
    // sent to the viewport and not to the table around it.
    const QRect cell = window.targetTable->visualRect(window.targetTable->model()->index(0, 0));
    // A double click as the system delivers it: press, release, double click, release.
    QTest::mouseClick(window.targetTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window.targetTable->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(framing->targetBox->text(), QStringLiteral("M 31"));
    // M 31's position angle of 35 degrees plus 90, which lays the mosaic's longer side along the
    // galaxy's major axis.
    QCOMPARE(framing->angleBox->text(), QStringLiteral("125.0"));
    // The object needs 13 panels across but the window lays out 10. The status line still names
    // the full 13 x 5, so the cut is not silent.
    QCOMPARE(framing->panelsAcrossBox->value(), 10);
    QCOMPARE(framing->panelsDownBox->value(), 5);
    QVERIFY(framing->statusLine->text().contains(QStringLiteral("M 31 needs 13 x 5 panels")));

    // The Frame button.
    AppFixture::type(window.findBox, QStringLiteral("crab"));
    QTest::mouseClick(window.frameButton, Qt::LeftButton);
    QCOMPARE(framing->targetBox->text(), QStringLiteral("M 1"));
    // M 1 has no position angle, so the angle goes back to 0 instead of keeping the 125 left by M
    // 31.
    QCOMPARE(framing->angleBox->text(), QStringLiteral("0.0"));
    QCOMPARE(framing->panelsAcrossBox->value(), 1);
    QCOMPARE(framing->panelsDownBox->value(), 1);
}

void TargetsWindowTest::nightButtonOpensTheNightWindowOnTheObject()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    QCOMPARE(window.nightButton->objectName(), QStringLiteral("cmdTargetNight"));
    AppFixture::type(window.findBox, QStringLiteral("crab"));
    QVERIFY(window.nightButton->isEnabled());
    QTest::mouseClick(window.nightButton, Qt::LeftButton);
    // Looked up by type and object name below the main window, and only after the click. A night
    // window that was never made gives null and stops the test at the next line.
    auto *night = targets.app.form().findChild<NightWindow *>(QStringLiteral("frmNight"));
    QVERIFY(night);
    QVERIFY(night->isVisible());
    QCOMPARE(night->targetBox->text(), QStringLiteral("M 1"));
}

// Two pictures are in the folder but only Hercules.jpg has coordinates stored, so the right one
// can be picked by place and not by being the only one there.
void TargetsWindowTest::frameFindsPictureOfTheObject()
{
    TargetsApp targets;
    targets.app.writeFile(QStringLiteral("Hercules.jpg"), skyJpeg());
    targets.app.writeFile(QStringLiteral("Other.jpg"), skyJpeg());
    // M 13 lies 5' north of the picture's centre.
    targets.app.setSetting(QStringLiteral("Hercules.jpg"), QStringLiteral("250.423 36.377667 60"),
                           QStringLiteral("Framing"));
    TargetsWindow &window = targets.open();
    AppFixture::type(window.findBox, QStringLiteral("M 13"));
    QTest::keyClick(window.targetTable, Qt::Key_Enter);
    FramingWindow *framing = targets.app.form().framingWindow();
    QCOMPARE(framing->pictureList->currentText(), QStringLiteral("Hercules.jpg"));
    QCOMPARE(framing->statusLine->text(), QString());
    // Centred on the object, which lies 5' north of the picture's centre.
    QVERIFY(!framing->showsPlainSky());
    QVERIFY(std::abs(framing->mosaicCentre().eastArcmin) < 0.01 &&
            std::abs(framing->mosaicCentre().northArcmin) < 0.01);
    // The same mosaic seen from two origins: measured from the object it sits at 0, measured from
    // the picture's centre it lies 5' north. The stored centre is 36.461 - 5/60 = 36.377667
    // degrees.
    const optics::SkyOffset onPicture = framing->placedMosaic().panels.at(0).offset;
    QVERIFY(std::abs(onPicture.eastArcmin) < 0.01);
    QVERIFY(std::abs(onPicture.northArcmin - 5) < 0.01);
}

// "Export for a sequencer..." writes the objects the list shows, in its order,
// or the ones selected when several are: one centre row each with its
// identifier and common name, catalogue place and angle, and the setup's field.
void TargetsWindowTest::exportsWhatTheListShowsForASequencer()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    QCOMPARE(window.exportButton->objectName(), QStringLiteral("cmdTargetExport"));
    QCOMPARE(window.exportButton->text(), QStringLiteral("Export for a sequencer..."));
    const QString path = targets.app.workPath(QStringLiteral("list.csv"));
    QStringList suggested;
    // Takes the place of the save question: it records the path the program suggests and always
    // answers list.csv, so the default name can be checked while the file goes to a known place.
    targets.app.platform().onSaveQuestion = [&](const QString &, const QString &at, const QString &) {
        suggested << at;
        return path;
    };
    // Both exports go to the same file, so the second also shows that it is written anew: it
    // expects 3 lines in all, not lines added to the first export. Splitting at CR LF fixes the
    // line ending, and the empty part after the last one is dropped.
    auto exported = [&] {
        QTest::mouseClick(window.exportButton, Qt::LeftButton);
        return QString::fromUtf8(targets.app.readFile(QStringLiteral("list.csv")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    // Leaves out the header line and takes the text before the first comma and blank, which holds
    // the identifier followed by the common name.
    auto namesOf = [](const QStringList &lines) {
        QStringList names;
        for (const QString &line : lines.mid(1))
            names << line.section(QStringLiteral(", "), 0, 0);
        return names;
    };
    const CurrentSetup setup = *targets.app.form().currentSetup();
    // Both places take the same number, since the worked example's field is square and its width
    // serves as the height too.
    const QString field = QStringLiteral("%1, %1").arg(QString::number(setup.fieldWidth.toDouble(), 'f', 2));

    AppFixture::type(window.findBox, QStringLiteral("nebula"));
    // Sorted by declination, as a click on its caption sorts it.
    QHeaderView *header = window.targetTable->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(TargetTableModel::DecColumn) + 5, 5));
    const QStringList shown = targets.identifiers();
    // "nebula" matches the names of NGC 1952, NGC 6720 and NGC 7000. Fewer rows would say little
    // about the order of the export.
    QVERIFY(shown.size() >= 3);
    QStringList lines = exported();
    QCOMPARE(suggested.value(0), targets.app.workPath(QStringLiteral("Targets.csv")));
    QCOMPARE(lines.value(0), QString::fromLatin1(framing::sequencerHeader));
    QCOMPARE(lines.size(), shown.size() + 1);
    // Compares row by row, so the file has to follow the order on screen. The blank after the
    // identifier keeps "NGC 5" from passing for a longer number such as "NGC 50".
    for (int row = 0; row < shown.size(); ++row)
        QVERIFY2(namesOf(lines)[row].startsWith(shown[row] + u' '), qPrintable(lines[row + 1]));
    // 314.75 degrees / 15 = 20.98333 hours, that is 20 h 59 min 00 s, and 0.33 degrees are 19'
    // 48". The sign after the degrees is U+00BA here, not the U+00B0 of the window's own labels,
    // and the comparison is exact.
    QVERIFY(lines.contains(
        QStringLiteral("NGC 7000 North America Nebula, 20hr 59' 00\", +44\u00ba 19' 48\", 0.00, ") + field +
        QStringLiteral(", 0%, -, -")));

    // Two rows selected: those two only, in the list's order.
    AppFixture::type(window.findBox, QString());
    // The find box has to be empty before the selection: NGC 224 does not match "nebula", and
    // selectRow() can only reach a row that is listed.
    QTest::keyClick(window.findBox, Qt::Key_Backspace);
    targets.selectRow(QStringLiteral("NGC 224"));
    const int m57 = targets.identifiers().indexOf(QStringLiteral("NGC 6720"));
    const QRect cell = window.targetTable->visualRect(window.targetTable->model()->index(m57, 0));
    // The Control key adds M 57 to the row already selected; a plain click would replace it and
    // leave only one row.
    QTest::mouseClick(window.targetTable->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    lines = exported();
    QCOMPARE(lines.size(), 3);
    // The angle written is the catalogue's position angle of 35, not the 125 the framing window
    // sets for the same galaxy. The place is 10.684792 / 15 = 0.71232 hours, that is 00 h 42 min
    // 44 s.
    QVERIFY(lines.contains(
        QStringLiteral("NGC 224 Andromeda Galaxy, 00hr 42' 44\", +41\u00ba 16' 09\", 35.00, ") + field +
        QStringLiteral(", 0%, -, -")));
    QVERIFY(namesOf(lines).contains(QStringLiteral("NGC 6720 Ring Nebula")));
    QCOMPARE(targets.app.platform().messages, QStringList());
}

// The targets window is never opened here: the framing window has to look a typed name up in the
// catalogue by itself.
void TargetsWindowTest::knownNamesSendNoResolverRequest()
{
    TargetsApp targets;
    MainWindow &form = targets.app.startWithWorkedExample();
    form.framingAction->trigger();
    FramingWindow *framing = form.framingWindow();
    // Types a name, presses the fetch button and waits until the framing window is idle, so all
    // requests of one fetch are counted before the next begins. The server keeps its list over the
    // whole test, and the indexes below run on from fetch to fetch.
    auto fetch = [&](const QString &name) {
        AppFixture::type(framing->targetBox, name);
        QTest::mouseClick(framing->fetchButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!framing->isBusy(), 20000);
    };
    fetch(QStringLiteral("ring nebula"));
    QCOMPARE(targets.server.requests.size(), 1);
    QVERIFY(targets.server.requests[0].startsWith("/hips2fits"));
    const QUrlQuery query(QUrl(QString::fromLatin1(targets.server.requests[0])).query());
    // The position comes from the catalogue row of M 57, written without its trailing zeros:
    // 283.396000 becomes 283.396. It also differs from the one the server's resolver answer would
    // have given.
    QCOMPARE(query.queryItemValue(QStringLiteral("ra")), QStringLiteral("283.396"));
    QCOMPARE(query.queryItemValue(QStringLiteral("dec")), QStringLiteral("33.029"));

    fetch(QStringLiteral("m 057"));
    QCOMPARE(targets.server.requests.size(), 2);
    QVERIFY(targets.server.requests[1].startsWith("/hips2fits"));

    // A name the catalogue does not know goes to the resolver first.
    fetch(QStringLiteral("Whirlpool"));
    // Two requests on top of the earlier two: the resolver for the position, then the picture at
    // that place.
    QCOMPARE(targets.server.requests.size(), 4);
    QVERIFY(targets.server.requests[2].startsWith("/sesame"));
    QVERIFY(targets.server.requests[3].startsWith("/hips2fits"));
}

void TargetsWindowTest::skyPictureDialogFindsKnownNames()
{
    TargetsApp targets;
    MainWindow &form = targets.app.startWithWorkedExample();
    // The menu action blocks while the modal dialog is up, so the typing and the click are handed
    // to drive() as a second function to run on the open dialog. The result says whether the
    // dialog was shown at all.
    auto fetch = [&](const QString &name) {
        return modal_dialog::drive<SkyPictureDialog>([&] { form.getSkyPictureAction->trigger(); },
                                                     [&](SkyPictureDialog &dialog) {
                                                         AppFixture::type(dialog.targetBox, name);
                                                         QTest::mouseClick(dialog.getButton, Qt::LeftButton);
                                                         QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 20000);
                                                     })
            .shown;
    };
    QVERIFY(fetch(QStringLiteral("Crab Nebula")));
    QCOMPARE(targets.server.requests.size(), 1);
    QVERIFY(targets.server.requests[0].startsWith("/hips2fits"));
    // The saved picture is named after the text typed and the survey, so a changed caption for the
    // survey also changes the file looked for here.
    QVERIFY(QFile::exists(targets.app.workPath(QStringLiteral("Crab Nebula (DSS2 colour).jpg"))));
    QVERIFY(fetch(QStringLiteral("Whirlpool")));
    QCOMPARE(targets.server.requests.size(), 3);
    QVERIFY(targets.server.requests[1].startsWith("/sesame"));
}

// The picture is centred exactly on M 13 and spans 60' over 400 pixels, so the outline must be
// centred on pixel 200, 200 and its 15' major axis must be 15 x 400 / 60 = 100 pixels long.
void TargetsWindowTest::outlinesOnPictureWithCoordinates()
{
    TargetsApp targets;
    targets.app.writeFile(QStringLiteral("Hercules.jpg"), skyJpeg());
    targets.app.setSetting(QStringLiteral("Hercules.jpg"), QStringLiteral("250.423 36.461 60"),
                           QStringLiteral("Framing"));
    MainWindow &form = targets.app.startWithWorkedExample();
    form.framingAction->trigger();
    FramingWindow *framing = form.framingWindow();
    QCOMPARE(framing->pictureList->currentText(), QStringLiteral("Hercules.jpg"));
    QVERIFY(framing->outlinesBox->isChecked());
    QCOMPARE(framing->outlinesBox->objectName(), QStringLiteral("chkOutlines"));
    QCOMPARE(framing->outlineMagnitudeBox->objectName(), QStringLiteral("txtOutlineMagnitude"));
    QCOMPARE(framing->outlineMagnitudeBox->text(), QStringLiteral("12"));
    auto names = [&] {
        QStringList shown;
        for (const framing::ObjectOutline &outline : framing->view->objectOutlines())
            shown << outline.name;
        return shown;
    };
    QTRY_COMPARE(names(), QStringList{QStringLiteral("M 13")});
    const framing::ObjectOutline &m13 = framing->view->objectOutlines().front();
    QVERIFY(std::abs(m13.centre.x() - 200) < 0.5 && std::abs(m13.centre.y() - 200) < 0.5);
    QVERIFY(std::abs(m13.majorPixels - 15 * 400 / 60.0) < 0.01);

    // M 13 has magnitude 5.8, so a limit of 5 hides it and 6 brings it back.
    AppFixture::type(framing->outlineMagnitudeBox, QStringLiteral("5"));
    QCOMPARE(names(), QStringList());
    AppFixture::type(framing->outlineMagnitudeBox, QStringLiteral("6"));
    QCOMPARE(names(), QStringList{QStringLiteral("M 13")});
    QTest::mouseClick(framing->outlinesBox, Qt::LeftButton);
    QCOMPARE(names(), QStringList());
    QVERIFY(!framing->outlineMagnitudeBox->isEnabled());
}

namespace {

// A closed rectangle of east x north arc-minutes about a centre, as lines of the outlines file.
QByteArray rectangleLines(const char *name, const optics::SkyPosition &centre, double east, double north)
{
    QByteArray lines;
    // The corners are those of a unit square about the origin, scaled to the size asked for. The
    // first corner is repeated as the fifth, which closes the ring in the file.
    for (const auto &[x, y] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}}) {
        // The offsets go through the sky projection and are not simply added to right ascension:
        // near declination +44.5, 40' on the sky take about 56' of right ascension, so a plain sum
        // would give too narrow a rectangle.
        const optics::SkyPosition vertex = optics::offsetToSky(centre, {x * east, y * north});
        lines += QByteArray(name) + ",2,1," + QByteArray::number(vertex.raDegrees, 'f', 6) + "," +
                 QByteArray::number(vertex.decDegrees, 'f', 6) + "\n";
    }
    return lines;
}

} // namespace

void TargetsWindowTest::outlineDecidesFitFrameAndDrawing()
{
    // NGC 7000's outline: 40' east-west by 100' north-south, its middle 10'
    // north of the catalogue position; a region's outline beside it.
    const optics::SkyPosition middle{314.75, 44.33 + 10 / 60.0};
    TargetsApp targets;
    // The second rectangle lies 30' east of the first one's middle and carries a name the
    // catalogue does not have. It has to appear as a region on the picture without touching any
    // object's fit.
    targets.app.writeFile(QStringLiteral("deep_sky_outlines.csv"),
                          "identifier,level,piece,ra,dec\n" + rectangleLines("NGC 7000", middle, 40, 100) +
                              rectangleLines("Cygnus", optics::offsetToSky(middle, {30, 0}), 20, 20));
    targets.app.writeFile(QStringLiteral("NA.jpg"), skyJpeg());
    targets.app.setSetting(QStringLiteral("NA.jpg"), QStringLiteral("314.75 44.496667 240"),
                           QStringLiteral("Framing"));
    TargetsWindow &window = targets.open();
    // In the 15.8' square field: 40' takes 3 panels across ((40 - 1.6) / 14.2 =
    // 2.7), 100' 7 down (6.9); any turn spans more.
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 7000"), TargetTableModel::FitByColumn),
             QStringLiteral("outline 2"));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 7000"), TargetTableModel::PanelsColumn),
             QStringLiteral("3 x 7"));
    // An object without an outline falls back on its catalogue size, and IC 1, which has neither,
    // shows nothing to fit by.
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::FitByColumn),
             QStringLiteral("size"));
    QCOMPARE(targets.cellOf(QStringLiteral("IC 1"), TargetTableModel::FitByColumn), QString());

    AppFixture::type(window.findBox, QStringLiteral("north america"));
    QTest::keyClick(window.findBox, Qt::Key_Return);
    FramingWindow *framing = targets.app.form().framingWindow();
    QCOMPARE(framing->targetBox->text(), QStringLiteral("NGC 7000"));
    QCOMPARE(framing->angleBox->text(), QStringLiteral("0.0"));
    // The outline turns the 9 x 9 panels that the circle of the 120' axis would need into 3 x 7.
    QCOMPARE(framing->panelsAcrossBox->value(), 3);
    QCOMPARE(framing->panelsDownBox->value(), 7);
    // The mosaic sits on the middle of the outline, the picture's centre.
    QCOMPARE(framing->pictureList->currentText(), QStringLiteral("NA.jpg"));
    QVERIFY2(std::hypot(framing->mosaicCentre().eastArcmin, framing->mosaicCentre().northArcmin) < 0.05,
             qPrintable(QStringLiteral("%1 %2")
                            .arg(framing->mosaicCentre().eastArcmin)
                            .arg(framing->mosaicCentre().northArcmin)));
    // The picture shows the outline itself, drawn whatever the magnitude limit, and the region.
    AppFixture::type(framing->outlineMagnitudeBox, QStringLiteral("1"));
    QStringList drawn;
    QTRY_VERIFY(!framing->view->objectOutlines().empty());
    // Each outline becomes one short text, the name, the number of pieces and an "r" for a region,
    // so a single comparison covers the order, the pieces and the kind.
    for (const framing::ObjectOutline &outline : framing->view->objectOutlines())
        drawn << QStringLiteral("%1:%2%3")
                     .arg(outline.name)
                     .arg(outline.pieces.size())
                     .arg(outline.region ? "r" : "");
    QCOMPARE(drawn, (QStringList{"NGC 7000:1", "Cygnus:1r"}));
}

void TargetsWindowTest::damagedCatalogueIsReported()
{
    // The added row is the ninth line of the file, after the caption line and seven objects, which
    // is the number the message must give. A right ascension of 400 lies outside the circle, so
    // the row is left out and counts in neither figure of "7 of 7".
    TargetsApp targets(QByteArray(smallCatalogue).append("NGC 9,,,galaxy,400,1,,,,\n"));
    TargetsWindow &window = targets.open();
    QCOMPARE(window.countLabel->text(), QStringLiteral("7 of 7 objects"));
    const QStringList messages = targets.app.platform().messages;
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("could not be read and are left out")));
    QVERIFY(messages[0].contains(QStringLiteral("Line 9: right ascension \"400\"")));
}

namespace {

// The hours the night window's full calculation gives for an object of the small catalogue.
sky::NightEvents fullChain(const sky::Site &site, const QDate &evening, double ra, double dec)
{
    // The query sets only the site, the evening and the target; the rest keeps the defaults of
    // NightQuery. The comparison with the list holds only while the window works with those same
    // limits.
    sky::NightQuery query;
    query.site = site;
    query.evening = evening;
    query.target = optics::SkyPosition{ra, dec};
    return sky::nightEvents(query);
}

// Reads the figure in the same default locale the cells are written in. An empty cell or an
// unlisted object reads as 0, so wait for the hours to be filled in, and keep the object listed,
// before trusting a small number.
double shownHours(const TargetsApp &targets, const QString &identifier,
                  int column = TargetTableModel::HoursColumn)
{
    return QLocale().toDouble(targets.cellOf(identifier, column));
}

QString caption(const TargetsWindow &window, int column)
{
    return window.targetTable->model()->headerData(column, Qt::Horizontal).toString();
}

// Opens the window through its menu action and returns the first one among the program's top-level
// widgets, or null when there is none. Callers check for null before using it.
NightWindow *openNightWindow(TargetsApp &targets)
{
    targets.app.form().nightAction->trigger();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<NightWindow *>(top)) return found;
    return nullptr;
}

// Call it before open(), so that the site is stored when the program starts. Longitudes count
// positive to the east, as 13.4 for Berlin shows, and the zone is a name from the time zone
// database.
void storeSite(TargetsApp &targets, const QString &latitude, const QString &longitude, const QString &zone)
{
    targets.app.setSetting(QStringLiteral("Latitude"), latitude, QStringLiteral("Site"));
    targets.app.setSetting(QStringLiteral("Longitude"), longitude, QStringLiteral("Site"));
    targets.app.setSetting(QStringLiteral("TimeZone"), zone, QStringLiteral("Site"));
}

} // namespace

void TargetsWindowTest::hoursAtTheNightWindowsSite()
{
    TargetsApp targets;
    storeSite(targets, QStringLiteral("52.5"), QStringLiteral("13.4"), QStringLiteral("Europe/Berlin"));
    // Three in the morning still belongs to the night that began the evening before.
    const QTimeZone berlin("Europe/Berlin");
    targets.app.platform().clock = [berlin] { return QDateTime(QDate(2026, 12, 17), QTime(3, 0), berlin); };
    TargetsWindow &window = targets.open();
    // The list appears before its hours do, so the first filled cell is waited for. Everything
    // below reads figures from the finished calculation.
    QTRY_VERIFY(!targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::HoursColumn).isEmpty());
    QVERIFY2(
        window.tonightLabel->text().startsWith(QStringLiteral("Hours on 2026-12-16: at or above 30\u00b0")),
        qPrintable(window.tonightLabel->text()));
    QCOMPARE(caption(window, TargetTableModel::HoursColumn), QStringLiteral("Hours on 2026-12-16"));
    QCOMPARE(caption(window, TargetTableModel::MoonFreeHoursColumn), QStringLiteral("Moon-free hours"));

    // The figures agree with the night window's own calculation for that night.
    const sky::Site berlinSite{52.5, 13.4, 0};
    // These positions repeat rows of smallCatalogue, because the reference calculation takes
    // coordinates and not names. A change in one place has to be made in the other.
    const struct {
        const char *identifier;
        double ra, dec;
    } objects[] = {
        {"NGC 224", 10.684792, 41.269056}, {"NGC 6205", 250.423, 36.461}, {"NGC 1952", 83.633, 22.0145}};
    // A cell shows one decimal, so rounding alone can put it up to 0.05 away from the full figure;
    // 0.051 allows for that and a trace of floating-point error. Both the plain and the Moon-free
    // hours have to agree for all three objects.
    const auto agreeOn = [&](const QDate &evening) {
        for (const auto &object : objects) {
            const sky::NightEvents full = fullChain(berlinSite, evening, object.ra, object.dec);
            const QString identifier = QString::fromLatin1(object.identifier);
            if (std::abs(shownHours(targets, identifier) - full.hoursAbove) > 0.051) return false;
            if (std::abs(shownHours(targets, identifier, TargetTableModel::MoonFreeHoursColumn) -
                         full.moonFreeHours) > 0.051)
                return false;
        }
        return true;
    };
    QVERIFY(agreeOn(QDate(2026, 12, 16)));
    QVERIFY(shownHours(targets, QStringLiteral("NGC 224")) > 5);  // high all evening
    QVERIFY(shownHours(targets, QStringLiteral("NGC 6205")) < 1); // sets in the twilight

    // "Up tonight" keeps the objects up for at least an hour.
    QStringList upForAnHour;
    // The expected list is taken from the figures on screen while all seven objects are still
    // listed; once the box is ticked, the objects to be left out can no longer be read.
    for (const QString &identifier : targets.identifiers())
        if (shownHours(targets, identifier) >= 1) upForAnHour << identifier;
    QVERIFY(window.tonightBox->isEnabled());
    // Clicks near the left edge, on the tick mark itself. A check box takes clicks only on its
    // mark and caption, so the middle of a widget stretched wider than its text could miss.
    QTest::mouseClick(window.tonightBox, Qt::LeftButton, {}, QPoint(4, window.tonightBox->height() / 2));
    QVERIFY(window.tonightBox->isChecked());
    QCOMPARE(sorted(targets.identifiers()), sorted(upForAnHour));
    QVERIFY(targets.identifiers().contains(QStringLiteral("NGC 224")));
    QVERIFY(!targets.identifiers().contains(QStringLiteral("NGC 6205")));
    // Brings M 13 back into the list: agreeOn() reads it again for the next date, and an unlisted
    // object would count as 0 hours.
    window.tonightBox->setChecked(false);

    // The night window opens on the same evening, and a date picked there moves the list.
    NightWindow *night = openNightWindow(targets);
    QVERIFY(night);
    QCOMPARE(night->dateBox->date(), QDate(2026, 12, 16));
    night->dateBox->setFocus();
    night->dateBox->setDate(QDate(2027, 1, 10));
    // The caption and the start of the label change at once with the date, while the figures come
    // later from the calculation. The wait for "at or above" is what makes it right to compare
    // hours on the line after.
    QCOMPARE(caption(window, TargetTableModel::HoursColumn), QStringLiteral("Hours on 2027-01-10"));
    QVERIFY(window.tonightLabel->text().startsWith(QStringLiteral("Hours on 2027-01-10: ")));
    QTRY_VERIFY(window.tonightLabel->text().contains(QStringLiteral("at or above")));
    QVERIFY(agreeOn(QDate(2027, 1, 10)));

    // A site typed in the night window moves the figures: from Sydney M 31 never
    // climbs to 30 degrees.
    window.tonightBox->setChecked(true);
    AppFixture::type(night->latitudeBox, QLocale().toString(-33.87));
    AppFixture::type(night->longitudeBox, QLocale().toString(151.21));
    const int sydney = night->timeZoneList->findText(QStringLiteral("Australia/Sydney"));
    QVERIFY(sydney >= 0);
    night->timeZoneList->setCurrentIndex(sydney);
    QTRY_VERIFY(!targets.identifiers().contains(QStringLiteral("NGC 224")));
    // M 31 has to be listed again before its cell is read. The figure expected is a written 0.0
    // and not an empty cell: the hours are known and there are none.
    window.tonightBox->setChecked(false);
    QTRY_COMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::HoursColumn),
                 QLocale().toString(0.0, 'f', 1));
}

// At latitude 56 the midsummer Sun gets only about 90 - 56 - 23.4 = 10.6 degrees below the
// horizon, so -18 is never reached. The label gives that reason, and the cells show a calculated
// 0.0 instead of staying empty.
void TargetsWindowTest::noDarknessIsSaid()
{
    TargetsApp targets;
    storeSite(targets, QStringLiteral("56"), QStringLiteral("10"), QStringLiteral("Europe/Copenhagen"));
    TargetsWindow &window = targets.open();
    NightWindow *night = openNightWindow(targets);
    QVERIFY(night);
    night->dateBox->setDate(QDate(2025, 6, 21));
    QTRY_COMPARE(
        window.tonightLabel->text(),
        QStringLiteral("Hours on 2025-06-21: none. The Sun does not go down that far that night at the "
                       "night window's site: no astronomical darkness (Sun below -18\u00b0)."));
    QCOMPARE(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::HoursColumn),
             QLocale().toString(0.0, 'f', 1));
}

void TargetsWindowTest::closedWhileTheHoursAreWorkedOut()
{
    // The window goes away with its main window while its worker still runs; nothing is delivered
    // to it afterwards and the program ends cleanly.
    TargetsApp targets;
    storeSite(targets, QStringLiteral("52.5"), QStringLiteral("13.4"), QStringLiteral("Europe/Berlin"));
    TargetsWindow &window = targets.open();
    // Starts a calculation and checks it straight away. No events are handled between the two
    // calls, so the worker's result cannot have been delivered yet when the window is closed.
    window.refreshHours();
    QVERIFY(window.plannedNight().isWorking());
    window.close();
    QVERIFY(!window.isVisible());
}

// No site is stored, so there are no hours to judge by: the box is off, the label says where to
// enter a site and the caption carries no date. The final count of 7 shows that the objects are
// still listed and their cells really empty.
void TargetsWindowTest::noSiteNoHoursTonight()
{
    TargetsApp targets;
    TargetsWindow &window = targets.open();
    QVERIFY(!window.tonightBox->isEnabled());
    QVERIFY2(window.tonightLabel->text().contains(QStringLiteral("latitude and longitude")),
             qPrintable(window.tonightLabel->text()));
    QVERIFY(window.tonightLabel->text().contains(QStringLiteral("View > Night...")));
    QCOMPARE(caption(window, TargetTableModel::HoursColumn), QStringLiteral("Hours"));
    QVERIFY(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::HoursColumn).isEmpty());
    QCOMPARE(targets.identifiers().size(), 7);
}

void TargetsWindowTest::bestMonthOfEachObject()
{
    TargetsApp targets(
        "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
        "NGC 224,M 31,Andromeda Galaxy,galaxy,10.684792,+41.269056,4.36,177.83,69.66,35\n"
        "NGC 1976,M 42,Orion Nebula,nebula,83.818667,-5.389667,4,90,60,\n"
        "NGC 104,,47 Tucanae,globular cluster,6.023625,-72.081278,4.1,50,50,\n"
        "NGC 1952,M 1,Crab Nebula,supernova remnant,83.633000,+22.014500,8.4,8,,\n"
        "NGC 2244,,Rosette cluster,open cluster,97.980000,+4.940000,4.8,24,24,\n"
        "NGC 3031,M 81,Bode's Galaxy,galaxy,148.888221,+69.065295,6.9,26,14,157\n"
        "NGC 6205,M 13,Great Hercules Globular Cluster,globular cluster,250.423000,+36.461000,5.8,15,5,\n");
    storeSite(targets, QStringLiteral("48.14"), QStringLiteral("11.58"), QStringLiteral("Europe/Berlin"));
    const QTimeZone berlin("Europe/Berlin");
    // The clock is set so that the year worked out begins with January 2027. A best month of
    // December is therefore the coming 2027-12, not the one just past.
    targets.app.platform().clock = [berlin] { return QDateTime(QDate(2027, 1, 10), QTime(22, 0), berlin); };
    TargetsWindow &window = targets.open();
    const QAbstractItemModel *table = window.targetTable->model();
    QCOMPARE(caption(window, TargetTableModel::BestMonthColumn), QStringLiteral("Best month"));
    // open() returns as soon as the catalogue is shown, and the year's calculation is then still
    // running. The checks up to the long wait below all describe this state in between.
    QVERIFY(window.bestMonthsJob().isWorking());
    QVERIFY(targets.cellOf(QStringLiteral("NGC 1976"), TargetTableModel::BestMonthColumn).isEmpty());
    QVERIFY(table->headerData(TargetTableModel::BestMonthColumn, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("Being worked out")));
    // Ticked while the months are worked out, the box keeps the list whole and says why.
    QVERIFY(window.thisMonthBox->isEnabled());
    // Set directly while the job runs. The filter must not drop objects whose month is simply not
    // known yet, so all seven stay until the months arrive.
    window.thisMonthBox->setChecked(true);
    QCOMPARE(targets.identifiers().size(), 7);
    QVERIFY(window.countLabel->text().contains(QStringLiteral("best months: working them out...")));

    // A whole year is worked out for each object, so up to a minute is allowed instead of the
    // usual 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!window.bestMonthsJob().isWorking(), 60000);
    // Orion is a winter target from Munich; 47 Tucanae never rises there and has no month.
    const QString orion = targets.cellOf(QStringLiteral("NGC 1976"), TargetTableModel::BestMonthColumn);
    QVERIFY2(QStringList({"2027-01", "2027-02", "2027-12"}).contains(orion), qPrintable(orion));
    QVERIFY(!table->headerData(TargetTableModel::BestMonthColumn, Qt::Horizontal, Qt::ToolTipRole)
                 .toString()
                 .contains(QStringLiteral("Being worked out")));
    const QStringList bestInJanuary{"NGC 1976", "NGC 2244", "NGC 3031"};
    QCOMPARE(sorted(targets.identifiers()), sorted(bestInJanuary));
    for (const QString &identifier : targets.identifiers())
        QCOMPARE(targets.cellOf(identifier, TargetTableModel::BestMonthColumn), QStringLiteral("2027-01"));
    QVERIFY(
        window.countLabel->text().startsWith(QStringLiteral("%1 of 7 objects").arg(bestInJanuary.size())));
    QTest::mouseClick(window.thisMonthBox, Qt::LeftButton, {}, QPoint(4, window.thisMonthBox->height() / 2));
    QCOMPARE(targets.identifiers().size(), 7);
    // Checks both directions at once: each object of the January list shows 2027-01, and no other
    // object does, including the one whose cell is empty.
    for (const QString &identifier : targets.identifiers())
        QCOMPARE(targets.cellOf(identifier, TargetTableModel::BestMonthColumn) == QStringLiteral("2027-01"),
                 bestInJanuary.contains(identifier));
    // Sorted by month, the object without one comes last.
    window.targetTable->sortByColumn(TargetTableModel::BestMonthColumn, Qt::AscendingOrder);
    QCOMPARE(targets.identifiers().constLast(), QStringLiteral("NGC 104"));
    QVERIFY(targets.cellOf(QStringLiteral("NGC 104"), TargetTableModel::BestMonthColumn).isEmpty());

    // Filters, the setup and another date in the same month keep the year worked out.
    const int runs = window.bestMonthsJob().runsStarted();
    // "ngc" matches all seven objects, so it is the type filter that brings the list down to the
    // two galaxies.
    AppFixture::type(window.findBox, QStringLiteral("ngc"));
    choose(window.typeList, window.typeList->findText(QStringLiteral("Galaxies")));
    QCOMPARE(sorted(targets.identifiers()), (QStringList{"NGC 224", "NGC 3031"}));
    MainWindow &form = targets.app.form();
    form.selectIndex(form.telescopeList, form.telescopeList->findText(QStringLiteral("Scope B")));
    QVERIFY(window.fieldLabel->text().startsWith(QStringLiteral("Field: 52.")));
    NightWindow *night = openNightWindow(targets);
    QVERIFY(night);
    // Another evening in January. Neither a running job nor a higher count may follow, because the
    // year still starts in the same month.
    night->dateBox->setDate(QDate(2027, 1, 25));
    QVERIFY(!window.bestMonthsJob().isWorking());
    QCOMPARE(window.bestMonthsJob().runsStarted(), runs);
    QVERIFY(!targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::BestMonthColumn).isEmpty());

    // A date in another month is another year: worked out again, and the box follows it.
    night->dateBox->setDate(QDate(2027, 2, 3));
    // The new run starts within the date change itself, so it can be checked without waiting. The
    // old months are cleared at once, and no cell shows a figure for a year that no longer
    // applies.
    QVERIFY(window.bestMonthsJob().isWorking());
    QCOMPARE(window.bestMonthsJob().runsStarted(), runs + 1);
    QVERIFY(targets.cellOf(QStringLiteral("NGC 224"), TargetTableModel::BestMonthColumn).isEmpty());
    QVERIFY(window.thisMonthBox->toolTip().contains(QStringLiteral("2027-02")));
}

// "m 42" names M 42 exactly; M 106 (NGC 4258), earlier in this file, only
// has words that begin with what was typed, and follows it.
void TargetsWindowTest::exactDesignationComesFirst()
{
    // NGC 4258 comes first in the file on purpose, so that M 42 can only reach the top by its
    // exact match.
    TargetsApp targets(
        "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
        "NGC 4258,M 106,,galaxy,184.739583,+47.303972,9.14,16.98,7.24,150\n"
        "NGC 1976,M 42,Great Orion Nebula; Orion Nebula,nebula,83.818667,-5.389667,4,90,60,\n");
    TargetsWindow &window = targets.open();
    AppFixture::type(window.findBox, QStringLiteral("m 42"));
    // M 106 is found as well, because "m" begins "M 106" and "42" begins 4258, but the object
    // called exactly M 42 goes ahead of it.
    QCOMPARE(targets.identifiers(), (QStringList{"NGC 1976", "NGC 4258"}));
    AppFixture::type(window.findBox, QStringLiteral("m 4"));
    // Nothing here is called exactly M 4, and both objects match only by the beginnings of their
    // numbers. Neither is moved up, so the order of the file stands.
    QCOMPARE(targets.identifiers(), (QStringList{"NGC 4258", "NGC 1976"}));
}

// Supplies main(), which creates the application object and runs the test slots. The moc file
// included after it is needed because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TargetsWindowTest)
#include "tst_targets_window.moc"
