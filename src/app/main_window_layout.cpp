// The main window's controls and menus: captions, states, fonts and places
// as designed, in twips.
#include "app/colours.h"
#include "app/fonts.h"
#include "app/picture_decoding.h"
#include "app/text_box.h"
#include "app/twips.h"
#include "app/widgets.h"
#include "ui/main/form1.h"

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
// The lowest row starts at 6960 and is 315 high, so it ends at 7275 and leaves 120 twips below it.
// A new row needs this figure raised, since the client widget is fixed to it.
constexpr int clientHeightTwips = 7395;

const QColor white(Qt::white);
const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor grey(0x80, 0x80, 0x80);
const QColor lightYellow(0xFF, 0xFF, 0xC0);
const QColor lightCyan(0xC0, 0xFF, 0xFF);
const QColor darkGrey(0x40, 0x40, 0x40);

// Names and places a new widget and hands it back with its own type, so that creation and
// assignment to a member fit in one expression. The position counts from the widget's parent,
// which is not the client area for everything: the option buttons lie inside Frame1. The names
// passed match the member names.
template <typename T> T *place(T *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twips::rect(left, top, width, height));
    return w;
}

} // namespace

// Builds every control once, empty or with its starting text. The order of creation matters: Qt
// stacks a later sibling above an earlier one and by default moves the Tab key through controls in
// the same order, so moving a line can change both. The widgets belong to their Qt parents, and
// the members only point to them.
void Form1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vistrel - Pellamar Software"));
    // These flags replace the whole set, so the maximize button is absent because it is not
    // listed. Changing flags hides a window that is already showing, which is why this belongs to
    // construction.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(fonts::sansSerif(9.75, true));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setFixedSize(twips::size(clientWidthTwips, clientHeightTwips));
    // Tracking is set per widget and is not inherited, so both the client and the window ask for
    // it. Without it, moves arrive only while a mouse button is held down.
    client->setMouseTracking(true);
    setColours(client, white, Qt::black);
    setCentralWidget(client);
    setMouseTracking(true);

    const QFont small = fonts::sansSerif(8.25);
    const QFont smallBold = fonts::sansSerif(8.25, true);

    // Makes a caption that wraps and starts at the top of its box. Plain text keeps QLabel from
    // guessing that a text with angle brackets is markup. The alignment passed in is only the
    // horizontal part.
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
        // Starts from a caption and then overrides what differs: centred vertically, a single
        // line, and a white ground. These calls must follow label(), which sets the opposite.
        auto *lbl = label(name, text, l, t, w, h, Qt::AlignLeft, small, Qt::black);
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lbl->setWordWrap(false);
        setColours(lbl, Qt::black, white);
        lbl->setContentsMargins(twips::toPixels(30), 0, 0, 0);
        return lbl;
    };
    // The last argument aligns the text to the right, as the number boxes here have it, except
    // Text9.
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
        // With auto-default on, a button would take the default look from the marked one whenever
        // it got the focus.
        b->setAutoDefault(false);
        return b;
    };
    auto list = [&](const char *name, int l, int t, int w, int h, bool bold, bool editable = false) {
        // The height is 0 only for the moment; the real one depends on the font and is fixed
        // below, once the font is set. A designed 315 twips is 21 pixels at 15 twips to the pixel:
        // a font 13 pixels high needs 13 + 8 = 21 and fits, while one of 16 makes the list 24
        // high.
        auto *c = place(new QComboBox(client), name, l, t, w, 0);
        c->setFont(bold ? smallBold : small);
        c->setEditable(editable);
        // Text typed into an editable list is not added to its entries by pressing Return.
        c->setInsertPolicy(QComboBox::NoInsert);
        // At least the designed height, and enough for the text (asking the
        // list for its size hint costs a font-metrics pass per list).
        c->setFixedHeight(std::max(twips::toPixels(h), QFontMetrics(c->font()).height() + 8));
        // The size hint now depends on a length of four characters and not on the entries, so a
        // long equipment name does not ask for a wider list.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(4);
        c->setFixedWidth(twips::toPixels(w));
        return c;
    };
    auto line = [&](const char *name, int x1, int y1, int x2, int y2) {
        auto *f = new QFrame(client);
        f->setObjectName(QString::fromLatin1(name));
        // A line is a thin filled widget. Its thickness comes from the difference of the two ends,
        // 15 twips or one pixel in the calls below, and the lower limit of 1 keeps a line visible
        // when that rounds to nothing.
        f->setGeometry(twips::toPixels(x1), twips::toPixels(y1), std::max(1, twips::toPixels(x2 - x1)),
                       std::max(1, twips::toPixels(y2 - y1)));
        setColours(f, darkGrey, darkGrey);
        return f;
    };
    auto picture = [&](const char *name, const QString &resource, int l, int t, int w, int h) {
        auto *p = place(new PictureBox(client), name, l, t, w, h);
        // The widget must be placed before this, because the picture is asked for at the widget's
        // size.
        p->setImage(pictures::bundled(resource, p->size()));
        return p;
    };

    Line5 = line("Line5", 0, 780, clientWidthTwips, 795);
    Line3 = line("Line3", 3780, 840, 3795, 6000);
    Line2 = line("Line2", 0, 2760, 3720, 2775);
    Line1 = line("Line1", 0, 3660, 3720, 3675);
    Line4 = line("Line4", 0, 6120, clientWidthTwips, 6135);

    // Made directly because label() creates a plain QLabel and this member needs the clickable
    // kind.
    Label13 =
        place(new ClickLabel(QStringLiteral("Pellamar Vistrel"), client), "Label13", 240, 120, 6135, 375);
    Label13->setTextFormat(Qt::PlainText);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setFont(fonts::arial(14.25, true));
    Label13->setCursor(Qt::WhatsThisCursor);
    setColours(Label13, white);

    lblErrorMsg = place(new ClickLabel(QStringLiteral("Special Edition for Corvane customers"), client),
                        "lblErrorMsg", 240, 495, 6135, 195);
    lblErrorMsg->setTextFormat(Qt::PlainText);
    // Unlike label(), nothing here turns word wrap on; at 195 twips, about 13 pixels, there is
    // room for one line only.
    lblErrorMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblErrorMsg->setFont(smallBold);
    setColours(lblErrorMsg, lightYellow);

    // Telescope
    Label3 = label("Label3", QStringLiteral("Telescope"), 0, 960, 975, 255, Qt::AlignRight, smallBold, white);
    // The lists are created without entries, so whoever fills them must run after this function.
    Combo2 = list("Combo2", 1080, 960, 2535, 315, true);
    Label1 = label("Label1", QStringLiteral("Aperture"), 120, 1440, 1095, 255, Qt::AlignRight, small, white);
    Text1 = textBox("Text1", QString(), 1320, 1440, 735, 285, true);
    Command12 = button("Command12", QStringLiteral("Add"), 2520, 1440, 1095, 315);
    Label2 =
        label("Label2", QStringLiteral("Focal ratio"), 240, 1860, 975, 255, Qt::AlignRight, small, white);
    // The larger "f/" reaches to 1320 + 255 = 1575 and so runs 15 twips under Text5, which starts
    // at 1560. The box is created later and therefore covers the overlap.
    Label9 = label("Label9", QStringLiteral("f/"), 1320, 1860, 255, 375, Qt::AlignLeft,
                   fonts::sansSerif(12, true), white);
    Text5 = textBox("Text5", QStringLiteral("5"), 1560, 1860, 495, 285, true);
    Command14 = button("Command14", QStringLiteral("Remove"), 2520, 1860, 1095, 315);
    // The caption is too long for its 855 twips and relies on the wrapping from label(); the
    // height of 375 is for two lines.
    Label25 = label("Label25", QStringLiteral("Barlow or reducer"), 360, 2280, 855, 375, Qt::AlignRight,
                    small, white);
    Text2 = textBox("Text2", QStringLiteral("1"), 1320, 2280, 735, 285, true);
    Label26 =
        label("Label26", QStringLiteral("f length"), 2520, 2280, 1095, 255, Qt::AlignHCenter, small, white);
    lblFRatio =
        label("lblFRatio", QStringLiteral("f ratio"), 2520, 2520, 1095, 255, Qt::AlignHCenter, small, white);
    Label5 =
        label("Label5", QStringLiteral("Focal length"), 240, 3000, 975, 255, Qt::AlignRight, small, white);
    Text9 = textBox("Text9", QStringLiteral("100"), 1320, 2940, 735, 285, false);
    Command13 = button("Command13", QStringLiteral("Recalc"), 2520, 2940, 1095, 315);
    // Of all the buttons only this one is marked as the default.
    Command13->setDefault(true);

    // The frame is the parent of both option buttons, and Qt makes option buttons exclusive among
    // those with the same parent. It draws no border, so its work is the grouping and the shared
    // origin: optAperture at 180 stands at 480 + 180 = 660 in the client area.
    Frame1 = place(new QFrame(client), "Frame1", 480, 3240, 3135, 375);
    Frame1->setFrameShape(QFrame::NoFrame);
    setColours(Frame1, white, Qt::black);
    optAperture =
        place(new QRadioButton(QStringLiteral("Aperture adjust"), Frame1), "optAperture", 180, 60, 1455, 255);
    optRatio =
        place(new QRadioButton(QStringLiteral("Ratio adjust"), Frame1), "optRatio", 1860, 60, 1395, 255);
    for (QRadioButton *option : {optAperture, optRatio}) {
        option->setFont(small);
        setColours(option, white);
    }
    // Checked only after both buttons exist, so one of the pair is on from the start.
    optRatio->setChecked(true);

    Label14 = label("Label14", QStringLiteral("530"), 1260, 3600, 1035, 255, Qt::AlignLeft, small, white);
    // An explicit hide() lasts when the window is shown; without it the label would appear with
    // the rest and lie across Line1.
    Label14->hide();

    // Camera
    Label4 = label("Label4", QStringLiteral("Camera"), 240, 3840, 735, 255, Qt::AlignRight, smallBold, white);
    Combo3 = list("Combo3", 1080, 3840, 2535, 315, true);
    Label6 = label("Label6", QStringLiteral("Pixel size"), 210, 4320, 855, 255, Qt::AlignRight, small, white);
    Text3 = textBox("Text3", QString(), 1290, 4320, 675, 285, true);
    Label7 = label("Label7", QStringLiteral("X"), 2310, 4380, 135, 255, Qt::AlignLeft, small, white);
    Text4 = textBox("Text4", QString(), 2490, 4320, 615, 285, true);
    chkLinkPixel = place(new QCheckBox(client), "chkLinkPixel", 3460, 4320, 210, 240);
    // The two link boxes start differently: pixel size is linked, array size is not. Neither has a
    // caption, so the tool tip carries the meaning.
    chkLinkPixel->setChecked(true);
    chkLinkPixel->setToolTip(QStringLiteral("Link pixel width and height"));
    // Fits in the gap between the two link boxes, from 4590 to 4755, with the upper box ending at
    // 4560 and the lower one starting at 4800.
    Image1 = picture("Image1", QStringLiteral(":/pictures/linkmark.png"), 3435, 4590, 255, 165);
    Label10 =
        label("Label10", QStringLiteral("Array size"), 210, 4740, 855, 255, Qt::AlignRight, small, white);
    Text7 = textBox("Text7", QString(), 1290, 4740, 675, 285, true);
    Label11 = label("Label11", QStringLiteral("X"), 2310, 4770, 135, 255, Qt::AlignLeft, small, white);
    Text8 = textBox("Text8", QString(), 2490, 4740, 615, 285, true);
    chkLinkArray = place(new QCheckBox(client), "chkLinkArray", 3460, 4800, 210, 255);
    chkLinkArray->setToolTip(QStringLiteral("Link array width and height"));
    Label8 = label("Label8", QStringLiteral("Bin mode"), 330, 5160, 735, 255, Qt::AlignRight, small, white);
    Combo4 = list("Combo4", 1290, 5160, 855, 315, false);
    Command11 = button("Command11", QStringLiteral("Add"), 2510, 5190, 1155, 315);
    Command2 = button("Command2", QStringLiteral("Exit"), 1020, 5640, 1155, 315);
    Command15 = button("Command15", QStringLiteral("Remove"), 2510, 5640, 1155, 315);

    // Results
    Label15 = label("Label15", QStringLiteral("Chip size"), 3960, 840, 2295, 225, Qt::AlignLeft, smallBold,
                    lightGrey);
    // The result fields start with their own names as text, which stay visible until a value is
    // written to them.
    Label16 = result("Label16", QStringLiteral("Label16"), 3960, 1080, 2415, 255);
    Label17 = label("Label17", QStringLiteral("Image scale"), 3960, 1440, 2295, 225, Qt::AlignLeft, smallBold,
                    lightGrey);
    // Narrower than the other wide fields to make room for the button: 3960 + 1815 = 5775, the
    // button starts at 5820, and its right edge at 6375 lines up with theirs.
    Label18 = result("Label18", QStringLiteral("Label18"), 3960, 1680, 1815, 255);
    Command3 = button("Command3", QStringLiteral("Save"), 5820, 1680, 555, 290);
    Command3->setToolTip(
        QStringLiteral("Click to save image scale in registry for use by Tracelyn program."));
    Label19 = label("Label19", QStringLiteral("Field of view"), 3960, 2040, 2295, 225, Qt::AlignLeft,
                    smallBold, lightGrey);
    Label20 = result("Label20", QStringLiteral("Label20"), 3960, 2280, 2415, 255);
    Label24 =
        label("Label24", QStringLiteral("Exp. Target"), 3960, 2640, 1095, 255, Qt::AlignLeft, small, white);
    // This is only text, so a change to the calculation has to be repeated here. With a read noise
    // of 10 and a gain of 2 the formula gives 100 / 2 * 9.3 + 100 = 565.
    Label24->setToolTip(QStringLiteral("((ReadNoise ^ 2 / Gain) * 9.3) + 100"));
    Label23 = result("Label23", QStringLiteral("Label23"), 3960, 2880, 1095, 255);
    Label23->setToolTip(QStringLiteral("Expose background to this level to get a read noise contribution of "
                                       "5%. Not available for all cameras."));
    Label28 = label("Label28", QStringLiteral("CFZ  (microns)"), 5280, 2640, 1095, 255, Qt::AlignLeft, small,
                    white);
    // The caption's two blanks are kept; a slightly tighter spacing keeps it on one line.
    Label28->setWordWrap(false);
    // A copy, because the small font is shared with the controls that follow and must keep its
    // normal spacing.
    QFont cfzFont = small;
    cfzFont.setLetterSpacing(QFont::PercentageSpacing, 90);
    Label28->setFont(cfzFont);
    Label27 = result("Label27", QStringLiteral("Label27"), 5280, 2880, 1095, 255);
    Combo5 = list("Combo5", 3960, 3360, 2400, 315, false);
    Combo5->setEnabled(false);

    // Chip compared to 35 mm film: the strip lowest, the frame over it, the chip on top.
    Image2 = picture("Image2", QStringLiteral(":/pictures/filmstrip.png"), 3915, 3825, 2475, 2160);
    // The 2400 by 1605 twips are close to the 3 to 2 shape of a 36 by 24 mm film frame, which the
    // comparison by eye depends on.
    Image3 = picture("Image3", QStringLiteral(":/pictures/filmframe.png"), 3960, 4095, 2400, 1605);
    chipSize = place(new QLabel(client), "chipSize", 3945, 4095, 495, 375);
    chipSize->setTextFormat(Qt::PlainText);
    chipSize->setAlignment(Qt::AlignCenter);
    chipSize->setWordWrap(true);
    chipSize->setFont(small);
    // The colours are read from the application's palette once, so a later change of palette does
    // not reach this label through here.
    setColours(chipSize, QApplication::palette().color(QPalette::Light),
               QApplication::palette().color(QPalette::ButtonText));
    Label12 = label("Label12", QStringLiteral("Chip compared to 35mm film"), 3795, 5520, 2655, 255,
                    Qt::AlignHCenter, smallBold, white);
    Command1 = button("Command1", QStringLiteral("Calculate"), 4680, 4560, 1140, 375);
    // Command1 and Command10 lie over the film pictures and were created after them, so showing
    // either would cover part of the comparison.
    Command1->hide();
    Command10 = button("Command10", QStringLiteral("Regional"), 4800, 4140, 855, 375);
    Command10->hide();

    // Recent equipment
    Label21 = label("Label21", QStringLiteral("Last ten telescopes and cameras"), 240, 6195, 4215, 255,
                    Qt::AlignLeft, small, white);
    // The version is a fixed text and has to be changed here by hand.
    Label22 =
        label("Label22", QStringLiteral("ver. 1.33"), 5640, 6150, 735, 255, Qt::AlignRight, small, grey);
    Combo6 = list("Combo6", 240, 6480, 3435, 315, true, true);
    // Setting the edit text has an effect only on an editable list, which the last argument of
    // list() asks for.
    Combo6->setEditText(QStringLiteral("Combo6"));
    // The button numbers alternate between the two rows: 8, 6 and 4 stand beside Combo6, and 9, 7
    // and 5 beside Combo7.
    Command8 = button("Command8", QStringLiteral("<"), 3960, 6480, 495, 315);
    Command6 = button("Command6", QStringLiteral(">"), 4680, 6480, 495, 315);
    Command4 = button("Command4", QStringLiteral("Clear"), 5400, 6480, 975, 315);
    Combo7 = list("Combo7", 240, 6960, 3435, 315, true, true);
    Combo7->setEditText(QStringLiteral("Combo7"));
    Command9 = button("Command9", QStringLiteral("<"), 3960, 6960, 495, 315);
    Command7 = button("Command7", QStringLiteral(">"), 4680, 6960, 495, 315);
    Command5 = button("Command5", QStringLiteral("Clear"), 5400, 6960, 975, 315);

    // Every control receives mouse moves only over itself; the window's own
    // surface reports the rest (the focus hand-back relies on it).
    buildMenus();
    // The size hint covers the menu bar as well as the fixed client area, so this has to come
    // after the menus are built; taken earlier, it would miss the bar's height.
    setFixedSize(sizeHint());
}

// Fills the menu bar through two helpers, one that adds a menu to the bar and one that adds an
// entry to a menu. The bar owns the menus and each menu its entries, so the members are plain
// pointers. Nothing is connected to the entries here.
void Form1::buildMenus()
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
        // This comes before the tick, since an entry shows a checked state only when it is
        // checkable.
        a->setCheckable(checkable);
        a->setChecked(checked);
        return a;
    };
    file_menu = menu("file_menu", QStringLiteral("File"));
    file_exit = item(file_menu, "file_exit", QStringLiteral("Exit"), false);
    set_menu = menu("set_menu", QStringLiteral("Settings"));
    // The only entry that starts ticked; the other checkable ones take the default and start off.
    reset_barlow = item(set_menu, "reset_barlow", QStringLiteral("Reset Barlow to 1X on exit"), true, true);
    set_inches = item(set_menu, "set_inches", QStringLiteral("Use inches for all"), true);
    set_rotate = item(set_menu, "set_rotate", QStringLiteral("Rotate FOV 90 degree"), true);
    set_enlarge = item(set_menu, "set_enlarge", QStringLiteral("Enlarge when FOV > 1"), true);
    set_recenter = item(set_menu, "set_recenter", QStringLiteral("Re-center FOV"), true);
    view_menu = menu("view_menu", QStringLiteral("View"));
    view_showFOV = item(view_menu, "view_showFOV", QStringLiteral("Show field of view window"), true);
    view_getSkyPicture = item(view_menu, "view_getSkyPicture", QStringLiteral("Get sky picture..."), false);
    help_menu = menu("help_menu", QStringLiteral("Help"));
    help_about = item(help_menu, "help_about", QStringLiteral("About"), false);
}
