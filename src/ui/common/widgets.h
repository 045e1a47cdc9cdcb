#pragma once
// Small widget classes for controls whose classic behaviour Qt's stock
// widgets lack: labels that answer a click, and pictures stretched to their
// box that report mouse presses and releases.
#include <QLabel>
#include <QMouseEvent>

#include <functional>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

// A picture shown stretched to the control's size. Mouse positions are
// reported in the widget's own pixels; the pointer stays captured from press
// to release, so a release may lie outside the picture.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr) : QLabel(parent)
    {
        setScaledContents(true);
        setTextFormat(Qt::PlainText);
    }
    void setImage(const QImage &image)
    {
        m_pending = nullptr;
        setPixmap(QPixmap::fromImage(image));
    }
    // A picture decoded only when the box is first shown, and not at all if
    // another one is set before then.
    void setImageWhenShown(std::function<QImage()> decode) { m_pending = std::move(decode); }
Q_SIGNALS:
    void pressed(QPointF position);
    void released(QPointF position);
    void clicked();

protected:
    void showEvent(QShowEvent *event) override
    {
        if (m_pending) setImage(m_pending());
        QLabel::showEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        Q_EMIT pressed(event->position());
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        Q_EMIT released(event->position());
        if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
        event->accept();
    }

private:
    std::function<QImage()> m_pending;
};
