#pragma once
// Every combination of the user's own telescopes, cameras and Barlow or reducer
// factors, judged for one target and the seeing: the field, how the target
// fills it and in how many panels, the best bin mode, the sampling there and
// the sub-exposure, ranked best first. Figures come from the optics formulas
// the advisor and the targets window use, so a row agrees with both.
#include "optics/advisor_inputs.h"
#include "optics/decimal.h"
#include "optics/sampling_formulas.h"
#include "optics/target_fit.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace best {

struct OwnedTelescope {
    QString name;
    int row = 0; // in the telescope table
    optics::Decimal apertureMillimetres, focalRatio;
    // Reducers and flatteners made for this telescope alone.
    std::vector<optics::Decimal> ownFactors;
};

struct OwnedCamera {
    QString name;
    int row = 0; // in the camera table
    optics::Decimal pixelWidthMicrons, pixelHeightMicrons;
    optics::Decimal pixelsAcross, pixelsDown;
    std::vector<optics::Decimal> binFactors;           // the camera's bin modes
    std::optional<optics::Decimal> readNoiseElectrons; // absent without one
    bool oneShotColour = false;                        // a third of the sky on each pixel
};

struct RankingQuestion {
    std::vector<OwnedTelescope> telescopes;
    std::vector<OwnedCamera> cameras;
    // Barlow and reducer factors that fit every telescope, 1 among them.
    std::vector<optics::Decimal> factors;
    optics::AdvisorInputs inputs;              // seeing, sky and the rest, as the advisor reads them
    std::optional<optics::ObjectShape> target; // fitted to each field; none without a target
};

struct RankedSetup {
    int telescope = 0, camera = 0; // positions in the question's lists
    optics::Decimal factor;
    optics::Decimal binFactor;               // the best of the camera's bin modes
    optics::Decimal fieldWidth, fieldHeight; // arc-minutes, unrounded
    std::optional<optics::TargetFit> fit;    // absent without a target size
    optics::Decimal pixelsPerFwhm;           // at the best bin, as shown (2 decimals)
    optics::Sampling verdict = optics::Sampling::Well;
    optics::Decimal binnedScale; // arc-seconds per pixel at the best bin, unrounded
};

// The sub-exposure of a ranked row in whole seconds, through the advisor's
// formula with the camera's read noise; nothing without read noise or sky
// light. Not part of the order, so a table works it out only for the rows it
// shows.
std::optional<optics::Decimal> subExposureSeconds(const RankingQuestion &question, const RankedSetup &row);

// The factors a telescope is combined with: the common ones and its own,
// ascending and distinct.
std::vector<optics::Decimal> factorsOf(const RankingQuestion &question, const OwnedTelescope &telescope);

// One row per telescope x its factors x camera, in the default order. A combination
// whose figures give no result (a figure that is not above zero) is left out.
std::vector<RankedSetup> rankSetups(const RankingQuestion &question);

// The default order: rows where the target fills under 10 % of the field after
// the rest; then fewest panels; then well, over- and under-sampled; then the
// distance of the fill from 60 % in whole steps of 10 points (|fill - 60| // 10);
// then pixels per FWHM nearest 2.5; then the telescope's and the camera's
// names; then the smaller factor. Rows without a fit sort after those with one
// at the panel and fill steps.
bool rankedBefore(const RankedSetup &a, const RankedSetup &b, const RankingQuestion &question);

// The fill the order aims at, in per cent.
int aimedFillPercent();

} // namespace best
