// The sky picture list: the JPEG files of the working folder, and loading
// the chosen one into the field-of-view window.
#include "app/picture_decoding.h"
#include "app/picture_order.h"
#include "app/platform.h"
#include "ui/common/widgets.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/main/main_window.h"

#include <QComboBox>
#include <QDir>

#include <tuple>

void MainWindow::fillSkyPictureList(const QString &folder)
{
    for (const QString &name : skyPictureNames(m_platform, folder))
        addEntry(skyPictureList, name);
}

QSize MainWindow::skyPictureSize()
{
    // The field-of-view window shows sky pictures in a 5400-twip square: 360
    // logical pixels.
    return QSize(360, 360) * pictures::displayDensity();
}

void MainWindow::prefetchPicture(const QString &folder, int position)
{
    const QStringList names = skyPictureNames(m_platform, folder);
    if (position < 0 || position >= names.size()) return;
    m_prefetchPath = QDir(folder).filePath(names.at(position));
    // Decoding touches no shared state; the platform's picture loading is
    // safe to call from another thread when given the size in device pixels,
    // which only this thread may ask the application for.
    Platform *platform = &m_platform;
    const QSize wanted = skyPictureSize();
    m_prefetchedPicture = std::async(std::launch::async, [platform, wanted, path = m_prefetchPath] {
        QString reason;
        QImage picture = platform->loadPicture(path, wanted, &reason);
        return std::make_pair(std::move(picture), std::move(reason));
    });
}

void MainWindow::dropPicturePrefetch()
{
    if (m_prefetchedPicture.valid()) m_prefetchedPicture.wait();
    m_prefetchedPicture = {};
    m_prefetchPath.clear();
}

void MainWindow::onSkyPictureChosen()
{
    const QString folder = m_platform.currentDirectory();
    const int index = skyPictureList->currentIndex();
    if (index < 0) return;
    const QString path = QDir(folder).filePath(skyPictureList->itemText(index));
    QString reason;
    QImage picture;
    if (m_prefetchedPicture.valid() && path == m_prefetchPath)
        std::tie(picture, reason) = m_prefetchedPicture.get();
    else
        picture = m_platform.loadPicture(path, skyPictureSize(), &reason);
    if (picture.isNull()) {
        // At start-up the built-in picture simply stays; later the user
        // learns why the choice did not take, and the previous picture stays.
        if (!m_state.loading) {
            if (reason.isEmpty()) reason = QStringLiteral("The file is not a picture that can be read.");
            m_platform.messageBox(QStringLiteral("The sky picture ") + QDir::toNativeSeparators(path) +
                                  QStringLiteral(" could not be loaded:\r\n") + reason);
        }
        return;
    }
    fieldOfViewWindow()->skyPicture->setImage(picture);
}
