#pragma once
// The key figures of a catalogue entry as exact decimals, for lists that show
// and sort equipment by them. A figure is absent when its cell, or a cell it is
// computed from, holds no number (an empty cell included).
#include "catalogue/records.h"
#include "optics/decimal.h"

#include <optional>

namespace catalogue {

struct ScopeFigures {
    std::optional<optics::Decimal> aperture;    // mm
    std::optional<optics::Decimal> focalRatio;  // N of f/N
    std::optional<optics::Decimal> focalLength; // mm: aperture x focal ratio
};

struct CameraFigures {
    std::optional<optics::Decimal> pixelWidth, pixelHeight;  // microns
    std::optional<optics::Decimal> pixelsAcross, pixelsDown; // pixels
    std::optional<optics::Decimal> chipWidth, chipHeight;    // mm: pixels x microns / 1000
    std::optional<optics::Decimal> readNoise;                // electrons, at the gain the entry names
};

// A table cell's number ("." separator, blanks around it allowed), or nothing.
std::optional<optics::Decimal> cellFigure(const QString &cell);

ScopeFigures scopeFigures(const ScopeRecord &scope);
CameraFigures cameraFigures(const CameraRecord &camera);

} // namespace catalogue
