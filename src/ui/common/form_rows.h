#pragma once
// The rows of a planning window's form: a caption, a control, and the
// control's unit in full words beside it. A control without a unit has the
// unit's room too. Also the text and number boxes and the bold result label that such
// rows hold, sized for the font in use so that a larger text still fits.
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class FormRows {
public:
    // The rows go into a grid laid out on `owner`, whose last column stretches.
    explicit FormRows(QWidget *owner);

    // A row; the caption is the control's buddy. A tool tip, when given, is
    // shown over the caption and the control alike.
    void add(const QString &caption, QWidget *control, const QString &unit = QString(),
             const QString &toolTip = QString());

    QGridLayout *grid() const { return m_grid; }

private:
    QWidget *m_owner;
    QGridLayout *m_grid;
    int m_row = 0;
};

// A text box of the planning windows, as wide as its layout makes it.
QLineEdit *inputBox(QWidget *parent, const char *objectName);
// A box for a typed number, wide enough for `characters` digits in its font.
QLineEdit *numberBox(QWidget *parent, const char *objectName, int characters = 7);

// An empty label for a computed figure, in bold.
QLabel *resultLabel(QWidget *parent, const char *objectName);
