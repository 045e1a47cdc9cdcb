/*
 * Runs the compare window: a table of setups, the seeing, sky and filter inputs, and one sky
 * picture with a field outline for each row. Edits of the inputs go into the shared
 * AdvisorSettings, and its changed signal runs followInputs, which refreshes the boxes and hands
 * the inputs to the table model. Changes to the rows, the picture choice or the check box end in
 * save, which stores the whole state and then rebuilds the scene through refreshPicture. The
 * loaded picture and its problem text belong to m_pictureName, so a redraw under the same name
 * does not load the file again.
 */
#include "ui/planning/compare/compare_setups_window.h"

#include "app/advisor/one_shot_colour.h"
#include "app/picture_order.h"

#include "app/advisor/advisor_settings.h"
#include "app/advisor/read_noise_store.h"
#include "app/compare/compare_store.h"
#include "app/framing/framed_picture_width.h"
#include "app/framing/picture_centre.h"
#include "app/platform.h"
#include "optics/advisor_inputs.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/common/error_line.h"
#include "ui/common/plain_label.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/common/unit_words.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/compare/compare_colours.h"
#include "ui/planning/compare/compare_columns.h"
#include "ui/planning/compare/compare_table_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Field = AdvisorSettings::Field;

// Names and figures must all be equal for two setups to count as one. A setup that differs only in
// its gain or its bin factor is therefore another one and gets its own row.
bool sameSetup(const CurrentSetup &a, const CurrentSetup &b)
{
    return a.telescopeName == b.telescopeName && a.cameraName == b.cameraName &&
           a.apertureMillimetres == b.apertureMillimetres && a.focalRatio == b.focalRatio &&
           a.barlow == b.barlow && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight &&
           a.arrayWidth == b.arrayWidth && a.arrayHeight == b.arrayHeight && a.binFactor == b.binFactor &&
           a.binModes == b.binModes && a.fullWell == b.fullWell && a.gain == b.gain &&
           a.readNoise == b.readNoise;
}

} // namespace

CompareSetupsWindow::CompareSetupsWindow(Platform &platform, AdvisorSettings &inputs,
                                         ReadNoiseStore &readNoise, SetupSource currentSetup, QWidget *parent)
    : QWidget(parent, Qt::Window), m_platform(platform), m_inputs(inputs), m_readNoise(readNoise),
      m_currentSetup(std::move(currentSetup))
{
    setUpWindow(this, "frmCompare", QStringLiteral("Compare setups"));
    // The model has to exist before buildLayout, because buildTable puts the sorting model and the
    // table on top of it.
    m_model = new CompareTableModel(this);
    m_model->setReadNoiseStore(&m_readNoise);
    buildLayout();
    const CompareState stored = readCompareState(m_platform);
    QVector<ComparedSetup> rows = stored.rows;
    // A longer stored list loses its tail here, so that the limit onAddCurrent keeps also holds
    // for rows read from the settings.
    if (rows.size() > maximumRows) rows.resize(maximumRows);
    // Set before fillPictureList, which looks this name up to select the stored picture.
    m_pictureName = stored.picture;
    outlinesBox->setChecked(stored.outlines);
    followInputs();
    m_model->setSetups(rows);
    table->resizeColumnsToContents(); // the stored rows' names shown whole
    fillPictureList();
    // Connected only after the stored state is in place. Earlier, ticking the check box or filling
    // the model would run save and write the settings back while they were still being read.
    connectHandlers();
    // The rows came in before the handlers were connected, so the hint is brought up to date by
    // hand.
    followRowCount();
    refreshPicture();
}

// The inputs the comparison shares with the advisor, in one row.
QHBoxLayout *CompareSetupsWindow::buildInputsRow()
{
    // Made without a parent: the widgets belong to the window from the start, and the layout
    // itself is taken over when buildLayout adds it to the main one. The button and picture
    // columns work the same way.
    auto *inputsRow = new QHBoxLayout;
    seeingBox = new QLineEdit(this);
    seeingBox->setObjectName(QStringLiteral("txtCompareSeeing"));
    seeingBox->setToolTip(
        QStringLiteral("The width (FWHM) of a star's seeing disc in arc-seconds, 0.1 to 20. "
                       "The sampling columns follow it; the sampling and exposure advisor "
                       "shares it."));
    skyBox = new QLineEdit(this);
    skyBox->setObjectName(QStringLiteral("txtCompareSky"));
    skyBox->setToolTip(
        QStringLiteral("The sky brightness in magnitudes per square arc-second, as a sky meter "
                       "reads it, 14 to 23 (darker skies have larger figures). The "
                       "sub-exposures follow it; the advisor shares it."));
    for (QLineEdit *box : {seeingBox, skyBox})
        box->setMaximumWidth(70);
    filterList = new QComboBox(this);
    filterList->setObjectName(QStringLiteral("cboCompareFilter"));
    filterList->setToolTip(
        QStringLiteral("The filter in front of the camera: its bandwidth sets how much sky "
                       "light reaches a pixel, and so the sub-exposures. \"Custom\" is a "
                       "bandwidth typed in the advisor."));
    // The list's index is used directly as the filter choice, both in onFilterChosen and in
    // followInputs, so the items must stay in the order of filterChoices with nothing put between
    // them.
    for (const optics::FilterChoice &filter : optics::filterChoices())
        filterList->addItem(filter.caption);
    inputsRow->addWidget(plainLabel(QStringLiteral("Seeing (FWHM)"), this));
    inputsRow->addWidget(seeingBox);
    inputsRow->addWidget(plainLabel(unit_words::arcSeconds(), this));
    inputsRow->addSpacing(16);
    inputsRow->addWidget(plainLabel(QStringLiteral("Sky"), this));
    inputsRow->addWidget(skyBox);
    inputsRow->addWidget(plainLabel(unit_words::skyBrightness(), this));
    inputsRow->addSpacing(16);
    inputsRow->addWidget(plainLabel(QStringLiteral("Filter"), this));
    inputsRow->addWidget(filterList);
    inputsRow->addStretch();
    return inputsRow;
}

// The table of setups, sortable by any column.
void CompareSetupsWindow::buildTable()
{
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("tblSetups"));
    // The table shows this sorting model and not m_model itself, so a row number taken from the
    // table has to go through mapToSource before m_model can use it.
    m_sorted = new SortableFiguresModel(this);
    m_sorted->setSourceModel(m_model);
    table->setModel(m_sorted);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next control instead of stepping from cell to cell, which
    // the tab order set in buildLayout relies on.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    // Turning sorting on sorts at once by the indicator's column. With the column at -1 there is
    // none, so the rows open in their stored order; this line must stay ahead of
    // setSortingEnabled.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->setSortingEnabled(true);
    window_keys::sortFromKeyboard(table);
    table->setWordWrap(false);
    // Room for the header and a few rows; more scroll.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            4 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
}

// The buttons beside the picture, top to bottom.
QVBoxLayout *CompareSetupsWindow::buildButtons()
{
    auto *buttons = new QVBoxLayout;
    // Each call also adds the button to the column, so the order of the calls below is the order
    // on the screen.
    auto button = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    addButton = button("cmdAddCurrent", QStringLiteral("Add current setup"));
    removeButton = button("cmdRemoveSetup", QStringLiteral("Remove setup"));
    clearButton = button("cmdClearSetups", QStringLiteral("Clear all"));
    buttons->addSpacing(16);
    exportCsvButton = button("cmdCompareExportCsv", QStringLiteral("Export table (CSV)..."));
    exportPngButton = button("cmdCompareExportPng", QStringLiteral("Export picture (PNG)..."));
    buttons->addStretch();
    removeButton->setToolTip(QStringLiteral("Takes the selected row out of the table."));
    clearButton->setToolTip(QStringLiteral("Takes every row out of the table, after asking."));
    exportCsvButton->setToolTip(QStringLiteral("Saves the table as a CSV file for a spreadsheet, with the "
                                               "seeing, sky and filter its figures assume."));
    exportPngButton->setToolTip(
        QStringLiteral("Saves the picture, its name above it, its legend below it and "
                       "the table beneath, as a PNG picture."));
    return buttons;
}

// The sky picture with its list above it.
QVBoxLayout *CompareSetupsWindow::buildPictureColumn()
{
    auto *pictureColumn = new QVBoxLayout;
    auto *pictureRow = new QHBoxLayout;
    pictureList = new QComboBox(this);
    pictureList->setObjectName(QStringLiteral("cboComparePicture"));
    pictureList->setToolTip(
        QStringLiteral("The sky picture the fields are drawn on: the .jpg and .jpeg files "
                       "of the working folder."));
    // A long file name widens the list only so far, so that the window still fits
    // the screen; the open list shows it whole.
    pictureList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pictureList->setMaximumWidth(pictureList->fontMetrics().averageCharWidth() * 48);
    outlinesBox = new QCheckBox(QStringLiteral("Catalogue objects"), this);
    outlinesBox->setObjectName(QStringLiteral("chkCompareOutlines"));
    outlinesBox->setToolTip(
        QStringLiteral("Draws the catalogue's objects, each by its outline and name, on a picture whose "
                       "place on the sky is known: one the framing window fetched, one whose centre was "
                       "typed there in \"Picture centre\", or one named after an object, such as \"M42 "
                       "Orion Nebula.jpg\"."));
    pictureRow->addWidget(plainLabel(QStringLiteral("Sky picture"), this));
    pictureRow->addWidget(pictureList);
    pictureRow->addSpacing(16);
    pictureRow->addWidget(outlinesBox);
    pictureRow->addStretch();
    picture = new ComparePicture(this);
    picture->setObjectName(QStringLiteral("picCompare"));
    pictureColumn->addLayout(pictureRow);
    pictureColumn->addWidget(picture, 1);
    return pictureColumn;
}

void CompareSetupsWindow::buildLayout()
{
    // The builders create the controls as well as the layouts. buildButtons has to run before the
    // hint is made, since the hint quotes the add button's caption, and all of them before the tab
    // order is set.
    QHBoxLayout *inputsRow = buildInputsRow();
    errorLabel = makeErrorLine(this, "lblCompareError");
    buildTable();
    QVBoxLayout *buttons = buildButtons();
    // Said while the table is empty: how a row comes into it.
    emptyHint = plainLabel(
        QStringLiteral("Choose a setup in the main window, then press \"%1\".").arg(addButton->text()), this,
        "lblCompareEmpty");
    emptyHint->setWordWrap(true);
    bestNote = plainLabel(QStringLiteral("Bold marks the best value of a column; its tool tip says why."),
                          this, "lblCompareBest");
    bestNote->setWordWrap(true);
    QVBoxLayout *pictureColumn = buildPictureColumn();

    auto *lower = new QHBoxLayout;
    lower->addLayout(pictureColumn, 1);
    lower->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputsRow);
    layout->addWidget(errorLabel);
    layout->addWidget(emptyHint);
    // The stretch factors share out spare height: one part to the table and two to the picture
    // with its buttons.
    layout->addWidget(table, 1);
    layout->addWidget(bestNote);
    layout->addLayout(lower, 2);

    // Tab goes as the eye reads: the inputs, the table, then the picture list,
    // its check box and the buttons beside it from the top.
    const QList<QWidget *> order{seeingBox,   skyBox,          filterList,     table,
                                 pictureList, outlinesBox,     addButton,      removeButton,
                                 clearButton, exportCsvButton, exportPngButton};
    // Each call puts one widget right after the one before it, so going through the list from the
    // front links all eleven into one chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(1180, 900);
}

void CompareSetupsWindow::setOneShotColourStore(OneShotColourStore &store)
{
    m_model->setOneShotColourStore(&store);
    connect(&store, &OneShotColourStore::changed, this, &CompareSetupsWindow::followInputs);
    // Run once by hand as well, so that the rows take account of the store now and not only at its
    // next change.
    followInputs();
}

void CompareSetupsWindow::setDeepSkyCatalogue(sky::DeepSkyCatalogue *catalogue)
{
    // Cuts the old catalogue's loaded signal, which would otherwise still redraw this window's
    // picture. Null is accepted and leaves the picture without objects; m_deepSky is a QPointer,
    // so it also turns null if the catalogue is destroyed.
    if (m_deepSky) m_deepSky->disconnect(this);
    m_deepSky = catalogue;
    if (m_deepSky)
        connect(m_deepSky, &sky::DeepSkyCatalogue::loaded, this, &CompareSetupsWindow::refreshPicture);
    refreshPicture();
}

void CompareSetupsWindow::followRowCount() { emptyHint->setVisible(m_model->rowCount() == 0); }

void CompareSetupsWindow::connectHandlers()
{
    connect(&m_inputs, &AdvisorSettings::changed, this, &CompareSetupsWindow::followInputs);
    connect(&m_readNoise, &ReadNoiseStore::changed, this, &CompareSetupsWindow::followInputs);
    // textEdited comes only from the user's typing, not from setText, so followInputs can write to
    // the boxes without the text going back to the inputs as if typed.
    connect(seeingBox, &QLineEdit::textEdited, this, &CompareSetupsWindow::onSeeingTyped);
    connect(skyBox, &QLineEdit::textEdited, this, &CompareSetupsWindow::onSkyTyped);
    // Typing stays in memory; a box left writes the inputs.
    for (QLineEdit *box : {seeingBox, skyBox})
        connect(box, &QLineEdit::editingFinished, &m_inputs, &AdvisorSettings::save);
    // activated likewise comes only from the user's choice, so selecting an item in code, as
    // followInputs and fillPictureList do, runs neither of these two handlers.
    connect(filterList, &QComboBox::activated, this, &CompareSetupsWindow::onFilterChosen);
    connect(pictureList, &QComboBox::activated, this, &CompareSetupsWindow::onPictureChosen);
    // toggled, unlike activated, also fires when code changes the box, which is why the
    // constructor ticks it before this connection is made.
    connect(outlinesBox, &QCheckBox::toggled, this, &CompareSetupsWindow::save);
    connect(addButton, &QPushButton::clicked, this, &CompareSetupsWindow::onAddCurrent);
    connect(removeButton, &QPushButton::clicked, this, &CompareSetupsWindow::onRemoveSetup);
    connect(clearButton, &QPushButton::clicked, this, &CompareSetupsWindow::onClearSetups);
    connect(exportCsvButton, &QPushButton::clicked, this, &CompareSetupsWindow::onExportCsv);
    connect(exportPngButton, &QPushButton::clicked, this, &CompareSetupsWindow::onExportPng);
    // The rows take the order the table shows, which is the stored order.
    connect(m_sorted, &QAbstractItemModel::layoutChanged, this, &CompareSetupsWindow::followShownOrder);
    connect(m_sorted, &QAbstractItemModel::modelReset, this, &CompareSetupsWindow::followShownOrder);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CompareSetupsWindow::followRowCount);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CompareSetupsWindow::followRowCount);
}

void CompareSetupsWindow::followInputs()
{
    // This also runs while the user types in the box. setText would move the cursor to the end, so
    // the text is written only where it differs.
    if (seeingBox->text() != m_inputs.text(Field::Seeing)) seeingBox->setText(m_inputs.text(Field::Seeing));
    if (skyBox->text() != m_inputs.text(Field::Sky)) skyBox->setText(m_inputs.text(Field::Sky));
    {
        const QSignalBlocker blocker(filterList);
        filterList->setCurrentIndex(m_inputs.filterChoice());
    }
    // One reading yields both the inputs and the reason for the error line. There is no early
    // return on a bad entry: the model is given the inputs whatever the reason says.
    const optics::AdvisorInputReading reading = optics::readAdvisorInputs(m_inputs.texts(), QLocale());
    errorLabel->setText(reading.reason);
    m_model->setInputs(reading.inputs);
    table->resizeColumnsToContents();
}

void CompareSetupsWindow::onSeeingTyped(const QString &text) { m_inputs.setText(Field::Seeing, text); }

void CompareSetupsWindow::onSkyTyped(const QString &text)
{
    // A sky typed apart from the chosen Bortle class's makes the choice a custom one.
    const auto bortleSky = optics::bortleSkyBrightness(m_inputs.bortleChoice());
    const auto typed = optics::readNumber(text, QLocale());
    m_inputs.setText(Field::Sky, text);
    // With a class that stands for 20.5, typing 20.4 sets the choice to 0, and so does an empty or
    // unreadable box, while a text that reads as 20.5 keeps the class. Without a brightness for
    // the present choice there is nothing to undo.
    if (bortleSky && !(typed && *typed == *bortleSky)) m_inputs.setBortleChoice(0);
}

void CompareSetupsWindow::onFilterChosen(int index) { m_inputs.setFilterChoice(index); }

void CompareSetupsWindow::fillPictureList()
{
    const QStringList names = skyPictureNames(m_platform, m_platform.currentDirectory());
    // Clearing and refilling changes the current item several times, and the blocker keeps the
    // list's signals quiet meanwhile. m_pictureName is left alone here, so refreshPicture has to
    // follow for the selected picture to be taken up.
    const QSignalBlocker blocker(pictureList);
    pictureList->clear();
    pictureList->addItems(names);
    // MatchFixedString alone ignores case; with the second flag M42.jpg and m42.jpg stay two
    // different pictures. If the name is no longer there the first picture is selected, or none
    // (-1) in an empty list.
    const int stored = pictureList->findText(m_pictureName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    pictureList->setCurrentIndex(stored >= 0 ? stored : (names.isEmpty() ? -1 : 0));
}

void CompareSetupsWindow::onPictureChosen()
{
    // activated also fires when the current item is picked again, and with its picture already
    // loaded there is nothing to do.
    if (pictureList->currentText() == m_pictureName && !m_picture.isNull()) return;
    // Has to come before save: it takes the chosen name into m_pictureName, which is what save
    // stores. The refresh inside save then finds the picture loaded and only rebuilds the scene.
    refreshPicture();
    save();
}

void CompareSetupsWindow::refreshPicture()
{
    const QString name = pictureList->currentText();
    // Loads when the name has changed, or when neither a picture nor a problem is held for it. The
    // second case is the first pass after the constructor, where the stored name already matches
    // but nothing has been read. A picture that failed keeps its problem text and is not tried
    // again at every redraw.
    if (name != m_pictureName || (m_picture.isNull() && m_pictureProblem.isEmpty())) {
        m_pictureName = name;
        // Cleared before loading, so that with no name selected the former picture and its problem
        // do not stay on show.
        m_picture = QImage();
        m_pictureProblem.clear();
        if (!name.isEmpty()) {
            QString reason;
            m_picture = m_platform.loadPicture(QDir(m_platform.currentDirectory()).filePath(name),
                                               pictureSizeWanted(), &reason);
            if (m_picture.isNull())
                m_pictureProblem = QStringLiteral("The picture \"%1\" cannot be shown: %2").arg(name, reason);
        }
    }
    CompareScene scene;
    scene.picture = m_picture;
    scene.problem = m_pictureProblem;
    const optics::Decimal width = framedPictureWidthArcminutes(m_platform, name);
    scene.pictureWidthArcmin = width.toDouble();
    // Works from m_picture and m_pictureName, so it must stay below the loading step.
    scene.objects = objectsOnPicture(scene.pictureWidthArcmin);
    if (!name.isEmpty())
        scene.caption = name + QStringLiteral(", ") + optics::formatNumber(width, QLocale()) + u' ' +
                        unit_words::arcMinutes() + QStringLiteral(" across");
    const QVector<ComparedSetup> setups = m_model->setups();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // The label is put together from the table's own cell texts, so the legend shows the same
        // figures as the row. The row number counts in m_model for the texts, the setup and the
        // colour alike.
        const CompareRow &texts = m_model->rowTexts(row);
        const CurrentSetup &setup = setups.at(row).setup;
        auto text = [&](CompareColumn column) { return texts[std::size_t(column)].text; };
        const QString label =
            text(CompareColumn::Telescope) + QStringLiteral(", Barlow ") + text(CompareColumn::Barlow) +
            QStringLiteral(", ") + text(CompareColumn::Camera) + u' ' + text(CompareColumn::Bin) +
            QStringLiteral(": ") + text(CompareColumn::FieldOfView) + u' ' + unit_words::arcMinutes();
        scene.outlines.push_back({compare_colours::outline(m_model->colourOf(row)), label,
                                  setup.fieldWidth.toDouble(), setup.fieldHeight.toDouble()});
    }
    picture->setScene(std::move(scene));
}

std::vector<framing::ObjectOutline> CompareSetupsWindow::objectsOnPicture(double widthArcmin)
{
    // Everything cheap is checked first, so the catalogue is not read as long as the box is
    // unticked or there is no picture to draw on.
    if (!outlinesBox->isChecked() || m_picture.isNull() || !m_deepSky) return {};
    if (!m_deepSky->isLoaded()) {
        // Read on a worker thread; the picture is drawn again once it is in.
        m_deepSky->load();
        return {};
    }
    const std::optional<framing::PictureFacts> facts =
        framing::placedPicture(m_platform, m_pictureName, sky::catalogueNameLookup(m_deepSky), widthArcmin);
    if (!facts) return {};
    optics::SkyPicture frame;
    // These are the pixels of the image as loaded, not of the file on disk. The outlines come back
    // in the same pixels, which paintCompareSky then scales to the screen together with the image.
    frame.widthPixels = m_picture.width();
    frame.heightPixels = m_picture.height();
    frame.widthArcmin = facts->widthArcmin;
    frame.centre = facts->centre;
    return framing::objectOutlines(m_deepSky->contents(), frame, framing::defaultOutlineMagnitude);
}

void CompareSetupsWindow::showEvent(QShowEvent *event)
{
    // Pictures fetched since the window was last open join its list.
    fillPictureList();
    // If the remembered file has gone, the list now stands on another name and this call loads
    // that one instead. The settings keep the old name until the next save.
    refreshPicture();
    QWidget::showEvent(event);
}

int CompareSetupsWindow::freeColour() const
{
    // Takes the lowest index that no row uses: with 0, 1 and 3 in use the answer is 2. A removed
    // row's colour is thus given out again while the other rows keep theirs. Once all colours are
    // taken, 0 is shared.
    for (int colour = 0; colour < int(compare_colours::outlines().size()); ++colour) {
        bool used = false;
        for (int row = 0; row < m_model->rowCount(); ++row)
            used = used || m_model->colourOf(row) == colour;
        if (!used) return colour;
    }
    return 0;
}

void CompareSetupsWindow::save()
{
    saveCompareState(m_platform, {m_model->setups(), m_pictureName, outlinesBox->isChecked()});
    table->resizeColumnsToContents();
    // The outlines and the legend are built from the rows, so they are redrawn after every stored
    // change; the picture file is read again only if its name has changed.
    refreshPicture();
}

void CompareSetupsWindow::setSetupAvailable(bool available)
{
    addButton->setEnabled(available);
    addButton->setToolTip(available ? QString()
                                    : QStringLiteral("The main window has no complete setup: choose a "
                                                     "telescope and a camera, or correct the entry its "
                                                     "calculation reported."));
}

void CompareSetupsWindow::onAddCurrent()
{
    // Calling an empty std::function throws, so a missing source is turned into "no setup" and
    // ends in the same message as a source that has none yet.
    const std::optional<CurrentSetup> setup = m_currentSetup ? m_currentSetup() : std::nullopt;
    if (!setup) {
        m_platform.messageBox(QStringLiteral("There is no setup to add yet: the main window has not "
                                             "finished a calculation."));
        return;
    }
    // Tested before the search for a duplicate, so with eight rows the limit is what the user
    // hears of, even for a setup that is already listed.
    if (m_model->rowCount() >= maximumRows) {
        m_platform.messageBox(QStringLiteral("At most %1 setups can be compared. Remove one before adding "
                                             "another.")
                                  .arg(maximumRows));
        return;
    }
    for (const ComparedSetup &row : m_model->setups()) {
        if (sameSetup(row.setup, *setup)) {
            m_platform.messageBox(QStringLiteral("This setup is already in the table."));
            return;
        }
    }
    // The colour is picked before append runs, so the new row does not count among the used ones.
    m_model->append({*setup, freeColour()});
    save();
}

void CompareSetupsWindow::followShownOrder()
{
    // A sort by a column header thus becomes the model's own order, which the legend and the
    // stored rows follow. Saving hangs on arrange's answer, so not every layout signal writes the
    // settings.
    if (m_model->arrange(m_sorted->sourceRowsShown())) save();
}

void CompareSetupsWindow::onRemoveSetup()
{
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    // The selection counts in the sorting model's rows and removeAt in the source model's: the
    // first row shown need not be row 0 of m_model. Single selection means there is at most one
    // row to take.
    m_model->removeAt(m_sorted->mapToSource(selected.first()).row());
    save();
}

void CompareSetupsWindow::onClearSetups()
{
    // An empty table is left without a question and without a save. Below, any answer other than
    // Yes keeps the rows.
    if (m_model->rowCount() == 0) return;
    if (m_platform.askYesNo(QStringLiteral("Remove every setup from the comparison?")) != Platform::Yes)
        return;
    m_model->clear();
    save();
}
