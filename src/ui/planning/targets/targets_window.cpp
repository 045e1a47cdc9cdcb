#include "ui/planning/targets/targets_window.h"

#include "app/night/catalogue_year_job.h"
#include "app/night/planned_night.h"
#include "app/platform.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "sky/name_index.h"
#include "ui/common/bring_forward.h"
#include "ui/common/error_line.h"
#include "ui/common/figures_table.h"
#include "ui/common/named.h"
#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/targets/target_column_tips.h"
#include "ui/planning/targets/target_table_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

bool isTableMoveKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString decimalText(const optics::Decimal &value, int decimals)
{
    return optics::formatNumber(value.round(decimals), QLocale());
}

} // namespace

TargetsWindow::TargetsWindow(Platform &platform, sky::DeepSkyCatalogue &catalogue, QWidget *owner)
    : QWidget(owner, Qt::Window), m_platform(platform), m_catalogue(catalogue),
      m_plannedNight(new night::PlannedNight(platform, this)), m_year(new night::CatalogueYearJob(this))
{
    setUpWindow(this, "frmTargets", QStringLiteral("Targets"));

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

    m_model = new TargetTableModel(this);
    m_sorted = new SortableFiguresModel(this);
    m_sorted->setSourceModel(m_model);
    explainTargetColumns(*m_sorted);
    // Catalogue order at first.
    targetTable = makeFiguresTable(this, "tblTargets", m_sorted);
    targetTable->installEventFilter(this);
    QHeaderView *header = targetTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const QFontMetrics metrics = targetTable->fontMetrics();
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
    for (int column = 0; column < TargetTableModel::ColumnCount; ++column)
        header->resizeSection(column, widths[column] + 12);
    header->setSectionResizeMode(TargetTableModel::NameColumn, QHeaderView::Stretch);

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
    // Several rows may be chosen for the export; the current row is framed.
    targetTable->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *filters = new QHBoxLayout;
    auto *findCaption = plainLabel(QStringLiteral("Name:"), this);
    findCaption->setBuddy(findBox);
    filters->addWidget(findCaption);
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
    limits->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(countLabel, 1);
    bottom->addWidget(frameButton);
    bottom->addWidget(bestButton);
    bottom->addWidget(nightButton);
    bottom->addWidget(exportButton);
    bottom->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(limits);
    layout->addWidget(fieldLabel);
    layout->addWidget(tonightLabel);
    layout->addWidget(hintLabel);
    layout->addWidget(targetTable, 1);
    layout->addLayout(bottom);
    hintLabel->hide();
    resize(1140, 600);
    window_keys::tabInOrder({findBox, typeList, magnitudeBox, noMagnitudeBox, fitList, tonightBox,
                             thisMonthBox, targetTable, frameButton, bestButton, nightButton, exportButton,
                             closeButton});

    connect(findBox, &QLineEdit::textChanged, this, &TargetsWindow::refresh);
    connect(typeList, &QComboBox::currentIndexChanged, this, &TargetsWindow::refresh);
    connect(fitList, &QComboBox::currentIndexChanged, this, &TargetsWindow::refresh);
    connect(noMagnitudeBox, &QCheckBox::toggled, this, &TargetsWindow::refresh);
    connect(tonightBox, &QCheckBox::toggled, this, &TargetsWindow::refresh);
    connect(thisMonthBox, &QCheckBox::toggled, this, &TargetsWindow::refresh);
    connect(m_plannedNight, &night::PlannedNight::changed, this, &TargetsWindow::showPlannedNight);
    connect(m_year, &night::CatalogueYearJob::changed, this, &TargetsWindow::showBestMonths);
    connect(magnitudeBox, &QLineEdit::textChanged, this, [this] {
        const QString typed = magnitudeBox->text().trimmed();
        const std::optional<double> limit = optics::readDouble(typed, QLocale());
        if (!typed.isEmpty() && (!limit || *limit < -30 || *limit > 30)) {
            hintLabel->setText(QStringLiteral("The magnitude limit is a number, such as 10 or 12.5; "
                                              "leave it empty for no limit."));
            hintLabel->show();
            return; // the list keeps the last limit that could be read
        }
        hintLabel->hide();
        m_magnitudeLimit = typed.isEmpty() ? std::nullopt : limit;
        refresh();
    });
    connect(targetTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid()) frameCurrent();
    });
    connect(targetTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                frameButton->setEnabled(current.isValid());
                bestButton->setEnabled(current.isValid());
                nightButton->setEnabled(current.isValid());
            });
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
    connect(&m_catalogue, &sky::DeepSkyCatalogue::loaded, this, &TargetsWindow::onCatalogueLoaded);

    countLabel->setText(QStringLiteral("Reading the deep-sky catalogue..."));
    showField();
}

void TargetsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_contents) {
        m_plannedNight->refreshWhenTheEveningMoves();
        return;
    }
    if (m_catalogue.isLoaded())
        onCatalogueLoaded();
    else
        m_catalogue.load(); // loaded() follows
}

void TargetsWindow::showAndFocus()
{
    bringForward(this);
    findBox->setFocus(Qt::ShortcutFocusReason);
    findBox->selectAll();
}

void TargetsWindow::onCatalogueLoaded()
{
    if (m_contents) return;
    m_contents = &m_catalogue.contents();
    m_model->setContents(m_contents);
    const sky::DeepSkyReading &reading = m_contents->reading;
    const QString path = QDir::toNativeSeparators(m_contents->path);
    if (!reading.fileError.isEmpty()) {
        m_platform.messageBox(QStringLiteral("The deep-sky catalogue %1 could not be read:\r\n%2")
                                  .arg(path, reading.fileError));
    } else if (!reading.problems.empty()) {
        m_platform.messageBox(QStringLiteral("Some lines of the deep-sky catalogue %1 could not be read and "
                                             "are left out:\r\n%2")
                                  .arg(path, sky::problemsText(reading)));
    }
    recomputeFits();
    refresh();
    std::vector<optics::SkyPosition> positions;
    positions.reserve(m_contents->reading.objects.size());
    for (const sky::DeepSkyObject &object : m_contents->reading.objects)
        positions.push_back(object.position);
    m_year->setObjects(positions);
    m_plannedNight->setObjects(std::move(positions));
}

void TargetsWindow::refreshHours()
{
    if (m_contents) m_plannedNight->refresh();
}

void TargetsWindow::setNightEvening(const QDate &evening) { m_plannedNight->setChosenEvening(evening); }

void TargetsWindow::showPlannedNight()
{
    m_model->setHours(m_plannedNight->hoursCaption(), m_plannedNight->hoursAbove(),
                      m_plannedNight->moonFreeHours());
    tonightLabel->setText(m_plannedNight->line());
    // The same year is kept: a new date in the same month starts nothing.
    m_year->ask(m_plannedNight->yearQuestion());
    if (!m_plannedNight->hasNight()) {
        tonightBox->setChecked(false); // a list kept to the night's objects refreshes through the box
        tonightBox->setEnabled(false);
        tonightBox->setToolTip(plainToolTip(QStringLiteral(
            "Give your site in the night window (View > Night...) to see which objects are up that night.")));
        return;
    }
    tonightBox->setEnabled(true);
    tonightBox->setToolTip(plainToolTip(
        QStringLiteral("Lists only the objects at or above the minimum altitude for at least an hour of the "
                       "dark window on %1, the night window's date.")
            .arg(m_plannedNight->evening().toString(QStringLiteral("yyyy-MM-dd")))));
    if (tonightBox->isChecked()) refresh();
}

void TargetsWindow::showBestMonths()
{
    m_model->setBestMonths(m_year->bestMonths());
    explainBestMonthColumn(*m_sorted, m_year->isWorking());
    if (!m_year->question()) {
        thisMonthBox->setChecked(false); // a list kept to the month's objects refreshes through the box
        thisMonthBox->setEnabled(false);
        thisMonthBox->setToolTip(
            plainToolTip(QStringLiteral("Give your site in the night window (View > Night...) to see which "
                                        "objects are best this month.")));
        return;
    }
    const QString month = m_year->question()->firstMonth.toString(QStringLiteral("yyyy-MM"));
    thisMonthBox->setEnabled(true);
    QString tip = QStringLiteral("Lists only the objects whose best month is %1, the month of the night "
                                 "window's date: the month of the twelve from it with the most Moon-free "
                                 "hours.")
                      .arg(month);
    if (m_year->isWorking())
        tip += QStringLiteral(" Each object's best month is being worked out; the list follows once it is.");
    thisMonthBox->setToolTip(plainToolTip(tip));
    if (thisMonthBox->isChecked()) refresh();
}

void TargetsWindow::setSetup(const CurrentSetup &setup)
{
    m_setup = setup;
    m_setupWithdrawn = false;
    showField();
    recomputeFits();
    // Only a fit filter depends on the field.
    if (fitList->currentIndex() != int(targets::FitChoice::AnySize)) refresh();
}

void TargetsWindow::clearSetup()
{
    m_setupWithdrawn = true;
    m_setup.reset();
    showField();
    recomputeFits();
    if (fitList->currentIndex() != int(targets::FitChoice::AnySize)) refresh();
}

void TargetsWindow::showField()
{
    m_field = m_setup ? optics::fieldSides(m_setup->fieldWidth, m_setup->fieldHeight) : std::nullopt;
    // Each row carries the field; an empty list has nothing to write.
    exportButton->setEnabled(m_field && m_sorted->rowCount() > 0);
    if (!m_field && m_setupWithdrawn) {
        fieldLabel->setText(QStringLiteral("Field: none. The main window has no complete setup: correct the "
                                           "entry its calculation reported."));
        return;
    }
    if (!m_field) {
        fieldLabel->setText(
            QStringLiteral("Field: none yet. Choose a telescope and a camera in the main window "
                           "to see how each object fits."));
        return;
    }
    QString equipment = m_setup->telescopeName;
    if (!m_setup->cameraName.isEmpty())
        equipment += (equipment.isEmpty() ? QString() : QStringLiteral(" with ")) + m_setup->cameraName;
    fieldLabel->setText(QStringLiteral("Field: %1' x %2'%3; mosaics share 10 % of a panel.")
                            .arg(decimalText(m_setup->fieldWidth, 1), decimalText(m_setup->fieldHeight, 1),
                                 equipment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(equipment)));
}

void TargetsWindow::recomputeFits()
{
    if (!m_contents) return;
    m_fits = targets::targetFits(m_contents->reading.objects, m_field);
    m_model->setFits(m_fits);
}

int TargetsWindow::currentObject() const
{
    const QModelIndex current = m_sorted->mapToSource(targetTable->currentIndex());
    if (!current.isValid()) return -1;
    return m_model->rows()[static_cast<size_t>(current.row())];
}

void TargetsWindow::refresh()
{
    if (!m_contents) return;
    const int kept = currentObject();
    targets::TargetFilter filter;
    filter.words = sky::foldedWords(findBox->text());
    filter.types = targets::typeChoices()
                       .at(static_cast<size_t>(
                           std::clamp(typeList->currentIndex(), 0, int(targets::typeChoices().size()) - 1)))
                       .types;
    filter.magnitudeLimit = m_magnitudeLimit;
    filter.withoutMagnitude = noMagnitudeBox->isChecked();
    filter.fit = targets::FitChoice(std::max(0, fitList->currentIndex()));
    if (tonightBox->isChecked()) filter.minimumHoursTonight = targets::upTonightHours;
    filter.hoursTonight = &m_model->hoursAbove();
    // Kept to this month once every object's best month is known.
    const bool monthsPending = thisMonthBox->isChecked() && m_model->bestMonths().empty();
    if (thisMonthBox->isChecked() && !monthsPending && m_year->question())
        filter.bestMonth = m_year->question()->firstMonth;
    filter.bestMonths = &m_model->bestMonths();
    m_model->setRows(targets::filterTargets(*m_contents, m_fits, filter));

    const int total = static_cast<int>(m_contents->reading.objects.size());
    if (tonightBox->isChecked() && m_model->hoursAbove().empty())
        countLabel->setText(QStringLiteral("Working out which objects are up that night..."));
    else if (monthsPending)
        countLabel->setText(QStringLiteral("%1 of %2 objects; best months: working them out...")
                                .arg(m_model->rowCount())
                                .arg(total));
    else
        countLabel->setText(QStringLiteral("%1 of %2 objects").arg(m_model->rowCount()).arg(total));
    int row = kept >= 0 ? m_model->rowOf(kept) : -1;
    if (row < 0 && m_model->rowCount() > 0) row = 0;
    if (row >= 0) {
        const QModelIndex shown = m_sorted->mapFromSource(m_model->index(row, 0));
        targetTable->setCurrentIndex(shown);
        targetTable->scrollTo(shown);
    }
    frameButton->setEnabled(targetTable->currentIndex().isValid());
    exportButton->setEnabled(m_field && m_sorted->rowCount() > 0);
    bestButton->setEnabled(targetTable->currentIndex().isValid());
}

void TargetsWindow::frameCurrent()
{
    const QModelIndex current = m_sorted->mapToSource(targetTable->currentIndex());
    const sky::DeepSkyObject *object = m_model->objectAt(current.row());
    if (!object) return;
    const optics::TargetFit *fit = m_model->fitAt(current.row());
    const bool upright = m_setup && m_setup->fieldHeight > m_setup->fieldWidth;
    Q_EMIT frameRequested(targets::framingTarget(
        *object, fit ? std::optional<optics::TargetFit>(*fit) : std::nullopt, upright));
}

bool TargetsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Typing, a few Downs and Enter frame an object without leaving the box.
        if (watched == findBox && isTableMoveKey(key)) {
            QCoreApplication::sendEvent(targetTable, event);
            return true;
        }
        if ((watched == findBox || watched == targetTable || watched == magnitudeBox) && isEnterKey(key)) {
            frameCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
