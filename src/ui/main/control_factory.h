#pragma once
// Makes the main window's controls in one place with their object name,
// place and size in twips, and the fonts and colours of their kind.
#include <QColor>
#include <QFont>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PictureBox;

class ControlFactory {
public:
    explicit ControlFactory(QWidget *client);

    QWidget *client() const { return m_client; }
    const QFont &small() const { return m_small; }
    const QFont &smallBold() const { return m_smallBold; }

    // Gives a made control its object name and its place in twips.
    QWidget *place(QWidget *control, const char *name, int left, int top, int width, int height) const;
    template <typename T>
    T *placed(T *control, const char *name, int left, int top, int width, int height) const
    {
        place(control, name, left, top, width, height);
        return control;
    }

    // A caption: plain text on the window's black, wrapped, aligned to the top.
    QLabel *label(const char *name, const QString &text, int left, int top, int width, int height,
                  Qt::Alignment align, const QFont &font, const QColor &colour) const;
    // A result field: a white box with black text.
    QLabel *result(const char *name, const QString &text, int left, int top, int width, int height) const;
    QLineEdit *textBox(const char *name, const QString &text, int left, int top, int width, int height,
                       bool alignRight) const;
    QPushButton *button(const char *name, const QString &text, int left, int top, int width,
                        int height) const;
    QComboBox *list(const char *name, int left, int top, int width, int height, bool bold,
                    bool editable = false) const;
    // A dark grey rule between two corners.
    QFrame *line(const char *name, int x1, int y1, int x2, int y2) const;
    PictureBox *picture(const char *name, const QString &resource, int left, int top, int width,
                        int height) const;

private:
    QWidget *m_client;
    QFont m_small, m_smallBold;
};
