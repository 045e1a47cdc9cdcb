#include "ui/common/sky_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
const QColor outlineColour(140, 230, 140);
const QColor regionColour(120, 170, 230);
const QColor gridColour(110, 140, 190);
} // namespace

void paintSkyGrid(QPainter &painter, const std::vector<framing::GridLine> &grid, const QTransform &toDevice,
                  double scale)
{
    if (grid.empty()) return;
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(gridColour, std::max(1.0, scale), Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const framing::GridLine &line : grid)
        for (const std::vector<QPointF> &piece : line.pieces) {
            QPolygonF polyline;
            for (const QPointF &point : piece)
                polyline << toDevice.map(point);
            painter.drawPolyline(polyline);
        }
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(11 * scale)));
    painter.setFont(font);
    painter.setPen(gridColour);
    for (const framing::GridLine &line : grid) {
        if (!line.labelled) continue;
        // Inside the frame: above its bottom edge, right of its left edge.
        const QPointF at = toDevice.map(line.labelAt);
        const QPointF shift =
            line.rightAscension ? QPointF(3 * scale, -4 * scale) : QPointF(3 * scale, -3 * scale);
        painter.drawText(at + shift, line.label);
    }
    painter.restore();
}

void paintObjectOutlines(QPainter &painter, const std::vector<framing::ObjectOutline> &outlines,
                         const QTransform &toDevice, double scale)
{
    if (outlines.empty()) return;
    // The circle of an object without a size, in device pixels.
    const double markRadius = 5 * scale;
    const double zoom = std::hypot(toDevice.m11(), toDevice.m12());
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(11 * scale)));
    painter.setFont(font);
    const QPen shadow(QColor(0, 0, 0, 140), 2.5 * scale);
    painter.setBrush(Qt::NoBrush);
    for (const framing::ObjectOutline &outline : outlines) {
        const QPointF at = toDevice.map(outline.centre);
        const QPen line(outline.region ? regionColour : outlineColour, scale);
        if (!outline.pieces.empty()) {
            // A drawn outline of the object or region, named at its centre.
            for (const QPolygonF &piece : outline.pieces) {
                const QPolygonF shown = toDevice.map(piece);
                for (const QPen &pen : {shadow, line}) {
                    painter.setPen(pen);
                    painter.drawPolyline(shown);
                }
            }
            const QPointF label = at + QPointF(4 * scale, 4 * scale);
            painter.setPen(Qt::black);
            painter.drawText(label + QPointF(scale, scale), outline.name);
            painter.setPen(line.color());
            painter.drawText(label, outline.name);
            continue;
        }
        const double major = outline.majorPixels * zoom, minor = outline.minorPixels * zoom;
        const bool sized = major >= 2 * markRadius;
        painter.save();
        painter.translate(at);
        painter.rotate(-outline.angleDegrees); // anticlockwise on the screen
        const QRectF ellipse = sized ? QRectF(-minor / 2, -major / 2, minor, major)
                                     : QRectF(-markRadius, -markRadius, 2 * markRadius, 2 * markRadius);
        for (const QPen &pen : {shadow, line}) {
            painter.setPen(pen);
            painter.drawEllipse(ellipse);
        }
        painter.restore();
        // The name beside the outline's right edge, level with its centre.
        const double right = sized ? std::max(major, minor) / 2 : markRadius;
        const QPointF label = at + QPointF(std::min(right, 40.0 * scale) + 4 * scale, 4 * scale);
        painter.setPen(Qt::black);
        painter.drawText(label + QPointF(scale, scale), outline.name);
        painter.setPen(outlineColour);
        painter.drawText(label, outline.name);
    }
    painter.restore();
}
