// The main window's controls and menus: captions, states, fonts and places
// as designed, in twips.
#include "ui/common/colours.h"
#include "ui/common/fonts.h"
#include "app/picture_decoding.h"
#include "ui/common/text_box.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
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
constexpr int clientHeightTwips = 7395;

const QColor white(Qt::white);
const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor grey(0x80, 0x80, 0x80);
const QColor lightYellow(0xFF, 0xFF, 0xC0);
const QColor lightCyan(0xC0, 0xFF, 0xFF);
const QColor darkGrey(0x40, 0x40, 0x40);

template <typename T> T *place(T *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twips::rect(left, top, width, height));
    return w;
}

} // namespace

void MainWindow::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vistrel - Pellamar Software"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(fonts::sansSerif(9.75, true));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setFixedSize(twips::size(clientWidthTwips, clientHeightTwips));
    client->setMouseTracking(true);
    setColours(client, white, Qt::black);
    setCentralWidget(client);
    setMouseTracking(true);

    const QFont small = fonts::sansSerif(8.25);
    const QFont smallBold = fonts::sansSerif(8.25, true);

    auto label = [&](const char *name, const QString &text, int l, int t, int w, int h, Qt::Alignment align,
                     const QFont &font, const QColor &colour) {
        auto *lbl = place(new QLabel(text, client), name, l, t, w, h);
        lbl->setTextFormat(Qt::PlainText);
        lbl->setWordWrap(true);
        lbl->setAlignment(align | Qt::AlignTop);
        lbl->setFont(font);
        setColours(lbl, colour);
        return lbl;
    };
    // Result fields: white boxes with black text.
    auto result = [&](const char *name, const QString &text, int l, int t, int w, int h) {
        auto *lbl = label(name, text, l, t, w, h, Qt::AlignLeft, small, Qt::black);
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lbl->setWordWrap(false);
        setColours(lbl, Qt::black, white);
        lbl->setContentsMargins(twips::toPixels(30), 0, 0, 0);
        return lbl;
    };
    auto textBox = [&](const char *name, const QString &text, int l, int t, int w, int h, bool right) {
        // The classic boxes are 19 pixels high; a plain border keeps the text inside them.
        QLineEdit *box = place(new TextBox(text, client), name, l, t, w, h);
        box->setFont(small);
        box->setAlignment(right ? Qt::AlignRight : Qt::AlignLeft);
        return box;
    };
    auto button = [&](const char *name, const QString &text, int l, int t, int w, int h) {
        auto *b = place(new QPushButton(text, client), name, l, t, w, h);
        b->setFont(small);
        b->setAutoDefault(false);
        return b;
    };
    auto list = [&](const char *name, int l, int t, int w, int h, bool bold, bool editable = false) {
        auto *c = place(new QComboBox(client), name, l, t, w, 0);
        c->setFont(bold ? smallBold : small);
        c->setEditable(editable);
        c->setInsertPolicy(QComboBox::NoInsert);
        // At least the designed height, and enough for the text (asking the
        // list for its size hint costs a font-metrics pass per list).
        c->setFixedHeight(std::max(twips::toPixels(h), QFontMetrics(c->font()).height() + 8));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(4);
        c->setFixedWidth(twips::toPixels(w));
        return c;
    };
    auto line = [&](const char *name, int x1, int y1, int x2, int y2) {
        auto *f = new QFrame(client);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(twips::toPixels(x1), twips::toPixels(y1), std::max(1, twips::toPixels(x2 - x1)),
                       std::max(1, twips::toPixels(y2 - y1)));
        setColours(f, darkGrey, darkGrey);
        return f;
    };
    auto picture = [&](const char *name, const QString &resource, int l, int t, int w, int h) {
        auto *p = place(new PictureBox(client), name, l, t, w, h);
        p->setImage(pictures::bundled(resource, p->size()));
        return p;
    };

    titleRule = line("Line5", 0, 780, clientWidthTwips, 795);
    columnRule = line("Line3", 3780, 840, 3795, 6000);
    focalLengthRule = line("Line2", 0, 2760, 3720, 2775);
    cameraRule = line("Line1", 0, 3660, 3720, 3675);
    recentRule = line("Line4", 0, 6120, clientWidthTwips, 6135);

    titleLink =
        place(new ClickLabel(QStringLiteral("Pellamar Vistrel"), client), "Label13", 240, 120, 6135, 375);
    titleLink->setTextFormat(Qt::PlainText);
    titleLink->setAlignment(Qt::AlignCenter);
    titleLink->setFont(fonts::arial(14.25, true));
    titleLink->setCursor(Qt::WhatsThisCursor);
    setColours(titleLink, white);

    errorLink = place(new ClickLabel(QStringLiteral("Special Edition for Corvane customers"), client),
                        "lblErrorMsg", 240, 495, 6135, 195);
    errorLink->setTextFormat(Qt::PlainText);
    errorLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    errorLink->setFont(smallBold);
    setColours(errorLink, lightYellow);

    // Telescope
    telescopeCaption = label("Label3", QStringLiteral("Telescope"), 0, 960, 975, 255, Qt::AlignRight, smallBold, white);
    telescopeList = list("Combo2", 1080, 960, 2535, 315, true);
    apertureCaption = label("Label1", QStringLiteral("Aperture"), 120, 1440, 1095, 255, Qt::AlignRight, small, white);
    apertureBox = textBox("Text1", QString(), 1320, 1440, 735, 285, true);
    addTelescopeButton = button("Command12", QStringLiteral("Add"), 2520, 1440, 1095, 315);
    focalRatioCaption =
        label("Label2", QStringLiteral("Focal ratio"), 240, 1860, 975, 255, Qt::AlignRight, small, white);
    fPrefixCaption = label("Label9", QStringLiteral("f/"), 1320, 1860, 255, 375, Qt::AlignLeft,
                   fonts::sansSerif(12, true), white);
    focalRatioBox = textBox("Text5", QStringLiteral("5"), 1560, 1860, 495, 285, true);
    removeTelescopeButton = button("Command14", QStringLiteral("Remove"), 2520, 1860, 1095, 315);
    barlowCaption = label("Label25", QStringLiteral("Barlow or reducer"), 360, 2280, 855, 375, Qt::AlignRight,
                    small, white);
    barlowBox = textBox("Text2", QStringLiteral("1"), 1320, 2280, 735, 285, true);
    focalLengthResult =
        label("Label26", QStringLiteral("f length"), 2520, 2280, 1095, 255, Qt::AlignHCenter, small, white);
    focalRatioResult =
        label("lblFRatio", QStringLiteral("f ratio"), 2520, 2520, 1095, 255, Qt::AlignHCenter, small, white);
    focalLengthCaption =
        label("Label5", QStringLiteral("Focal length"), 240, 3000, 975, 255, Qt::AlignRight, small, white);
    focalLengthBox = textBox("Text9", QStringLiteral("100"), 1320, 2940, 735, 285, false);
    recalcButton = button("Command13", QStringLiteral("Recalc"), 2520, 2940, 1095, 315);
    recalcButton->setDefault(true);

    adjustOptionFrame = place(new QFrame(client), "Frame1", 480, 3240, 3135, 375);
    adjustOptionFrame->setFrameShape(QFrame::NoFrame);
    setColours(adjustOptionFrame, white, Qt::black);
    apertureAdjustOption =
        place(new QRadioButton(QStringLiteral("Aperture adjust"), adjustOptionFrame), "optAperture", 180, 60, 1455, 255);
    ratioAdjustOption =
        place(new QRadioButton(QStringLiteral("Ratio adjust"), adjustOptionFrame), "optRatio", 1860, 60, 1395, 255);
    for (QRadioButton *option : {apertureAdjustOption, ratioAdjustOption}) {
        option->setFont(small);
        setColours(option, white);
    }
    ratioAdjustOption->setChecked(true);

    nativeFocalLengthLabel = label("Label14", QStringLiteral("530"), 1260, 3600, 1035, 255, Qt::AlignLeft, small, white);
    nativeFocalLengthLabel->hide();

    // Camera
    cameraCaption = label("Label4", QStringLiteral("Camera"), 240, 3840, 735, 255, Qt::AlignRight, smallBold, white);
    cameraList = list("Combo3", 1080, 3840, 2535, 315, true);
    pixelSizeCaption = label("Label6", QStringLiteral("Pixel size"), 210, 4320, 855, 255, Qt::AlignRight, small, white);
    pixelWidthBox = textBox("Text3", QString(), 1290, 4320, 675, 285, true);
    pixelSizeTimes = label("Label7", QStringLiteral("X"), 2310, 4380, 135, 255, Qt::AlignLeft, small, white);
    pixelHeightBox = textBox("Text4", QString(), 2490, 4320, 615, 285, true);
    linkPixelSizeCheck = place(new QCheckBox(client), "chkLinkPixel", 3460, 4320, 210, 240);
    linkPixelSizeCheck->setChecked(true);
    linkPixelSizeCheck->setToolTip(QStringLiteral("Link pixel width and height"));
    linkMarkPicture = picture("Image1", QStringLiteral(":/pictures/linkmark.png"), 3435, 4590, 255, 165);
    arraySizeCaption =
        label("Label10", QStringLiteral("Array size"), 210, 4740, 855, 255, Qt::AlignRight, small, white);
    arrayWidthBox = textBox("Text7", QString(), 1290, 4740, 675, 285, true);
    arraySizeTimes = label("Label11", QStringLiteral("X"), 2310, 4770, 135, 255, Qt::AlignLeft, small, white);
    arrayHeightBox = textBox("Text8", QString(), 2490, 4740, 615, 285, true);
    linkArraySizeCheck = place(new QCheckBox(client), "chkLinkArray", 3460, 4800, 210, 255);
    linkArraySizeCheck->setToolTip(QStringLiteral("Link array width and height"));
    binModeCaption = label("Label8", QStringLiteral("Bin mode"), 330, 5160, 735, 255, Qt::AlignRight, small, white);
    binModeList = list("Combo4", 1290, 5160, 855, 315, false);
    addCameraButton = button("Command11", QStringLiteral("Add"), 2510, 5190, 1155, 315);
    exitButton = button("Command2", QStringLiteral("Exit"), 1020, 5640, 1155, 315);
    removeCameraButton = button("Command15", QStringLiteral("Remove"), 2510, 5640, 1155, 315);

    // Results
    chipSizeCaption = label("Label15", QStringLiteral("Chip size"), 3960, 840, 2295, 225, Qt::AlignLeft, smallBold,
                    lightGrey);
    chipSizeResult = result("Label16", QStringLiteral("Label16"), 3960, 1080, 2415, 255);
    imageScaleCaption = label("Label17", QStringLiteral("Image scale"), 3960, 1440, 2295, 225, Qt::AlignLeft, smallBold,
                    lightGrey);
    imageScaleResult = result("Label18", QStringLiteral("Label18"), 3960, 1680, 1815, 255);
    saveScaleButton = button("Command3", QStringLiteral("Save"), 5820, 1680, 555, 290);
    saveScaleButton->setToolTip(
        QStringLiteral("Click to save image scale in registry for use by Tracelyn program."));
    fieldOfViewCaption = label("Label19", QStringLiteral("Field of view"), 3960, 2040, 2295, 225, Qt::AlignLeft,
                    smallBold, lightGrey);
    fieldOfViewResult = result("Label20", QStringLiteral("Label20"), 3960, 2280, 2415, 255);
    exposureTargetCaption =
        label("Label24", QStringLiteral("Exp. Target"), 3960, 2640, 1095, 255, Qt::AlignLeft, small, white);
    exposureTargetCaption->setToolTip(QStringLiteral("((ReadNoise ^ 2 / Gain) * 9.3) + 100"));
    exposureTargetResult = result("Label23", QStringLiteral("Label23"), 3960, 2880, 1095, 255);
    exposureTargetResult->setToolTip(QStringLiteral("Expose background to this level to get a read noise contribution of "
                                       "5%. Not available for all cameras."));
    focusZoneCaption = label("Label28", QStringLiteral("CFZ  (microns)"), 5280, 2640, 1095, 255, Qt::AlignLeft, small,
                    white);
    // The caption's two blanks are kept; a slightly tighter spacing keeps it on one line.
    focusZoneCaption->setWordWrap(false);
    QFont cfzFont = small;
    cfzFont.setLetterSpacing(QFont::PercentageSpacing, 90);
    focusZoneCaption->setFont(cfzFont);
    focusZoneResult = result("Label27", QStringLiteral("Label27"), 5280, 2880, 1095, 255);
    skyPictureList = list("Combo5", 3960, 3360, 2400, 315, false);
    skyPictureList->setEnabled(false);

    // Chip compared to 35 mm film: the strip lowest, the frame over it, the chip on top.
    filmStripPicture = picture("Image2", QStringLiteral(":/pictures/filmstrip.png"), 3915, 3825, 2475, 2160);
    filmFramePicture = picture("Image3", QStringLiteral(":/pictures/filmframe.png"), 3960, 4095, 2400, 1605);
    chipOutline = place(new QLabel(client), "chipSize", 3945, 4095, 495, 375);
    chipOutline->setTextFormat(Qt::PlainText);
    chipOutline->setAlignment(Qt::AlignCenter);
    chipOutline->setWordWrap(true);
    chipOutline->setFont(small);
    setColours(chipOutline, QApplication::palette().color(QPalette::Light),
               QApplication::palette().color(QPalette::ButtonText));
    filmDiagramCaption = label("Label12", QStringLiteral("Chip compared to 35mm film"), 3795, 5520, 2655, 255,
                    Qt::AlignHCenter, smallBold, white);
    calculateButton = button("Command1", QStringLiteral("Calculate"), 4680, 4560, 1140, 375);
    calculateButton->hide();
    regionalButton = button("Command10", QStringLiteral("Regional"), 4800, 4140, 855, 375);
    regionalButton->hide();

    // Recent equipment
    recentCaption = label("Label21", QStringLiteral("Last ten telescopes and cameras"), 240, 6195, 4215, 255,
                    Qt::AlignLeft, small, white);
    versionLabel =
        label("Label22", QStringLiteral("ver. 1.33"), 5640, 6150, 735, 255, Qt::AlignRight, small, grey);
    recentTelescopeList = list("Combo6", 240, 6480, 3435, 315, true, true);
    recentTelescopeList->setEditText(QStringLiteral("Combo6"));
    previousRecentTelescopeButton = button("Command8", QStringLiteral("<"), 3960, 6480, 495, 315);
    nextRecentTelescopeButton = button("Command6", QStringLiteral(">"), 4680, 6480, 495, 315);
    clearRecentTelescopesButton = button("Command4", QStringLiteral("Clear"), 5400, 6480, 975, 315);
    recentCameraList = list("Combo7", 240, 6960, 3435, 315, true, true);
    recentCameraList->setEditText(QStringLiteral("Combo7"));
    previousRecentCameraButton = button("Command9", QStringLiteral("<"), 3960, 6960, 495, 315);
    nextRecentCameraButton = button("Command7", QStringLiteral(">"), 4680, 6960, 495, 315);
    clearRecentCamerasButton = button("Command5", QStringLiteral("Clear"), 5400, 6960, 975, 315);

    // Every control receives mouse moves only over itself; the window's own
    // surface reports the rest (the focus hand-back relies on it).
    buildMenus();
    setFixedSize(sizeHint());
}

void MainWindow::buildMenus()
{
    auto *bar = menuBar();
    bar->setFont(fonts::sansSerif(9));
    auto menu = [&](const char *name, const QString &title) {
        QMenu *m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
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
    resetBarlowAction = item(settingsMenu, "reset_barlow", QStringLiteral("Reset Barlow to 1X on exit"), true, true);
    inchesAction = item(settingsMenu, "set_inches", QStringLiteral("Use inches for all"), true);
    rotateAction = item(settingsMenu, "set_rotate", QStringLiteral("Rotate FOV 90 degree"), true);
    enlargeAction = item(settingsMenu, "set_enlarge", QStringLiteral("Enlarge when FOV > 1"), true);
    recenterAction = item(settingsMenu, "set_recenter", QStringLiteral("Re-center FOV"), true);
    viewMenu = menu("view_menu", QStringLiteral("View"));
    showFieldOfViewAction = item(viewMenu, "view_showFOV", QStringLiteral("Show field of view window"), true);
    getSkyPictureAction = item(viewMenu, "view_getSkyPicture", QStringLiteral("Get sky picture..."), false);
    framingAction = item(viewMenu, "view_framing", QStringLiteral("Framing and mosaic..."), false);
    helpMenu = menu("help_menu", QStringLiteral("Help"));
    aboutAction = item(helpMenu, "help_about", QStringLiteral("About"), false);
}
