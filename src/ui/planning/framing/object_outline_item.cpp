#include "ui/planning/framing/object_outline_item.h"

#include <QPainter>
#include <algorithm>

namespace {
const QColor outlineColour(140, 230, 140);
const QColor regionColour(120, 170, 230);
// Screen pixels: the circle of an object without a size, and room for names
// at the smallest zoom.
constexpr double markRadius = 5;
constexpr double nameRoom = 4000;
} // namespace

void ObjectOutlineItem::setOutlines(std::vector<framing::ObjectOutline> outlines)
{
    prepareGeometryChange();
    m_outlines = std::move(outlines);
    m_bounds = QRectF();
    for (const framing::ObjectOutline &outline : m_outlines) {
        const double reach = std::max(outline.majorPixels, 1.0);
        m_bounds |= QRectF(outline.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        for (const QPolygonF &piece : outline.pieces)
            m_bounds |= piece.boundingRect();
    }
    if (!m_bounds.isNull()) m_bounds.adjust(-nameRoom, -nameRoom, nameRoom, nameRoom);
}

void ObjectOutlineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_outlines.empty()) return;
    const QTransform toScreen = painter->worldTransform();
    const double zoom = toScreen.m11();
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    const QPen shadow(QColor(0, 0, 0, 140), 2.5);
    painter->setBrush(Qt::NoBrush);
    for (const framing::ObjectOutline &outline : m_outlines) {
        const QPointF at = toScreen.map(outline.centre);
        const QPen line(outline.region ? regionColour : outlineColour, 1);
        if (!outline.pieces.empty()) {
            for (const QPolygonF &piece : outline.pieces) {
                const QPolygonF shown = toScreen.map(piece);
                for (const QPen &pen : {shadow, line}) {
                    painter->setPen(pen);
                    painter->drawPolyline(shown);
                }
            }
            const QPointF label = at + QPointF(4, 4);
            painter->setPen(Qt::black);
            painter->drawText(label + QPointF(1, 1), outline.name);
            painter->setPen(line.color());
            painter->drawText(label, outline.name);
            continue;
        }
        const double major = outline.majorPixels * zoom, minor = outline.minorPixels * zoom;
        const bool sized = major >= 2 * markRadius;
        painter->save();
        painter->translate(at);
        painter->rotate(-outline.angleDegrees); // anticlockwise on the screen
        const QRectF ellipse = sized ? QRectF(-minor / 2, -major / 2, minor, major)
                                     : QRectF(-markRadius, -markRadius, 2 * markRadius, 2 * markRadius);
        for (const QPen &pen : {shadow, line}) {
            painter->setPen(pen);
            painter->drawEllipse(ellipse);
        }
        painter->restore();
        // The name beside the outline's right edge, level with its centre.
        const double right = sized ? std::max(major, minor) / 2 : markRadius;
        const QPointF label = at + QPointF(std::min(right, 40.0) + 4, 4);
        painter->setPen(Qt::black);
        painter->drawText(label + QPointF(1, 1), outline.name);
        painter->setPen(outlineColour);
        painter->drawText(label, outline.name);
    }
    painter->restore();
}
