// "Night...": tonight at the user's site, made at first use. It takes the
// framing window's target when it opens and whenever the user finishes typing
// one there.
#include "ui/main/main_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"

#include <QAction>
#include <QLineEdit>

NightWindow *MainWindow::nightWindow()
{
    if (m_night) return m_night;
    // Target names are looked up once an on-board name index exists; until then
    // the window reads coordinates only.
    m_night = new NightWindow(m_platform, night::NameLookup(), this);
    handFramingTargetToNight();
    return m_night;
}

void MainWindow::handFramingTargetToNight()
{
    if (!m_framing || !m_night) return;
    connect(m_framing->targetBox, &QLineEdit::editingFinished, m_night,
            [night = m_night.data(), box = m_framing->targetBox] {
                if (!box->text().trimmed().isEmpty()) night->setTarget(box->text().trimmed());
            });
}

void MainWindow::onNightChosen()
{
    NightWindow *window = nightWindow();
    if (m_framing) {
        const QString target = m_framing->targetBox->text().trimmed();
        if (!target.isEmpty()) window->setTarget(target);
    }
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
