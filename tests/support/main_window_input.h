#pragma once
// Acting on the main window's boxes and lists as its user does, and counting the
// calculation passes that an action runs.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <QWidget>

#include "ui/dialogs/splash_window.h"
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

// Types into a box key by key, as a person does: the box takes the focus, its
// text is selected, and each character arrives as its own key press. A
// callback, when given, sees the box after every key.
template <typename AfterKey> void typeKeyByKey(QLineEdit *box, const QString &text, AfterKey afterKey)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar ch : text) {
        QTest::keyClick(box, ch.toLatin1());
        afterKey(box);
    }
}
inline void typeKeyByKey(QLineEdit *box, const QString &text)
{
    typeKeyByKey(box, text, [](QLineEdit *) {});
}

// The main window shown and active, its splash window gone, so that the focus
// and the keys go where they go for the user.
inline bool bringUp(MainWindow &form)
{
    if (SplashWindow *splash = form.splash()) QTest::keyClick(splash, Qt::Key_Space);
    // The splash window goes on its own time and shows the main window as it goes.
    for (int wait = 0; wait < 200 && form.splash(); ++wait)
        QTest::qWait(10);
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}
