#pragma once
// Acting on the main window's boxes and lists as its user does, and counting the
// calculation passes that an action runs.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

#include "ui/main/main_window.h"

// One of the main window's input boxes, for tables of cases.
using InputBox = QLineEdit *MainWindow::*;
Q_DECLARE_METATYPE(InputBox)

// Replaces a box's whole text in one edit, as pasting does: the change rule runs
// once, for the new text (typing runs it for every partial text on the way).
inline void paste(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    box->insert(text);
}

// The box loses the focus, as when the user tabs or clicks elsewhere.
inline void leave(QWidget *box)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &focusOut);
}

// Picks an entry of a list, as a click in its drop-down does.
inline void choose(QComboBox *list, int index) { list->setCurrentIndex(index); }

// Every calculation pass that gets as far as the exposure target writes the
// formula into Label24's tool tip; counting those writes counts the passes.
class PassCounter : public QObject {
public:
    explicit PassCounter(QWidget *exposureFormulaLabel) { exposureFormulaLabel->installEventFilter(this); }
    // The passes since the last call.
    int take()
    {
        const int passes = m_passes;
        m_passes = 0;
        return passes;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange) ++m_passes;
        return false;
    }

private:
    int m_passes = 0;
};
