#include "ui/dialogs/splash_window.h"
#include "app/picture_decoding.h"

#include "app/version.h"
#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"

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

SplashWindow::SplashWindow(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Vistrel"));
    setFixedSize(twips::size(5370, 5325));
    setAttribute(Qt::WA_DeleteOnClose);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(rect());

    backgroundPicture = new PictureBox(frame);
    backgroundPicture->setObjectName(QStringLiteral("Image1"));
    backgroundPicture->setGeometry(twips::rect(0, 0, 5400, 5400));
    backgroundPicture->setImage(
        pictures::bundled(QStringLiteral(":/pictures/splash.jpg"), backgroundPicture->size()));

    const QColor cyan(0xC0, 0xFF, 0xFF);
    companyLabel = splashLabel(frame, "lblCompanyProduct", QStringLiteral("Pellamar"), fonts::arial(18, true),
                               cyan, twips::rect(360, 600, 4650, 480), Qt::AlignHCenter);
    productLabel = splashLabel(frame, "lblProductName", QStringLiteral("Vistrel"), fonts::arial(26, true),
                               cyan, twips::rect(360, 1140, 4650, 720), Qt::AlignHCenter);
    versionLabel = splashLabel(frame, "lblVersion", QString(), fonts::arial(12, true), Qt::white,
                               twips::rect(360, 1980, 4650, 360), Qt::AlignHCenter);
    statusLabel = splashLabel(frame, "Label1", QString(), fonts::sansSerif(8.25, true), Qt::white,
                              twips::rect(240, 2880, 4695, 375));
    // The progress texts run to three lines; the status line grows downwards.
    statusLabel->setGeometry(twips::rect(240, 2880, 4695, 780));

    logoPicture = new PictureBox(frame);
    logoPicture->setObjectName(QStringLiteral("imgLogo"));
    logoPicture->setGeometry(twips::rect(60, 3690, 960, 960));
    logoPicture->setFrameShape(QFrame::Box);
    logoPicture->setImage(pictures::bundled(QStringLiteral(":/pictures/logo.png"), logoPicture->size()));

    const QFont makerFont = fonts::arial(8.25);
    makerLine1 =
        splashLabel(frame, "lblMaker1", QStringLiteral("Imaging calculator for telescopes and cameras"),
                    makerFont, Qt::white, twips::rect(1140, 3780, 4080, 255));
    makerLine2 = splashLabel(frame, "lblMaker2", QStringLiteral("Pellamar Software"), makerFont, Qt::white,
                             twips::rect(1140, 4080, 4080, 255));
    makerLine3 = splashLabel(frame, "lblMaker3", QStringLiteral("Free software, offered without warranty"),
                             makerFont, Qt::white, twips::rect(1140, 4380, 4080, 255));

    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("Timer1"));
    closeTimer->setInterval(3000);
    closeTimer->setSingleShot(true);
    connect(closeTimer, &QTimer::timeout, this, &SplashWindow::finish);

    // Every label, picture and the frame answer a click; the window sees every key first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    showVersion();
}

void SplashWindow::showVersion() { versionLabel->setText(QStringLiteral("Version ") + versionText()); }

void SplashWindow::finish()
{
    if (m_going) return;
    m_going = true;
    closeTimer->stop();
    close();
    Q_EMIT gone();
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        finish();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        finish();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    finish();
}
