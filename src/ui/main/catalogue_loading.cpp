// Reads camera_data.dat of the working folder into the equipment tables and
// the two selection lists, showing progress on the splash window and one
// message per bad record. A missing or unreadable file is reported and the
// lists stay empty.
#include "app/platform.h"
#include "catalogue/catalogue.h"
#include "ui/main/main_window.h"

#include <QComboBox>
#include <QDir>

void MainWindow::loadCatalogue()
{
    Platform &platform = m_platform;
    AppState &state = m_state;
    const QString folder = platform.currentDirectory();
    const QString path = QDir(folder).filePath(QString::fromLatin1(catalogue::kCatalogueFile));

    state.telescopes.clear();
    state.cameras.clear();
    QByteArray bytes;
    const catalogue::FileError error = platform.fileSystem().readAll(path, &bytes);
    if (error.failed()) {
        platform.messageBox(QStringLiteral("The equipment catalogue ") +
                            QString::fromLatin1(catalogue::kCatalogueFile) +
                            QStringLiteral(" could not be read from the folder ") +
                            QDir::toNativeSeparators(folder) + QStringLiteral(":\r\n") + error.reason +
                            QStringLiteral("\r\n\r\nThe telescope and camera lists stay empty."));
        announceCatalogue();
        return;
    }

    const catalogue::LoadedCatalogue loaded = catalogue::loadCatalogue(bytes);
    state.catalogueEncoding = loaded.encoding;
    // The lists fill in file order, so that list position and table row agree.
    state.telescopes = loaded.scopes;
    state.cameras = loaded.cameras;
    for (const catalogue::ScopeRecord &scope : loaded.scopes)
        addEntry(telescopeList, scope.name);
    for (const catalogue::CameraRecord &camera : loaded.cameras)
        addEntry(cameraList, camera.name);
    announceCatalogue();

    // Replay what the reading showed: one box per bad record, progress after each record.
    for (const catalogue::LoadEvent &event : loaded.events) {
        if (event.bad) {
            state.badRecordFound = true;
            state.badRecordLine = event.lineText;
            platform.messageBox(catalogue::badRecordMessage(event.lineText));
        }
        state.badRecordFound = false;
        setSplashStatus(catalogue::progressText(event.cameras, event.scopes));
    }
}
