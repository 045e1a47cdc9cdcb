#pragma once
// A bare Qt program to measure Vistrel against: a main window and a second
// window holding as many stock widgets of the same kinds as the real program
// (lists, buttons, boxes, labels, a menu bar), the second window showing a sky
// picture decoded at start like any program's would, and a splash window with
// its own decoded picture. No settings, catalogue or calculation. Used in the
// start-up benchmark's own process and, alone in a program of its own that
// links Qt Widgets only, as the floor of a whole program's start.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace bare {

// Counts paint events of the widgets it watches.
class PaintWatch : public QObject {
public:
    int paints = 0;
    void watch(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs events until `done`, for five seconds at most.
inline void pumpUntil(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The bare program; its splash shows from the start, the two windows once
// the caller shows them.
struct BareProgram {
    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<QWidget> second;
    QLineEdit *box = nullptr;
    QList<QLabel *> labels;

    std::unique_ptr<QWidget> splash;

    // `sourceDir` is the project's folder, for the two pictures.
    BareProgram(int widgetCount, const QString &sourceDir)
    {
        const int before = QApplication::allWidgets().size();
        main = std::make_unique<QMainWindow>();
        for (const char *title : {"File", "Settings", "View", "Help", "Popup"})
            main->menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
        auto *client = new QWidget(main.get());
        int place = 0;
        auto put = [&](QWidget *w) {
            w->setGeometry((place % 6) * 70, (place / 6) * 26, 66, 22);
            ++place;
            return w;
        };
        for (int i = 0; i < 6; ++i) {
            auto *list = static_cast<QComboBox *>(put(new QComboBox(client)));
            list->addItems({QStringLiteral("First entry"), QStringLiteral("Second entry")});
        }
        for (int i = 0; i < 15; ++i)
            put(new QPushButton(QStringLiteral("Button"), client));
        for (int i = 0; i < 10; ++i) {
            auto *edit = static_cast<QLineEdit *>(put(new QLineEdit(QStringLiteral("12.5"), client)));
            if (!box) box = edit;
        }
        for (int i = 0; i < 2; ++i) {
            put(new QCheckBox(client));
            put(new QRadioButton(QStringLiteral("Option"), client));
        }
        main->setCentralWidget(client);
        main->resize(440, 560);
        second = std::make_unique<QWidget>();
        second->resize(360, 360);
        auto *picture = new QLabel(second.get());
        picture->setGeometry(0, 0, 360, 360);
        picture->setScaledContents(true);
        picture->setPixmap(QPixmap::fromImage(QImage(sourceDir + "/data/M51 Whirlpool Galaxy.jpg")));
        splash = std::make_unique<QWidget>(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        splash->resize(358, 355);
        auto *splashPicture = new QLabel(splash.get());
        splashPicture->setGeometry(0, 0, 360, 360);
        splashPicture->setPixmap(QPixmap::fromImage(QImage(sourceDir + "/resources/splash.jpg")));
        splash->show();
        // Plain labels make up the rest of the count.
        while (QApplication::allWidgets().size() - before < widgetCount) {
            const bool onMain = labels.size() % 8 != 7;
            auto *label = new QLabel(QStringLiteral("Label"), onMain ? client : second.get());
            if (onMain)
                put(label);
            else
                label->setGeometry(10, 10 + labels.size() * 2, 120, 16);
            labels << label;
        }
    }
};

// The peak resident size of this process image in KiB; unlike getrusage's
// figure it does not carry over the parent's size from before exec.
inline long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    long peak = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) peak = line.mid(6).trimmed().split(' ').value(0).toLong();
    return peak;
}

} // namespace bare
