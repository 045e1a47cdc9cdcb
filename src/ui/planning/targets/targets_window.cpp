/*
 * Runs the targets window: it takes in the catalogue, the main window's setup and the planned
 * night, and keeps the list, labels and filters in step with them. The catalogue is fetched when
 * the window is first shown; once there, its objects get their fits, fill the list and go to the
 * two jobs that work out hours and best months. Their results go into the model first and then,
 * where a filter depends on them, through refresh(). A new setup takes the path showField(),
 * recomputeFits(), refresh(), each step using what the one before it stored. Requests to frame an
 * object, find its best setup or open its night leave as signals.
 */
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

// The keys the name box hands on to the table. Home and End are not among them, so they still move
// the cursor within the text.
bool isTableMoveKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// Qt tells the main Return key from the Enter key of the number pad; both count here.
bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString decimalText(const optics::Decimal &value, int decimals)
{
    return optics::formatNumber(value.round(decimals), QLocale());
}

} // namespace

// The night and the year job are created before the body runs because connectInputs() connects to
// them. As children of the window they are deleted with it.
TargetsWindow::TargetsWindow(Platform &platform, sky::DeepSkyCatalogue &catalogue, QWidget *owner)
    : QWidget(owner, Qt::Window), m_platform(platform), m_catalogue(catalogue),
      m_plannedNight(new night::PlannedNight(platform, this)), m_year(new night::CatalogueYearJob(this))
{
    setUpWindow(this, "frmTargets", QStringLiteral("Targets"));
    buildFilters();
    buildTable();
    buildButtons();
    layOut();
    connectInputs();

    countLabel->setText(QStringLiteral("Reading the deep-sky catalogue..."));
    // No setup is known yet, so this puts the request for a telescope and camera in the label and
    // disables the export.
    showField();
}

// Opening the window for the first time starts the reading of the catalogue, or takes it over if
// it is already loaded. On later showings the contents are in place, and just the evening may have
// moved on.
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
    // With the old text selected, the next name typed replaces it.
    findBox->selectAll();
}

void TargetsWindow::onCatalogueLoaded()
{
    // Both showEvent() and the loaded() signal lead here; the contents are taken once, so the
    // messages below don't appear twice.
    if (m_contents) return;
    m_contents = &m_catalogue.contents();
    // Must come before refresh(): setting the contents clears the model's rows.
    m_model->setContents(m_contents);
    const sky::DeepSkyReading &reading = m_contents->reading;
    const QString path = QDir::toNativeSeparators(m_contents->path);
    // An unreadable file is reported by itself, without the list of bad lines. Neither message
    // ends the method; the window goes on with whatever objects were read.
    if (!reading.fileError.isEmpty()) {
        m_platform.messageBox(QStringLiteral("The deep-sky catalogue %1 could not be read:\r\n%2")
                                  .arg(path, reading.fileError));
    } else if (!reading.problems.empty()) {
        m_platform.messageBox(QStringLiteral("Some lines of the deep-sky catalogue %1 could not be read and "
                                             "are left out:\r\n%2")
                                  .arg(path, sky::problemsText(reading)));
    }
    // The fits come first because the filter in refresh() reads m_fits.
    recomputeFits();
    refresh();
    std::vector<optics::SkyPosition> positions;
    positions.reserve(m_contents->reading.objects.size());
    for (const sky::DeepSkyObject &object : m_contents->reading.objects)
        positions.push_back(object.position);
    // The year job is given the positions while the vector is still intact; the planned night then
    // takes it over by move. In the opposite order the year job would get a moved-from vector.
    m_year->setObjects(positions);
    m_plannedNight->setObjects(std::move(positions));
}

void TargetsWindow::refreshHours()
{
    // Before the catalogue is there, no positions have been handed over to work out hours for.
    if (m_contents) m_plannedNight->refresh();
}

void TargetsWindow::setNightEvening(const QDate &evening) { m_plannedNight->setChosenEvening(evening); }

void TargetsWindow::showPlannedNight()
{
    // The hours go into the model before the box is touched below, since unticking it runs
    // refresh(), which reads them from there.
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
    // The hour cells were already updated by setHours(); the list itself changes just when it is
    // kept to the night's objects.
    if (tonightBox->isChecked()) refresh();
}

void TargetsWindow::showBestMonths()
{
    // As with the hours, the months must be in the model before the box below can set off a
    // refresh().
    m_model->setBestMonths(m_year->bestMonths());
    explainBestMonthColumn(*m_sorted, m_year->isWorking());
    // Without a question there is no month to compare with, so the filter is switched off and the
    // tip says what is needed.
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
    // Runs while the months are being worked out as well as when they are done: refresh() leaves
    // the month filter out as long as they are missing, and applies it on the later call.
    if (thisMonthBox->isChecked()) refresh();
}

void TargetsWindow::setSetup(const CurrentSetup &setup)
{
    m_setup = setup;
    // Tells showField() which text to use if there is no field: one for a setup not yet chosen,
    // another for one that was withdrawn by clearSetup().
    m_setupWithdrawn = false;
    // showField() does more than show: it works out m_field, from which recomputeFits() takes the
    // fits. The order matters.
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
    // The one place where m_field is set, so m_setup has to be up to date before the call.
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
    // Joins the names with " with " when both are there. If one is missing the other stands alone,
    // and with neither the brackets are left out too.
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
    // The window keeps the fits for the filter and gives the model a copy for its cells. Both are
    // replaced together, so the list and its figures describe the same field.
    m_fits = targets::targetFits(m_contents->reading.objects, m_field);
    m_model->setFits(m_fits);
}

// Gives the catalogue index and not the row, because the index still means the same object after
// the list is filtered anew; -1 stands for no current row.
int TargetsWindow::currentObject() const
{
    const QModelIndex current = m_sorted->mapToSource(targetTable->currentIndex());
    if (!current.isValid()) return -1;
    return m_model->rows()[static_cast<size_t>(current.row())];
}

void TargetsWindow::refresh()
{
    if (!m_contents) return;
    // Has to be read before setRows(), whose reset clears the current row.
    const int kept = currentObject();
    targets::TargetFilter filter;
    filter.words = sky::foldedWords(findBox->text());
    // An empty combo box reports index -1; clamping turns that into the first choice and keeps the
    // index within the table.
    filter.types = targets::typeChoices()
                       .at(static_cast<size_t>(
                           std::clamp(typeList->currentIndex(), 0, int(targets::typeChoices().size()) - 1)))
                       .types;
    filter.magnitudeLimit = m_magnitudeLimit;
    filter.withoutMagnitude = noMagnitudeBox->isChecked();
    filter.fit = targets::FitChoice(std::max(0, fitList->currentIndex()));
    if (tonightBox->isChecked()) filter.minimumHoursTonight = targets::upTonightHours;
    // The filter borrows the model's vectors by pointer, so they must stay unchanged until
    // filterTargets() returns.
    filter.hoursTonight = &m_model->hoursAbove();
    // Kept to this month once every object's best month is known.
    const bool monthsPending = thisMonthBox->isChecked() && m_model->bestMonths().empty();
    // While the months are pending the filter's month stays unset, so the list is narrowed by the
    // other filters alone and the count line says that the months are still to come.
    if (thisMonthBox->isChecked() && !monthsPending && m_year->question())
        filter.bestMonth = m_year->question()->firstMonth;
    filter.bestMonths = &m_model->bestMonths();
    m_model->setRows(targets::filterTargets(*m_contents, m_fits, filter));

    const int total = static_cast<int>(m_contents->reading.objects.size());
    // A count would mislead while the hours that decide it are missing, so the line says what is
    // being waited for.
    if (tonightBox->isChecked() && m_model->hoursAbove().empty())
        countLabel->setText(QStringLiteral("Working out which objects are up that night..."));
    else {
        QString count = QStringLiteral("%1 of %2 objects")
                            .arg(QString::number(m_model->rowCount()), QString::number(total));
        if (monthsPending) count += QStringLiteral("; best months: working them out...");
        countLabel->setText(count);
    }
    // Goes back to the object that was current if the filter still lets it through, and otherwise
    // to the model's first row. Someone typing a name thus has an object ready for Enter as long
    // as the list isn't empty.
    int row = kept >= 0 ? m_model->rowOf(kept) : -1;
    if (row < 0 && m_model->rowCount() > 0) row = 0;
    if (row >= 0) {
        // The row found belongs to m_model; the table needs the matching index of m_sorted.
        const QModelIndex shown = m_sorted->mapFromSource(m_model->index(row, 0));
        targetTable->setCurrentIndex(shown);
        targetTable->scrollTo(shown);
    }
    frameButton->setEnabled(targetTable->currentIndex().isValid());
    // The same condition as in showField(), set again because the number of rows has just changed.
    exportButton->setEnabled(m_field && m_sorted->rowCount() > 0);
    bestButton->setEnabled(targetTable->currentIndex().isValid());
}

void TargetsWindow::frameCurrent()
{
    const QModelIndex current = m_sorted->mapToSource(targetTable->currentIndex());
    const sky::DeepSkyObject *object = m_model->objectAt(current.row());
    if (!object) return;
    const optics::TargetFit *fit = m_model->fitAt(current.row());
    // True for a field taller than it is wide, such as 60' x 90'; a square field or a missing
    // setup counts as not upright.
    const bool upright = m_setup && m_setup->fieldHeight > m_setup->fieldWidth;
    // The fit is copied into the request, so the receiver does not depend on the model's pointer,
    // which the next setFits() would leave dangling.
    Q_EMIT frameRequested(targets::framingTarget(
        *object, fit ? std::optional<optics::TargetFit>(*fit) : std::nullopt, upright));
}

bool TargetsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Typing, a few Downs and Enter frame an object without leaving the box.
        if (watched == findBox && isTableMoveKey(key)) {
            // The table handles the key while the focus stays in the name box. This filter also
            // watches the table, so the event passes through here once more, matches neither case
            // and goes on to the table.
            QCoreApplication::sendEvent(targetTable, event);
            // Returning true ends the event here, so the name box doesn't act on the same key.
            return true;
        }
        // Enter frames the current object from any of the three, even from the magnitude box,
        // where the list has already followed the typing.
        if ((watched == findBox || watched == targetTable || watched == magnitudeBox) && isEnterKey(key)) {
            frameCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
