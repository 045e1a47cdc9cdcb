#pragma once
// A spin box for a count of panels that keeps what was typed. A whole number
// outside its range stays in the box as typed, for the window to mark wrong,
// instead of the key being refused (which leaves "1" of "11") or the previous
// value being put back when the box is left. The value changes only when the
// box is left or Enter is pressed with a number in range, or by the arrows:
// a prefix on its way to a larger number never counts.
#include <QSpinBox>

class PanelCountBox : public QSpinBox {
    Q_OBJECT
public:
    explicit PanelCountBox(QWidget *parent = nullptr);

    // The text is a whole number outside the range.
    bool holdsNumberOutOfRange() const;

protected:
    QValidator::State validate(QString &text, int &position) const override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
