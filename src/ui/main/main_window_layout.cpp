// The main window's controls and menus: captions, states, fonts and places
// as designed, in twips.
#include "app/picture_decoding.h"
#include "ui/common/colours.h"
#include "ui/common/fonts.h"
#include "ui/common/text_box.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "ui/main/control_factory.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The client area holds every control with a small margin below the last.
constexpr int clientWidthTwips = 6465;
// The camera row of the recent panel is the lowest, ending at 6960 + 315 = 7275 twips, which
// leaves 120 free under it. The client widget is fixed to this height, so a control placed lower
// is cut off unless this figure grows too.
constexpr int clientHeightTwips = 7395;

const QColor white(Qt::white);
const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor grey(0x80, 0x80, 0x80);
const QColor lightYellow(0xFF, 0xFF, 0xC0);

} // namespace

// Fills in the control pointers of the header, which are null until their panel has been built;
// code that touches a control must therefore run after this. The window itself comes first, then
// the client widget, the panels on it, the menus, and last the fixed size, which depends on all of
// them.
void MainWindow::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vistrel - Pellamar Software"));
    // This replaces the whole set of flags, so the maximise button is absent because its hint is
    // not listed. Qt hides a visible window when its flags change, so this belongs before the
    // window is first shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Child controls that are given no font of their own inherit this one.
    setFont(fonts::sansSerif(9.75, true));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setFixedSize(twips::size(clientWidthTwips, clientHeightTwips));
    // Without tracking, Qt delivers mouse moves only while a button is held. The client widget
    // covers the window's surface and passes the moves it does not handle up to the window, and Qt
    // also drops them at a parent without tracking, so both need the setting.
    client->setMouseTracking(true);
    setColours(client, white, Qt::black);
    setCentralWidget(client);
    setMouseTracking(true);

    // Controls made with the client widget as parent have places that count from its top left
    // corner, below the menu bar, and not from the window's corner.
    const ControlFactory make(client);
    // Created in this order, which is also the drawing and the Tab order.
    buildRules(make);
    buildTitle(make);
    buildTelescopePanel(make);
    buildCameraPanel(make);
    buildResultsPanel(make);
    buildFilmDiagram(make);
    buildRecentPanel(make);

    // Every control receives mouse moves only over itself; the window's own
    // surface reports the rest (the focus hand-back relies on it).
    buildMenus();
    // The size hint adds the menu bar to the fixed size of the client widget. Taken before
    // buildMenus it would leave out the bar, and the lowest controls would lose that much room.
    setFixedSize(sizeHint());
}

// The rules between the panels.
void MainWindow::buildRules(const ControlFactory &make)
{
    // These calls give two corners, not a place and a size as the other controls do. The column
    // rule, for example, runs from x 3780 to 3795 and from y 840 to 6000, so it is 15 twips wide,
    // one pixel at 96 dots per inch.
    titleRule = make.line("Line5", 0, 780, clientWidthTwips, 795);
    columnRule = make.line("Line3", 3780, 840, 3795, 6000);
    focalLengthRule = make.line("Line2", 0, 2760, 3720, 2775);
    cameraRule = make.line("Line1", 0, 3660, 3720, 3675);
    recentRule = make.line("Line4", 0, 6120, clientWidthTwips, 6135);
}

// The title link and the error line.
void MainWindow::buildTitle(const ControlFactory &make)
{
    titleLink = make.placed(new ClickLabel(QStringLiteral("Pellamar Vistrel"), make.client()), "Label13", 240,
                            120, 6135, 375);
    titleLink->setTextFormat(Qt::PlainText);
    titleLink->setAlignment(Qt::AlignCenter);
    titleLink->setFont(fonts::arial(14.25, true));
    titleLink->setCursor(Qt::WhatsThisCursor);
    setColours(titleLink, white);

    // One label serves two purposes: it starts with this greeting, and the failure reports and the
    // notes on unused text are shown in the same place later.
    errorLink =
        make.placed(new ClickLabel(QStringLiteral("Special Edition for Corvane customers"), make.client()),
                    "lblErrorMsg", 240, 495, 6135, 195);
    // The texts put here at run time can contain characters such as < or &; as plain text they
    // appear as they are, where QLabel's automatic format might take them for markup.
    errorLink->setTextFormat(Qt::PlainText);
    errorLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    errorLink->setFont(make.smallBold());
    setColours(errorLink, lightYellow);
}

// Telescope: list, aperture, focal ratio, Barlow factor, focal length and the adjust options.
void MainWindow::buildTelescopePanel(const ControlFactory &make)
{
    telescopeCaption = make.label("Label3", QStringLiteral("Telescope"), 0, 960, 975, 255, Qt::AlignRight,
                                  make.smallBold(), white);
    // Made without entries. The catalogue fills it later, through the entry helpers that keep its
    // click handler from running.
    telescopeList = make.list("Combo2", 1080, 960, 2535, 315, true);
    apertureCaption = make.label("Label1", QStringLiteral("Aperture"), 120, 1440, 1095, 255, Qt::AlignRight,
                                 make.small(), white);
    apertureBox = make.textBox("Text1", QString(), 1320, 1440, 735, 285, true);
    addTelescopeButton = make.button("Command12", QStringLiteral("Add"), 2520, 1440, 1095, 315);
    focalRatioCaption = make.label("Label2", QStringLiteral("Focal ratio"), 240, 1860, 975, 255,
                                   Qt::AlignRight, make.small(), white);
    // The prefix is a label of its own so that the box after it holds a bare number: 5 stands for
    // f/5.
    fPrefixCaption = make.label("Label9", QStringLiteral("f/"), 1320, 1860, 255, 375, Qt::AlignLeft,
                                fonts::sansSerif(12, true), white);
    focalRatioBox = make.textBox("Text5", QStringLiteral("5"), 1560, 1860, 495, 285, true);
    removeTelescopeButton = make.button("Command14", QStringLiteral("Remove"), 2520, 1860, 1095, 315);
    barlowCaption = make.label("Label25", QStringLiteral("Barlow or reducer"), 360, 2280, 855, 375,
                               Qt::AlignRight, make.small(), white);
    barlowBox = make.textBox("Text2", QStringLiteral("1"), 1320, 2280, 735, 285, true);
    focalLengthResult = make.label("Label26", QStringLiteral("f length"), 2520, 2280, 1095, 255,
                                   Qt::AlignHCenter, make.small(), white);
    focalRatioResult = make.label("lblFRatio", QStringLiteral("f ratio"), 2520, 2520, 1095, 255,
                                  Qt::AlignHCenter, make.small(), white);
    focalLengthCaption = make.label("Label5", QStringLiteral("Focal length"), 240, 3000, 975, 255,
                                    Qt::AlignRight, make.small(), white);
    // The starting texts do not form a setup together: a focal length of 100 at f/5 needs an
    // aperture of 20, but the aperture box starts empty. Nothing should be calculated from them
    // before the inputs have been filled.
    focalLengthBox = make.textBox("Text9", QStringLiteral("100"), 1320, 2940, 735, 285, false);
    recalcButton = make.button("Command13", QStringLiteral("Recalc"), 2520, 2940, 1095, 315);
    // Qt presses a default button on Enter only inside a QDialog. In this main window the call
    // affects the button's look alone, and Enter has its own handler, onEnterPressed.
    recalcButton->setDefault(true);

    // The frame has no visible border; it is there as the common parent of the two options, which
    // is what makes Qt let only one of them be on. It also shifts their places: the first option's
    // 180 counts from the frame's left edge at 480, so it stands at 660 on the client widget.
    adjustOptionFrame = make.placed(new QFrame(make.client()), "Frame1", 480, 3240, 3135, 375);
    adjustOptionFrame->setFrameShape(QFrame::NoFrame);
    setColours(adjustOptionFrame, white, Qt::black);
    apertureAdjustOption = make.placed(new QRadioButton(QStringLiteral("Aperture adjust"), adjustOptionFrame),
                                       "optAperture", 180, 60, 1455, 255);
    ratioAdjustOption = make.placed(new QRadioButton(QStringLiteral("Ratio adjust"), adjustOptionFrame),
                                    "optRatio", 1860, 60, 1395, 255);
    for (QRadioButton *option : {apertureAdjustOption, ratioAdjustOption}) {
        option->setFont(make.small());
        setColours(option, white);
    }
    // Qt starts a group of radio buttons with none on, so one must be set here for the choice to
    // be defined from the beginning.
    ratioAdjustOption->setChecked(true);

    nativeFocalLengthLabel = make.label("Label14", QStringLiteral("530"), 1260, 3600, 1035, 255,
                                        Qt::AlignLeft, make.small(), white);
    // Once hidden explicitly, a child stays hidden when its window is shown. If it were made
    // visible here, it would reach from 3600 to 3855 and so cover part of the camera rule at 3660
    // and the top edge of the camera list at 3840.
    nativeFocalLengthLabel->hide();
}

// Camera: list, pixel and array sizes with their links, bin mode, Add, Exit and Remove.
void MainWindow::buildCameraPanel(const ControlFactory &make)
{
    cameraCaption = make.label("Label4", QStringLiteral("Camera"), 240, 3840, 735, 255, Qt::AlignRight,
                               make.smallBold(), white);
    cameraList = make.list("Combo3", 1080, 3840, 2535, 315, true);
    pixelSizeCaption = make.label("Label6", QStringLiteral("Pixel size"), 210, 4320, 855, 255, Qt::AlignRight,
                                  make.small(), white);
    pixelWidthBox = make.textBox("Text3", QString(), 1290, 4320, 675, 285, true);
    pixelSizeTimes =
        make.label("Label7", QStringLiteral("X"), 2310, 4380, 135, 255, Qt::AlignLeft, make.small(), white);
    pixelHeightBox = make.textBox("Text4", QString(), 2490, 4320, 615, 285, true);
    // The check box has no caption, so its tooltip is the only text that explains it. Pixel sizes
    // start linked and array sizes unlinked.
    linkPixelSizeCheck = make.placed(new QCheckBox(make.client()), "chkLinkPixel", 3460, 4320, 210, 240);
    linkPixelSizeCheck->setChecked(true);
    linkPixelSizeCheck->setToolTip(QStringLiteral("Link pixel width and height"));
    // One picture serves both links: it fills the gap between the pixel check box, which ends at
    // 4560, and the array check box, which starts at 4800.
    linkMarkPicture = make.picture("Image1", QStringLiteral(":/pictures/linkmark.png"), 3435, 4590, 255, 165);
    arraySizeCaption = make.label("Label10", QStringLiteral("Array size"), 210, 4740, 855, 255,
                                  Qt::AlignRight, make.small(), white);
    arrayWidthBox = make.textBox("Text7", QString(), 1290, 4740, 675, 285, true);
    arraySizeTimes =
        make.label("Label11", QStringLiteral("X"), 2310, 4770, 135, 255, Qt::AlignLeft, make.small(), white);
    arrayHeightBox = make.textBox("Text8", QString(), 2490, 4740, 615, 285, true);
    linkArraySizeCheck = make.placed(new QCheckBox(make.client()), "chkLinkArray", 3460, 4800, 210, 255);
    linkArraySizeCheck->setToolTip(QStringLiteral("Link array width and height"));
    binModeCaption = make.label("Label8", QStringLiteral("Bin mode"), 330, 5160, 735, 255, Qt::AlignRight,
                                make.small(), white);
    binModeList = make.list("Combo4", 1290, 5160, 855, 315, false);
    addCameraButton = make.button("Command11", QStringLiteral("Add"), 2510, 5190, 1155, 315);
    // Exit concerns the whole window but is made between the camera's Add and Remove buttons, so
    // the Tab key reaches it between those two.
    exitButton = make.button("Command2", QStringLiteral("Exit"), 1020, 5640, 1155, 315);
    removeCameraButton = make.button("Command15", QStringLiteral("Remove"), 2510, 5640, 1155, 315);
}

// Results: chip size, image scale with Save, field of view, exposure target, CFZ and the picture list.
void MainWindow::buildResultsPanel(const ControlFactory &make)
{
    chipSizeCaption = make.label("Label15", QStringLiteral("Chip size"), 3960, 840, 2295, 225, Qt::AlignLeft,
                                 make.smallBold(), lightGrey);
    // The result labels of this panel start with their object names as text. One that still reads
    // so on screen has not been given a result yet.
    chipSizeResult = make.result("Label16", QStringLiteral("Label16"), 3960, 1080, 2415, 255);
    imageScaleCaption = make.label("Label17", QStringLiteral("Image scale"), 3960, 1440, 2295, 225,
                                   Qt::AlignLeft, make.smallBold(), lightGrey);
    // Narrower than the other results to make room for Save: the button runs from 5820 to 5820 +
    // 555 = 6375, the same right edge as the chip size at 3960 + 2415.
    imageScaleResult = make.result("Label18", QStringLiteral("Label18"), 3960, 1680, 1815, 255);
    saveScaleButton = make.button("Command3", QStringLiteral("Save"), 5820, 1680, 555, 290);
    saveScaleButton->setToolTip(
        QStringLiteral("Click to save image scale in registry for use by Tracelyn program."));
    fieldOfViewCaption = make.label("Label19", QStringLiteral("Field of view"), 3960, 2040, 2295, 225,
                                    Qt::AlignLeft, make.smallBold(), lightGrey);
    fieldOfViewResult = make.result("Label20", QStringLiteral("Label20"), 3960, 2280, 2415, 255);
    exposureTargetCaption = make.label("Label24", QStringLiteral("Exp. Target"), 3960, 2640, 1095, 255,
                                       Qt::AlignLeft, make.small(), white);
    // The formula is only text for the user, so a change to the calculation has to be repeated
    // here by hand. With a read noise of 10 and a gain of 2 it gives 100 / 2 * 9.3 + 100 = 565.
    exposureTargetCaption->setToolTip(QStringLiteral("((ReadNoise ^ 2 / Gain) * 9.3) + 100"));
    exposureTargetResult = make.result("Label23", QStringLiteral("Label23"), 3960, 2880, 1095, 255);
    exposureTargetResult->setToolTip(
        QStringLiteral("Expose background to this level to get a read noise contribution of "
                       "5%. Not available for all cameras."));
    focusZoneCaption = make.label("Label28", QStringLiteral("CFZ  (microns)"), 5280, 2640, 1095, 255,
                                  Qt::AlignLeft, make.small(), white);
    // The caption's two blanks are kept; a slightly tighter spacing keeps it on one line.
    focusZoneCaption->setWordWrap(false);
    // A copy of the small font, so the spacing changes for this caption alone. At 100 the spacing
    // would stay as designed; 90 makes each character take a tenth less width.
    QFont cfzFont = make.small();
    cfzFont.setLetterSpacing(QFont::PercentageSpacing, 90);
    focusZoneCaption->setFont(cfzFont);
    focusZoneResult = make.result("Label27", QStringLiteral("Label27"), 5280, 2880, 1095, 255);
    skyPictureList = make.list("Combo5", 3960, 3360, 2400, 315, false);
    // The list has no entries yet, and a disabled list takes neither clicks nor the focus. It has
    // to be enabled again once there are pictures to choose from.
    skyPictureList->setEnabled(false);
}

// Chip compared to 35 mm film: the strip lowest, the frame over it, the chip on top.
void MainWindow::buildFilmDiagram(const ControlFactory &make)
{
    filmStripPicture =
        make.picture("Image2", QStringLiteral(":/pictures/filmstrip.png"), 3915, 3825, 2475, 2160);
    // At 2400 by 1605 twips the picture has nearly the 3:2 shape of a 36 by 24 mm film frame.
    // Changing one side alone would distort the comparison with the chip.
    filmFramePicture =
        make.picture("Image3", QStringLiteral(":/pictures/filmframe.png"), 3960, 4095, 2400, 1605);
    // This place and size only hold until drawChipDiagram draws the chip against the frame. As the
    // outline can be small, its text is allowed to wrap.
    chipOutline = make.placed(new QLabel(make.client()), "chipSize", 3945, 4095, 495, 375);
    chipOutline->setTextFormat(Qt::PlainText);
    chipOutline->setAlignment(Qt::AlignCenter);
    chipOutline->setWordWrap(true);
    chipOutline->setFont(make.small());
    // These colours are read from the application's palette once, at this moment, unlike the fixed
    // colours used elsewhere in the window.
    setColours(chipOutline, QApplication::palette().color(QPalette::Light),
               QApplication::palette().color(QPalette::ButtonText));
    // The caption lies over the lower part of the film strip, which reaches down to 3825 + 2160 =
    // 5985, so it must be made after the pictures. It also comes after the chip outline, which
    // passes under it when it extends below 5520.
    filmDiagramCaption = make.label("Label12", QStringLiteral("Chip compared to 35mm film"), 3795, 5520, 2655,
                                    255, Qt::AlignHCenter, make.smallBold(), white);
    calculateButton = make.button("Command1", QStringLiteral("Calculate"), 4680, 4560, 1140, 375);
    // Hidden, the button still exists under its object name, and a click made from code still
    // works. If shown, it would stand on top of the film diagram.
    calculateButton->hide();
    regionalButton = make.button("Command10", QStringLiteral("Regional"), 4800, 4140, 855, 375);
    regionalButton->hide();
}

// The recent telescopes and cameras with their buttons.
void MainWindow::buildRecentPanel(const ControlFactory &make)
{
    recentCaption = make.label("Label21", QStringLiteral("Last ten telescopes and cameras"), 240, 6195, 4215,
                               255, Qt::AlignLeft, make.small(), white);
    versionLabel = make.label("Label22", QStringLiteral("ver. 1.33"), 5640, 6150, 735, 255, Qt::AlignRight,
                              make.small(), grey);
    recentTelescopeList = make.list("Combo6", 240, 6480, 3435, 315, true, true);
    // This writes into the edit line only: no entry is added and the selection does not move. On a
    // list without an edit line the call would do nothing.
    recentTelescopeList->setEditText(QStringLiteral("Combo6"));
    previousRecentTelescopeButton = make.button("Command8", QStringLiteral("<"), 3960, 6480, 495, 315);
    nextRecentTelescopeButton = make.button("Command6", QStringLiteral(">"), 4680, 6480, 495, 315);
    clearRecentTelescopesButton = make.button("Command4", QStringLiteral("Clear"), 5400, 6480, 975, 315);
    // The camera row repeats the telescope row 480 twips lower with the same columns, so a change
    // of width or place in one row belongs in the other too.
    recentCameraList = make.list("Combo7", 240, 6960, 3435, 315, true, true);
    recentCameraList->setEditText(QStringLiteral("Combo7"));
    previousRecentCameraButton = make.button("Command9", QStringLiteral("<"), 3960, 6960, 495, 315);
    nextRecentCameraButton = make.button("Command7", QStringLiteral(">"), 4680, 6960, 495, 315);
    clearRecentCamerasButton = make.button("Command5", QStringLiteral("Clear"), 5400, 6960, 975, 315);
}

// Menus and items appear in the order in which they are made here. The menu bar owns the menus and
// each menu owns its items, so the pointers kept in the window must not be deleted.
void MainWindow::buildMenus()
{
    auto *bar = menuBar();
    bar->setFont(fonts::sansSerif(9));
    auto menu = [&](const char *name, const QString &title) {
        QMenu *m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // The item is made checkable before its tick is set, because an action that is not checkable
    // reports itself as unchecked.
    auto item = [&](QMenu *m, const char *name, const QString &caption, bool checkable,
                    bool checked = false) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        a->setChecked(checked);
        return a;
    };
    fileMenu = menu("file_menu", QStringLiteral("File"));
    exitAction = item(fileMenu, "file_exit", QStringLiteral("Exit"), false);
    settingsMenu = menu("set_menu", QStringLiteral("Settings"));
    // The one item that starts ticked; the other checkable items start without a tick.
    resetBarlowAction =
        item(settingsMenu, "reset_barlow", QStringLiteral("Reset Barlow to 1X on exit"), true, true);
    // When the user picks a checkable item, Qt flips the tick before it emits triggered, so a
    // handler for that signal reads the new state and not the old one.
    inchesAction = item(settingsMenu, "set_inches", QStringLiteral("Use inches for all"), true);
    rotateAction = item(settingsMenu, "set_rotate", QStringLiteral("Rotate FOV 90 degree"), true);
    enlargeAction = item(settingsMenu, "set_enlarge", QStringLiteral("Enlarge when FOV > 1"), true);
    recenterAction = item(settingsMenu, "set_recenter", QStringLiteral("Re-center FOV"), true);
    viewMenu = menu("view_menu", QStringLiteral("View"));
    showFieldOfViewAction = item(viewMenu, "view_showFOV", QStringLiteral("Show field of view window"), true);
    getSkyPictureAction = item(viewMenu, "view_getSkyPicture", QStringLiteral("Get sky picture..."), false);
    findEquipmentAction = item(viewMenu, "view_findEquipment", QStringLiteral("Find equipment..."), false);
    // Together with the application-wide context set below, this key must stay unique among the
    // program's windows: when two active shortcuts share a key, Qt finds it ambiguous and triggers
    // neither action.
    findEquipmentAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    advisorAction = item(viewMenu, "view_advisor", QStringLiteral("Sampling and exposure..."), false);
    framingAction = item(viewMenu, "view_framing", QStringLiteral("Framing and mosaic..."), false);
    frameAction = item(viewMenu, "view_frame", QStringLiteral("Frame from your camera..."), false);
    compareSetupsAction = item(viewMenu, "view_compare", QStringLiteral("Compare setups..."), false);
    nightAction = item(viewMenu, "view_night", QStringLiteral("Night..."), false);
    nightAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    targetsAction = item(viewMenu, "view_targets", QStringLiteral("Targets..."), false);
    targetsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    bestSetupAction = item(viewMenu, "view_bestSetup", QStringLiteral("Best setup for a target..."), false);
    // These open their windows from every planning window too, not only from
    // this one.
    for (QAction *action : {findEquipmentAction, nightAction, targetsAction})
        action->setShortcutContext(Qt::ApplicationShortcut);
    helpMenu = menu("help_menu", QStringLiteral("Help"));
    helpPageAction = item(helpMenu, "help_contents", QStringLiteral("Vistrel help"), false);
    // F1 is left out of the loop above and keeps Qt's default context, so it opens the help page
    // only while this window is the active one.
    helpPageAction->setShortcut(QKeySequence(Qt::Key_F1));
    aboutAction = item(helpMenu, "help_about", QStringLiteral("About"), false);
}
