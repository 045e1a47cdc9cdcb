/*
 * Turns a target, a picture, the field of one panel, the panel counts, an overlap and an angle
 * into a mosaic on the sky. The input handlers lead to updateMosaic(), which reads layout(), lets
 * chooseFrame() pick the picture or a plain sky, places the panels and refreshes view, table and
 * texts. m_centre is the mosaic's offset from the target, or from the picture's middle when no
 * target is placed. m_frameStale makes chooseFrame() rebuild the sky even if its measures are
 * unchanged, and m_fitPending puts off fitting the view until it can be done.
 */
#include "ui/planning/framing/framing_window.h"

#include "app/framing/framing_plan.h"
#include "app/framing/sky_grid.h"
#include "app/held_figures.h"
#include "app/settings_keys.h"
#include "app/stored_number.h"

#include "app/picture_order.h"
#include "app/platform.h"
#include "optics/number_text.h"
#include "optics/sky_coordinate_text.h"
#include "ui/common/error_line.h"
#include "ui/common/named.h"
#include "ui/common/plain_label.h"
#include "ui/common/sky_fetch_widget.h"
#include "ui/common/unit_words.h"
#include "ui/common/window_font.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/panel_count_box.h"
#include "ui/planning/framing/panel_table_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <cmath>

namespace {

// A typed angle: any finite number of degrees, taken round the circle.
std::optional<double> typedAngle(const QString &text)
{
    const std::optional<double> value = optics::readDouble(text, QLocale());
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // Rounding to a tenth can end on the full circle, so the result is taken round once more:
    // 359.97 rounds to 360.0 and becomes 0.
    return optics::normalizedDegrees(std::round(optics::normalizedDegrees(*value) * 10) / 10);
}

// A typed number within [low, high], or nothing.
std::optional<double> numberWithin(const QString &text, double low, double high, bool lowIncluded = true)
{
    // The lower limit itself can be shut out: an overlap of 0 is accepted, a picture width of 0 is
    // not.
    const std::optional<double> value = optics::readDouble(text, QLocale());
    if (!value || *value > high || *value < low || (!lowIncluded && *value == low)) return std::nullopt;
    return value;
}

QString plainNumber(double value, int decimals)
{
    QLocale locale;
    // Without group separators, so a width in a box reads 1200 and not 1,200.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// An offset as a distance and its direction: "4.3' south", not "-4.3' north".
QString offsetText(double arcmin, const QString &positive, const QString &negative, const QLocale &locale)
{
    // The direction comes from the sign, but only if the rounded distance differs from zero as
    // shown: a tiny negative offset reads as zero north, not as zero south.
    const QString distance = arcminText(std::abs(arcmin), locale);
    const QString number = distance.chopped(1); // without the short arc-minute sign
    return number + u' ' + unit_words::arcMinutes() + u' ' +
           (arcmin < 0 && distance != arcminText(0, locale) ? negative : positive);
}

QString decimalText(const optics::Decimal &value, int decimals)
{
    return optics::formatNumber(value.round(decimals), QLocale());
}

} // namespace

// The order matters: the controls exist before they are laid out and connected, and the saved plan
// is restored last, on top of a window that already works.
FramingWindow::FramingWindow(Platform &platform, QWidget *owner)
    : QWidget(owner, Qt::Window), m_platform(platform), m_figures(new HeldFigures(platform, this))
{
    setUpWindow(this, "frmFraming", QStringLiteral("Framing and mosaic"));
    buildControls();
    buildLayout();
    setTabOrderAsShown();
    setToolTips();
    connectControls();
    refreshPictureList();
    // refreshPictureList() returns early when the folder holds no pictures, so the labels and the
    // table are filled here in any case.
    updateMosaic();
    restorePlan();
    resize(1120, 760);
}

// The search takes in nested children, and disconnecting by receiver also ends the connections to
// lambdas, since those name the window as their context.
FramingWindow::~FramingWindow()
{
    // Hiding the window on its way out takes the focus from a box, whose
    // "editing finished" must not reach a window already half gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void FramingWindow::buildControls()
{
    // The fetch widget makes these controls; the pointers below are second names for them, so the
    // target's text and the status line are shared by both classes.
    fetcher = new SkyFetchWidget(
        m_platform,
        {"txtFramingTarget", "cboFramingSurvey", "cmdFramingFetch", "prgFramingFetch", "cmdFramingCancel",
         "lblFramingStatus", "lblFramingTargetFound"},
        {QStringLiteral("Get sky"), QStringLiteral("M 51, NGC 7000, or RA and Dec"), {}}, this);
    targetBox = fetcher->targetBox;
    surveyList = fetcher->surveyList;
    fetchButton = fetcher->getButton;
    progressBar = fetcher->progressBar;
    cancelButton = fetcher->cancelButton;
    statusLine = fetcher->statusLine;

    pictureList = named(new QComboBox(this), "cboFramingPicture");
    // The list's width follows a fixed number of characters, so a long file name does not widen
    // the window.
    pictureList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pictureList->setMinimumContentsLength(24);
    pictureWidthBox = named(new QLineEdit(plainNumber(m_typedWidth, 0), this), "txtFramingWidth");
    centreBox = named(new QLineEdit(this), "txtFramingCentre");
    centreBox->setPlaceholderText(QStringLiteral("RA and Dec, or an object's name"));

    fieldLabel = named(plainLabel(QString(), this), "lblFramingField");
    fieldLabel->setWordWrap(true);
    angleBox = named(new QLineEdit(plainNumber(m_angle, 1), this), "txtAngle");
    panelsAcrossBox = named(new PanelCountBox(this), "spnPanelsAcross");
    panelsDownBox = named(new PanelCountBox(this), "spnPanelsDown");
    for (QSpinBox *box : {panelsAcrossBox, panelsDownBox}) {
        // The one place that sets the limits: messages, imports and frameTarget() ask the boxes
        // for their maximum, and setValue() holds a restored count within the range.
        box->setRange(1, 10);
        box->setValue(1);
    }
    overlapBox = named(new QLineEdit(plainNumber(m_overlap, 0), this), "txtOverlap");
    outlinesBox = named(new QCheckBox(QStringLiteral("Catalogue objects"), this), "chkOutlines");
    // The outline choices as the user left them at the last run.
    outlinesBox->setChecked(m_platform.readSetting(keys::framing::Outlines) != QLatin1String("0"));
    // A stored limit that is unreadable or outside -30 to 30 is passed over, and the member's
    // starting value stays in use.
    if (const std::optional<double> limit =
            storedNumber(m_platform.readSetting(keys::framing::OutlineMagnitude));
        limit && *limit >= -30 && *limit <= 30)
        m_outlineMagnitude = *limit;
    outlineMagnitudeBox = named(new QLineEdit(optics::formatDouble(m_outlineMagnitude, QLocale()), this),
                                "txtOutlineMagnitude");
    outlineMagnitudeBox->setEnabled(outlinesBox->isChecked());
    for (QLineEdit *box : {pictureWidthBox, angleBox, overlapBox, outlineMagnitudeBox})
        box->setMaximumWidth(70);
    inputHint = makeErrorLine(this, "lblFramingHint");
    mosaicSizeLabel = named(plainLabel(QString(), this), "lblMosaicSize");
    mosaicCentreLabel = named(plainLabel(QString(), this), "lblMosaicCentre");
    mosaicCentreLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mosaicCentreLabel->setWordWrap(true);

    m_tableModel = new PanelTableModel(this);
    panelTable = named(new QTableView(this), "tblPanels");
    panelTable->setModel(m_tableModel);
    panelTable->verticalHeader()->hide();
    panelTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    panelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panelTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Comes after the call for all columns, which would otherwise override it, and after
    // setModel(), since the header has no column 0 before that.
    panelTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    exportCsvButton = named(new QPushButton(QStringLiteral("Export CSV..."), this), "cmdExportCsv");
    exportPngButton = named(new QPushButton(QStringLiteral("Export PNG..."), this), "cmdExportPng");
    exportSequencerButton = named(new QPushButton(QStringLiteral("Export for a sequencer..."), this),
                                  "cmdFramingExportSequencer");
    importButton = named(new QPushButton(QStringLiteral("Import..."), this), "cmdFramingImport");

    view = named(new FramingView(this), "viewFraming");
    view->setMinimumSize(320, 320);
    fitButton = named(new QPushButton(QStringLiteral("Fit"), this), "cmdFramingFit");
}

// Runs after buildControls() has filled the boxes, so the starting values do not set off the
// handlers or get written back to the settings.
void FramingWindow::connectControls()
{
    fetcher->setRequestFor([this](const QString &target, const sky_survey::Survey &survey) {
        return fetchRequest(target, survey);
    });
    connect(fetcher, &SkyFetchWidget::pictureSaved, this, &FramingWindow::onPictureFetched);

    connect(pictureList, &QComboBox::currentIndexChanged, this, &FramingWindow::choosePicture);
    // textEdited is sent only when the user types and not on setText(), so the window can write
    // into these boxes without its own handlers running.
    connect(angleBox, &QLineEdit::textEdited, this, &FramingWindow::onAngleTyped);
    connect(overlapBox, &QLineEdit::textEdited, this, &FramingWindow::onOverlapTyped);
    connect(pictureWidthBox, &QLineEdit::textEdited, this, &FramingWindow::onWidthTyped);
    connect(outlineMagnitudeBox, &QLineEdit::textEdited, this, &FramingWindow::onOutlineMagnitudeTyped);
    // Typing only holds the new limit in m_figures; leaving the box stores it.
    connect(outlineMagnitudeBox, &QLineEdit::editingFinished, m_figures, &QuietStore::save);
    connect(outlinesBox, &QCheckBox::toggled, this, [this](bool checked) {
        m_platform.saveSetting(keys::framing::Outlines, checked ? QStringLiteral("1") : QStringLiteral("0"));
        updateOutlines();
    });
    connect(centreBox, &QLineEdit::editingFinished, this, &FramingWindow::onCentreEntered);
    connect(targetBox, &QLineEdit::editingFinished, this, [this] { placeTarget(true); });
    // Besides their typing handlers these four boxes share onInputLeft(), which settles the typing
    // state once a box is left.
    for (QLineEdit *box : {angleBox, overlapBox, pictureWidthBox, outlineMagnitudeBox})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { onInputLeft(box); });
    for (QSpinBox *box : {panelsAcrossBox, panelsDownBox}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            showInputProblems();
            updateMosaic();
        });
        // A number out of range changes the text but not the value, so valueChanged alone would
        // leave the error line out of date.
        connect(box, &QSpinBox::textChanged, this, &FramingWindow::showInputProblems);
        connect(box, &QSpinBox::editingFinished, this, &FramingWindow::showInputProblems);
    }

    connect(view, &FramingView::moveDragged, this, &FramingWindow::onMoveDragged);
    // The view reports turns as a total since the press, so the angle at that moment is kept to
    // add them to.
    connect(view, &FramingView::dragStarted, this, [this] {
        m_angleAtDragStart = m_angle;
        m_dragging = true;
    });
    connect(view, &FramingView::dragFinished, this, [this] {
        // The sky under the mosaic is chosen again once it rests.
        m_dragging = false;
        updateMosaic();
    });
    connect(view, &FramingView::turnDragged, this, &FramingWindow::onTurnDragged);
    connect(fitButton, &QPushButton::clicked, view, &FramingView::fitPictureAndMosaic);
    connect(exportCsvButton, &QPushButton::clicked, this, &FramingWindow::exportCsv);
    connect(exportPngButton, &QPushButton::clicked, this, &FramingWindow::exportPng);
    connect(exportSequencerButton, &QPushButton::clicked, this, &FramingWindow::exportSequencer);
    connect(importButton, &QPushButton::clicked, this, &FramingWindow::importSequencer);
}

// The folder may have changed while the window was hidden. The list is refreshed before the fit,
// so that a newly chosen picture is the one fitted.
void FramingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshPictureList();
    if (m_fitPending) {
        m_fitPending = false;
        view->fitPictureAndMosaic();
    }
}

// A fetch still running is given up with the window; the plan is stored by hideEvent(), which
// closing also brings about.
void FramingWindow::closeEvent(QCloseEvent *event)
{
    fetcher->cancel();
    QWidget::closeEvent(event);
}

void FramingWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    savePlan();
}

// --- The plan, kept from one run to the next ---------------------------------

void FramingWindow::restorePlan()
{
    // The values in use go to readPlan() along with the request; it returns nothing when there is
    // no plan to restore.
    framing::Plan current;
    current.pictureWidthArcmin = m_typedWidth;
    current.angleDegrees = m_angle;
    current.overlapPercent = m_overlap;
    const std::optional<framing::Plan> plan = framing::readPlan(m_platform, current);
    // Set even without a stored plan, so that the first run can save one. Until then savePlan()
    // does nothing and cannot write the starting values over a plan not yet read.
    m_planRestored = true;
    if (!plan) return;
    targetBox->setText(plan->target);
    placeTarget(false);
    // In place before the picture is shown, because showPicture() writes this width into the box
    // and uses it for a picture without remembered coordinates.
    m_typedWidth = plan->pictureWidthArcmin;
    m_widthTyping.set(m_typedWidth);
    m_overlap = plan->overlapPercent;
    m_overlapTyping.set(m_overlap);
    overlapBox->setText(optics::formatDouble(m_overlap, QLocale()));
    {
        // One mosaic update for the whole plan, once everything is in place.
        const QSignalBlocker across(panelsAcrossBox), down(panelsDownBox);
        panelsAcrossBox->setValue(plan->panelsAcross);
        panelsDownBox->setValue(plan->panelsDown);
    }
    // Choosing another entry shows the picture through the list's signal. An entry already current
    // sends none, and a file no longer in the list is not found, so those cases call showPicture()
    // directly.
    const int position = pictureList->findText(plan->picture);
    if (position >= 0 && position != pictureList->currentIndex())
        pictureList->setCurrentIndex(position); // shows the picture, its centre in the middle
    else
        showPicture(pictureList->currentText()); // the typed width applies
    // Only after the picture is shown, because showPicture() puts the centre back to the middle
    // when no target is placed.
    m_centre = {plan->centreEastArcmin, plan->centreNorthArcmin};
    m_frameStale = true;
    // Last, because it runs updateMosaic(), which needs the counts, overlap and centre restored
    // above.
    setAngle(plan->angleDegrees);
}

// Stores the values in use and not the boxes' texts, apart from the target, so a number that
// cannot be used never reaches the plan.
void FramingWindow::savePlan()
{
    if (!m_planRestored) return;
    framing::Plan plan;
    plan.target = targetBox->text();
    plan.picture = m_pictureName;
    plan.pictureWidthArcmin = m_typedWidth;
    plan.angleDegrees = m_angle;
    plan.panelsAcross = panelsAcrossBox->value();
    plan.panelsDown = panelsDownBox->value();
    plan.overlapPercent = m_overlap;
    plan.centreEastArcmin = m_centre.eastArcmin;
    plan.centreNorthArcmin = m_centre.northArcmin;
    framing::savePlan(m_platform, plan);
}

QString FramingWindow::folderPath(const QString &fileName) const
{
    return QDir(m_platform.currentDirectory()).filePath(fileName);
}

// --- The setup and the typed inputs -----------------------------------------

void FramingWindow::setSetup(const CurrentSetup &setup)
{
    // Other equipment ends the panel size a file brought.
    if (m_setup && (m_setup->fieldWidth.toDouble() != setup.fieldWidth.toDouble() ||
                    m_setup->fieldHeight.toDouble() != setup.fieldHeight.toDouble()))
        m_importedPanel.reset();
    m_setup = setup;
    m_setupFailed = false;
    updateMosaic();
}

// An imported panel size is kept, so such a mosaic stays on view without a setup. The flag makes
// showMosaicTexts() ask for a correction rather than for a first choice of equipment.
void FramingWindow::clearSetup()
{
    m_setup.reset();
    m_setupFailed = true;
    updateMosaic();
}

// Each box is read as it is typed. A text that cannot be used stays in the box,
// marked in the error line, and the mosaic keeps the value from before: never
// the number a prefix of it makes ("36" of "361", "6" of "60").

void FramingWindow::onAngleTyped()
{
    // A text that cannot be read arrives as no value, and inUse() then gives the angle to go on
    // with. setAngle() would not do here: it rewrites the box while the user is typing.
    m_angleTyping.typed(angleBox->text(), typedAngle(angleBox->text()));
    m_angle = m_angleTyping.inUse();
    showInputProblems();
    updateMosaic();
}

void FramingWindow::onOverlapTyped()
{
    m_overlapTyping.typed(overlapBox->text(), numberWithin(overlapBox->text(), 0, 50));
    m_overlap = m_overlapTyping.inUse();
    showInputProblems();
    updateMosaic();
}

void FramingWindow::onWidthTyped()
{
    const double before = m_typedWidth;
    m_widthTyping.typed(pictureWidthBox->text(),
                        numberWithin(pictureWidthBox->text(), 0, framing::largestPictureWidthArcmin, false));
    m_typedWidth = m_widthTyping.inUse();
    showInputProblems();
    // Stops here when the width in use is unchanged, since a stale frame would be rebuilt and the
    // view fitted again, losing the user's zoom.
    if (m_typedWidth == before) return;
    // Remembered coordinates bring their own width, so then the typed one has no say in where the
    // picture lies.
    if (!m_widthRemembered) updatePictureFacts(); // the typed width places a named picture too
    m_frameStale = true;
    updateMosaic();
}

void FramingWindow::onInputLeft(QLineEdit *box)
{
    // The next number typed starts afresh; the angle reads as the one in use,
    // with its one decimal. A text that cannot be used stays as typed.
    if (box == angleBox) {
        // Only a usable angle is rewritten, so "45.68" becomes "45.7" when the box is left.
        if (typedAngle(box->text())) {
            m_angleTyping.set(m_angle);
            box->setText(plainNumber(m_angle, 1));
        }
    } else if (box == overlapBox) {
        if (numberWithin(box->text(), 0, 50)) m_overlapTyping.set(m_overlap);
    } else if (box == outlineMagnitudeBox) {
        // Unlike the other boxes, this one goes back to the value in use when its text is no
        // number from -30 to 30.
        if (!numberWithin(box->text(), -30, 30))
            box->setText(optics::formatDouble(m_outlineMagnitude, QLocale()));
    } else if (box == pictureWidthBox) {
        if (numberWithin(box->text(), 0, framing::largestPictureWidthArcmin, false))
            m_widthTyping.set(m_typedWidth);
    }
    showInputProblems();
}

// Reads each box afresh and builds the whole line anew, so it can be called after any change, and
// a problem that is solved drops out by itself.
void FramingWindow::showInputProblems()
{
    const QLocale locale;
    QStringList problems;
    if (!typedAngle(angleBox->text()))
        problems << QStringLiteral("The angle \"%1\" is not a number of degrees; the mosaic keeps %2%3.")
                        .arg(angleBox->text(), plainNumber(m_angle, 1), unit_words::degreesShort());
    if (!numberWithin(overlapBox->text(), 0, 50))
        problems << QStringLiteral("The overlap \"%1\" is not a number from 0 to 50 (%2 of a panel); the "
                                   "mosaic keeps %3.")
                        .arg(overlapBox->text(), unit_words::percent(),
                             optics::formatDouble(m_overlap, locale));
    // A disabled box shows the width that came with the picture, which the user cannot correct, so
    // it is not checked.
    if (pictureWidthBox->isEnabled() &&
        !numberWithin(pictureWidthBox->text(), 0, framing::largestPictureWidthArcmin, false))
        problems << QStringLiteral("The picture width \"%1\" is not a number of arc-minutes above 0, at most "
                                   "%2; the panels keep %3.")
                        .arg(pictureWidthBox->text(), plainNumber(framing::largestPictureWidthArcmin, 0),
                             optics::formatDouble(m_typedWidth, locale));
    // The members are plain QSpinBox pointers; the casts hold because buildControls() creates both
    // as PanelCountBox, and must change along with it.
    const struct {
        PanelCountBox *box;
        QString what;
    } counts[] = {{static_cast<PanelCountBox *>(panelsAcrossBox), QStringLiteral("Panels across")},
                  {static_cast<PanelCountBox *>(panelsDownBox), QStringLiteral("Panels down")}};
    for (const auto &count : counts)
        if (count.box->holdsNumberOutOfRange())
            problems << QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4; the mosaic keeps %5.")
                            .arg(count.what, count.box->text(), QString::number(count.box->minimum()),
                                 QString::number(count.box->maximum()), QString::number(count.box->value()));
    if (!numberWithin(outlineMagnitudeBox->text(), -30, 30))
        problems << QStringLiteral("The outline magnitude is a number, such as 12.");
    inputHint->setText(problems.join(u' '));
}

// Sets the value, the typing state and the box together: 725.46 becomes 5.5. It updates the mosaic
// even if the angle is the same, and callers rely on this as the last step after changing other
// values.
void FramingWindow::setAngle(double degrees)
{
    m_angle = optics::normalizedDegrees(std::round(optics::normalizedDegrees(degrees) * 10) / 10);
    m_angleTyping.set(m_angle);
    angleBox->setText(plainNumber(m_angle, 1));
    showInputProblems();
    updateMosaic();
}

void FramingWindow::onMoveDragged(QPointF delta)
{
    const double scale = m_frame.pixelsPerArcmin();
    // Without a scale, pixels cannot be turned into arc-minutes, so the drag has no effect.
    if (scale <= 0) return;
    if (m_targetSky && m_frame.centre) {
        // Through the sky: the frame may be a picture centred elsewhere.
        const optics::SkyOffset onFrame = optics::pixelsToOffset(m_frame, m_placed.centre + delta);
        // The new centre goes from frame pixels to a place on the sky and from there to an offset
        // from the target. If that offset cannot be formed, the mosaic stays where it was.
        const optics::SkyPosition moved = optics::offsetToSky(*m_frame.centre, onFrame);
        if (const std::optional<optics::SkyOffset> offset = optics::skyToOffset(*m_targetSky, moved))
            m_centre = *offset;
    } else {
        // East is left and north up: a drag to the right is a step west.
        m_centre.eastArcmin -= delta.x() / scale;
        // At 2 pixels per arc-minute, a drag of 10 pixels right and 4 down puts the centre 5'
        // further west and 2' further south.
        m_centre.northArcmin -= delta.y() / scale;
    }
    updateMosaic();
}

// Added to the angle at the press, not to the current one, which already holds the earlier steps:
// 350 at the press and a turn of 25 give 15.
void FramingWindow::onTurnDragged(double degrees) { setAngle(m_angleAtDragStart + degrees); }

// --- The picture -------------------------------------------------------------

void FramingWindow::refreshPictureList()
{
    const QStringList names = skyPictureNames(m_platform, m_platform.currentDirectory());
    QStringList shown;
    for (int i = 0; i < pictureList->count(); ++i)
        shown << pictureList->itemText(i);
    // An unchanged folder ends here, so showing the window again does not reload the picture or
    // move the mosaic.
    if (names == shown) return;
    const QString chosen = m_pictureName;
    {
        // Clearing and filling the list changes its index, and each change would load a picture.
        const QSignalBlocker blocker(pictureList);
        pictureList->clear();
        pictureList->addItems(names);
        // A chosen file that is gone gives -1, which becomes the first entry.
        pictureList->setCurrentIndex(std::max(0, int(names.indexOf(chosen))));
    }
    // The picture is loaded only if the choice changed or there was none; a picture still in the
    // list stays as it is, with its zoom.
    if (pictureList->currentText() != chosen || chosen.isEmpty()) choosePicture();
}

void FramingWindow::showPictureAt(const QString &fileName, double angleDegrees)
{
    refreshPictureList();
    // A fixed-string match ignores case unless told otherwise, so the second flag keeps names
    // apart that differ only in case.
    const int position = pictureList->findText(fileName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (position < 0) return;
    {
        // The signal would load the picture once and the call below a second time.
        const QSignalBlocker blocker(pictureList);
        pictureList->setCurrentIndex(position);
    }
    // Shown afresh, also when it was chosen already: the file may be new.
    choosePicture();
    // Set ahead of setAngle(), so that a hidden window is fitted when it is next shown; a visible
    // one is fitted here.
    m_fitPending = true;
    setAngle(angleDegrees);
    if (isVisible()) {
        m_fitPending = false;
        view->fitPictureAndMosaic();
    }
}

void FramingWindow::choosePicture() { showPicture(pictureList->currentText()); }

// Makes a file the current picture, or none for an empty name. The facts about its place are
// renewed before the boxes are filled and the mosaic is laid out, since both depend on them.
void FramingWindow::showPicture(const QString &fileName)
{
    m_pictureName = fileName;
    m_picture = QImage();
    if (!fileName.isEmpty()) {
        QString reason;
        // Whole, at the size it was fetched, so that zooming and the picture
        // export have every pixel.
        m_picture = m_platform.loadPicture(folderPath(fileName), QSize(), &reason);
        if (m_picture.isNull()) {
            // Said in the window, which may be opening: no box to dismiss, and
            // no picture chosen until the user chooses one.
            if (reason.isEmpty()) reason = QStringLiteral("The file is not a picture that can be read.");
            statusLine->setText(
                QStringLiteral("The sky picture %1 could not be loaded: %2").arg(fileName, reason));
            m_pictureName.clear();
            // Taking the choice away would otherwise call showPicture() again with an empty name,
            // which goes on to reset the mosaic a second time.
            const QSignalBlocker blocker(pictureList);
            pictureList->setCurrentIndex(-1);
        } else {
            statusLine->clear();
        }
    }
    centreBox->setText(m_picture.isNull() ? QString() : framing::givenCentre(m_platform, m_pictureName));
    updatePictureFacts();
    // Remembered coordinates bring their width; otherwise the typed width counts.
    m_widthTyping.set(m_typedWidth);
    // A remembered width is shown but cannot be edited. The line below reads m_facts without a
    // test, so m_widthRemembered may be true only while there are facts.
    pictureWidthBox->setEnabled(!m_widthRemembered);
    pictureWidthBox->setText(m_widthRemembered
                                 ? optics::formatDouble(std::round(m_facts->widthArcmin * 10) / 10, QLocale())
                                 : optics::formatDouble(m_typedWidth, QLocale()));
    // A centre can be typed only for a picture that was loaded and has no remembered coordinates.
    centreBox->setEnabled(!m_picture.isNull() && !m_widthRemembered);
    // Without a target the mosaic starts in the picture's middle; with one it stays on it.
    if (!m_targetSky) m_centre = {};
    // Two pictures can agree in size, width and centre, and chooseFrame() would then keep the old
    // one on the screen.
    m_frameStale = true;
    updateMosaic();
    if (isVisible())
        view->fitPictureAndMosaic();
    else
        m_fitPending = true;
}

// The width from the picture's known place comes first; the typed width serves a picture that has
// none.
double FramingWindow::pictureWidthArcmin() const { return m_facts ? m_facts->widthArcmin : m_typedWidth; }

// --- The mosaic --------------------------------------------------------------

optics::MosaicLayout FramingWindow::layout() const
{
    optics::MosaicLayout layout;
    if (m_importedPanel) {
        layout.panelWidthArcmin = m_importedPanel->first;
        layout.panelHeightArcmin = m_importedPanel->second;
    } else if (m_setup) {
        layout.panelWidthArcmin = m_setup->fieldWidth.toDouble();
        layout.panelHeightArcmin = m_setup->fieldHeight.toDouble();
    }
    layout.across = panelsAcrossBox->value();
    layout.down = panelsDownBox->value();
    layout.overlapPercent = m_overlap;
    layout.angleDegrees = m_angle;
    return layout;
}

void FramingWindow::updateMosaic()
{
    const optics::MosaicLayout shape = layout();
    // Comes first, because centreOnFrame() and placeMosaic() below both work in the frame it
    // chooses.
    chooseFrame(shape);
    // Without a panel size above zero an empty mosaic is passed on, which clears the outlines, the
    // table and the size text.
    const bool hasField =
        (m_setup || m_importedPanel) && shape.panelWidthArcmin > 0 && shape.panelHeightArcmin > 0;
    m_placed = hasField ? optics::placeMosaic(shape, centreOnFrame(), m_frame) : optics::PlacedMosaic{};
    view->setMosaic(m_placed);
    // After setMosaic(), since the fit takes in the panels the view holds at that moment.
    if (m_fitPending && isVisible()) {
        m_fitPending = false;
        view->fitPictureAndMosaic();
    }
    m_tableModel->setPanels(m_placed.panels, m_frame.centre.has_value(), QLocale());
    showMosaicTexts();
    showNotes();
}

// m_centre counts from the target, but panels are placed from the frame's centre, so the offset is
// taken through the sky. If either place is unknown it is used as it stands; if the conversion
// fails, the mosaic goes to the frame's middle.
optics::SkyOffset FramingWindow::centreOnFrame() const
{
    if (!m_targetSky || !m_frame.centre) return m_centre;
    return optics::skyToOffset(*m_frame.centre, optics::offsetToSky(*m_targetSky, m_centre))
        .value_or(optics::SkyOffset{});
}

// Decides what the panels lie on and, only if that changed, redraws picture, grid, outlines and
// note. Any caller needing a redraw in spite of equal measures sets m_frameStale first.
void FramingWindow::chooseFrame(const optics::MosaicLayout &shape)
{
    // Pixels across the plain sky: fine enough for the outlines at any zoom.
    constexpr int plainPixels = 1600;
    optics::SkyPicture frame;
    bool plain = false;
    const bool hasPicture = !m_picture.isNull();
    if (hasPicture) {
        frame.widthPixels = m_picture.width();
        frame.heightPixels = m_picture.height();
    } else {
        frame.widthPixels = frame.heightPixels = plainPixels;
    }
    frame.widthArcmin = pictureWidthArcmin();
    // With a target, the picture serves only if its place is known and the mosaic's centre falls
    // within it; otherwise a plain sky is used. Without one the picture stays, and it gets a sky
    // position only while the target box is empty, so panels never carry coordinates under a name
    // that was not placed.
    if (m_targetSky) {
        const optics::SkyPosition mosaicSky = optics::offsetToSky(*m_targetSky, m_centre);
        bool covers = false;
        if (m_facts && hasPicture) {
            frame.centre = m_facts->centre;
            if (const std::optional<optics::SkyOffset> offset =
                    optics::skyToOffset(m_facts->centre, mosaicSky))
                covers = QRectF(0, 0, frame.widthPixels, frame.heightPixels)
                             .contains(optics::offsetToPixels(frame, *offset));
        }
        // Not in the middle of a drag: the sky would jump under the pointer.
        if (m_dragging && !m_frameStale) covers = !m_plainSky;
        if (!covers) {
            plain = true;
            // The width only grows here, so a smaller mosaic does not rescale the sky: after 120'
            // a shape that needs 90' still gets 120'.
            m_plainWidthArcmin = std::max(m_plainWidthArcmin, optics::framingPictureWidthArcmin(shape));
            frame.widthPixels = frame.heightPixels = plainPixels;
            frame.widthArcmin = m_plainWidthArcmin;
            // Centred on the target and not on the mosaic, so the grid and the objects stay put
            // while the panels are moved over them.
            frame.centre = m_targetSky;
        }
    } else if (m_facts && hasPicture && targetBox->text().simplified().isEmpty()) {
        // No target: the picture's own place, named after the picture.
        frame.centre = m_facts->centre;
    }
    // Exact comparison is enough, since unchanged inputs give the very same numbers.
    const bool same = !m_frameStale && plain == m_plainSky && frame.widthPixels == m_frame.widthPixels &&
                      frame.heightPixels == m_frame.heightPixels &&
                      frame.widthArcmin == m_frame.widthArcmin &&
                      frame.centre.has_value() == m_frame.centre.has_value() &&
                      (!frame.centre || (frame.centre->raDegrees == m_frame.centre->raDegrees &&
                                         frame.centre->decDegrees == m_frame.centre->decDegrees));
    // Stored before the early return and before updateOutlines(), which reads the frame from the
    // member.
    m_frame = frame;
    m_plainSky = plain;
    if (same) return;
    m_frameStale = false;
    // The picture goes first, because the grid is handed on with the rectangle set here.
    view->setPicture(plain ? QImage() : m_picture, plainPixels);
    view->setSkyGrid(plain ? framing::skyGrid(frame) : std::vector<framing::GridLine>{});
    updateOutlines();
    m_frameNote.clear();
    if (plain) {
        // This goes through the pictures in the list, which is why it runs only when the frame has
        // changed. A plain sky is chosen only with a target, so m_targetSky holds a value here.
        const QString other = pictureShowing(*m_targetSky, catalogueLookup(false));
        m_frameNote =
            other.isEmpty()
                ? QStringLiteral("No picture of %1 is in the folder: \"Get sky\" fetches one. "
                                 "Meanwhile the panels lie on a plain sky with the catalogue's objects.")
                      .arg(m_placedTarget)
                : QStringLiteral("%1 shows %2: choose it in \"Picture\" to see the sky under the "
                                 "panels.")
                      .arg(other, m_placedTarget);
    }
    // Fitted once the mosaic is laid on the new sky.
    m_fitPending = true;
}

void FramingWindow::showNotes()
{
    QStringList notes;
    if (!m_targetNote.isEmpty()) notes << m_targetNote;
    if (!m_frameNote.isEmpty()) notes << m_frameNote;
    // On the plain sky the chosen picture is not on view, so notes about it are left out.
    if (!m_pictureNote.isEmpty() && !m_plainSky) notes << m_pictureNote;
    if (!m_picture.isNull() && !m_plainSky &&
        optics::mosaicFarLargerThanPicture(m_placed, view->pictureSize()))
        notes << QStringLiteral("The mosaic is much larger than the picture: fetch a wider picture to see "
                                "what lies under it.");
    const QString text = notes.join(u' ');
    // The line is shared with the fetch and with load errors. It is written only when empty or
    // still showing the last notes, so another message stays until something clears it.
    if (isBusy() || (!statusLine->text().isEmpty() && statusLine->text() != m_shownNotes)) return;
    statusLine->setText(text);
    m_shownNotes = text;
}

void FramingWindow::showMosaicTexts()
{
    const QLocale locale;
    // The imported size is asked for first, in the same order as in layout(), so the text names
    // the panel that is really laid out.
    if (m_importedPanel) {
        fieldLabel->setText(QStringLiteral("One panel: %1 x %2 %3 (from the imported file, until the main "
                                           "window's field changes)")
                                .arg(plainNumber(m_importedPanel->first, 1),
                                     plainNumber(m_importedPanel->second, 1), unit_words::arcMinutes()));
    } else if (!m_setup && m_setupFailed) {
        fieldLabel->setText(QStringLiteral("One panel: no field. The main window has no complete setup: "
                                           "correct the entry its calculation reported."));
    } else if (!m_setup) {
        fieldLabel->setText(
            QStringLiteral("One panel: no field yet. Choose a telescope and a camera in the main "
                           "window."));
    } else {
        QString equipment = m_setup->telescopeName;
        // The word "with" appears only between two names; a camera without a telescope name stands
        // alone, and without either the brackets are left out.
        if (!m_setup->cameraName.isEmpty())
            equipment += (equipment.isEmpty() ? QString() : QStringLiteral(" with ")) + m_setup->cameraName;
        fieldLabel->setText(
            QStringLiteral("One panel: %1 x %2 %3%4")
                .arg(decimalText(m_setup->fieldWidth, 1), decimalText(m_setup->fieldHeight, 1),
                     unit_words::arcMinutes(),
                     equipment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(equipment)));
    }
    const optics::MosaicSize size = optics::mosaicSize(layout());
    // The size comes from the layout, which has counts and overlap even when nothing could be
    // placed, so an empty mosaic hides the text.
    mosaicSizeLabel->setText(m_placed.panels.empty()
                                 ? QString()
                                 : QStringLiteral("Mosaic: %1 x %2 %3")
                                       .arg(plainNumber(size.widthArcmin, 1),
                                            plainNumber(size.heightArcmin, 1), unit_words::arcMinutes()));
    if (m_placed.centreSky) {
        mosaicCentreLabel->setText(QStringLiteral("Mosaic centre: %1   %2")
                                       .arg(optics::rightAscensionText(m_placed.centreSky->raDegrees, locale),
                                            optics::declinationText(m_placed.centreSky->decDegrees)));
    } else {
        mosaicCentreLabel->setText(
            QStringLiteral("Mosaic centre: %1, %2 of the picture's centre")
                .arg(offsetText(m_centre.eastArcmin, QStringLiteral("east"), QStringLiteral("west"), locale),
                     offsetText(m_centre.northArcmin, QStringLiteral("north"), QStringLiteral("south"),
                                locale)));
    }
    const bool hasPanels = !m_placed.panels.empty();
    // Both tables list places on the sky, so they need the centre's coordinates as well as panels.
    // exportSequencer() checks the same two things.
    exportCsvButton->setEnabled(hasPanels && m_placed.centreSky.has_value());
    exportSequencerButton->setEnabled(exportCsvButton->isEnabled());
    exportCsvButton->setToolTip(
        m_placed.centreSky
            ? QStringLiteral("Writes each panel's name, right ascension and declination (J2000, decimal "
                             "degrees) and camera angle as a CSV table for a sequencing or planetarium "
                             "program.")
            : QStringLiteral("Needs the picture's sky position: fetch it with \"Get sky\", choose a picture "
                             "named after an object, or type the centre in \"Picture centre\"."));
    // The picture export needs no coordinates, only panels and something under them, be it a
    // loaded picture or the plain sky.
    exportPngButton->setEnabled(hasPanels && (!m_picture.isNull() || m_plainSky));
}

QString FramingWindow::mosaicName() const
{
    // The name the panels' places were found for, never another one.
    if (m_targetSky) return m_placedTarget;
    // Without a placed target the typed text comes next, then the picture's name without its last
    // suffix: "M 51.old.png" gives "M 51.old".
    const QString typed = targetBox->text().simplified();
    if (!typed.isEmpty()) return typed;
    if (!m_pictureName.isEmpty()) return QFileInfo(m_pictureName).completeBaseName();
    return QStringLiteral("Mosaic");
}
