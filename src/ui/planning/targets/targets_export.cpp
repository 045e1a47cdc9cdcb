// "Export for a sequencer...": the objects the list shows, in its order, or
// the ones selected when several are, as the CSV file sequencing programs
// import, each with the main window's field.
#include "app/file_saving.h"
#include "app/platform.h"
#include "app/targets/sequencer_targets.h"
#include "ui/common/sortable_figures_model.h"
#include "ui/planning/targets/target_table_model.h"
#include "ui/planning/targets/targets_window.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

void TargetsWindow::exportShown()
{
    if (!m_setup) return;
    std::vector<int> shownRows;
    const QModelIndexList selected = targetTable->selectionModel()->selectedRows();
    if (selected.size() > 1) {
        for (const QModelIndex &index : selected)
            shownRows.push_back(index.row());
        std::sort(shownRows.begin(), shownRows.end());
    } else {
        for (int row = 0; row < m_sorted->rowCount(); ++row)
            shownRows.push_back(row);
    }
    std::vector<const sky::DeepSkyObject *> objects;
    for (int row : shownRows)
        if (const sky::DeepSkyObject *object =
                m_model->objectAt(m_sorted->mapToSource(m_sorted->index(row, 0)).row()))
            objects.push_back(object);
    if (objects.empty()) return;
    const QByteArray bytes = framing::sequencerCsv(
        targets::targetRows(objects, m_setup->fieldWidth.toDouble(), m_setup->fieldHeight.toDouble()));
    file_saving::saveAs(m_platform, QStringLiteral("Export the targets for a sequencer"),
                        QDir(m_platform.currentDirectory()).filePath(QStringLiteral("Targets.csv")),
                        QStringLiteral("CSV files (*.csv)"), file_saving::bytesWriter(bytes));
}
