// Help > About: the splash window again, modal, until clicked or a key.
#include "ui/dialogs/splash_window.h"
#include "ui/main/main_window.h"

#include <QLabel>

void MainWindow::onAboutChosen()
{
    auto *about = makeSplash();
    about->statusLabel->clear();
    about->exec();
}
