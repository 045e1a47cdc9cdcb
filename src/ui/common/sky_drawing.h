#pragma once
// Drawing the sky's marks -- the right ascension and declination grid and the
// catalogue objects' outlines -- in device pixels, so that lines stay thin and
// names readable however the sky is scaled: the same strokes on the screen
// and in the exported picture. `toDevice` takes sky-frame pixels to the
// painter's device; `scale` grows lines, names and marks (1 on the screen).
#include "app/framing/object_outlines.h"
#include "app/framing/sky_grid.h"

#include <QTransform>
#include <vector>

class QPainter;

void paintSkyGrid(QPainter &painter, const std::vector<framing::GridLine> &grid, const QTransform &toDevice,
                  double scale = 1);
void paintObjectOutlines(QPainter &painter, const std::vector<framing::ObjectOutline> &outlines,
                         const QTransform &toDevice, double scale = 1);
