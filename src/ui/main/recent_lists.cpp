// The recent lists recentTelescopeList (telescopes) and recentCameraList (cameras): choosing an entry
// selects that equipment again by name; ">" steps down the list without
// recording, "<" steps up and records, so that the bottom entry comes to the top;
// "Clear" empties the list. The selections themselves do the recording.
#include "app/platform.h"
#include "ui/main/main_window.h"
#include "ui/main/scoped_flag.h"

#include <QComboBox>

namespace {

// The first row whose name is exactly the entry's text, letter case counting.
template <typename Table> int rowNamed(const Table &table, const QString &name)
{
    for (int row = 0; row < table.size(); ++row) {
        if (table.at(row).name == name) return row;
    }
    return -1;
}

template <typename Table>
void chooseRecent(MainWindow &form, QComboBox *recent, QComboBox *selection, const Table &table,
                  bool updating, const QString &notFound)
{
    if (updating) return;
    const int row = rowNamed(table, recent->currentText());
    if (row >= 0)
        form.selectIndex(selection, row);
    else
        form.platform().messageBox(notFound);
    if (selection->currentIndex() < 0 && selection->count() > 0) form.selectIndex(selection, 0);
}

// ">": the next entry, from the bottom back to the top, with recording held off.
void stepDown(MainWindow &form, QComboBox *recent, bool &navigating)
{
    const ScopedFlag holdRecording(navigating);
    if (recent->count() == 0) return;
    const int current = recent->currentIndex();
    form.selectIndex(recent, current >= 0 && current < recent->count() - 1 ? current + 1 : 0);
}

// "<": the previous entry, from the top (or no selection) to the bottom.
void stepUp(MainWindow &form, QComboBox *recent)
{
    if (recent->count() == 0) return;
    const int current = recent->currentIndex();
    form.selectIndex(recent, current <= 0 ? recent->count() - 1 : current - 1);
}

} // namespace

void MainWindow::onRecentTelescopeChosen()
{
    chooseRecent(*this, recentTelescopeList, telescopeList, m_state.telescopes,
                 m_state.updatingRecentTelescopes,
                 QStringLiteral("Telescope not found; may have been deleted."));
}

void MainWindow::onRecentCameraChosen()
{
    chooseRecent(*this, recentCameraList, cameraList, m_state.cameras, m_state.updatingRecentCameras,
                 QStringLiteral("Camera not found; may have been deleted."));
}

void MainWindow::onClearRecentTelescopes() { clearEntries(recentTelescopeList); }
void MainWindow::onClearRecentCameras() { clearEntries(recentCameraList); }
void MainWindow::onNextRecentTelescope()
{
    stepDown(*this, recentTelescopeList, m_state.navigatingRecentTelescopes);
}
void MainWindow::onNextRecentCamera() { stepDown(*this, recentCameraList, m_state.navigatingRecentCameras); }
void MainWindow::onPreviousRecentTelescope() { stepUp(*this, recentTelescopeList); }
void MainWindow::onPreviousRecentCamera() { stepUp(*this, recentCameraList); }
