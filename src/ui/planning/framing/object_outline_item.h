#pragma once
// Catalogue objects over the framing picture: ellipses of their size and
// angle, a small circle where no size is known, each with its name. Lines and
// names are drawn in screen pixels so that they stay thin and readable at any
// zoom.
#include "app/framing/object_outlines.h"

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
