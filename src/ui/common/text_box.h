#pragma once
// A classic flat text box: white, black text, a one-pixel grey border and two
// pixels of room beside the text. Drawn by hand rather than through a style
// sheet, which would put every box through the much slower style-sheet style.
#include <QLineEdit>
#include <QPainter>

class TextBox : public QLineEdit {
public:
    explicit TextBox(const QString &text = QString(), QWidget *parent = nullptr) : QLineEdit(text, parent)
    {
        setFrame(false);
        setTextMargins(3, 1, 3, 1);
        QPalette colours = palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, QPalette::Base, Qt::white);
            colours.setColor(group, QPalette::Window, Qt::white);
            colours.setColor(group, QPalette::Text, Qt::black);
        }
        setPalette(colours);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
