#pragma once
// Every result of the sampling and exposure advisor from one question: the setup's
// figures and the advisor's inputs. The advisor window and the setup comparison both
// ask it, so a setup shows the same figures in both.
#include "optics/advisor_inputs.h"
#include "optics/decimal.h"
#include "optics/sampling_formulas.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace optics {

// The figures of a telescope, Barlow and camera, as the main window's calculation
// reads them.
struct AdvisorSetup {
    Decimal apertureMillimetres;
    Decimal focalRatio; // the telescope's own, before the Barlow
    Decimal barlow;     // Barlow lens or focal reducer factor
    Decimal pixelWidthMicrons;
    Decimal pixelHeightMicrons;
    Decimal binFactor;               // the bin mode in use
    std::vector<Decimal> binFactors; // the camera's bin modes; empty counts as the one in use
    // The camera's read noise; absent, zero or negative means the catalogue has none.
    std::optional<Decimal> readNoiseElectrons;
    // A one-shot colour chip: each pixel, behind one filter of the Bayer
    // pattern, gets 1 / colourSkyDivisor of the sky.
    bool oneShotColour = false;
};

inline constexpr int colourSkyDivisor = 3;

struct AdvisorQuestion {
    AdvisorSetup setup;
    AdvisorInputs inputs;
};

struct AdvisorResults {
    // The setup's figures as used, unrounded, for the tool tips.
    Decimal focalLengthMillimetres;
    Decimal effectiveFocalRatio;
    Decimal pixelMicrons;          // mean of the two sides, unbinned
    Decimal scaleArcsecPerPixel;   // binned, as the main window computes it
    Decimal skyElectronsPerSecond; // unrounded, as the sub-exposure uses it
    Decimal readNoiseFactor;       // K

    // The shown results, each rounded to its shown decimals (ties to even).
    Decimal pixelsPerFwhm;             // 2 decimals
    Sampling verdict = Sampling::Well; // on the shown pixels per FWHM
    Decimal bestBinFactor;             // the camera's bin mode closest to 2.5 pixels per FWHM
    // Each bin mode the choice compared, with its shown pixels per FWHM.
    std::vector<std::pair<Decimal, Decimal>> binModesCompared;
    Decimal bestBarlow;  // 2 decimals
    Decimal dawesArcsec; // 2 decimals
    Decimal rayleighArcsec;
    Decimal airyMicrons;             // 1 decimal
    Decimal airyPixels;              // 2 decimals
    Decimal planetaryFocalRatioFrom; // 1 decimal
    Decimal planetaryFocalRatioTo;
    Decimal skyRate;                           // electrons per second per binned pixel, 3 decimals
    std::optional<Decimal> subExposureSeconds; // whole seconds; absent without read noise
};

// The results, or the reason there are none: a setup whose aperture, focal ratio,
// Barlow factor, pixel sizes or bin factor is not above zero, or a figure too large
// to hold. The inputs are taken as read by readAdvisorInputs, within their ranges.
struct AdvisorOutcome {
    std::optional<AdvisorResults> results;
    QString reason; // empty when results is set
};
AdvisorOutcome computeAdvisor(const AdvisorQuestion &question);

// Pixels per FWHM at one bin mode as shown: seeing over that bin's image scale, two
// decimals.
Decimal shownPixelsPerFwhm(const Decimal &seeingArcsec, const Decimal &binnedPixelMicrons,
                           const Decimal &focalLengthMillimetres);

// A camera's bin mode and its binned pixel size (the mean of the two sides times the
// factor), worked out once per camera.
struct BinMode {
    Decimal factor;
    Decimal binnedPixelMicrons;
};
// The modes of the factors above zero, ascending.
std::vector<BinMode> binModes(const Decimal &pixelWidthMicrons, const Decimal &pixelHeightMicrons,
                              const std::vector<Decimal> &binFactors);

// The bin mode whose shown pixels per FWHM lies nearest the aimed-at figure; of two
// equally near, the smaller. Comparing the shown figures keeps a tie a tie, where the
// unrounded quotients could differ in their last digit. Nothing without modes. The
// modes are in ascending order, as binModes() gives them.
struct BestBin {
    Decimal factor;
    Decimal shownPixelsPerFwhm;  // at that bin, two decimals
    Decimal binnedPixelMicrons;  // of that mode
    Decimal scaleArcsecPerPixel; // at that bin, unrounded, as the pixels per FWHM were read from it
};
std::optional<BestBin> bestBin(const Decimal &seeingArcsec, const std::vector<BinMode> &modes,
                               const Decimal &focalLengthMillimetres);

// Sky electrons per second on one binned pixel of scale arc-seconds: the sky
// per square arc-second over the pixel's area, divided by colourSkyDivisor on
// a one-shot colour chip.
Decimal skyElectronsOnPixel(const Decimal &perSqArcsec, const Decimal &scaleArcsecPerPixel,
                            bool oneShotColour);

// What the sub-exposure label shows without read noise.
QString subExposureUnavailableText();

} // namespace optics
