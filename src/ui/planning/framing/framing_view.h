#pragma once
// The framing picture: a sky picture with the mosaic's panels drawn over it as
// numbered outlines, north up and east left, one scene unit per picture pixel.
// Dragging reports a move of the mosaic; Shift+drag, or a drag that starts on
// the handle at the middle of the mosaic's top edge, reports a turn; the wheel
// zooms about the pointer. The view knows pixels only: the window turns them
// into arc-minutes and degrees.
#include "app/framing/object_outlines.h"
#include "app/framing/sky_grid.h"
#include "optics/mosaic_on_picture.h"

#include <QGraphicsView>
#include <QImage>

class QGraphicsScene;
class MosaicOutlineItem;
class ObjectOutlineItem;
class SkyGridItem;

class FramingView : public QGraphicsView {
    Q_OBJECT
public:
    explicit FramingView(QWidget *parent = nullptr);
    ~FramingView() override;

    // The picture shown; a null picture leaves a dark square `emptySize` pixels across.
    void setPicture(const QImage &picture, int emptySize = 1600);
    QSize pictureSize() const { return m_pictureRect.size().toSize(); }
    void setMosaic(const optics::PlacedMosaic &mosaic);
    const optics::PlacedMosaic &mosaic() const;
    // Catalogue objects drawn under the mosaic; none to draw none.
    void setObjectOutlines(std::vector<framing::ObjectOutline> outlines);
    const std::vector<framing::ObjectOutline> &objectOutlines() const;
    // Lines of right ascension and declination over the picture; none to draw none.
    void setSkyGrid(std::vector<framing::GridLine> grid);
    const std::vector<framing::GridLine> &skyGrid() const;

    // The whole picture and every panel of the mosaic in view, however far
    // the mosaic reaches beyond the picture.
    void fitPictureAndMosaic();
    double zoom() const { return transform().m11(); }

    // How far the pointer may be from the handle to grab it, in screen pixels.
    static constexpr double handleReach = 9;

Q_SIGNALS:
    // The mosaic dragged by `delta` picture pixels.
    void moveDragged(QPointF delta);
    // A drag began; the turns that follow count from here.
    void dragStarted();
    // The drag ended with the button's release.
    void dragFinished();
    // The mosaic turned by `degrees` since the drag began, anticlockwise on the
    // screen, which is a larger position angle on a north-up, east-left picture.
    void turnDragged(double degrees);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Drag { None, Move, Turn };
    bool isOnHandle(const QPointF &viewPoint) const;
    QPointF exactScenePoint(const QPointF &viewPoint) const;
    // The screen direction from the mosaic's centre to a scene point, degrees
    // anticlockwise from up.
    double screenAngle(const QPointF &scenePoint) const;
    void updateCursor(const QPointF &viewPoint, Qt::KeyboardModifiers modifiers);
    // The picture and the mosaic with room around them.
    void updateSceneRect();

    QGraphicsScene *m_scene = nullptr;
    MosaicOutlineItem *m_outlines = nullptr;
    ObjectOutlineItem *m_objects = nullptr;
    SkyGridItem *m_grid = nullptr;
    QPixmap m_picture;
    QRectF m_pictureRect;
    Drag m_drag = Drag::None;
    QPointF m_lastScene;
    double m_lastAngle = 0;
    double m_turnSincePress = 0; // unwrapped: may pass a whole turn
};
