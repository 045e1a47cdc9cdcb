#pragma once
// One row of the setup comparison: a published setup's figures and the advisor's
// inputs turned into the texts of the table, each rounded as the main window and
// the advisor round it, and which rows hold a column's best value.
#include "app/current_setup.h"
#include "optics/advisor.h"

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

enum class CompareColumn {
    Telescope,
    Barlow,
    Camera,
    Bin,
    FocalLength,
    FocalRatio,
    ImageScale,
    FieldOfView,
    PixelsPerFwhm,
    Sampling,
    FocusZone,
    ExposureTarget,
    SubExposure,
};
inline constexpr int compareColumnCount = 13;

struct CompareCell {
    QString text; // regional decimal separator; empty when the figure cannot be had
    // The figure as shown, for ordering and the best mark; absent for names, "N/A"
    // and empty cells. The field of view orders by its shown width times height,
    // the sampling verdict by its pixels per FWHM.
    std::optional<optics::Decimal> value;
};
using CompareRow = std::array<CompareCell, compareColumnCount>;

// The field's width and height in arc-minutes, rounded as the main window
// rounds them; both empty when a figure is too large to hold.
struct CompareFieldSides {
    CompareCell width, height;
};
CompareFieldSides compareFieldSides(const CurrentSetup &setup, const QLocale &locale);

// The row's texts. Without usable advisor inputs the pixels per FWHM, the verdict
// and the sub-exposure are left empty.
CompareRow compareRow(const CurrentSetup &setup, const std::optional<optics::AdvisorInputs> &inputs,
                      const QLocale &locale);
// The same with the read noise the sub-exposure takes in place of the setup's
// catalogue figure (the one typed for the camera); the exposure target keeps
// the catalogue's figures, which belong with its gain. A one-shot colour
// camera's pixels get a third of the sky, as in the advisor.
CompareRow compareRow(const CurrentSetup &setup, const std::optional<optics::AdvisorInputs> &inputs,
                      const QLocale &locale, const std::optional<optics::Decimal> &readNoise,
                      bool oneShotColour = false);

// Cells ordered for sorting: figures by value before cells without one, the rest
// by text in the user's collation. Negative, zero or positive like a comparison.
int compareCells(const CompareCell &a, const CompareCell &b);

// What "best" means for a column: nothing for names and for the setup's own
// choices, or the rule the help page and the best cell's tool tip name.
enum class BestRule { None, Smallest, Largest, NearestWellSampled };
BestRule bestRule(CompareColumn column);
QString bestRuleText(CompareColumn column); // "largest field"; empty without a rule

// Which cells hold their column's best shown value, row by row; every row sharing
// the best value is marked. A single row is compared with nothing and gets no mark.
// The image scale is best where the pixels per FWHM are.
std::vector<std::array<bool, compareColumnCount>> bestCells(const std::vector<CompareRow> &rows);
