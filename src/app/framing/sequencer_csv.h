#pragma once
// Mosaics and target lists in the comma-separated form that sequencing
// programs import (and web planners write), and back:
//
//   Pane, RA, DEC, Position Angle (East), Pane width (arcmins), Pane height (arcmins), Overlap, Row, Column
//   NGC 1788 Center, 05hr 05' 30", -07º 03' 20", 189.30, 86.40, 86.40, 20%, -, -
//   NGC 1788 Pane 1, 05hr 05' 07", -07º 37' 26", 189.31, 86.40, 86.40, 20%, 1, 1
//
// Right ascension in hours, minutes and whole seconds; declination signed,
// with the masculine ordinal after the degrees, then minutes and seconds
// (J2000). The angle is the panel's "up" direction in degrees east of north,
// 0 to 360, two decimals; width and height the panel's field in arc-minutes;
// overlap a whole per cent; rows and columns from 1, "-" in both for a
// centre (a mosaic's middle, or a single target). Plain ASCII but the
// ordinal, UTF-8, lines ending in CR LF.
//
// The reader is as tolerant as the programs that read these files: headers in
// any case and order, unknown columns ignored, the numbers taken from each
// coordinate with any of the usual marks. A line it cannot read is named by
// its number and left out; every other line is kept.
#include "optics/sky_position.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace framing {

inline constexpr char sequencerHeader[] = "Pane, RA, DEC, Position Angle (East), Pane width (arcmins), "
                                          "Pane height (arcmins), Overlap, Row, Column";
// The largest file read: far more than any mosaic or target list holds.
inline constexpr qint64 largestSequencerFileBytes = 4 * 1024 * 1024;

struct SequencerRow {
    QString name; // the Pane text
    optics::SkyPosition position;
    double angleDegrees = 0;
    double widthArcmin = 0, heightArcmin = 0; // 0 where the file gives none
    double overlapPercent = 0;
    int row = 0, column = 0; // from 1; both 0 for a centre
    int line = 0;            // where it was read, from 1

    bool isCentre() const { return row == 0 && column == 0; }
};

QByteArray sequencerCsv(const std::vector<SequencerRow> &rows);

// A mosaic as these files describe it.
struct SequencerMosaic {
    QString target;
    optics::SkyPosition centre;
    double angleDegrees = 0;
    double widthArcmin = 0, heightArcmin = 0;
    double overlapPercent = 0;
    int across = 1, down = 1;
};

// The centre row "<target> Center" and one row per panel, "<target> Pane <n>",
// numbered as the framing window numbers them (row by row from the top, each
// row from the chip's left). The panels are worked out from the figures as
// they are written -- the centre at whole seconds, the angle and size to two
// decimals, the overlap whole -- so that a file read back and written again
// is the same file.
std::vector<SequencerRow> mosaicRows(const SequencerMosaic &mosaic);

struct SequencerReading {
    std::vector<SequencerRow> rows;
    QStringList problems; // "Line 4: ...", in line order
    QString failure;      // why nothing could be read; empty when rows may have been
};
SequencerReading readSequencerCsv(const QByteArray &bytes);

// The first mosaic of the rows: the first centre row with the panes that follow
// it (up to the next centre), or, without a centre row, all panes around their
// middle. Across and down are the largest column and row. `notes` gets what the
// caller should tell: more targets in the file, panes without a centre.
std::optional<SequencerMosaic> firstMosaic(const std::vector<SequencerRow> &rows, QStringList *notes);

} // namespace framing
