#include "ui/fov/form2.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/picture_decoding.h"
#include "app/twips.h"
#include "app/widgets.h"
#include "ui/main/form1.h"

#include <QCloseEvent>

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

Form2::Form2(Form1 *mainWindow) : QWidget(mainWindow, Qt::Window), m_main(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("FOV"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setColours(this, Qt::white, Qt::black);
    setSizeTwips(5430, 5460);

    // Created lowest first, so that later siblings draw above.
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rect(0, 0, 5400, 5400));
    // The built-in picture is decoded only if no sky picture replaces it first.
    Image1->setImageWhenShown([box = Image1] {
        return pictures::bundled(QStringLiteral(":/pictures/builtin_sky.jpg"), box->size());
    });

    FOV = makeLabel(this, "FOV", QString(), twips::rect(0, 30, 1335, 1095));
    FOV->setFrameShape(QFrame::Box);
    FOV->setAlignment(Qt::AlignCenter);
    setColours(FOV, Qt::white);

    Label14 = makeLabel(this, "Label14", QString(), twips::rect(4800, 120, 600, 480));
    Label14->setFrameShape(QFrame::Box);
    Label14->setAlignment(Qt::AlignCenter);
    setColours(Label14, Qt::white);
    Label14->hide();

    Label1 = makeLabel(this, "Label1", QString(), twips::rect(840, 5160, 3855, 255));
    Label1->setAlignment(Qt::AlignCenter);
    setColours(Label1, Qt::white, QColor(0x40, 0x40, 0x40));
    Label1->hide();

    Line1 = makeLine(this, "Line1");
    setLine(Line1, 240, 4900, 840, 4900);
    Label2 = makeLabel(this, "Label2", QStringLiteral("10 arcmin"), twips::rect(960, 4800, 2835, 255));
    setColours(Label2, QColor(0xC0, 0xC0, 0xC0));
    Line2 = makeLine(this, "Line2");
    setLine(Line2, 840, 4800, 840, 4920);
    Line3 = makeLine(this, "Line3");
    setLine(Line3, 240, 4800, 240, 4920);

    // A press or release that a control above the picture catches (the field
    // rectangle, the measurement box) never gets here.
    connect(Image1, &PictureBox::pressed, this, [this](QPointF position) {
        Image1_MouseDown(float(twips::fromPixels(position.x())), float(twips::fromPixels(position.y())));
    });
    connect(Image1, &PictureBox::released, this, [this](QPointF position) {
        const float x = float(twips::fromPixels(position.x())), y = float(twips::fromPixels(position.y()));
        if (m_main)
            m_main->runUntrapped([this, x, y] { Image1_MouseUp(x, y); });
        else
            Image1_MouseUp(x, y);
    });

    // Opened again after the user closed it: where it stood then.
    if (m_main) {
        const QPoint last = m_main->form2PositionTwips();
        if (last != QPoint(1, 1)) move(twips::point(last.x(), last.y()));
    }
}

void Form2::setLine(QFrame *line, double x1, double y1, double x2, double y2)
{
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::max(1, twips::toPixels(std::abs(x2 - x1)));
    const int height = std::max(1, twips::toPixels(std::abs(y2 - y1)));
    line->setGeometry(twips::toPixels(left), twips::toPixels(top), width, height);
}

optics::TwipsRect Form2::geometryTwips(const QWidget *control)
{
    const QRect g = control->geometry();
    return {float(twips::fromPixels(g.x())), float(twips::fromPixels(g.y())),
            float(twips::fromPixels(g.width())), float(twips::fromPixels(g.height()))};
}

void Form2::setGeometryTwips(QWidget *control, const optics::TwipsRect &geometry)
{
    control->setGeometry(twips::rect(geometry.left, geometry.top, geometry.width, geometry.height));
}

double Form2::widthTwips() const { return twips::fromPixels(width()); }
double Form2::heightTwips() const { return twips::fromPixels(height()); }

void Form2::setSizeTwips(double width, double height)
{
    resize(std::max(1, twips::toPixels(width)), std::max(1, twips::toPixels(height)));
}

void Form2::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_main) m_main->form2Closed();
}
