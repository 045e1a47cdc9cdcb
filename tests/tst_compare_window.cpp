// The setup comparison window on the real main window: setups added from the
// main window's selections show the figures its result labels and the advisor
// show; sorting, removing, clearing and the eight-row limit; rows kept across a
// restart and after their catalogue entry is gone; both exports read back; the
// seeing, sky and filter shared with the advisor's inputs; the lines that
// guide the user, the Tab order, the unit words and tool tips; the exported
// picture's caption and legend whole beside the sky picture; the catalogue's
// objects on a picture whose place on the sky is known, in the window and the
// exported picture, unless the user turns them off.
#include "app/advisor/advisor_settings.h"
#include "app/advisor/read_noise_store.h"
#include "app/compare/compare_row.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "support/app_fixture.h"
#include "support/main_window_input.h"
#include "ui/planning/advisor/sampling_advisor_window.h"
#include "ui/planning/compare/compare_colours.h"
#include "ui/planning/compare/compare_setups_window.h"
#include "ui/planning/compare/compare_table_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QtMath>
#include <cmath>

using optics::Decimal;

namespace {

Decimal d(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

CompareSetupsWindow *openCompare(MainWindow &form)
{
    form.compareSetupsAction->trigger();
    auto *window = form.findChild<CompareSetupsWindow *>(QStringLiteral("frmCompare"));
    if (!window || !window->isVisible()) qFatal("the comparison window did not open");
    return window;
}

QString cell(const CompareSetupsWindow *window, int row, CompareColumn column)
{
    return window->model()->data(window->model()->index(row, int(column))).toString();
}

QList<QStringList> allTexts(const CompareSetupsWindow *window)
{
    QList<QStringList> rows;
    for (int r = 0; r < window->model()->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < compareColumnCount; ++c)
            texts << cell(window, r, CompareColumn(c));
        rows << texts;
    }
    return rows;
}

QStringList columnTexts(const CompareSetupsWindow *window, CompareColumn which)
{
    QStringList texts;
    for (int r = 0; r < window->model()->rowCount(); ++r)
        texts << cell(window, r, which);
    return texts;
}

// The catalogue figures of a selection, as the advisor is asked about them.
struct Selection {
    int telescope, camera, binPosition;
    QString barlow;
    optics::AdvisorSetup advisor;
};

// Scope A with Cam A (the worked example), Scope B with Cam B at 2x2, and
// Scope C with Cam A behind a 2x Barlow.
QList<Selection> threeSelections()
{
    const std::vector<Decimal> camA = {1, 2, 3};
    const std::vector<Decimal> camB = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    return {
        {0, 0, 0, QStringLiteral("1"), {d("200"), d("10"), d("1"), d("9"), d("9"), 1, camA, d("10")}},
        {1, 1, 1, QStringLiteral("1"), {d("102"), d("5.9"), d("1"), d("7.4"), d("9"), 2, camB, std::nullopt}},
        {2, 0, 0, QStringLiteral("2"), {d("254"), d("4"), d("2"), d("9"), d("9"), 1, camA, d("10")}},
    };
}

void select(MainWindow &form, const Selection &s)
{
    form.selectIndex(form.telescopeList, s.telescope);
    form.selectIndex(form.cameraList, s.camera);
    form.selectIndex(form.binModeList, s.binPosition);
    if (form.barlowBox->text() != s.barlow) AppFixture::type(form.barlowBox, s.barlow);
}

// Adds the three selections; the window opens after the first pass.
CompareSetupsWindow *addThree(AppFixture &app)
{
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    for (const Selection &s : threeSelections()) {
        select(form, s);
        window->addButton->click();
    }
    if (!app.platform().takeMessages().isEmpty()) qFatal("adding three setups showed a message");
    return window;
}

// The Orion Nebula with its neighbour M 43, and M 51 far away, as the shipped
// file writes them; M 42 has an outline of its own, a square half a degree
// across about its centre.
const QByteArray orionObjects =
    "identifier,messier,common_names,type,ra,dec,magnitude,major_axis,minor_axis,position_angle\n"
    "NGC 1976,M 42,Orion Nebula,cluster with nebula,83.818667,-5.389667,4,90,60,\n"
    "NGC 1982,M 43,De Mairan's Nebula,emission nebula,83.8875,-5.27,9,20,15,\n"
    "NGC 5194,M 51,Whirlpool Galaxy,galaxy,202.469625,+47.195167,9.26,13.71,11.67,163\n";
const QByteArray orionOutline = "identifier,level,piece,ra,dec\n"
                                "NGC 1976,2,1,83.568667,-5.639667\n"
                                "NGC 1976,2,1,84.068667,-5.639667\n"
                                "NGC 1976,2,1,84.068667,-5.139667\n"
                                "NGC 1976,2,1,83.568667,-5.139667\n"
                                "NGC 1976,2,1,83.568667,-5.639667\n";

// A pixel of the objects' pale green, or of its antialiased edge on a grey sky.
bool objectColour(const QColor &c)
{
    return c.green() > 80 && c.green() > c.red() + 30 && c.green() > c.blue() + 30;
}

int objectPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += objectColour(image.pixelColor(x, y));
    return count;
}

QStringList objectNames(const CompareSetupsWindow *window)
{
    QStringList names;
    for (const framing::ObjectOutline &object : window->picture->scene().objects)
        names << object.name;
    names.sort();
    return names;
}

} // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void rowsShowTheMainWindowsAndTheAdvisorsFigures();
    void sortsByValue_data();
    void sortsByValue();
    void removesTheSelectedRow();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
    void refusesANinthSetup();
    void rowsOutliveTheirCatalogueEntryAndARestart();
    void exportsReadBack();
    void exportFailureNamesTheFile();
    void inputsAreTheAdvisorsInputs();
    void pictureWidthFromTheFramingSettings();
    void subExposureTakesTheReadNoiseTypedInTheAdvisor();
    void exportedPictureIsNotEnlarged();
    void linesSayWhatToDoAndWhatBoldMeans();
    void tabFollowsTheVisualOrder();
    void unitsHaveOneSpellingAndResultsSayWhatTheyMean();
    void exportedCaptionAndLegendStandWholeBesideThePicture_data();
    void exportedCaptionAndLegendStandWholeBesideThePicture();
    void catalogueObjectsWherePicturesPlaceIsKnown_data();
    void catalogueObjectsWherePicturesPlaceIsKnown();
};

void CompareWindowTest::rowsShowTheMainWindowsAndTheAdvisorsFigures()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    const QLocale locale;
    int row = 0;
    for (const Selection &s : threeSelections()) {
        select(form, s);
        window->addButton->click();
        QCOMPARE(window->model()->rowCount(), row + 1);
        auto at = [&](CompareColumn c) { return cell(window, row, c); };
        QCOMPARE(at(CompareColumn::Telescope), form.telescopeList->currentText());
        QCOMPARE(at(CompareColumn::Camera), form.cameraList->currentText());
        QCOMPARE(at(CompareColumn::Bin), form.binModeList->currentText());
        QCOMPARE(at(CompareColumn::Barlow), s.barlow);
        // The main window's result labels, their units aside; its field is height first.
        QCOMPARE(at(CompareColumn::ImageScale) + QStringLiteral(" arcsec/pix"),
                 form.imageScaleResult->text());
        const QStringList field = at(CompareColumn::FieldOfView).split(QStringLiteral(" x "));
        QCOMPARE(field.size(), 2);
        QCOMPARE(field[1] + QStringLiteral(" x ") + field[0] + QStringLiteral(" arcmin"),
                 form.fieldOfViewResult->text());
        QCOMPARE(at(CompareColumn::FocusZone), form.focusZoneResult->text());
        QCOMPARE(at(CompareColumn::ExposureTarget), form.exposureTargetResult->text());
        if (s.barlow != QLatin1String("1")) {
            QCOMPARE(QStringLiteral("fl = ") + at(CompareColumn::FocalLength),
                     form.focalLengthResult->text());
            QCOMPARE(QStringLiteral("f/") + at(CompareColumn::FocalRatio), form.focalRatioResult->text());
        }
        // The advisor's answers for the same figures at the shared inputs' defaults.
        const auto outcome = optics::computeAdvisor({s.advisor, optics::defaultAdvisorInputs()});
        QVERIFY(outcome.results);
        const auto &r = *outcome.results;
        QCOMPARE(at(CompareColumn::FocalLength),
                 optics::formatNumber(r.focalLengthMillimetres.round(0), locale));
        QCOMPARE(at(CompareColumn::FocalRatio), optics::formatNumber(r.effectiveFocalRatio.round(1), locale));
        QCOMPARE(at(CompareColumn::PixelsPerFwhm), optics::formatNumber(r.pixelsPerFwhm, locale));
        QCOMPARE(at(CompareColumn::Sampling), optics::samplingVerdictText(r.verdict));
        QCOMPARE(at(CompareColumn::SubExposure), r.subExposureSeconds
                                                     ? optics::formatNumber(*r.subExposureSeconds, locale)
                                                     : optics::subExposureUnavailableText());
        ++row;
    }
    QVERIFY(app.platform().messages.isEmpty());
    // Spot figures: the worked example, and Scope B's 601.8 mm at f/5.9 with a 76.58 micron zone.
    QCOMPARE(allTexts(window)[0], (QStringList{"Scope A", "1", "Cam A", "1x1", "2000", "10", "0.93",
                                               "15.8 x 15.8", "2.7", "Well sampled", "220", "565", "239"}));
    QCOMPARE(cell(window, 1, CompareColumn::FocalLength), QStringLiteral("602"));
    QCOMPARE(cell(window, 1, CompareColumn::FocusZone), QStringLiteral("76.58"));
    // Each row in its own colour, which its outline in the picture shares.
    const auto &scene = window->picture->scene();
    QCOMPARE(int(scene.outlines.size()), 3);
    for (int r = 0; r < 3; ++r) {
        const QColor colour = compare_colours::outline(window->model()->colourOf(r));
        QCOMPARE(scene.outlines[std::size_t(r)].colour, colour);
        QCOMPARE(window->model()->data(window->model()->index(r, 0), Qt::DecorationRole).value<QColor>(),
                 colour);
    }
    QCOMPARE(window->model()->colourOf(0) != window->model()->colourOf(1), true);
}

void CompareWindowTest::sortsByValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("telescopes");

    // Focal lengths 2000, 602 and 2032: by value, not as texts ("602" after "2032").
    QTest::newRow("focal length rising") << int(CompareColumn::FocalLength) << Qt::AscendingOrder
                                         << QStringList{"Scope B", "Scope A", "Scope C"};
    QTest::newRow("focal length falling") << int(CompareColumn::FocalLength) << Qt::DescendingOrder
                                          << QStringList{"Scope C", "Scope A", "Scope B"};
    QTest::newRow("names falling") << int(CompareColumn::Telescope) << Qt::DescendingOrder
                                   << QStringList{"Scope C", "Scope B", "Scope A"};
    // Scope B's camera has no read noise: "N/A" stays last either way.
    QTest::newRow("sub-exposure rising") << int(CompareColumn::SubExposure) << Qt::AscendingOrder
                                         << QStringList{"Scope C", "Scope A", "Scope B"};
    QTest::newRow("sub-exposure falling") << int(CompareColumn::SubExposure) << Qt::DescendingOrder
                                          << QStringList{"Scope A", "Scope C", "Scope B"};
    // 64.6 x 52.4, 15.8 x 15.8 and 15.6 x 15.6 arc-minutes.
    QTest::newRow("field by its area") << int(CompareColumn::FieldOfView) << Qt::DescendingOrder
                                       << QStringList{"Scope B", "Scope A", "Scope C"};
}

void CompareWindowTest::sortsByValue()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, telescopes);
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    window->table->selectRow(1);
    const QStringList selected = allTexts(window)[1];
    window->table->horizontalHeader()->setSortIndicator(column, order); // as a click on the header
    QCOMPARE(columnTexts(window, CompareColumn::Telescope), telescopes);
    // The selection stays with its setup, and the stored order is the shown one.
    QCOMPARE(allTexts(window)[window->table->selectionModel()->selectedRows().first().row()], selected);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(app.setting(QStringLiteral("Row%1Telescope").arg(r + 1), QStringLiteral("Compare")),
                 telescopes[r]);
}

void CompareWindowTest::removesTheSelectedRow()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    window->removeButton->click(); // nothing selected: nothing happens
    QCOMPARE(window->model()->rowCount(), 3);
    window->table->selectRow(1);
    window->removeButton->click();
    QCOMPARE(columnTexts(window, CompareColumn::Telescope), (QStringList{"Scope A", "Scope C"}));
    QCOMPARE(app.setting(QStringLiteral("Rows"), QStringLiteral("Compare")), QStringLiteral("2"));
    QCOMPARE(app.setting(QStringLiteral("Row2Telescope"), QStringLiteral("Compare")),
             QStringLiteral("Scope C"));
    QCOMPARE(int(window->picture->scene().outlines.size()), 2);
    QVERIFY(app.platform().messages.isEmpty());
}

void CompareWindowTest::clearingAsksFirst_data()
{
    QTest::addColumn<Platform::Answer>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("yes clears") << Platform::Yes << 0;
    QTest::newRow("no keeps them") << Platform::No << 3;
}

void CompareWindowTest::clearingAsksFirst()
{
    QFETCH(Platform::Answer, answer);
    QFETCH(int, rowsLeft);
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    app.platform().answers.enqueue(answer);
    window->clearButton->click();
    QCOMPARE(app.platform().takeMessages(), QStringList{"Remove every setup from the comparison?"});
    QCOMPARE(window->model()->rowCount(), rowsLeft);
    QCOMPARE(app.setting(QStringLiteral("Rows"), QStringLiteral("Compare")), QString::number(rowsLeft));
}

void CompareWindowTest::refusesANinthSetup()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    window->addButton->click();
    window->addButton->click(); // the same setup again is not a second row
    QCOMPARE(app.platform().takeMessages(), QStringList{"This setup is already in the table."});
    for (int barlow = 2; barlow <= 9; ++barlow) {
        AppFixture::type(form.barlowBox, QString::number(barlow));
        window->addButton->click();
    }
    QCOMPARE(window->model()->rowCount(), 8);
    QCOMPARE(app.platform().takeMessages(),
             QStringList{"At most 8 setups can be compared. Remove one before adding another."});
    QCOMPARE(columnTexts(window, CompareColumn::Barlow),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QSet<int> colours;
    for (int r = 0; r < 8; ++r)
        colours.insert(window->model()->colourOf(r));
    QCOMPARE(colours.size(), 8);
}

void CompareWindowTest::rowsOutliveTheirCatalogueEntryAndARestart()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    MainWindow &form = app.form();
    const QList<QStringList> before = allTexts(window);

    // Scope B leaves the catalogue; its row stays as it was.
    form.telescopeList->setCurrentIndex(1);
    app.platform().answers.enqueue(Platform::Yes);
    form.removeTelescopeButton->click();
    QVERIFY(!itemsOf(form.telescopeList).contains(QStringLiteral("Scope B")));
    QCOMPARE(allTexts(window), before);

    // The next run reads the same settings file afresh.
    QVERIFY(app.platform().flushSettings(nullptr));
    TestPlatform next(app.settingsPath(), app.workPath(QString()));
    AdvisorSettings inputs(next);
    ReadNoiseStore readNoise(next);
    CompareSetupsWindow again(next, inputs, readNoise, {});
    QCOMPARE(allTexts(&again), before);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(again.model()->colourOf(r), window->model()->colourOf(r));
    // The columns as wide as their contents, as they were when the rows were added.
    for (int c = 0; c < compareColumnCount; ++c)
        QCOMPARE(again.table->columnWidth(c), window->table->columnWidth(c));
}

void CompareWindowTest::exportsReadBack()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    QStringList asked;
    app.platform().onSaveQuestion = [&](const QString &, const QString &suggested, const QString &) {
        asked << suggested;
        return suggested;
    };

    window->exportCsvButton->click();
    QCOMPARE(asked.last(), app.workPath(QStringLiteral("setups.csv")));
    QStringList lines =
        QString::fromUtf8(app.readFile(QStringLiteral("setups.csv"))).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5); // header, three rows, nothing after the last line end
    // The field's sides apart, and what the sampling and sub-exposure assume on every row.
    QCOMPARE(lines[0], QStringLiteral("Telescope,Barlow/reducer,Camera,Bin,Focal length (mm),Focal ratio,"
                                      "\"Scale (\"\"/px)\",Field width ('),Field height ('),Pixels/FWHM,"
                                      "Sampling,CFZ (microns),Exposure target,Sub-exposure (s),"
                                      "\"Seeing (\"\")\",Sky (mag per square arc-second),Filter"));
    QCOMPARE(lines[1],
             QStringLiteral("Scope A,1,Cam A,1x1,2000,10,0.93,15.8,15.8,2.7,Well sampled,220,565,239,"
                            "2.5,20.5,Luminance (300 nm)"));
    for (int r = 0; r < 3; ++r) {
        QStringList expected = allTexts(window)[r];
        const int field = int(CompareColumn::FieldOfView);
        const QStringList sides = expected.takeAt(field).split(QStringLiteral(" x "));
        expected.insert(field, sides[1]);
        expected.insert(field, sides[0]);
        expected << QStringLiteral("2.5") << QStringLiteral("20.5") << QStringLiteral("Luminance (300 nm)");
        QCOMPARE(lines[r + 1], expected.join(u','));
    }
    // Scope B's field is wider than high: width first, as its own column says.
    QCOMPARE(lines[2].section(u',', 7, 8), QStringLiteral("64.6,52.4"));

    // Other inputs: the file says which.
    AppFixture::type(window->seeingBox, QStringLiteral("3"));
    window->filterList->setCurrentIndex(2);
    Q_EMIT window->filterList->activated(2);
    window->exportCsvButton->click();
    lines = QString::fromUtf8(app.readFile(QStringLiteral("setups.csv"))).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[1].section(u',', -3), QStringLiteral("3,20.5,H-alpha (7 nm)"));
    // Inputs that cannot be used leave the figures and what they assume empty.
    AppFixture::type(window->seeingBox, QStringLiteral("abc"));
    window->exportCsvButton->click();
    lines = QString::fromUtf8(app.readFile(QStringLiteral("setups.csv"))).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[1].section(u',', -3), QStringLiteral(",,"));
    AppFixture::type(window->seeingBox, QStringLiteral("2.5"));

    window->exportPngButton->click();
    QImage png;
    QVERIFY(png.load(app.workPath(QStringLiteral("setups.png")), "PNG"));
    QCOMPARE(png.size(), window->exportImage().size());
    QVERIFY(png.height() > 640 + 4 * QFontMetrics(window->font()).height()); // the table beneath the picture
    // Every row's colour is in it: as an outline over the picture and as its table row's tint.
    for (int r = 0; r < 3; ++r) {
        const int colour = window->model()->colourOf(r);
        bool outline = false, tint = false;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QRgb pixel = png.pixel(x, y) & 0xffffff;
                if (y < 650 && pixel == (compare_colours::outline(colour).rgb() & 0xffffff)) outline = true;
                if (y > 650 && pixel == (compare_colours::rowTint(colour).rgb() & 0xffffff)) tint = true;
            }
        QVERIFY2(outline && tint, qPrintable(QStringLiteral("row %1").arg(r)));
    }

    // A cancelled dialog writes nothing and says nothing.
    QFile::remove(app.workPath(QStringLiteral("setups.csv")));
    app.platform().onSaveQuestion = [](const QString &, const QString &, const QString &) {
        return QString();
    };
    window->exportCsvButton->click();
    QVERIFY(!QFile::exists(app.workPath(QStringLiteral("setups.csv"))));
    QVERIFY(app.platform().messages.isEmpty());
}

void CompareWindowTest::exportFailureNamesTheFile()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    const QString path = app.workPath(QStringLiteral("no such folder/setups.png"));
    app.platform().onSaveQuestion = [&](const QString &, const QString &, const QString &) { return path; };
    for (QPushButton *button : {window->exportCsvButton, window->exportPngButton}) {
        button->click();
        const QStringList messages = app.platform().takeMessages();
        QCOMPARE(messages.size(), 1);
        const QString start = QStringLiteral("The file %1 could not be written:\r\n").arg(path);
        QVERIFY2(messages[0].startsWith(start) && messages[0].size() > start.size() + 5,
                 qPrintable(messages[0]));
    }
}

void CompareWindowTest::inputsAreTheAdvisorsInputs()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    AdvisorSettings &shared = app.form().advisorSettings();
    using Field = AdvisorSettings::Field;

    // Seeing typed here is the advisor's; the sampling follows at once.
    AppFixture::type(window->seeingBox, QStringLiteral("3.5"));
    QCOMPARE(shared.text(Field::Seeing), QStringLiteral("3.5"));
    leave(window->seeingBox); // typing is kept in memory until the box is left
    QCOMPARE(app.platform().readSetting(QStringLiteral("Seeing"), QString(), QStringLiteral("Advisor")),
             QStringLiteral("3.5"));
    QCOMPARE(cell(window, 0, CompareColumn::PixelsPerFwhm), QStringLiteral("3.78")); // 3.5 / 0.927
    QCOMPARE(cell(window, 0, CompareColumn::Sampling), QStringLiteral("Over-sampled"));

    // A change made in the advisor shows here.
    shared.setText(Field::Seeing, QStringLiteral("1.5"));
    QCOMPARE(window->seeingBox->text(), QStringLiteral("1.5"));
    QCOMPARE(cell(window, 0, CompareColumn::Sampling), QStringLiteral("Under-sampled"));

    // A text that is no seeing: the reason, and no sampling or sub-exposure figures.
    AppFixture::type(window->seeingBox, QStringLiteral("abc"));
    QCOMPARE(window->errorLabel->text(), QStringLiteral("Seeing is not a number."));
    QCOMPARE(columnTexts(window, CompareColumn::PixelsPerFwhm), (QStringList{"", "", ""}));
    AppFixture::type(window->seeingBox, QStringLiteral("2.5"));
    QCOMPARE(window->errorLabel->text(), QString());

    // The filter list and the sky box: a narrower band and a darker sky mean longer subs.
    const QString luminanceSub = cell(window, 0, CompareColumn::SubExposure);
    window->filterList->setCurrentIndex(2);
    Q_EMIT window->filterList->activated(2);
    QCOMPARE(shared.filterChoice(), 2);
    QCOMPARE(shared.text(Field::Bandwidth), QStringLiteral("7"));
    QVERIFY(cell(window, 0, CompareColumn::SubExposure).toInt() > luminanceSub.toInt() * 40);
    shared.setBortleChoice(4);
    QCOMPARE(window->skyBox->text(), QStringLiteral("20.9"));
    AppFixture::type(window->skyBox, QStringLiteral("21.3"));
    QCOMPARE(shared.text(Field::Sky), QStringLiteral("21.3"));
    QCOMPARE(shared.bortleChoice(), 0); // a typed sky is a custom one
}

void CompareWindowTest::pictureWidthFromTheFramingSettings()
{
    AppFixture app;
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::darkBlue);
    QVERIFY(square.save(app.workPath(QStringLiteral("a.jpg")), "JPEG"));
    QVERIFY(square.save(app.workPath(QStringLiteral("b.jpg")), "JPEG"));
    // As the framing window remembers a picture it fetched: centre and width.
    app.setSetting(QStringLiteral("b.jpg"), QStringLiteral("202.4696 47.1952 30"), QStringLiteral("Framing"));
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    QCOMPARE(itemsOf(window->pictureList), (QStringList{"a.jpg", "b.jpg"}));
    QCOMPARE(window->picture->scene().pictureWidthArcmin, 60.0);
    window->pictureList->setCurrentIndex(1);
    Q_EMIT window->pictureList->activated(1);
    QCOMPARE(window->picture->scene().pictureWidthArcmin, 30.0);
    QCOMPARE(window->picture->scene().caption, QStringLiteral("b.jpg, 30 arc-minutes across"));
    QCOMPARE(app.setting(QStringLiteral("Picture"), QStringLiteral("Compare")), QStringLiteral("b.jpg"));

    // At true scale the worked example's 15.8' field is about half of the 30' picture's width.
    window->addButton->click();
    window->picture->resize(400, 400);
    const QImage shown = window->picture->grab().toImage();
    const QRgb red = compare_colours::outline(window->model()->colourOf(0)).rgb() & 0xffffff;
    int left = shown.width(), right = -1;
    for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, shown.height() / 2) & 0xffffff) == red) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    QVERIFY2(std::abs((right - left) - 400 * 15.82 / 30) < 4, qPrintable(QString::number(right - left)));
}

void CompareWindowTest::subExposureTakesTheReadNoiseTypedInTheAdvisor()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    MainWindow &form = app.form();
    const QStringList before = columnTexts(window, CompareColumn::SubExposure);
    QCOMPARE(before[1], QStringLiteral("N/A"));

    // Cam B in the main window, and its read noise typed in the advisor.
    form.selectIndex(form.cameraList, 1);
    form.advisorAction->trigger();
    auto *advisor = form.findChild<SamplingAdvisorWindow *>(QStringLiteral("frmAdvisor"));
    QVERIFY(advisor);
    auto *readNoise = advisor->findChild<QLineEdit *>(QStringLiteral("txtReadNoise"));
    QVERIFY(readNoise);
    AppFixture::type(readNoise, QStringLiteral("8"));

    // The row with Cam B takes the same figure as the advisor; the others keep theirs.
    optics::AdvisorSetup camB = threeSelections()[1].advisor;
    camB.readNoiseElectrons = d("8");
    const auto outcome = optics::computeAdvisor({camB, optics::defaultAdvisorInputs()});
    QVERIFY(outcome.results && outcome.results->subExposureSeconds);
    const QString expected = optics::formatNumber(*outcome.results->subExposureSeconds, QLocale());
    QCOMPARE(columnTexts(window, CompareColumn::SubExposure), (QStringList{before[0], expected, before[2]}));
    // The exposure target needs the catalogue's gain too: still none for Cam B.
    QCOMPARE(cell(window, 1, CompareColumn::ExposureTarget), QStringLiteral("N/A"));

    // Emptied in the advisor, the figure is gone here as well.
    readNoise->setFocus(Qt::OtherFocusReason);
    readNoise->selectAll();
    QTest::keyClick(readNoise, Qt::Key_Backspace);
    QCOMPARE(columnTexts(window, CompareColumn::SubExposure), before);
}

// The picture is decoded for the largest size the window draws it at, the
// exported picture's 640 pixels, so the export shows the picture's own detail.
void CompareWindowTest::exportedPictureIsNotEnlarged()
{
    AppFixture app;
    QImage large(1600, 1600, QImage::Format_RGB32);
    large.fill(Qt::darkBlue);
    QVERIFY(large.save(app.workPath(QStringLiteral("large.jpg")), "JPEG"));
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    QCOMPARE(window->pictureList->currentText(), QStringLiteral("large.jpg"));
    const QImage &decoded = window->picture->scene().picture;
    QVERIFY2(decoded.width() >= 640 && decoded.width() < 1600, qPrintable(QString::number(decoded.width())));
    const QSize asked = app.platform().pictureSizes().constLast();
    QVERIFY(asked.width() >= 640 && asked.height() >= 640);
}

void CompareWindowTest::linesSayWhatToDoAndWhatBoldMeans()
{
    AppFixture app;
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    const auto *hint = window->findChild<QLabel *>(QStringLiteral("lblCompareEmpty"));
    const auto *note = window->findChild<QLabel *>(QStringLiteral("lblCompareBest"));
    QVERIFY(hint && note);
    // Empty, the window says how a row comes in, naming the button as it reads.
    QVERIFY(hint->isVisibleTo(window));
    QCOMPARE(hint->text(), QStringLiteral("Choose a setup in the main window, then press \"%1\".")
                               .arg(window->addButton->text()));
    QCOMPARE(window->addButton->text(), QStringLiteral("Add current setup"));
    QVERIFY(note->isVisibleTo(window));
    QCOMPARE(note->text(), QStringLiteral("Bold marks the best value of a column; its tool tip says why."));

    window->addButton->click();
    QVERIFY(!hint->isVisibleTo(window));
    window->table->selectRow(0);
    window->removeButton->click();
    QVERIFY(hint->isVisibleTo(window));
    window->addButton->click();
    app.platform().answers.enqueue(Platform::Yes);
    window->clearButton->click();
    app.platform().takeMessages();
    QVERIFY(hint->isVisibleTo(window));

    // Rows kept from an earlier run: nothing to say.
    window->addButton->click();
    QVERIFY(app.platform().flushSettings(nullptr));
    TestPlatform next(app.settingsPath(), app.workPath(QString()));
    AdvisorSettings inputs(next);
    ReadNoiseStore readNoise(next);
    CompareSetupsWindow again(next, inputs, readNoise, {});
    QVERIFY(!again.emptyHint->isVisibleTo(&again));
}

void CompareWindowTest::tabFollowsTheVisualOrder()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    QApplication::setActiveWindow(window);
    window->seeingBox->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int press = 0; press < 11; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Left to right along the inputs, the table, then the picture's list and
    // check box and the buttons beside it from the top; and round again.
    QCOMPARE(visited, (QStringList{"txtCompareSeeing", "txtCompareSky", "cboCompareFilter", "tblSetups",
                                   "cboComparePicture", "chkCompareOutlines", "cmdAddCurrent",
                                   "cmdRemoveSetup", "cmdClearSetups", "cmdCompareExportCsv",
                                   "cmdCompareExportPng", "txtCompareSeeing"}));
    QVERIFY(!window->table->tabKeyNavigation());
}

void CompareWindowTest::unitsHaveOneSpellingAndResultsSayWhatTheyMean()
{
    AppFixture app;
    CompareSetupsWindow *window = addThree(app);
    // Every text the window shows: labels, column captions, the picture's caption and legend.
    QStringList shown;
    for (const QLabel *label : window->findChildren<QLabel *>())
        shown << label->text();
    for (int c = 0; c < compareColumnCount; ++c)
        shown << window->model()->headerData(c, Qt::Horizontal).toString();
    shown << window->picture->scene().caption;
    for (const CompareOutline &outline : window->picture->scene().outlines)
        shown << outline.label;
    // Full words beside the boxes and in the picture, short forms in the captions.
    QVERIFY(shown.contains(QStringLiteral("arc-seconds")));
    QVERIFY(shown.contains(QStringLiteral("mag per square arc-second")));
    QVERIFY2(shown.filter(QStringLiteral("arc-minutes")).size() == 3, qPrintable(shown.join(u'|')));
    QVERIFY(shown.contains(QStringLiteral("Scale (\"/px)")));
    QVERIFY(shown.contains(QStringLiteral("Field W x H (')")));
    for (const QString &text : shown)
        for (const char *other : {"arcsec", "arcmin", "mag/", "/pix"})
            QVERIFY2(!text.contains(QLatin1String(other)), qPrintable(text));

    // Each input says what to type and its range.
    QVERIFY(window->seeingBox->toolTip().contains(QStringLiteral("0.1 to 20")));
    QVERIFY(window->skyBox->toolTip().contains(QStringLiteral("14 to 23")));
    for (const QWidget *input :
         {static_cast<QWidget *>(window->filterList), static_cast<QWidget *>(window->pictureList)})
        QVERIFY2(!input->toolTip().isEmpty(), qPrintable(input->objectName()));
    // Each figure's tool tip says what it means first, then its formula; the
    // best cell says first why it is bold.
    const CompareColumn figures[] = {CompareColumn::FocalLength,    CompareColumn::FocalRatio,
                                     CompareColumn::ImageScale,     CompareColumn::FieldOfView,
                                     CompareColumn::PixelsPerFwhm,  CompareColumn::FocusZone,
                                     CompareColumn::ExposureTarget, CompareColumn::SubExposure};
    for (CompareColumn column : figures) {
        for (int r = 0; r < 3; ++r) {
            const QString tip =
                window->model()->data(window->model()->index(r, int(column)), Qt::ToolTipRole).toString();
            const qsizetype formula = tip.indexOf(QStringLiteral("\nFormula: "));
            QVERIFY2(formula > 40, qPrintable(tip));
            QVERIFY2(!Qt::mightBeRichText(tip), qPrintable(tip));
            if (window->model()->isBest(r, int(column)))
                QVERIFY2(tip.startsWith(QStringLiteral("Best of the table: ")), qPrintable(tip));
        }
    }
}

namespace {

// The comparison picture exported with five setups of a camera with a long
// name over a dark sky picture of a long name, the names ending as given.
QImage exportWithLongNames(const QString &cameraEnding, const QString &pictureEnding)
{
    AppFixture app;
    const QString words = QStringLiteral("Long name with many words that goes on and on ").repeated(4);
    const QString telescope = QStringLiteral("Refractor ") + words;
    const QString camera = QStringLiteral("Camera ") + words + cameraEnding;
    app.writeFile(QStringLiteral("camera_data.dat"),
                  QStringLiteral("\"t\",\"%1\",200,10,,,,,,\r\n\"c\",\"%2\",9,9,1024,1024,3,,,\r\n")
                      .arg(telescope, camera)
                      .toUtf8());
    QImage sky(64, 64, QImage::Format_RGB32);
    sky.fill(QColor(0, 0, 139));
    sky.save(app.workPath(QStringLiteral("Sky picture ") + words + pictureEnding + QStringLiteral(".jpg")),
             "JPEG");
    MainWindow &form = app.start();
    form.selectIndex(form.cameraList, 0);
    form.selectIndex(form.telescopeList, 0);
    CompareSetupsWindow *window = openCompare(form);
    for (int barlow = 1; barlow <= 5; ++barlow) {
        AppFixture::type(form.barlowBox, QString::number(barlow));
        window->addButton->click();
    }
    app.platform().onSaveQuestion = [](const QString &, const QString &suggested, const QString &) {
        return suggested;
    };
    window->exportPngButton->click();
    QImage png;
    if (!png.load(app.workPath(QStringLiteral("setups.png")), "PNG")) qFatal("no picture exported");
    return png;
}

// The part of the exported picture above its table, whose title line is grey.
QImage aboveTheTable(const QImage &png)
{
    for (int y = 0; y < png.height(); ++y)
        if ((png.pixel(14, y) & 0xffffff) == 0xe0e0e0) return png.copy(0, 0, png.width(), y);
    return png;
}

} // namespace

void CompareWindowTest::exportedCaptionAndLegendStandWholeBesideThePicture_data()
{
    QTest::addColumn<QString>("otherCamera");
    QTest::addColumn<QString>("otherPicture");
    // Names that differ only in their last characters, far beyond the picture's width.
    QTest::newRow("camera name in the legend") << "ends 21"
                                               << "ends 12";
    QTest::newRow("picture name in the caption") << "ends 12"
                                                 << "ends 21";
}

void CompareWindowTest::exportedCaptionAndLegendStandWholeBesideThePicture()
{
    QFETCH(QString, otherCamera);
    QFETCH(QString, otherPicture);
    const QString ending = QStringLiteral("ends 12");
    const QImage first = exportWithLongNames(ending, ending);
    const QImage second = exportWithLongNames(otherCamera, otherPicture);
    // The end of the name shows: the pictures differ above the table.
    QCOMPARE(first.size(), second.size());
    QVERIFY(aboveTheTable(first) != aboveTheTable(second));

    // No text lies on the sky picture: within the dark blue square there is
    // nothing white (the five outlines are red, gold, cyan, green and magenta).
    QRect sky;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QColor c = first.pixelColor(x, y);
            if (c.blue() > 100 && c.red() < 40 && c.green() < 40) sky |= QRect(x, y, 1, 1);
        }
    QVERIFY2(sky.width() >= 600 && sky.height() >= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(sky.width()).arg(sky.height())));
    for (int y = sky.top(); y <= sky.bottom(); ++y)
        for (int x = sky.left(); x <= sky.right(); ++x) {
            const QColor c = first.pixelColor(x, y);
            QVERIFY2(c.red() < 200 || c.green() < 200 || c.blue() < 200,
                     qPrintable(QStringLiteral("text at %1, %2").arg(x).arg(y)));
        }
}

void CompareWindowTest::catalogueObjectsWherePicturesPlaceIsKnown_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("section"); // of the setting that places it; none for a file name
    QTest::addColumn<QString>("place");
    QTest::addColumn<double>("widthArcmin");
    QTest::addColumn<QStringList>("objects");
    const QStringList orion{"M 42", "M 43"};
    QTest::newRow("fetched by the framing window") << "orion.jpg"
                                                   << "Framing"
                                                   << "83.818667 -5.389667 120" << 120.0 << orion;
    QTest::newRow("centre typed in the framing window") << "own.jpg"
                                                        << "FramingCentres"
                                                        << "M 42" << 60.0 << orion;
    QTest::newRow("named after its object") << "M42 Orion Nebula.jpg"
                                            << ""
                                            << "" << 60.0 << orion;
    QTest::newRow("place unknown") << "own.jpg"
                                   << ""
                                   << "" << 60.0 << QStringList();
}

// The catalogue's objects lie on a picture whose place on the sky is known,
// M 42 by its own outline, M 43 as an ellipse; none on a picture whose place
// is unknown, and none once the user turns them off, in the window and in the
// exported picture alike.
void CompareWindowTest::catalogueObjectsWherePicturesPlaceIsKnown()
{
    QFETCH(QString, picture);
    QFETCH(QString, section);
    QFETCH(QString, place);
    QFETCH(double, widthArcmin);
    QFETCH(QStringList, objects);
    AppFixture app;
    app.writeFile(QStringLiteral("deep_sky.csv"), orionObjects);
    app.writeFile(QStringLiteral("deep_sky_outlines.csv"), orionOutline);
    QImage sky(300, 300, QImage::Format_RGB32);
    sky.fill(QColor(30, 30, 30));
    QVERIFY(sky.save(app.workPath(picture), "JPEG"));
    if (!section.isEmpty()) app.setSetting(picture, place, section);
    MainWindow &form = app.startWithWorkedExample();
    CompareSetupsWindow *window = openCompare(form);
    QCOMPARE(window->pictureList->currentText(), picture);
    QVERIFY(window->outlinesBox->isChecked());
    auto *catalogue = form.findChild<sky::DeepSkyCatalogue *>();
    QVERIFY(catalogue);
    QTRY_VERIFY(catalogue->isLoaded()); // read once the picture needed it
    QTRY_COMPARE(objectNames(window).join(u','), objects.join(u','));

    // M 42's square, 0.5 degrees across, crosses the picture's middle row at its left side.
    window->picture->resize(400, 400);
    const QImage shown = window->picture->grab().toImage();
    const double left = 200 - 0.25 * std::cos(qDegreesToRadians(5.389667)) * 60 * 400 / widthArcmin;
    bool edge = false;
    for (int y = 190; y <= 210; ++y)
        for (int x = int(left) - 4; x <= int(left) + 4; ++x)
            edge = edge || objectColour(shown.pixelColor(x, y));
    QCOMPARE(edge, !objects.isEmpty());
    QCOMPARE(objectPixels(shown) > 0, !objects.isEmpty());
    app.platform().onSaveQuestion = [](const QString &, const QString &suggested, const QString &) {
        return suggested;
    };
    window->exportPngButton->click();
    const QImage exported(app.workPath(QStringLiteral("setups.png")), "PNG");
    QVERIFY(!exported.isNull());
    QCOMPARE(objectPixels(exported) > 20, !objects.isEmpty());

    // Turned off, they are gone from both, and stay off for the next run.
    QTest::mouseClick(window->outlinesBox, Qt::LeftButton);
    QVERIFY(!window->outlinesBox->isChecked());
    QCOMPARE(app.setting(QStringLiteral("Outlines"), QStringLiteral("Compare")), QStringLiteral("0"));
    QCOMPARE(objectNames(window), QStringList());
    QCOMPARE(objectPixels(window->picture->grab().toImage()), 0);
    window->exportPngButton->click();
    QCOMPARE(objectPixels(QImage(app.workPath(QStringLiteral("setups.png")), "PNG")), 0);
    window->addButton->click(); // a save of the rows keeps the choice
    QCOMPARE(app.setting(QStringLiteral("Outlines"), QStringLiteral("Compare")), QStringLiteral("0"));
    QVERIFY(app.platform().flushSettings(nullptr));
    TestPlatform next(app.settingsPath(), app.workPath(QString()));
    AdvisorSettings inputs(next);
    ReadNoiseStore readNoise(next);
    const CompareSetupsWindow again(next, inputs, readNoise, {});
    QVERIFY(!again.outlinesBox->isChecked());
}

QTEST_MAIN(CompareWindowTest)
#include "tst_compare_window.moc"
