#include "ui/planning/framing/object_outline_item.h"

#include "ui/common/sky_drawing.h"

#include <QPainter>
#include <algorithm>

namespace {
// Room for names at the smallest zoom, in scene units.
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
    paintObjectOutlines(*painter, m_outlines, painter->worldTransform());
}

void SkyGridItem::setGrid(std::vector<framing::GridLine> grid, const QRectF &frame)
{
    prepareGeometryChange();
    m_grid = std::move(grid);
    m_bounds = m_grid.empty() ? QRectF() : frame;
}

void SkyGridItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setClipRect(m_bounds);
    paintSkyGrid(*painter, m_grid, painter->worldTransform());
    painter->restore();
}
