// The targets window's controls, their layout and what each one does.
#include "ui/planning/targets/targets_window.h"

#include "app/night/catalogue_year_job.h"
#include "app/night/planned_night.h"
#include "app/platform.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/common/error_line.h"
#include "ui/common/figures_table.h"
#include "ui/common/named.h"
#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/common/window_keys.h"
#include "ui/planning/targets/target_column_tips.h"
#include "ui/planning/targets/target_table_model.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Creates the targets window's controls, arranges them and ties their signals to the window's
// actions. The constructor runs the steps in the order they stand here: the layout and the tab
// order need the widgets to exist, and the connections need the table's selection model.
// Connecting last also means that the starting values set while building, such as a ticked box,
// set off no refresh. From then on a changed filter leads to refresh(), which rebuilds the list,
// while the buttons act on the table's current row. The type and size lists are read back by
// position, so their captions must keep the order of the choices behind them.
void TargetsWindow::buildFilters()
{
    findBox = named(new QLineEdit(this), "txtTargetFind");
    findBox->setPlaceholderText(QStringLiteral("M 31, NGC 7000, Veil ..."));
    findBox->setClearButtonEnabled(true);
    findBox->installEventFilter(this);
    typeList = named(new QComboBox(this), "cboTargetType");
    typeList->addItems(targets::typeChoiceCaptions());
    magnitudeBox = named(new QLineEdit(this), "txtTargetMagnitude");
    magnitudeBox->setMaximumWidth(60);
    magnitudeBox->installEventFilter(this);
    noMagnitudeBox = named(new QCheckBox(QStringLiteral("Include objects without a magnitude"), this),
                           "chkTargetNoMagnitude");
    noMagnitudeBox->setChecked(true);
    fitList = named(new QComboBox(this), "cboTargetFit");
    fitList->addItems(targets::fitChoiceCaptions());
    tonightBox = named(new QCheckBox(QStringLiteral("Up tonight"), this), "chkTargetTonight");
    tonightBox->setEnabled(false);
    thisMonthBox = named(new QCheckBox(QStringLiteral("Best this month"), this), "chkTargetThisMonth");
    thisMonthBox->setEnabled(false);
    findBox->setToolTip(plainToolTip(QStringLiteral(
        "Words of an object's names, such as M 31, NGC 7000 or Veil; Up and Down move through the list, "
        "Enter frames the chosen object.")));
    typeList->setToolTip(plainToolTip(QStringLiteral("Which kind of object to list: a group (Nebulae takes "
                                                     "in every kind of nebula) or one kind under it.")));
    noMagnitudeBox->setToolTip(plainToolTip(QStringLiteral(
        "Keeps the objects the catalogue gives no magnitude for, many nebulae among them, when a magnitude "
        "limit is typed.")));
    magnitudeBox->setToolTip(plainToolTip(QStringLiteral(
        "Lists only objects brighter than this magnitude, a number from -30 to 30 such as 10 or 12.5; "
        "empty for no limit.")));
    fitList->setToolTip(plainToolTip(
        QStringLiteral("Lists only objects of a size for the main window's field: in one panel with a margin "
                       "(filling at most 90 % of it), or filling 30 to 90 % of it.")));

    fieldLabel = named(plainLabel(QString(), this), "lblTargetField");
    hintLabel = makeErrorLine(this, "lblTargetHint");
    tonightLabel = named(plainLabel(QString(), this), "lblTargetTonight");
    tonightLabel->setWordWrap(true);
}

void TargetsWindow::buildTable()
{
    // The view shows m_sorted, which sorts m_model. Row numbers from the view therefore belong to
    // m_sorted and have to go through mapToSource() before m_model or its rows() can use them.
    m_model = new TargetTableModel(this);
    m_sorted = new SortableFiguresModel(this);
    m_sorted->setSourceModel(m_model);
    explainTargetColumns(*m_sorted);
    // Catalogue order at first.
    targetTable = makeFiguresTable(this, "tblTargets", m_sorted);
    // Lets eventFilter() take Enter on the table to frame the current object.
    targetTable->installEventFilter(this);
    QHeaderView *header = targetTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const QFontMetrics metrics = targetTable->fontMetrics();
    // One sample text per column, in the order of the Column enum, measured in the table's own
    // font. A new column needs its sample at the same place: with one too few, the last width
    // would be zero and that column just the 12 pixels added below.
    const int widths[TargetTableModel::ColumnCount] = {
        metrics.horizontalAdvance(QStringLiteral("NGC 6514 NED02")),
        metrics.horizontalAdvance(QStringLiteral("M 110 ")),
        metrics.horizontalAdvance(QStringLiteral("Great Orion Nebula; Orion Nebu")),
        metrics.horizontalAdvance(QStringLiteral("supernova remnant ")),
        metrics.horizontalAdvance(QStringLiteral("Mag. 99.9 V")),
        metrics.horizontalAdvance(QStringLiteral("Surface br. ")),
        metrics.horizontalAdvance(QStringLiteral("177.83 x 69.66' ")),
        metrics.horizontalAdvance(QStringLiteral("00h 00m 00.0s ")),
        metrics.horizontalAdvance(QStringLiteral("+00\u00b0 00' 00\" ")),
        metrics.horizontalAdvance(QStringLiteral("9999 % ")),
        metrics.horizontalAdvance(QStringLiteral("Panels ")),
        metrics.horizontalAdvance(QStringLiteral("outline 2 ")),
        metrics.horizontalAdvance(QStringLiteral("Hours on 2027-01-10 ")),
        metrics.horizontalAdvance(QStringLiteral("Moon-free hours ")),
        metrics.horizontalAdvance(QStringLiteral("Best month "))};
    // The 12 pixels are added to each sample's width, so that a text as long as the sample does
    // not fill its column edge to edge.
    for (int column = 0; column < TargetTableModel::ColumnCount; ++column)
        header->resizeSection(column, widths[column] + 12);
    // The name column takes whatever width the others leave, which overrides the width just given
    // to it. It has to be set after the general Interactive mode, which would otherwise replace
    // it.
    header->setSectionResizeMode(TargetTableModel::NameColumn, QHeaderView::Stretch);

    // Several rows may be chosen for the export; the current row is framed.
    targetTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Frame, Best setup and Night start disabled because they need a current row; the
// currentRowChanged handler in connectInputs() enables them. The export button depends on the
// field and the row count instead, and showField() sets its state before the constructor ends.
void TargetsWindow::buildButtons()
{
    countLabel = named(plainLabel(QString(), this), "lblTargetCount");
    frameButton = named(new QPushButton(QStringLiteral("Frame"), this), "cmdTargetFrame");
    frameButton->setEnabled(false);
    bestButton = named(new QPushButton(QStringLiteral("Best setup"), this), "cmdTargetBest");
    bestButton->setEnabled(false);
    nightButton = named(new QPushButton(QStringLiteral("Night"), this), "cmdTargetNight");
    nightButton->setEnabled(false);
    nightButton->setToolTip(plainToolTip(
        QStringLiteral("Opens the night window on the chosen object: when it is up in the dark.")));
    closeButton = named(new QPushButton(QStringLiteral("Close"), this), "cmdTargetClose");
    exportButton =
        named(new QPushButton(QStringLiteral("Export for a sequencer..."), this), "cmdTargetExport");
    exportButton->setToolTip(plainToolTip(QStringLiteral(
        "Writes the objects the list shows, in its order (or the ones selected, when several "
        "are), as the CSV file sequencing programs import: each at its catalogue place, turned "
        "to its position angle, with the main window's field.")));
}

void TargetsWindow::layOut()
{
    auto *filters = new QHBoxLayout;
    auto *findCaption = plainLabel(QStringLiteral("Name:"), this);
    findCaption->setBuddy(findBox);
    filters->addWidget(findCaption);
    // The stretch gives the name box the spare width of its row.
    filters->addWidget(findBox, 1);
    filters->addWidget(plainLabel(QStringLiteral("Type:"), this));
    filters->addWidget(typeList);
    // Brightness, size and tonight on a second row, so that the name keeps room.
    auto *limits = new QHBoxLayout;
    limits->addWidget(plainLabel(QStringLiteral("Brighter than magnitude:"), this));
    limits->addWidget(magnitudeBox);
    limits->addWidget(noMagnitudeBox);
    limits->addSpacing(12);
    limits->addWidget(plainLabel(QStringLiteral("Size:"), this));
    limits->addWidget(fitList);
    limits->addSpacing(12);
    limits->addWidget(tonightBox);
    limits->addWidget(thisMonthBox);
    // Keeps the second row's controls together at the left instead of spreading them over the
    // width.
    limits->addStretch(1);
    auto *bottom = new QHBoxLayout;
    // The count takes the spare width, which pushes the buttons to the right edge.
    bottom->addWidget(countLabel, 1);
    bottom->addWidget(frameButton);
    bottom->addWidget(bestButton);
    bottom->addWidget(nightButton);
    bottom->addWidget(exportButton);
    bottom->addWidget(closeButton);
    // Constructed with the window as its parent, the layout becomes the window's own; the rows
    // added to it need no further owner.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(limits);
    layout->addWidget(fieldLabel);
    layout->addWidget(tonightLabel);
    layout->addWidget(hintLabel);
    // The table alone has a stretch factor, so extra height goes to the list and not to the
    // labels.
    layout->addWidget(targetTable, 1);
    layout->addLayout(bottom);
    // Shown again by the magnitude handler when an entry can't be used; while hidden it takes no
    // room in the layout.
    hintLabel->hide();
    resize(1140, 600);
    // Follows the controls as they are laid out, row by row. A control added to the layout belongs
    // in this list too, at the matching place.
    window_keys::tabInOrder({findBox, typeList, magnitudeBox, noMagnitudeBox, fitList, tonightBox,
                             thisMonthBox, targetTable, frameButton, bestButton, nightButton, exportButton,
                             closeButton});
}

void TargetsWindow::connectInputs()
{
    // The text changes with every key typed, so the list narrows while a name is being entered.
    connect(findBox, &QLineEdit::textChanged, this, &TargetsWindow::refresh);
    connect(typeList, &QComboBox::currentIndexChanged, this, &TargetsWindow::refresh);
    connect(fitList, &QComboBox::currentIndexChanged, this, &TargetsWindow::refresh);
    connect(noMagnitudeBox, &QCheckBox::toggled, this, &TargetsWindow::refresh);
    connect(tonightBox, &QCheckBox::toggled, this, &TargetsWindow::refresh);
    connect(thisMonthBox, &QCheckBox::toggled, this, &TargetsWindow::refresh);
    // The planned night and the year job report here whenever they have something new. The first
    // leads on to the second: showPlannedNight() asks the year job its question, and
    // showBestMonths() takes up the answer.
    connect(m_plannedNight, &night::PlannedNight::changed, this, &TargetsWindow::showPlannedNight);
    connect(m_year, &night::CatalogueYearJob::changed, this, &TargetsWindow::showBestMonths);
    // The magnitude is checked before it reaches the filter, so unlike the other inputs it isn't
    // connected to refresh() directly. A valid entry is kept in m_magnitudeLimit, which refresh()
    // reads in place of the box.
    connect(magnitudeBox, &QLineEdit::textChanged, this, [this] {
        const QString typed = magnitudeBox->text().trimmed();
        const std::optional<double> limit = optics::readDouble(typed, QLocale());
        // An empty box is a valid entry meaning no limit. Both ends are allowed: 30 is accepted,
        // while 45 brings up the hint and leaves the earlier limit in force.
        if (!typed.isEmpty() && (!limit || *limit < -30 || *limit > 30)) {
            hintLabel->setText(QStringLiteral("The magnitude limit is a number, such as 10 or 12.5; "
                                              "leave it empty for no limit."));
            hintLabel->show();
            return; // the list keeps the last limit that could be read
        }
        hintLabel->hide();
        // An empty box clears the limit explicitly, whatever reading the empty text gave.
        m_magnitudeLimit = typed.isEmpty() ? std::nullopt : limit;
        refresh();
    });
    connect(targetTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid()) frameCurrent();
    });
    // The selection model belongs to the view's present model; giving the table another model
    // would replace it and leave this connection on the old one.
    connect(targetTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Goes by the current row and not by the selection: several rows may be selected
                // for the export, but these three buttons act on one object.
                frameButton->setEnabled(current.isValid());
                bestButton->setEnabled(current.isValid());
                nightButton->setEnabled(current.isValid());
            });
    // Without a current row the mapped index is invalid and its row is -1; objectAt() then gives
    // null and no signal goes out.
    connect(bestButton, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_sorted->mapToSource(targetTable->currentIndex());
        if (const sky::DeepSkyObject *object = m_model->objectAt(current.row()))
            Q_EMIT bestSetupRequested(object->displayName());
    });
    connect(nightButton, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_sorted->mapToSource(targetTable->currentIndex());
        if (const sky::DeepSkyObject *object = m_model->objectAt(current.row()))
            Q_EMIT nightRequested(object->displayName());
    });
    connect(frameButton, &QPushButton::clicked, this, &TargetsWindow::frameCurrent);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(exportButton, &QPushButton::clicked, this, &TargetsWindow::exportShown);
    // The signal may come long after the window is shown, or after showEvent() has already taken
    // the contents; onCatalogueLoaded() ignores a second call.
    connect(&m_catalogue, &sky::DeepSkyCatalogue::loaded, this, &TargetsWindow::onCatalogueLoaded);
}
