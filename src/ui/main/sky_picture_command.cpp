// "Get sky picture...": a picture fetched from a public sky survey joins the
// sky picture list, is selected there and shown in the field-of-view window.
#include "app/picture_order.h"
#include "sky/name_lookup.h"
#include "ui/dialogs/sky_picture_dialog.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QComboBox>

namespace {

// The place among the entries that the start-up listing would give the name.
int sortedPosition(const QComboBox *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (pictureNameBefore(name, list->itemText(i))) return i;
    return list->count();
}

} // namespace

void MainWindow::onGetSkyPictureChosen()
{
    int index = -1;
    {
        SkyPictureDialog dialog(m_platform, this);
        dialog.fetcher->setNameLookup(sky::catalogueNameLookup(&deepSkyCatalogue()));
        if (dialog.exec() != QDialog::Accepted) return;
        const QString name = dialog.savedFileName();
        index = skyPictureList->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index < 0) {
            index = sortedPosition(skyPictureList, name);
            insertEntry(skyPictureList, index, name);
        }
    }
    selectIndex(skyPictureList, index);
    if (!showFieldOfViewAction->isChecked()) onShowFieldOfViewChosen();
}
