#pragma once
// Reading the outlines file: UTF-8 CSV, the header
// "identifier,level,piece,ra,dec", then one vertex a line. An outline is the
// vertices of one identifier and level; a piece is the run of vertices with
// one piece number, and closes on its own first vertex. An outline with a
// line that cannot be read, or a piece that does not close, is left out and
// named with its reason; the others are still read.
#include "optics/outline_fit.h"
#include "sky/deep_sky_reader.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace sky {

struct SkyOutline {
    QString identifier; // a catalogue object's, or a sky region's name ("Cygnus")
    int level = 2;      // 1 the faintest and widest, 2 the standard, 3 the brightest parts
    std::vector<optics::OutlinePiece> pieces;
};

struct OutlineReading {
    std::vector<SkyOutline> outlines; // in file order
    std::vector<DeepSkyProblem> problems;
    QString fileError; // the file could not be opened or read at all
};

QString outlinesHeader();

OutlineReading readOutlines(const QByteArray &content);
OutlineReading readOutlinesFile(const QString &path);

// Of an object's outlines (indexes into `outlines`), the one that draws and
// fits it: level 2, else level 1, else level 3; -1 for none.
int fittingOutline(const std::vector<SkyOutline> &outlines, const std::vector<int> &candidates);

} // namespace sky
