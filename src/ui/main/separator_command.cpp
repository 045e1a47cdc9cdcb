// "Regional": the decimal separator dialog, kept hidden between showings.
#include "ui/dialogs/decimal_separator_dialog.h"
#include "ui/main/main_window.h"

void MainWindow::onRegionalClicked()
{
    if (m_separatorDialog.isNull()) m_separatorDialog = new DecimalSeparatorDialog(m_platform, m_state, this);
    m_separatorDialog->exec();
}
