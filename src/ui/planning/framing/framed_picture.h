#pragma once
// The exported framing picture: the sky picture (or the plain sky with its
// grid) on a canvas large enough for every panel, at most 6,000 pixels on its
// long side, the catalogue objects' outlines the window shows, the panels'
// numbered outlines, a north and east marker in the top right corner, and the
// caption lines in a band below.
#include "app/framing/object_outlines.h"
#include "app/framing/sky_grid.h"
#include "optics/mosaic_on_picture.h"

#include <QColor>
#include <QImage>
#include <QStringList>

// Where the canvas reaches beyond the picture.
inline const QColor framingCanvasColour(28, 28, 28);

// The canvas's area in picture pixels: the picture, grown where the panels
// reach outside it.
QRect framingCanvas(const QSize &picture, const optics::PlacedMosaic &mosaic);

// The marker's foot and its arrows' length, in the exported picture's pixels.
struct CompassPlace {
    QPointF foot;
    double arrowLength = 0;
};
CompassPlace compassPlace(const QSize &canvas);

// The longest side an exported picture may have, caption included.
inline constexpr int largestExportSide = 6000;

// What is drawn over the sky, in its pixels, as the window shows it.
struct SkyMarks {
    std::vector<framing::GridLine> grid;
    std::vector<framing::ObjectOutline> objects;
};

// `compass` gives the picture's north and east (optics::pictureCompass).
QImage framedPicture(const QImage &picture, const optics::PlacedMosaic &mosaic,
                     const optics::Compass &compass, const QStringList &caption, const SkyMarks &marks = {});
