#pragma once
// Opening a window the user may already have open: it is made at the first
// use, then shown, restored if it was minimised, raised above the others and
// given the focus.
#include <QPointer>
#include <QWidget>

// Shows the window in front of the others, ready for the user.
inline void bringForward(QWidget *window)
{
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// The window held, made by `make` when there is none yet (never made, or
// closed and deleted).
template <typename Window, typename Make> Window *madeAtFirstUse(QPointer<Window> &held, Make make)
{
    if (!held) held = make();
    return held.data();
}
