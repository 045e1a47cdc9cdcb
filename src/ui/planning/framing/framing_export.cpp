// The panels as a CSV table for sequencing and planetarium programs, and the
// picture with the outlines and a caption as PNG; both written whole or not at
// all, wherever the user chooses.
#include "app/file_saving.h"
#include "app/framing/mosaic_export.h"
#include "app/platform.h"
#include "survey/picture_file_name.h"
#include "ui/common/sky_drawing.h"
#include "ui/planning/framing/framed_picture.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/framing_window.h"

#include <QDir>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>
#include <utility>

namespace {

// Lines, numbers and caption grow with the picture so that they read alike
// on a small and a large one.
double outlinePixels(int pictureWidth) { return std::max(2.0, pictureWidth / 600.0); }

void drawOutlines(QPainter &painter, const optics::PlacedMosaic &mosaic, double line, double numberPixels)
{
    const QColor outline(255, 214, 64);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, int(numberPixels)));
    painter.setFont(font);
    for (const optics::PlacedPanel &panel : mosaic.panels) {
        if (!panel.drawable) continue;
        const QPolygonF polygon(QList<QPointF>(panel.corners.begin(), panel.corners.end()));
        painter.setPen(QPen(QColor(0, 0, 0, 150), line * 2.5));
        painter.drawPolygon(polygon);
        painter.setPen(QPen(outline, line));
        painter.drawPolygon(polygon);
        const QRectF box(panel.centre - QPointF(numberPixels * 2, numberPixels),
                         QSizeF(numberPixels * 4, numberPixels * 2));
        painter.setPen(Qt::black);
        painter.drawText(box.translated(line, line), Qt::AlignCenter, QString::number(panel.number));
        painter.setPen(outline);
        painter.drawText(box, Qt::AlignCenter, QString::number(panel.number));
    }
}

// "N" and "E" arrows from one foot, white on a dark shadow, pointing where
// north and east lie on the picture.
void drawCompass(QPainter &painter, const CompassPlace &place, const optics::Compass &compass, double line)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(int(std::max(12.0, place.arrowLength * 0.4)));
    painter.setFont(font);
    const double head = place.arrowLength * 0.25;
    auto arrow = [&](const QPointF &towards, const QString &letter) {
        const QPointF tip = place.foot + towards * place.arrowLength;
        const QPointF side(-towards.y(), towards.x());
        const QPointF back = tip - towards * head;
        for (const auto &[colour, width] :
             {std::pair{QColor(0, 0, 0, 170), line * 3}, {QColor(Qt::white), line}}) {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(place.foot, tip);
            painter.drawLine(tip, back + side * head * 0.5);
            painter.drawLine(tip, back - side * head * 0.5);
        }
        const QPointF at = place.foot + towards * (place.arrowLength + font.pixelSize() * 0.8);
        const QRectF box(at - QPointF(font.pixelSize(), font.pixelSize()),
                         QSizeF(font.pixelSize() * 2, font.pixelSize() * 2));
        painter.setPen(Qt::black);
        painter.drawText(box.translated(line, line), Qt::AlignCenter, letter);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, letter);
    };
    arrow(compass.north, QStringLiteral("N"));
    arrow(compass.east, QStringLiteral("E"));
}

} // namespace

QRect framingCanvas(const QSize &picture, const optics::PlacedMosaic &mosaic)
{
    QRectF area(QPointF(0, 0), QSizeF(picture));
    const QRectF bounds = optics::mosaicBounds(mosaic);
    if (!bounds.isNull()) {
        // Room for the outlines' width and shadow beyond the outermost corners.
        const double room = outlinePixels(picture.width()) * 3;
        area |= bounds.adjusted(-room, -room, room, room);
    }
    return area.toAlignedRect();
}

CompassPlace compassPlace(const QSize &canvas)
{
    const double length = std::max(24.0, std::min(canvas.width(), canvas.height()) / 10.0);
    // Far enough from the corner for the arrows and letters to stay inside
    // whichever way the picture is turned.
    const double inset = length * 1.7;
    return {QPointF(canvas.width() - inset, inset), length};
}

QImage framedPicture(const QImage &picture, const optics::PlacedMosaic &mosaic,
                     const optics::Compass &compass, const QStringList &caption, const SkyMarks &marks)
{
    const QRect area = framingCanvas(picture.size(), mosaic);
    // The caption's band grows with the width; the whole sheet, band
    // included, stays within the largest side (a mosaic far larger than the
    // picture is drawn smaller rather than on a canvas no printer takes).
    const auto bandFor = [&](int width) {
        const int captionPixels = std::max(14, width / 70);
        return int(caption.size() * captionPixels * 1.6 + captionPixels);
    };
    double scale = std::min(1.0, double(largestExportSide) / std::max(area.width(), area.height()));
    for (int round = 0; round < 8; ++round) {
        const double width = area.width() * scale;
        const double height = area.height() * scale + bandFor(int(width));
        if (std::max(width, height) <= largestExportSide) break;
        scale *= largestExportSide / std::max(width, height) * 0.999;
    }
    const QSize canvas = scale < 1 ? (QSizeF(area.size()) * scale).toSize() : area.size();
    const int width = canvas.width();
    const double line = outlinePixels(picture.width());
    const int captionPixels = std::max(14, width / 70);
    const int numberPixels = std::max(16, picture.width() / 45);
    const int band = bandFor(width);

    QImage out(width, canvas.height() + band, QImage::Format_RGB32);
    out.fill(framingCanvasColour);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    {
        // The picture and the outlines on the canvas alone: nothing reaches
        // into the caption's band.
        painter.save();
        painter.setClipRect(QRect(QPoint(0, 0), canvas));
        painter.scale(scale, scale);
        painter.translate(-area.topLeft());
        painter.drawImage(0, 0, picture);
        // Marks at the size of the outlines, whatever the picture's scale.
        const double marksScale = std::max(1.0, line * scale / 1.5);
        paintSkyGrid(painter, marks.grid, painter.worldTransform(), marksScale);
        paintObjectOutlines(painter, marks.objects, painter.worldTransform(), marksScale);
        drawOutlines(painter, mosaic, std::max(line * scale, 1.5) / scale, numberPixels);
        painter.restore();
    }
    drawCompass(painter, compassPlace(canvas), compass, line);

    const QRect bandArea(0, canvas.height(), width, band);
    painter.fillRect(bandArea, Qt::black);
    QFont font = painter.font();
    font.setBold(false);
    font.setPixelSize(captionPixels);
    painter.setFont(font);
    painter.setPen(Qt::white);
    double y = canvas.height() + captionPixels * 0.5;
    for (const QString &text : caption) {
        painter.drawText(QRectF(captionPixels, y, width - 2 * captionPixels, captionPixels * 1.6),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        y += captionPixels * 1.6;
    }
    return out;
}

QString FramingWindow::suggestedExportPath(const QString &suffix) const
{
    // "<name> (mosaic).<suffix>": the picture's safe file name with another ending.
    QString suggested = sky_survey::pictureFileName(mosaicName(), QStringLiteral("mosaic"));
    suggested.chop(3);
    return folderPath(suggested + suffix);
}

void FramingWindow::exportCsv()
{
    if (!m_placed.centreSky) return;
    file_saving::saveAs(m_platform, QStringLiteral("Export the panels"),
                        suggestedExportPath(QStringLiteral("csv")), QStringLiteral("CSV files (*.csv)"),
                        file_saving::bytesWriter(framing::panelsCsv(mosaicName(), m_placed.panels)));
}

void FramingWindow::exportPng()
{
    if ((m_picture.isNull() && !m_plainSky) || m_placed.panels.empty()) return;
    framing::CaptionFacts facts;
    facts.target = mosaicName();
    facts.setup = m_setup;
    facts.angleDegrees = m_angle;
    facts.across = panelsAcrossBox->value();
    facts.down = panelsDownBox->value();
    facts.overlapPercent = m_overlap;
    facts.centre = m_placed.centreSky;
    for (const optics::PlacedPanel &panel : m_placed.panels)
        if (panel.sky) facts.panelCentres.push_back(*panel.sky);
    QImage sky = m_picture;
    if (m_plainSky) {
        sky = QImage(int(m_frame.widthPixels), int(m_frame.heightPixels), QImage::Format_RGB32);
        sky.fill(QColor(8, 8, 12));
    }
    const SkyMarks marks{view->skyGrid(), view->objectOutlines()};
    file_saving::saveAs(m_platform, QStringLiteral("Export the picture"),
                        suggestedExportPath(QStringLiteral("png")), QStringLiteral("PNG pictures (*.png)"),
                        [&](QIODevice &file) {
                            return framedPicture(sky, m_placed, optics::pictureCompass(m_frame),
                                                 framing::captionLines(facts, QLocale()), marks)
                                .save(&file, "PNG");
                        });
}
