#include "app/splash_window.h"
#include "app/picture_decoding.h"

#include "app/fonts.h"
#include "app/twips.h"
#include "app/version.h"
#include "app/widgets.h"
#include "ui/fov/form2.h"
#include "ui/main/form1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {

QLabel *splashLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                    const QColor &colour, const QRect &geometry, Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(align | Qt::AlignTop);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setGeometry(geometry);
    return label;
}

} // namespace

SplashWindow::SplashWindow(Form1 *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Vistrel"));
    setFixedSize(twips::size(5370, 5325));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setGeometry(rect());

    Image1 = new PictureBox(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rect(0, 0, 5400, 5400));
    Image1->setImage(pictures::bundled(QStringLiteral(":/pictures/splash.jpg"), Image1->size()));

    const QColor cyan(0xC0, 0xFF, 0xFF);
    lblCompanyProduct =
        splashLabel(Frame1, "lblCompanyProduct", QStringLiteral("Pellamar"), fonts::arial(18, true), cyan,
                    twips::rect(360, 600, 4650, 480), Qt::AlignHCenter);
    lblProductName = splashLabel(Frame1, "lblProductName", QStringLiteral("Vistrel"), fonts::arial(26, true),
                                 cyan, twips::rect(360, 1140, 4650, 720), Qt::AlignHCenter);
    lblVersion = splashLabel(Frame1, "lblVersion", QString(), fonts::arial(12, true), Qt::white,
                             twips::rect(360, 1980, 4650, 360), Qt::AlignHCenter);
    Label1 = splashLabel(Frame1, "Label1", QString(), fonts::sansSerif(8.25, true), Qt::white,
                         twips::rect(240, 2880, 4695, 375));
    // The progress texts run to three lines; the status line grows downwards.
    Label1->setGeometry(twips::rect(240, 2880, 4695, 780));

    imgLogo = new PictureBox(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(twips::rect(60, 3690, 960, 960));
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setImage(pictures::bundled(QStringLiteral(":/pictures/logo.png"), imgLogo->size()));

    const QFont makerFont = fonts::arial(8.25);
    lblMaker1 =
        splashLabel(Frame1, "lblMaker1", QStringLiteral("Imaging calculator for telescopes and cameras"),
                    makerFont, Qt::white, twips::rect(1140, 3780, 4080, 255));
    lblMaker2 = splashLabel(Frame1, "lblMaker2", QStringLiteral("Pellamar Software"), makerFont, Qt::white,
                            twips::rect(1140, 4080, 4080, 255));
    lblMaker3 = splashLabel(Frame1, "lblMaker3", QStringLiteral("Free software, offered without warranty"),
                            makerFont, Qt::white, twips::rect(1140, 4380, 4080, 255));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::getGoing);

    // Every label, picture and the frame answer a click; the window sees every key first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

void SplashWindow::Form_Load()
{
    lblVersion->setText(QStringLiteral("Version ") + versionText());
    if (m_main) m_main->Label22->setText(QStringLiteral("v. ") + versionText());
}

void SplashWindow::getGoing()
{
    if (m_going) return;
    m_going = true;
    Timer1->stop();
    close();
    if (m_main && !m_main->isUnloaded()) {
        m_main->show();
        m_main->form2()->show();
    }
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        getGoing();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        getGoing();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    getGoing();
}
