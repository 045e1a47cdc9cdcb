#pragma once
// Caption and background colours of a control, as the classic windows set them.
#include <QColor>
#include <QPalette>
#include <QWidget>

// Sets only the caption colour, so check and option marks keep their own; a
// valid background also fills the control's box.
inline void setColours(QWidget *w, const QColor &text, const QColor &background = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}
