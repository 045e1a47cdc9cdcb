// Vistrel: an imaging calculator for a camera behind a telescope.
#include "app/app_state.h"
#include "ui/common/qt_platform.h"
#include "ui/common/resources_init.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QNetworkProxyFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vistrel"));
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vistrel"));
    QApplication::setDesktopFileName(QStringLiteral("org.pellamar.Vistrel"));
    initVistrelResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icons/vistrel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Sky pictures are fetched through the desktop's proxy settings, if any.
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    QtPlatform platform;
    AppState state;
    MainWindow form(platform, state);
    QObject::connect(&form, &MainWindow::endProgram, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.startUp();
    if (form.isShutDown()) return 0;
    form.show();
    return app.exec();
}
