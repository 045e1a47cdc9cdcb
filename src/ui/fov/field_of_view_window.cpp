#include "ui/fov/field_of_view_window.h"

#include "app/picture_decoding.h"
#include "ui/common/colours.h"
#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFrame *makeLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    setColours(line, Qt::white, Qt::white);
    return line;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(fonts::sansSerif(8.25));
    return label;
}

} // namespace

FieldOfViewWindow::FieldOfViewWindow(QWidget *owner, QPoint reopenAtTwips, Runner runReporting)
    : QWidget(owner, Qt::Window), m_runReporting(std::move(runReporting))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("FOV"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setColours(this, Qt::white, Qt::black);

    fieldScroller = new QScrollArea(this);
    fieldScroller->setObjectName(QStringLiteral("fieldScroller"));
    fieldScroller->setFrameShape(QFrame::NoFrame);
    fieldScroller->setWidgetResizable(false);
    setColours(fieldScroller->viewport(), Qt::white, Qt::black);
    fieldArea = new QWidget;
    fieldArea->setObjectName(QStringLiteral("fieldArea"));
    setColours(fieldArea, Qt::white, Qt::black);
    fieldScroller->setWidget(fieldArea);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(fieldScroller);
    setSizeTwips(5430, 5460);

    // Created lowest first, so that later siblings draw above.
    QWidget *area = fieldArea;
    skyPicture = new PictureBox(area);
    skyPicture->setObjectName(QStringLiteral("Image1"));
    skyPicture->setGeometry(twips::rect(0, 0, 5400, 5400));
    // The built-in picture is decoded only if no sky picture replaces it first.
    skyPicture->setImageWhenShown([box = skyPicture] {
        return pictures::bundled(QStringLiteral(":/pictures/builtin_sky.jpg"), box->size());
    });

    fieldOutline = makeLabel(area, "FOV", QString(), twips::rect(0, 30, 1335, 1095));
    fieldOutline->setFrameShape(QFrame::Box);
    fieldOutline->setAlignment(Qt::AlignCenter);
    setColours(fieldOutline, Qt::white);

    measurementBox = makeLabel(area, "Label14", QString(), twips::rect(4800, 120, 600, 480));
    measurementBox->setFrameShape(QFrame::Box);
    measurementBox->setAlignment(Qt::AlignCenter);
    setColours(measurementBox, Qt::white);
    measurementBox->hide();

    shrinkNotice = makeLabel(area, "Label1", QString(), twips::rect(840, 5160, 3855, 255));
    shrinkNotice->setAlignment(Qt::AlignCenter);
    setColours(shrinkNotice, Qt::white, QColor(0x40, 0x40, 0x40));
    shrinkNotice->hide();

    scaleBar = makeLine(area, "Line1");
    setLine(scaleBar, 240, 4900, 840, 4900);
    scaleCaption = makeLabel(area, "Label2", QStringLiteral("10 arcmin"), twips::rect(960, 4800, 2835, 255));
    setColours(scaleCaption, QColor(0xC0, 0xC0, 0xC0));
    scaleBarEnd = makeLine(area, "Line2");
    setLine(scaleBarEnd, 840, 4800, 840, 4920);
    scaleBarStart = makeLine(area, "Line3");
    setLine(scaleBarStart, 240, 4800, 240, 4920);

    // A press or release that a control above the picture catches (the field
    // rectangle, the measurement box) never gets here.
    connect(skyPicture, &PictureBox::pressed, this, [this](QPointF position) {
        onPicturePressed(float(twips::fromPixels(position.x())), float(twips::fromPixels(position.y())));
    });
    connect(skyPicture, &PictureBox::released, this, [this](QPointF position) {
        const float x = float(twips::fromPixels(position.x())), y = float(twips::fromPixels(position.y()));
        if (m_runReporting)
            m_runReporting([this, x, y] { onPictureReleased(x, y); });
        else
            onPictureReleased(x, y);
    });

    // Opened again after the user closed it: where it stood then.
    if (reopenAtTwips != QPoint(1, 1)) move(twips::point(reopenAtTwips.x(), reopenAtTwips.y()));
}

void FieldOfViewWindow::setLine(QFrame *line, double x1, double y1, double x2, double y2)
{
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::max(1, twips::toPixels(std::abs(x2 - x1)));
    const int height = std::max(1, twips::toPixels(std::abs(y2 - y1)));
    line->setGeometry(twips::toPixels(left), twips::toPixels(top), width, height);
}

optics::TwipsRect FieldOfViewWindow::geometryTwips(const QWidget *control)
{
    const QRect g = control->geometry();
    return {float(twips::fromPixels(g.x())), float(twips::fromPixels(g.y())),
            float(twips::fromPixels(g.width())), float(twips::fromPixels(g.height()))};
}

void FieldOfViewWindow::setGeometryTwips(QWidget *control, const optics::TwipsRect &geometry)
{
    control->setGeometry(twips::rect(geometry.left, geometry.top, geometry.width, geometry.height));
}

double FieldOfViewWindow::widthTwips() const { return twips::fromPixels(fieldArea->width()); }
double FieldOfViewWindow::heightTwips() const { return twips::fromPixels(fieldArea->height()); }

void FieldOfViewWindow::setSizeTwips(double width, double height)
{
    fieldArea->resize(std::max(1, twips::toPixels(width)), std::max(1, twips::toPixels(height)));
    fitToScreen();
}

void FieldOfViewWindow::fitToScreen()
{
    // An enlarged field can ask for millions of pixels; a window that size
    // cannot be drawn, so the window stops at the screen's available area
    // (less its frame, once the window system has given it one) and the
    // area scrolls inside it.
    const QScreen *shownOn = screen();
    if (!shownOn) {
        resize(fieldArea->size());
        return;
    }
    const QRect room = shownOn->availableGeometry();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const QSize largest = (room.size() - frame).expandedTo(QSize(1, 1));
    // A scroll bar along one side takes room from the other, where there is room.
    QSize wanted = fieldArea->size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fieldScroller);
    if (wanted.height() > largest.height()) wanted.rwidth() += bar;
    if (wanted.width() > largest.width()) wanted.rheight() += bar;
    resize(wanted.boundedTo(largest));
    if (wanted.boundedTo(largest) == wanted) return;
    // Held to the screen's size, the window also keeps within its edges, so
    // that its scroll bars stay within reach.
    const QSize outer = size() + frame;
    move(std::max(room.left(), std::min(x(), room.right() + 1 - outer.width())),
         std::max(room.top(), std::min(y(), room.bottom() + 1 - outer.height())));
}

void FieldOfViewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitToScreen(); // the frame is known now, and the screen may be another
}

void FieldOfViewWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closedByUser();
}
