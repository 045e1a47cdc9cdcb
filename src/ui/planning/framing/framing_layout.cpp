// Where the framing window's controls stand, the order Tab visits them in,
// and what their tool tips say.
#include "ui/common/named.h"
#include "ui/common/plain_label.h"
#include "ui/common/sky_fetch_widget.h"
#include "ui/common/unit_words.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/framing_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

void FramingWindow::buildLayout()
{
    auto *controls = new QGridLayout;
    int row = 0;
    auto line = [&](const QString &caption, QWidget *control, QWidget *after = nullptr) {
        controls->addWidget(plainLabel(caption, this), row, 0);
        if (after) {
            auto *pair = new QHBoxLayout;
            pair->addWidget(control);
            pair->addWidget(after);
            pair->addStretch(1);
            controls->addLayout(pair, row, 1);
        } else {
            controls->addWidget(control, row, 1);
        }
        ++row;
    };
    auto wide = [&](QWidget *control) { controls->addWidget(control, row++, 0, 1, 2); };
    auto rule = [&] {
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        wide(frame);
    };

    wide(fetcher);
    line(QStringLiteral("Picture:"), pictureList);
    line(QStringLiteral("Picture width:"), pictureWidthBox, plainLabel(unit_words::arcMinutes(), this));
    line(QStringLiteral("Picture centre:"), centreBox);
    auto *outlines = new QHBoxLayout;
    outlines->addWidget(outlinesBox);
    outlines->addWidget(plainLabel(QStringLiteral("to magnitude"), this));
    outlines->addWidget(outlineMagnitudeBox);
    outlines->addStretch(1);
    controls->addWidget(plainLabel(QStringLiteral("Outlines:"), this), row, 0);
    controls->addLayout(outlines, row++, 1);
    rule();
    wide(fieldLabel);
    line(QStringLiteral("Angle:"), angleBox,
         plainLabel(unit_words::degrees() + QStringLiteral(" east of north"), this));
    auto *panels = new QHBoxLayout;
    panels->addWidget(panelsAcrossBox);
    panels->addWidget(plainLabel(QStringLiteral("across"), this));
    panels->addSpacing(8);
    panels->addWidget(panelsDownBox);
    panels->addWidget(plainLabel(QStringLiteral("down"), this));
    panels->addStretch(1);
    controls->addWidget(plainLabel(QStringLiteral("Panels:"), this), row, 0);
    controls->addLayout(panels, row++, 1);
    line(QStringLiteral("Overlap:"), overlapBox,
         plainLabel(unit_words::percent() + QStringLiteral(" of a panel"), this));
    wide(inputHint);
    wide(mosaicSizeLabel);
    rule();
    wide(mosaicCentreLabel);

    auto *left = new QVBoxLayout;
    left->addLayout(controls);
    left->addWidget(panelTable, 1);
    auto *exports = new QHBoxLayout;
    exports->addWidget(importButton);
    exports->addStretch(1);
    exports->addWidget(exportSequencerButton);
    left->addLayout(exports);
    auto *otherExports = new QHBoxLayout;
    otherExports->addStretch(1);
    otherExports->addWidget(exportCsvButton);
    otherExports->addWidget(exportPngButton);
    left->addLayout(otherExports);

    auto *right = new QVBoxLayout;
    auto *viewBar = new QHBoxLayout;
    viewBar->addWidget(
        plainLabel(QStringLiteral(
                       "Drag to move the mosaic, Shift+drag or the round handle to turn it, wheel to zoom."),
                   this),
        1);
    viewBar->addWidget(fitButton);
    right->addLayout(viewBar);
    right->addWidget(view, 1);

    // The controls scroll when the screen is too short for them; the picture
    // takes the rest of the width and shrinks with the window.
    auto *leftPanel = new QWidget;
    leftPanel->setLayout(left);
    auto *leftScroll = named(new QScrollArea(this), "scrFramingControls");
    leftScroll->setWidget(leftPanel);
    leftScroll->setWidgetResizable(true);
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftScroll->setFocusPolicy(Qt::NoFocus);
    // A width fixed for the font in use: a long status or field text wraps
    // instead of widening the controls past the scroll area's edge.
    leftPanel->setFixedWidth(std::max(380, leftPanel->minimumSizeHint().width()));
    leftScroll->setFixedWidth(leftPanel->width() + leftScroll->verticalScrollBar()->sizeHint().width());
    panelTable->setMinimumHeight(fontMetrics().height() * 6);

    auto *whole = new QHBoxLayout(this);
    whole->addWidget(leftScroll);
    whole->addLayout(right, 1);
}

void FramingWindow::setTabOrderAsShown()
{
    // Down the controls on the left, then the picture on the right.
    const QList<QWidget *> order{targetBox,           surveyList,      fetchButton,     cancelButton,
                                 pictureList,         pictureWidthBox, centreBox,       outlinesBox,
                                 outlineMagnitudeBox, angleBox,        panelsAcrossBox, panelsDownBox,
                                 overlapBox,          panelTable,      importButton,    exportSequencerButton,
                                 exportCsvButton,     exportPngButton, fitButton,       view};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FramingWindow::setToolTips()
{
    const QString arcmin = unit_words::arcMinutes();
    targetBox->setToolTip(
        QStringLiteral("What to fetch a picture of: a catalogue name (\"M 51\", \"NGC 7000\") or "
                       "right ascension and declination. Enter or \"Get sky\" fetches it."));
    surveyList->setToolTip(QStringLiteral("The sky survey the picture is cut from."));
    pictureList->setToolTip(
        QStringLiteral("The sky picture to lay the mosaic over: the pictures of the working "
                       "folder, and those fetched with \"Get sky\"."));
    pictureWidthBox->setToolTip(
        QStringLiteral("How much sky the picture shows across, in %1: above 0, at most %2. The sky pictures "
                       "of the folder show 60; a picture fetched here brings its own width.")
            .arg(arcmin, QString::number(framing::largestPictureWidthArcmin)));
    centreBox->setToolTip(
        QStringLiteral("Where the middle of the picture lies on the sky, for a picture of your own: right "
                       "ascension and declination (\"13 29 52.7 +47 11 43\" or \"202.47 47.20\" in "
                       "degrees) or an object's name (\"M 51\"). Press Enter to use it. Leave it empty "
                       "for a picture named after an object, such as \"M51 Whirlpool Galaxy.jpg\"."));
    outlinesBox->setToolTip(QStringLiteral("Draws the catalogue's objects on a picture whose sky position is "
                                           "known, each as an ellipse of its size with its name."));
    outlineMagnitudeBox->setToolTip(
        QStringLiteral("The faintest magnitude outlined, from -30 to 30: a larger "
                       "number outlines fainter objects too."));
    angleBox->setToolTip(QStringLiteral("The camera's position angle in %1, from 0 to 360: the direction of "
                                        "the panels' top edge, counted from north through east.")
                             .arg(unit_words::degrees()));
    panelsAcrossBox->setToolTip(QStringLiteral("Panels side by side, from 1 to 10."));
    panelsDownBox->setToolTip(QStringLiteral("Rows of panels, from 1 to 10."));
    overlapBox->setToolTip(
        QStringLiteral("How much neighbouring panels share, in %1 of a panel's side, from 0 "
                       "to 50: more overlap makes the panels easier to join.")
            .arg(unit_words::percent()));
    fieldLabel->setToolTip(
        QStringLiteral(
            "The sky one panel covers: the field of view of the main window's telescope and camera. "
            "Choose other equipment there for larger or smaller panels.\n"
            "Field side = pixels x 206.265 x pixel size in microns / focal length in mm / 60, in %1.")
            .arg(arcmin));
    mosaicSizeLabel->setToolTip(
        QStringLiteral("The sky the whole mosaic covers, across and down, in %1. Add panels or lower the "
                       "overlap to cover more.\n"
                       "Side = panel side + (panels - 1) x panel side x (1 - overlap / 100).")
            .arg(arcmin));
    mosaicCentreLabel->setToolTip(QStringLiteral(
        "Where the mosaic's middle lies: on the sky (J2000) when the picture's sky position is "
        "known, else as a distance from the picture's centre. Drag the mosaic to move it.\n"
        "The panels' places come from the tangent-plane (gnomonic) projection about the "
        "picture's centre."));
    panelTable->setToolTip(
        QStringLiteral("Each panel's centre, to take to the telescope: right ascension and "
                       "declination, or offsets east and north of the picture's centre "
                       "in %1, and the camera angle to set.")
            .arg(arcmin));
    exportSequencerButton->setToolTip(
        QStringLiteral("Writes the mosaic as the CSV file sequencing programs import: the centre and each "
                       "panel with right ascension, declination, the camera angle east of north, the panel's "
                       "size in %1, the overlap, row and column.")
            .arg(arcmin));
    importButton->setToolTip(
        QStringLiteral("Reads a mosaic from such a CSV file (from this program or a web planner): its "
                       "centre, angle, panels, overlap and panel size."));
    exportPngButton->setToolTip(
        QStringLiteral("Saves the picture with the panels' outlines, a north and east "
                       "marker and a caption, as PNG."));
    fitButton->setToolTip(QStringLiteral("Shows the whole picture and every panel of the mosaic."));
}
