// The two Remove buttons. The catalogue is rewritten first, completely and
// atomically; only when that has succeeded do the table, the selection list
// and the recent list change, and the neighbouring entry is selected last,
// so that it shows its own figures.
#include "app/platform.h"
#include "catalogue/catalogue.h"
#include "ui/main/main_window.h"

#include <QComboBox>
#include <QDir>

namespace {

// How many entries before `position` bear the same name: the selected item's
// order among the items of that name, as in the file.
int occurrenceOf(const QComboBox *list, int position)
{
    const QString name = list->itemText(position);
    int before = 0;
    for (int i = 0; i < position; ++i) {
        if (list->itemText(i) == name) ++before;
    }
    return before;
}

int firstExactMatch(const QComboBox *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == name) return i;
    }
    return -1;
}

template <typename Record>
void removeSelected(MainWindow &form, QComboBox *list, QComboBox *recent, catalogue::Kind kind,
                    QVector<Record> &table)
{
    const int position = list->currentIndex();
    if (position < 0) return;
    const QString name = list->itemText(position);
    Platform &platform = form.platform();
    if (platform.askYesNo(QStringLiteral("OK to delete '") + name + QStringLiteral("'?")) != Platform::Yes)
        return;

    const QString folder = platform.currentDirectory();
    const catalogue::RemovalResult result =
        catalogue::removeRecord(platform.fileSystem(), folder, kind, name, occurrenceOf(list, position));
    if (result.failure) {
        platform.messageBox(result.failure->message + QStringLiteral("\r\n\r\n'") + name +
                            QStringLiteral("' stays in the catalogue."));
        return;
    }
    if (!result.found) {
        platform.messageBox(QStringLiteral("'") + name + QStringLiteral("' is not in the file ") +
                            QString::fromLatin1(catalogue::kCatalogueFile) +
                            QStringLiteral(" in the folder ") + QDir::toNativeSeparators(folder) +
                            QStringLiteral(", which has changed since it was read. Nothing was removed."));
        return;
    }

    if (position < table.size()) table.removeAt(position);
    form.removeEntry(list, position);
    form.announceCatalogue();
    form.removeEntry(recent, firstExactMatch(recent, name));
    if (list->count() > 0) form.selectIndex(list, position > 0 ? position - 1 : 0);
}

} // namespace

void MainWindow::onRemoveTelescopeClicked()
{
    removeSelected(*this, telescopeList, recentTelescopeList, catalogue::Kind::Telescope, m_state.telescopes);
}

void MainWindow::onRemoveCameraClicked()
{
    removeSelected(*this, cameraList, recentCameraList, catalogue::Kind::Camera, m_state.cameras);
}
