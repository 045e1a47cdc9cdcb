/*
 * Shows the picture as the view's background and lays three scene items over it: the sky grid, the
 * object outlines and the mosaic. A left press fixes whether the drag moves or turns, and each
 * mouse step then emits a signal with the movement or the angle. The view never shifts the mosaic
 * itself: its owner answers with setMosaic(), and the next step measures its angle from the centre
 * set there. Picture, grid and mosaic share scene coordinates, so setPicture() has to come before
 * setSkyGrid(), which hands on the picture's rectangle.
 */
#include "ui/planning/framing/framing_view.h"

#include "ui/planning/framing/object_outline_item.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>

namespace {
const QColor outlineColour(255, 214, 64);
const QColor handleColour(96, 220, 255);
// The wheel keeps the zoom within these limits, in screen pixels per picture pixel.
constexpr double smallestZoom = 0.02, largestZoom = 16;
} // namespace

// The panels' outlines and numbers, drawn in screen pixels at any zoom so that
// lines stay thin and numbers readable.
class MosaicOutlineItem : public QGraphicsItem {
public:
    void setMosaic(const optics::PlacedMosaic &mosaic)
    {
        // Qt requires this call before the bounding rectangle changes, or the scene's index keeps
        // the old one.
        prepareGeometryChange();
        m_mosaic = mosaic;
        m_bounds = QRectF();
        for (const optics::PlacedPanel &panel : m_mosaic.panels) {
            if (!panel.drawable) continue;
            for (const QPointF &corner : panel.corners)
                m_bounds |= QRectF(corner, QSizeF(0, 0)).normalized();
        }
        if (!m_mosaic.panels.empty()) m_bounds |= QRectF(m_mosaic.handle, QSizeF(0, 0));
    }
    const optics::PlacedMosaic &mosaic() const { return m_mosaic; }

    QRectF boundingRect() const override
    {
        // Room for the handle's circle and the numbers, which do not scale;
        // the margin is in scene units, generous enough down to the smallest zoom.
        const double margin = 40 / smallestZoom;
        return m_bounds.isNull() && m_mosaic.panels.empty()
                   ? QRectF()
                   : m_bounds.adjusted(-margin, -margin, margin, margin);
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (m_mosaic.panels.empty()) return;
        // The corners are mapped to the screen by hand and the transform is then reset, so that
        // pen widths and the font's size count in screen pixels and not in picture pixels.
        const QTransform toScreen = painter->worldTransform();
        painter->save();
        painter->resetTransform();
        painter->setRenderHint(QPainter::Antialiasing);
        QFont font = painter->font();
        font.setPixelSize(13);
        font.setBold(true);
        painter->setFont(font);
        // A wide dark line under a thin bright one keeps the outline visible on both bright and
        // dark sky.
        const QPen shadow(QColor(0, 0, 0, 150), 3);
        const QPen outline(outlineColour, 1.5);
        for (const optics::PlacedPanel &panel : m_mosaic.panels) {
            if (!panel.drawable) continue;
            QPolygonF polygon;
            for (const QPointF &corner : panel.corners)
                polygon << toScreen.map(corner);
            painter->setPen(shadow);
            painter->drawPolygon(polygon);
            painter->setPen(outline);
            painter->drawPolygon(polygon);
        }
        // The numbers get a pass of their own after all outlines, so that the edge of an
        // overlapping neighbour does not run across them.
        for (const optics::PlacedPanel &panel : m_mosaic.panels) {
            if (!panel.drawable) continue;
            const QPointF at = toScreen.map(panel.centre);
            const QRectF box(at - QPointF(20, 10), QSizeF(40, 20));
            painter->setPen(Qt::black);
            painter->drawText(box.translated(1, 1), Qt::AlignCenter, QString::number(panel.number));
            painter->setPen(outlineColour);
            painter->drawText(box, Qt::AlignCenter, QString::number(panel.number));
        }
        const QPointF centre = toScreen.map(m_mosaic.centre);
        const QPointF handle = toScreen.map(m_mosaic.handle);
        painter->setPen(QPen(handleColour, 1.5));
        painter->drawLine(centre - QPointF(6, 0), centre + QPointF(6, 0));
        painter->drawLine(centre - QPointF(0, 6), centre + QPointF(0, 6));
        painter->setBrush(QColor(handleColour.red(), handleColour.green(), handleColour.blue(), 110));
        painter->drawEllipse(handle, 6, 6);
        painter->restore();
    }

private:
    optics::PlacedMosaic m_mosaic;
    QRectF m_bounds;
};

FramingView::FramingView(QWidget *parent) : QGraphicsView(parent)
{
    // The scene belongs to the view and addItem() hands each item to the scene, so the raw item
    // pointers need no delete.
    m_scene = new QGraphicsScene(this);
    m_grid = new SkyGridItem;
    m_scene->addItem(m_grid);
    m_objects = new ObjectOutlineItem;
    m_scene->addItem(m_objects);
    m_outlines = new MosaicOutlineItem;
    m_scene->addItem(m_outlines);
    setScene(m_scene);
    // The picture is drawn once into the background cache; a step of a drag
    // repaints only the outlines over it.
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setBackgroundBrush(QColor(24, 24, 28));
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change when the pointer passes over the handle.
    setMouseTracking(true);
    // Gives the view its dark square and scene rectangle from the start. It comes after the items
    // are made, because updateSceneRect() reads the mosaic from one of them.
    setPicture(QImage());
}

FramingView::~FramingView() = default;

void FramingView::setPicture(const QImage &picture, int emptySize)
{
    m_picture = QPixmap::fromImage(picture);
    m_pictureRect =
        picture.isNull() ? QRectF(0, 0, emptySize, emptySize) : QRectF(QPointF(0, 0), picture.size());
    updateSceneRect();
    // The background is cached, so without this the former picture would stay on the screen.
    resetCachedContent();
    viewport()->update();
}

void FramingView::setMosaic(const optics::PlacedMosaic &mosaic)
{
    m_outlines->setMosaic(mosaic);
    updateSceneRect();
}

void FramingView::updateSceneRect()
{
    // Room around the picture to drag the mosaic into, and all of a mosaic
    // that reaches further, so that it can be scrolled to and fitted.
    const double margin = std::max(m_pictureRect.width(), m_pictureRect.height());
    // The margin is the picture's longer side: a 1600 x 1200 picture gets a scene from -1600 to
    // 3200 across and from -1600 to 2800 down.
    const QRectF around = m_pictureRect.adjusted(-margin, -margin, margin, margin);
    const QRectF mosaic = optics::mosaicBounds(m_outlines->mosaic());
    m_scene->setSceneRect(mosaic.isNull() ? around
                                          : around | mosaic.adjusted(-margin, -margin, margin, margin));
}

const optics::PlacedMosaic &FramingView::mosaic() const { return m_outlines->mosaic(); }

void FramingView::setObjectOutlines(std::vector<framing::ObjectOutline> outlines)
{
    m_objects->setOutlines(std::move(outlines));
}

const std::vector<framing::ObjectOutline> &FramingView::objectOutlines() const
{
    return m_objects->outlines();
}

void FramingView::setSkyGrid(std::vector<framing::GridLine> grid)
{
    m_grid->setGrid(std::move(grid), m_pictureRect);
}

const std::vector<framing::GridLine> &FramingView::skyGrid() const { return m_grid->grid(); }

void FramingView::fitPictureAndMosaic()
{
    QRectF shown = m_pictureRect;
    const QRectF mosaic = optics::mosaicBounds(m_outlines->mosaic());
    if (!mosaic.isNull()) {
        shown |= mosaic;
        // A little room so that outlines on the edge stay clear of the frame.
        const double room = std::max(shown.width(), shown.height()) * 0.02;
        shown.adjust(-room, -room, room, room);
    }
    fitInView(shown, Qt::KeepAspectRatio);
    resetCachedContent();
}

// Paints in scene coordinates: the brush first, then the picture or, without one, a dark rectangle
// of the same extent.
void FramingView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_picture.isNull())
        painter->fillRect(m_pictureRect, QColor(8, 8, 12));
    else
        painter->drawPixmap(m_pictureRect, m_picture, QRectF(m_picture.rect()));
}

// The scene point under a pointer position, without rounding the position to
// whole pixels first: on a small view a pixel is a sizeable angle near the
// mosaic's centre.
QPointF FramingView::exactScenePoint(const QPointF &viewPoint) const
{
    // The view's own mapToScene() takes whole pixels only, hence the inverted transform.
    return viewportTransform().inverted().map(viewPoint);
}

bool FramingView::isOnHandle(const QPointF &viewPoint) const
{
    if (mosaic().panels.empty()) return false;
    // Compared in screen pixels, so the handle is as easy to grab at any zoom: at a zoom of 0.5
    // the reach of 9 covers 18 picture pixels.
    const QPointF handle = mapFromScene(mosaic().handle);
    return std::hypot(handle.x() - viewPoint.x(), handle.y() - viewPoint.y()) <= handleReach;
}

// Both components are negated, so straight up gives 0, left 90 and right -90. The result jumps by
// 360 degrees straight below the centre, which mouseMoveEvent() evens out.
double FramingView::screenAngle(const QPointF &scenePoint) const
{
    const QPointF from = scenePoint - mosaic().centre;
    // Up the screen is -y; anticlockwise (towards the left) is a positive angle.
    return qRadiansToDegrees(std::atan2(-from.x(), -from.y()));
}

void FramingView::updateCursor(const QPointF &viewPoint, Qt::KeyboardModifiers modifiers)
{
    // A running drag comes first, so pressing Shift in the middle of a move does not change the
    // cursor; the kind of drag does not change then either.
    if (m_drag == Drag::Move)
        viewport()->setCursor(Qt::ClosedHandCursor);
    else if (m_drag == Drag::Turn || isOnHandle(viewPoint) || (modifiers & Qt::ShiftModifier))
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->setCursor(Qt::OpenHandCursor);
}

void FramingView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || mosaic().panels.empty()) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    m_drag = (event->modifiers() & Qt::ShiftModifier) || isOnHandle(at) ? Drag::Turn : Drag::Move;
    m_lastScene = exactScenePoint(at);
    // The starting point, angle and total are all set before dragStarted() goes out, so the first
    // move is measured from the press.
    m_lastAngle = screenAngle(m_lastScene);
    m_turnSincePress = 0;
    updateCursor(at, event->modifiers());
    Q_EMIT dragStarted();
    event->accept();
}

void FramingView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (m_drag == Drag::None) {
        updateCursor(at, event->modifiers());
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPointF scenePoint = exactScenePoint(at);
    if (m_drag == Drag::Move) {
        const QPointF delta = scenePoint - m_lastScene;
        m_lastScene = scenePoint;
        if (!delta.isNull()) Q_EMIT moveDragged(delta);
    } else {
        const double angle = screenAngle(scenePoint);
        double turn = angle - m_lastAngle;
        // Takes the short way round: from 179 to -179 degrees the difference is -358, which
        // becomes a turn of 2.
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        m_lastAngle = angle;
        m_turnSincePress += turn;
        // The total since the press is sent and not the step, because the window rounds to tenths
        // of a degree and would lose small steps one by one.
        if (turn != 0) Q_EMIT turnDragged(m_turnSincePress);
    }
    event->accept();
}

void FramingView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_drag != Drag::None) {
        // Reset before the signal, so a slot finds the drag already over. A click without movement
        // also ends in dragFinished().
        m_drag = Drag::None;
        updateCursor(event->position(), event->modifiers());
        event->accept();
        Q_EMIT dragFinished();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void FramingView::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch reports 120, so each notch zooms by 1.25; finer devices give fractions
    // of a step.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    // The limit applies to the resulting zoom, not to the factor: one notch in from 14 would give
    // 17.5, is held at 16, and so scales by 16/14.
    const double factor = std::clamp(zoom() * std::pow(1.25, steps), smallestZoom, largestZoom) / zoom();
    // The transformation anchor keeps the scene point under the pointer in place.
    scale(factor, factor);
    event->accept();
}
