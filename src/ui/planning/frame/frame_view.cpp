/*
 * Paints a picture scaled to the widget, with two lettered arrows over it when their angles are
 * given. The setters only store a value and ask for a repaint; paintEvent works out the whole
 * geometry anew from the stored values and the current size.
 */
#include "ui/planning/frame/frame_view.h"

#include <QPainter>
#include <QtMath>

FrameView::FrameView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewFrame"));
    setMinimumSize(240, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A picture, not a control: Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
}

void FrameView::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void FrameView::setCompass(std::optional<std::pair<double, double>> northAndEast)
{
    m_compass = northAndEast;
    update();
}

void FrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 24, 24));
    if (m_picture.isNull()) return;
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    // The spare room is halved: a 3000 x 2000 picture in an 800 x 430 widget becomes 645 x 430 and
    // starts at x = 77.
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
    if (!m_compass) return;
    // The marker in the top right corner: a long arrow north, a short one east.
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 645 x 430 target the north arrow is 53.75 pixels long, and its foot stands 75.25 in
    // from the corner, so the arrows can turn without leaving the picture.
    const double length = std::min(target.width(), target.height()) / 8.0;
    const QPointF foot(target.right() - length * 1.4, target.top() + length * 1.4);
    const struct {
        double angle;
        double reach;
        QString letter;
    } arrows[] = {{m_compass->first, 1.0, QStringLiteral("N")},
                  {m_compass->second, 0.7, QStringLiteral("E")}};
    painter.setPen(QPen(QColor(255, 210, 80), 2));
    for (const auto &arrow : arrows) {
        const double radians = qDegreesToRadians(arrow.angle);
        // Screen y grows downwards, hence the minus: 0 degrees points up, 90 right.
        const QPointF tip = foot + QPointF(std::sin(radians), -std::cos(radians)) * length * arrow.reach;
        painter.drawLine(foot, tip);
        const QPointF label =
            foot + QPointF(std::sin(radians), -std::cos(radians)) * (length * arrow.reach + 9);
        painter.drawText(QRectF(label - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, arrow.letter);
    }
}
