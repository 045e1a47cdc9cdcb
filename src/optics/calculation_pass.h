#pragma once
// The calculation pass as a pure function: the main window's input texts and the
// selected camera's figures in, every result text out.
//
// The window applies the results in step order. When layoutDue is set it lays out the
// field-of-view window, draws the chip-versus-film diagram and re-centres the field
// (those steps need the windows) before it writes cfz; then it raises failure, if any.
// A failure ends the pass where it occurs: the results of the steps before it are
// set, the others are left empty so that their controls keep what they showed.
#include "optics/decimal.h"
#include "optics/failure.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace optics {

struct PassInputs {
    // Box texts in the regional number format.
    QString aperture;    // millimetres, or inches when `inches` is set
    QString focalRatio;  // the N of f/N
    QString barlow;      // Barlow lens or focal reducer factor
    QString pixelWidth;  // microns
    QString pixelHeight; // microns
    QString arrayWidth;  // pixels
    QString arrayHeight; // pixels
    QString binMode;     // "2x2" and the like; only its first character counts
    bool inches = false;
    // Cells of the selected camera's row, "." separator, possibly empty (counting as 0).
    QString auxFigure;
    QString gain;
    QString readNoise;
};

struct PassResult {
    std::optional<QString> chipSize; // "9.2mm x 13.8mm"
    // The aperture text is empty: the window shows its message; nothing after the
    // chip size is computed.
    bool blankAperture = false;
    std::optional<Decimal> focalLength;     // millimetres
    std::optional<QString> focalLengthText; // "fl = 4000", or "" when the Barlow factor is 1
    std::optional<QString> fRatioText;      // "f/20", or "" when the Barlow factor is 1
    std::optional<QString> imageScale;      // "0.93 arcsec/pix"
    std::optional<Decimal> fovWidth;        // arc-minutes, unrounded, for the overlay
    std::optional<Decimal> fovHeight;       // arc-minutes, unrounded, for the overlay
    std::optional<QString> fieldOfView;     // "15.8 x 15.8 arcmin"
    std::optional<QString> expTarget;       // "565" or "N/A"
    std::optional<QString> expTooltip;      // the formula with figures, or in general form
    bool layoutDue = false;                 // every step before the overlay succeeded
    std::optional<QString> cfz;             // critical focus zone in microns, "220"
    // Unrounded figures of a pass that ran to its end, for the windows that
    // follow the current setup.
    std::optional<Decimal> apertureMillimetres;
    std::optional<Decimal> barlow;
    std::optional<Decimal> binFactor;
    std::optional<Decimal> effectiveFocalRatio;
    std::optional<Decimal> imageScaleValue; // arc-seconds per binned pixel
    std::optional<Failure> failure;         // what ended the pass early
};

PassResult computePass(const PassInputs &inputs, const QLocale &locale);

// The bin factor: the number formed by the first character of the bin-mode text.
// Throws Failure::typeMismatch() when that is no number or the text is empty.
Decimal binFactor(const QString &binMode, const QLocale &locale);

} // namespace optics
