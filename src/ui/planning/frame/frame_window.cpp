/*
 * Opens a camera frame, shows its picture and sky figures, and hands the measured focal length or
 * a picture for framing on by signal. Enter, the file dialog and a drop all end in openPath, which
 * replaces m_frame only once the new file has been read; showFrame then fills or clears the
 * figures. The controls follow from m_frame, m_setup and the solver, so updateButtons has to run
 * after a change to any of them. Solving starts from the Solve button and comes back through the
 * solver's finished signal to onSolved, which works on the same m_frame.
 */
#include "ui/planning/frame/frame_window.h"

#include "app/frame/frame_for_framing.h"
#include "app/frame/frame_memory.h"
#include "app/frame/frame_setup.h"
#include "app/platform.h"
#include "ui/common/error_line.h"
#include "ui/common/fit_scroll_area.h"
#include "ui/common/form_rows.h"
#include "ui/common/plain_label.h"
#include "ui/common/unit_words.h"
#include "ui/common/window_font.h"
#include "ui/common/window_keys.h"
#include "ui/planning/frame/frame_view.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Returns the widget as its own type, so a control can be made, named and stored in one
// expression.
template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The order matters: connectControls needs the solver, the ticker and the controls to exist, and
// updateButtons asks the solver whether it is running.
FrameWindow::FrameWindow(Platform &platform, QWidget *owner)
    : QWidget(owner, Qt::Window), m_platform(platform)
{
    setObjectName(QStringLiteral("frmFrame"));
    setWindowTitle(QStringLiteral("Frame from your camera"));
    applyWindowFont(this);
    setAcceptDrops(true);
    m_solver = new frames::FrameSolver(this);
    m_solveTicker = new QTimer(this);
    // The ticker shows whole seconds but fires four times in each, so the count is about a quarter
    // of a second late at most while the event loop is free.
    m_solveTicker->setInterval(250);
    buildLayout();
    connectControls();
    clearFigures();
    updateButtons();
}

// The path box is deleted by the base class, after m_frame and the other members are gone, so its
// signals to this window are cut here first.
FrameWindow::~FrameWindow()
{
    // Hiding the window on its way out takes the focus from the path box.
    pathBox->disconnect(this);
}

// Builds the controls in a column of their own on the left, the picture on the right and the error
// line below both. Parents own the widgets, so the public pointers must not be deleted by hand.
void FrameWindow::buildLayout()
{
    using namespace unit_words;
    auto *controls = new QWidget(this);
    pathBox = named(new QLineEdit(controls), "txtFramePath");
    pathBox->setPlaceholderText(QStringLiteral("Path of a FITS, XISF, JPEG, PNG or TIFF frame"));
    pathBox->setToolTip(
        QStringLiteral("Type or paste the path of a frame and press Enter, or drop the file on "
                       "the window."));
    openButton = named(new QPushButton(QStringLiteral("Open..."), controls), "cmdFrameOpen");
    openButton->setToolTip(QStringLiteral("Choose a frame from your camera: FITS, XISF, JPEG, PNG or TIFF."));

    auto *measured = new QGroupBox(QStringLiteral("Measured on the frame"), controls);
    FormRows rows(measured);
    scaleResult = resultLabel(measured, "lblFrameScale");
    fieldResult = resultLabel(measured, "lblFrameField");
    angleResult = resultLabel(measured, "lblFrameAngle");
    centreResult = resultLabel(measured, "lblFrameCentre");
    focalLengthResult = resultLabel(measured, "lblFrameFocalLength");
    versusSetupResult = resultLabel(measured, "lblFrameVersusSetup");
    // The focal length can be a whole sentence, as when showFigures has to say why it is unknown;
    // without wrapping, such text would widen the column.
    for (QLabel *label : {focalLengthResult, versusSetupResult})
        label->setWordWrap(true);
    rows.add(QStringLiteral("Scale:"), scaleResult, arcSecondsPerPixel(),
             QStringLiteral("The sky one pixel of the frame covers, from its world coordinates."));
    rows.add(QStringLiteral("Field:"), fieldResult, arcMinutes(),
             QStringLiteral("Width x height of the frame on the sky: its pixels times the scale."));
    rows.add(QStringLiteral("Camera angle:"), angleResult, QStringLiteral("degrees east of north"),
             QStringLiteral("Which way the frame's top points on the sky: 0 is north, 90 east. A mirrored "
                            "frame shows the sky the wrong way round, as through a diagonal."));
    rows.add(QStringLiteral("Centre:"), centreResult, QString(),
             QStringLiteral("RA and Dec (J2000) of the middle of the frame."));
    // By this formula 4 micron pixels, unbinned, at 1.65 arc-seconds per pixel give about 500 mm.
    rows.add(QStringLiteral("Focal length:"), focalLengthResult, QString(),
             QStringLiteral("The focal length the telescope really has with its Barlow or reducer:\n"
                            "206.265 x pixel size (microns) x binning / scale (arc-seconds per pixel)"));
    rows.add(QStringLiteral("Versus the setup:"), versusSetupResult, QString(),
             QStringLiteral("The main window's scale beside the frame's, and how far apart they are."));

    solveButton = named(new QPushButton(QStringLiteral("Solve"), controls), "cmdFrameSolve");
    solveButton->setToolTip(
        QStringLiteral("Finds where a frame without world coordinates points, offline with "
                       "astrometry.net, helped by the main window's scale."));
    solveBar = named(new QProgressBar(controls), "barFrameSolve");
    // An idle bar is 0 of 1, which draws empty. A range of 0 to 0 would show it as busy, which is
    // how onSolveClicked marks a running solve.
    solveBar->setRange(0, 1);
    solveBar->setValue(0);
    solveBar->setTextVisible(true);
    solveBar->setFormat(QString());
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), controls), "cmdFrameCancel");
    cancelButton->setToolTip(QStringLiteral("Stops solving; nothing changes."));

    applyButton =
        named(new QPushButton(QStringLiteral("Use the measured focal length"), controls), "cmdFrameApply");
    applyButton->setToolTip(
        QStringLiteral("Types the measured focal length, without the Barlow or reducer factor, "
                       "into the main window's focal-length box and recalculates."));
    toFramingButton =
        named(new QPushButton(QStringLiteral("Frame on this picture..."), controls), "cmdFrameToFraming");
    toFramingButton->setToolTip(
        QStringLiteral("Opens the framing window on this frame, at its place on the sky, "
                       "with the panels at the camera angle you have."));
    statusLine = plainLabel(QString(), controls, "lblFrameStatus");
    statusLine->setWordWrap(true);
    // A child of the window and not of the controls column, so a message stays in view when that
    // column is scrolled.
    errorLine = makeErrorLine(this, "lblFrameError");
    view = new FrameView(this);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(pathBox, 1);
    pathRow->addWidget(openButton);
    auto *solveRow = new QHBoxLayout;
    solveRow->addWidget(solveButton);
    solveRow->addWidget(solveBar, 1);
    solveRow->addWidget(cancelButton);
    auto *useRow = new QHBoxLayout;
    useRow->addWidget(applyButton);
    useRow->addWidget(toFramingButton);
    useRow->addStretch(1);

    auto *column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(pathRow);
    column->addLayout(solveRow);
    column->addWidget(measured);
    column->addLayout(useRow);
    column->addWidget(statusLine);
    column->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(new FitScrollArea(controls, this));
    top->addWidget(view, 1);
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(top, 1);
    whole->addWidget(errorLine);
    // The larger value wins in each direction: a hint of 900 x 600 opens at 1100 x 600.
    resize(sizeHint().expandedTo(QSize(1100, 560)));
    window_keys::tabInOrder({pathBox, openButton, solveButton, cancelButton, applyButton, toFramingButton});
}

void FrameWindow::connectControls()
{
    connect(pathBox, &QLineEdit::returnPressed, this, [this] { openPath(pathBox->text().trimmed()); });
    connect(openButton, &QPushButton::clicked, this, &FrameWindow::onOpenClicked);
    connect(solveButton, &QPushButton::clicked, this, &FrameWindow::onSolveClicked);
    // Cancel goes straight to the solver. The ticker and the bar are put back only in onSolved,
    // which the finished signal runs.
    connect(cancelButton, &QPushButton::clicked, m_solver, &frames::FrameSolver::cancel);
    connect(m_solver, &frames::FrameSolver::finished, this, &FrameWindow::onSolved);
    connect(m_solveTicker, &QTimer::timeout, this, &FrameWindow::onSolveTick);
    connect(applyButton, &QPushButton::clicked, this, &FrameWindow::onApplyClicked);
    connect(toFramingButton, &QPushButton::clicked, this, &FrameWindow::onToFramingClicked);
}

// Only the focal length and the comparison depend on the setup, but showFigures redoes them all
// and the buttons with them. Without figures the setup is just kept for the next frame or solve.
void FrameWindow::setSetup(const CurrentSetup &setup)
{
    m_setup = setup;
    if (m_frame && m_frame->figures) showFigures();
}

// The figures are redrawn, not cleared: what the frame itself tells stays valid without a setup,
// and the comparison must no longer show the old one.
void FrameWindow::clearSetup()
{
    m_setup.reset();
    if (m_frame && m_frame->figures) showFigures();
}

void FrameWindow::onOpenClicked()
{
    QString folder = frame::lastFolder(m_platform);
    if (folder.isEmpty()) folder = m_platform.currentDirectory();
    const QString path = m_platform.askOpenFileName(
        QStringLiteral("Open a frame"), folder,
        QStringLiteral("Frames (*.fits *.fit *.fts *.xisf *.jpg *.jpeg *.png *.tif *.tiff);;All files (*)"));
    // An empty path means the dialog was cancelled; the box and the frame stay as they are.
    if (path.isEmpty()) return;
    pathBox->setText(path);
    openPath(path);
}

// Refuses while a solve is running, because onSolved gives its result to whatever m_frame then
// holds: a frame swapped in meanwhile would get the coordinates of another.
bool FrameWindow::openPath(const QString &path)
{
    if (isSolving()) {
        showProblem(QStringLiteral("A frame is being solved: cancel it first."));
        return false;
    }
    frame::FrameOpening opening = frame::openFrame(path);
    if (!opening.frame) {
        // The frame shown before stays, with its figures.
        showProblem(opening.problem);
        return false;
    }
    m_frame = std::move(opening.frame);
    // Compared without outer spaces, so a path typed as " m31.fits " is left as typed. The box is
    // rewritten only when the call came with some other path.
    if (pathBox->text().trimmed() != path) pathBox->setText(path);
    frame::rememberFolder(m_platform, QFileInfo(m_frame->path).absolutePath());
    // A frame solved before is not solved again, unless the file changed.
    if (!m_frame->wcs) {
        const QByteArray remembered = frame::rememberedSolution(m_platform, m_frame->path);
        if (!remembered.isEmpty())
            frame::takeCoordinates(*m_frame, remembered, QStringLiteral("an earlier solve"));
    }
    // Comes after the remembered solution has been tried, since showFrame chooses its text and
    // figures by what m_frame holds at that moment.
    showFrame();
    return true;
}

// Needs m_frame to be set. The old error is cleared first, so the message about unusable
// coordinates further down is not wiped again.
void FrameWindow::showFrame()
{
    view->setPicture(m_frame->picture);
    errorLine->clear();
    if (m_frame->figures) {
        showFigures();
        statusLine->setText(QStringLiteral("%1 frame of %2 x %3 pixels; world coordinates from %4.")
                                .arg(m_frame->kind, QString::number(m_frame->image.width),
                                     QString::number(m_frame->image.height), m_frame->coordinatesFrom));
    } else {
        // Takes away the figures and the compass of the frame shown before, which would otherwise
        // stand beside the new picture.
        clearFigures();
        statusLine->setText(
            QStringLiteral("%1 frame of %2 x %3 pixels without world coordinates: Solve finds them.")
                .arg(m_frame->kind, QString::number(m_frame->image.width),
                     QString::number(m_frame->image.height)));
        if (!m_frame->coordinatesProblem.isEmpty())
            errorLine->setText(
                QStringLiteral("%1 Solve finds where the frame points.").arg(m_frame->coordinatesProblem));
    }
    updateButtons();
}

// Reads m_frame and its figures unchecked, so callers must know that both are there. Runs again
// whenever the setup or the solution changes.
void FrameWindow::showFigures()
{
    const QLocale locale;
    const frames::FrameFigures &figures = *m_frame->figures;
    scaleResult->setText(frame::scaleText(figures, locale));
    fieldResult->setText(frame::fieldText(figures, locale));
    angleResult->setText(frame::angleText(figures, locale));
    centreResult->setText(frame::centreText(figures, locale));
    const auto focalLength = frame::measuredFocalLength(m_frame->image, figures, m_setup, locale);
    focalLengthResult->setText(focalLength
                                   ? frame::focalLengthText(*focalLength, locale)
                                   : QStringLiteral("unknown: the frame gives no pixel size and the main "
                                                    "window has no setup"));
    versusSetupResult->setText(frame::versusSetupText(figures, m_setup, locale));
    // The view wants screen angles clockwise from up, while upAngleDegrees tells how far the
    // frame's top lies east of north. East is anticlockwise from north on an unmirrored sky: with
    // the top at 30, north is drawn at 30 and east at -60. Mirrored, the sense turns round: north
    // is at -30 and east at 60.
    const double north = figures.mirrored ? -figures.upAngleDegrees : figures.upAngleDegrees;
    view->setCompass(std::make_pair(north, figures.mirrored ? north + 90 : north - 90));
    updateButtons();
}

// Leaves the picture alone; only the texts and the north and east marker go.
void FrameWindow::clearFigures()
{
    for (QLabel *label :
         {scaleResult, fieldResult, angleResult, centreResult, focalLengthResult, versusSetupResult})
        label->clear();
    view->setCompass(std::nullopt);
}

void FrameWindow::showProblem(const QString &problem) { errorLine->setText(problem); }

// Works out each button's state afresh from the frame, the setup and the solver, so callers need
// not know what changed. Disabling Open does not stop Enter or a drop during a solve; openPath
// checks for that itself.
void FrameWindow::updateButtons()
{
    const bool solving = isSolving();
    const bool solved = m_frame && m_frame->figures;
    openButton->setEnabled(!solving);
    solveButton->setEnabled(m_frame && !solved && !solving);
    cancelButton->setEnabled(solving);
    // The test for solved comes first because it guards the two dereferences in the call. Only
    // whether there is a focal length counts here, so the locale makes no difference.
    applyButton->setEnabled(
        solved && !solving &&
        frame::measuredFocalLength(m_frame->image, *m_frame->figures, m_setup, QLocale()));
    toFramingButton->setEnabled(solved && !solving);
}

// Measures again from the present frame and setup instead of reading the label, so the value sent
// is a number and not the text formatted for display. Nothing is sent when there is no focal
// length.
void FrameWindow::onApplyClicked()
{
    if (!m_frame || !m_frame->figures) return;
    const auto focalLength =
        frame::measuredFocalLength(m_frame->image, *m_frame->figures, m_setup, QLocale());
    if (!focalLength) return;
    Q_EMIT focalLengthChosen(focalLength->millimetres);
}

void FrameWindow::onToFramingClicked()
{
    if (!m_frame || !m_frame->figures) return;
    const QString name = frame::writePictureForFraming(m_platform, *m_frame);
    // No name means there is no picture to offer, so the framing window is not asked for.
    if (name.isEmpty()) return;
    statusLine->setText(
        QStringLiteral("The frame, turned north up, is %1 in the working folder for the framing "
                       "window.")
            .arg(name));
    // The angle goes out as measured on the sky, without the change of sign that showFigures makes
    // for a mirrored frame's compass.
    Q_EMIT framingRequested(name, m_frame->figures->upAngleDegrees);
}

// Qt delivers a drop only if the drag was accepted. One local file is asked for, of whatever type:
// whether it can be read as a frame is decided in openPath.
void FrameWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void FrameWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The count is tested before first(), which must not be called on an empty list.
    if (urls.size() != 1 || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // Set before opening, so that a path that cannot be opened still stands in the box to be
    // corrected.
    pathBox->setText(path);
    openPath(path);
}

// Closing normally just hides a widget, so without the cancel a solve would run on out of sight.
// The frame and its figures are kept for when the window is shown again.
void FrameWindow::closeEvent(QCloseEvent *event)
{
    m_solver->cancel();
    QWidget::closeEvent(event);
}
