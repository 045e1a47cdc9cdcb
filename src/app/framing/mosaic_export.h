#pragma once
// What the framing window writes out: the panels as a table that sequencing and
// planetarium programs import, and the caption printed under an exported picture.
#include "app/current_setup.h"
#include "optics/mosaic_on_picture.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace framing {

// Comma-separated, UTF-8, lines ending in CR LF: the header "Name,RA (deg),Dec (deg),Angle (deg)",
// then one line per panel with its name ("<mosaic name> Panel <n>", quoted),
// right ascension and declination in decimal degrees (J2000, six decimals, "."
// separator) and the position angle in degrees. Panels without sky positions are
// left out.
QByteArray panelsCsv(const QString &mosaicName, const std::vector<optics::PlacedPanel> &panels);

struct CaptionFacts {
    QString target;
    std::optional<CurrentSetup> setup; // absent before the main window's first pass
    double angleDegrees = 0;
    int across = 1, down = 1;
    double overlapPercent = 0;
    std::optional<optics::SkyPosition> centre;     // the mosaic's, when known
    std::vector<optics::SkyPosition> panelCentres; // in panel order, when known
};

// The target and the equipment, then the field and the mosaic, numbers in the
// locale's format; then, where the sky positions are known, the mosaic's
// centre and each panel's, three panels to a line.
QStringList captionLines(const CaptionFacts &facts, const QLocale &locale);

} // namespace framing
