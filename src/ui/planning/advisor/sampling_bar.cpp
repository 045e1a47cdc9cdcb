#include "ui/planning/advisor/sampling_bar.h"

#include "ui/common/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

struct Band {
    double from, to;
    QColor colour;
    const char *caption;
};
// The verdict's edges: under below 2, well from 2 to 3, over above 3.
const Band bands[] = {
    {0, 2, QColor(0x9e, 0xc5, 0xe8), "under"},
    {2, 3, QColor(0x8f, 0xd1, 0x8f), "well"},
    {3, SamplingBar::axisEnd, QColor(0xf0, 0xb8, 0x86), "over"},
};

constexpr int margin = 12;
constexpr int barTop = 18;
constexpr int barHeight = 18;

} // namespace

SamplingBar::SamplingBar(QWidget *parent) : QWidget(parent)
{
    setFont(fonts::sansSerif(8));
    setMinimumHeight(sizeHint().height());
}

QSize SamplingBar::sizeHint() const { return QSize(300, barTop + barHeight + 22); }

void SamplingBar::setPixelsPerFwhm(std::optional<double> pixelsPerFwhm)
{
    if (pixelsPerFwhm == m_pixelsPerFwhm) return;
    m_pixelsPerFwhm = pixelsPerFwhm;
    update();
}

QRectF SamplingBar::barRect() const
{
    return QRectF(margin, barTop, std::max(1, width() - 2 * margin), barHeight);
}

double SamplingBar::xOf(double pixelsPerFwhm) const
{
    const QRectF bar = barRect();
    return bar.left() + bar.width() * std::clamp(pixelsPerFwhm, 0.0, axisEnd) / axisEnd;
}

std::optional<double> SamplingBar::markX() const
{
    if (!m_pixelsPerFwhm) return std::nullopt;
    return xOf(*m_pixelsPerFwhm);
}

void SamplingBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = barRect();
    for (const Band &band : bands) {
        const QRectF area(QPointF(xOf(band.from), bar.top()), QPointF(xOf(band.to), bar.bottom()));
        painter.fillRect(area, band.colour);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, QString::fromLatin1(band.caption));
    }
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);

    // Whole figures under the bar.
    const QFontMetrics metrics(font());
    for (int tick = 0; tick <= int(axisEnd); ++tick) {
        const double x = xOf(tick);
        painter.drawLine(QPointF(x, bar.bottom()), QPointF(x, bar.bottom() + 4));
        const QString label = QString::number(tick);
        painter.drawText(
            QPointF(x - metrics.horizontalAdvance(label) / 2.0, bar.bottom() + 5 + metrics.ascent()), label);
    }

    if (const auto x = markX()) {
        // A line through the bar and a triangle above it pointing down.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(*x, bar.top() - 2), QPointF(*x, bar.bottom() + 2));
        QPainterPath arrow;
        arrow.moveTo(*x - 6, bar.top() - 12);
        arrow.lineTo(*x + 6, bar.top() - 12);
        arrow.lineTo(*x, bar.top() - 3);
        arrow.closeSubpath();
        painter.fillPath(arrow, Qt::black);
    }
}
