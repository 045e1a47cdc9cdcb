/*
 * Paints one sky picture with the compared fields as centred rectangles over it, all at a single
 * scale in pixels per arc-minute worked out afresh on each paint. paintCompareSky lays down
 * ground, picture, catalogue objects, field outlines and any problem text in that order, and
 * paintCompareScene puts the caption and the legend on top. The widget only holds a scene and
 * hands it to these functions, so a change shows once setScene has asked for a repaint.
 */
#include "ui/planning/compare/compare_picture.h"

#include "ui/common/sky_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

const QColor backing(0, 0, 0, 170);

void drawLegend(QPainter &painter, const QRectF &area, const CompareScene &scene)
{
    if (scene.outlines.empty()) return;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height() + 2;
    const double swatch = metrics.height() * 0.8;
    double textWidth = 0;
    for (const CompareOutline &outline : scene.outlines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(outline.label));
    // The 14 goes with the text box below, which is the swatch plus 12 narrower than this box: a
    // swatch of 12 and a longest label of 100 make a box of 126 and a text box of 102, so no label
    // is cut. In a narrow area the box is capped and long labels are elided.
    const double width = std::min(area.width() - 8, swatch + 14 + textWidth);
    const double height = line * double(scene.outlines.size()) + 6;
    const QRectF box(area.left() + 4, area.bottom() - height - 4, width, height);
    painter.fillRect(box, backing);
    double y = box.top() + 3;
    for (const CompareOutline &outline : scene.outlines) {
        painter.fillRect(QRectF(box.left() + 4, y + (line - swatch) / 2, swatch, swatch), outline.colour);
        painter.setPen(Qt::white);
        const QRectF textBox(box.left() + swatch + 10, y, box.width() - swatch - 12, line);
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(outline.label, Qt::ElideRight, textBox.width()));
        y += line;
    }
}

// The picture's name and width on a dark band across the top, so that a bright
// picture leaves it legible.
void drawCaption(QPainter &painter, const QRectF &area, const CompareScene &scene)
{
    if (scene.caption.isEmpty()) return;
    const QFontMetricsF metrics(painter.font());
    const QRectF band(area.left(), area.top(), area.width(), metrics.height() + 6);
    painter.fillRect(band, backing);
    painter.setPen(Qt::white);
    // Cutting in the middle keeps both the start of the name and the width at the caption's end.
    painter.drawText(band.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(scene.caption, Qt::ElideMiddle, band.width() - 12));
}

} // namespace

void paintCompareSky(QPainter &painter, const QRectF &area, const CompareScene &scene)
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, Qt::black);

    // Arc-minutes the picture spans; a picture taller than wide keeps its own aspect.
    const double pictureWidth = scene.pictureWidthArcmin > 0 ? scene.pictureWidthArcmin : 60;
    // A null or zero-width picture counts as square, which also avoids a division by zero. A
    // picture of 4000 by 3000 pixels across 60 arc-minutes is 45 high.
    const double pictureHeight = scene.picture.isNull() || scene.picture.width() == 0
                                     ? pictureWidth
                                     : pictureWidth * scene.picture.height() / scene.picture.width();
    double spanWidth = pictureWidth, spanHeight = pictureHeight;
    for (const CompareOutline &outline : scene.outlines) {
        // The extra 4 per cent keeps the outline off the edge: a field 100 wide spans 104, so at 5
        // pixels an arc-minute it takes 500 of 520 pixels, with 10 free on each side.
        spanWidth = std::max(spanWidth, outline.widthArcmin * 1.04);
        spanHeight = std::max(spanHeight, outline.heightArcmin * 1.04);
    }
    const double pixelsPerArcmin = std::min(area.width() / spanWidth, area.height() / spanHeight);
    const QPointF centre = area.center();
    auto centred = [&](double widthArcmin, double heightArcmin) {
        const double w = widthArcmin * pixelsPerArcmin, h = heightArcmin * pixelsPerArcmin;
        return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
    };

    if (!scene.picture.isNull()) {
        const QRectF shown = centred(pictureWidth, pictureHeight);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shown, scene.picture);
        // The objects under the fields, which are what the picture compares.
        QTransform toDevice = painter.worldTransform();
        // Qt applies the later call to a point first, so picture pixels are scaled and then moved.
        // With 1000 pixels shown 500 wide, pixel 200 lands 100 right of the picture's left edge.
        toDevice.translate(shown.left(), shown.top());
        toDevice.scale(shown.width() / scene.picture.width(), shown.height() / scene.picture.height());
        paintObjectOutlines(painter, scene.objects, toDevice);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CompareOutline &outline : scene.outlines) {
        painter.setPen(QPen(outline.colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(centred(outline.widthArcmin, outline.heightArcmin));
    }

    painter.setPen(Qt::white);
    if (!scene.problem.isEmpty())
        painter.drawText(area.adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap, scene.problem);
    painter.restore();
}

void paintCompareScene(QPainter &painter, const QRectF &area, const CompareScene &scene)
{
    paintCompareSky(painter, area, scene);
    // paintCompareSky has restored the painter and so dropped its clip, which is why it is set
    // again for the text.
    painter.save();
    painter.setClipRect(area);
    drawCaption(painter, area, scene);
    drawLegend(painter, area, scene);
    painter.restore();
}

ComparePicture::ComparePicture(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ComparePicture::setScene(CompareScene scene)
{
    m_scene = std::move(scene);
    update();
}

void ComparePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCompareScene(painter, QRectF(rect()), m_scene);
}
