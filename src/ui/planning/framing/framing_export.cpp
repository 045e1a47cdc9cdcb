// The panels as a CSV table for sequencing and planetarium programs, and the
// picture with the outlines and a caption as PNG; both written whole or not at
// all, wherever the user chooses.
#include "app/file_saving.h"
#include "app/framing/mosaic_export.h"
#include "app/platform.h"
#include "survey/picture_file_name.h"
#include "ui/planning/framing/framed_picture.h"
#include "ui/planning/framing/framing_window.h"

#include <QDir>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>

QImage framedPicture(const QImage &picture, const optics::PlacedMosaic &mosaic, const QStringList &caption)
{
    // Lines, numbers and caption grow with the picture so that they read alike
    // on a small and a large one.
    const int width = picture.width();
    const double line = std::max(2.0, width / 600.0);
    const int captionPixels = std::max(14, width / 70);
    const int numberPixels = std::max(16, width / 45);
    const int band = int(caption.size() * captionPixels * 1.6 + captionPixels);

    QImage out(width, picture.height() + band, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, picture);

    const QColor outline(255, 214, 64);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(numberPixels);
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

    font.setBold(false);
    font.setPixelSize(captionPixels);
    painter.setFont(font);
    painter.setPen(Qt::white);
    double y = picture.height() + captionPixels * 0.5;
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
    if (m_picture.isNull() || m_placed.panels.empty()) return;
    framing::CaptionFacts facts;
    facts.target = mosaicName();
    facts.setup = m_setup;
    facts.angleDegrees = m_angle;
    facts.across = panelsAcrossBox->value();
    facts.down = panelsDownBox->value();
    facts.overlapPercent = m_overlap;
    file_saving::saveAs(m_platform, QStringLiteral("Export the picture"),
                        suggestedExportPath(QStringLiteral("png")), QStringLiteral("PNG pictures (*.png)"),
                        [&](QIODevice &file) {
                            return framedPicture(m_picture, m_placed, framing::captionLines(facts, QLocale()))
                                .save(&file, "PNG");
                        });
}
