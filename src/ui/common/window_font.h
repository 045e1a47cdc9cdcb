#pragma once
// The font of every window beyond the main window, set once on the window so
// that its controls inherit it instead of the desktop's default.
#include "ui/common/fonts.h"

#include <QWidget>

inline constexpr double windowPointSize = 9;

inline void applyWindowFont(QWidget *window) { window->setFont(fonts::sansSerif(windowPointSize)); }

// What every window beyond the main window does first: its design name, its
// caption and the window font.
inline void setUpWindow(QWidget *window, const char *objectName, const QString &title)
{
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowTitle(title);
    applyWindowFont(window);
}
