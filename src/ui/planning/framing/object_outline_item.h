#pragma once
// Marks over the framing picture, drawn in screen pixels so that they stay
// thin and readable at any zoom: catalogue objects as ellipses of their size
// and angle (a small circle where no size is known), each with its name; and
// the right ascension and declination grid of a plain sky.
#include "app/framing/object_outlines.h"
#include "app/framing/sky_grid.h"

#include <QGraphicsItem>
#include <vector>

class ObjectOutlineItem : public QGraphicsItem {
public:
    void setOutlines(std::vector<framing::ObjectOutline> outlines);
    const std::vector<framing::ObjectOutline> &outlines() const { return m_outlines; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    std::vector<framing::ObjectOutline> m_outlines;
    QRectF m_bounds;
};

class SkyGridItem : public QGraphicsItem {
public:
    // The lines, kept inside `frame` (scene units).
    void setGrid(std::vector<framing::GridLine> grid, const QRectF &frame);
    const std::vector<framing::GridLine> &grid() const { return m_grid; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    std::vector<framing::GridLine> m_grid;
    QRectF m_bounds;
};
