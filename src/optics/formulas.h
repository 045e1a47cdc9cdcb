#pragma once
// The optics formulas of the calculation pass, one formula a function, unrounded.
// Lengths in millimetres, pixel sizes in microns, angles as the names say.
#include "optics/decimal.h"

namespace optics {

// Millimetres per unit of the aperture: 25.4 when it is given in inches, else 1.
Decimal apertureUnitMillimetres(bool inches);

// One side of the chip in millimetres: pixel count times pixel size in microns / 1000.
Decimal chipSideMillimetres(const Decimal &pixels, const Decimal &pixelMicrons);

// Mean of the two pixel sizes times the bin factor, in microns.
Decimal binnedPixelMicrons(const Decimal &pixelWidth, const Decimal &pixelHeight, const Decimal &binFactor);

// Effective focal length in millimetres: aperture x focal ratio x unit x Barlow factor.
Decimal focalLengthMillimetres(const Decimal &aperture, const Decimal &focalRatio,
                               const Decimal &unitMillimetres, const Decimal &barlow);

// Effective focal ratio: Barlow factor times the telescope's focal ratio.
Decimal effectiveFocalRatio(const Decimal &barlow, const Decimal &focalRatio);

// Image scale in arc-seconds per pixel; 206 stands for the arc-seconds in a radian
// over the microns in a millimetre.
Decimal imageScaleArcsecPerPixel(const Decimal &binnedPixelMicrons, const Decimal &focalLengthMillimetres);

// One side of the field of view in arc-minutes, from the unbinned pixel count and size.
Decimal fieldSideArcminutes(const Decimal &pixels, const Decimal &pixelMicrons,
                            const Decimal &focalLengthMillimetres);
// The same from the unbinned image scale of that side's pixel size, when it is at hand:
// pixels x scale / 60.
Decimal fieldSideArcminutes(const Decimal &pixels, const Decimal &unbinnedScaleArcsecPerPixel);

// Whether a camera's figures give an exposure target: all three must be above zero.
bool hasExposureTarget(const Decimal &auxFigure, const Decimal &gain, const Decimal &readNoise);

// Background level in ADU at which read noise adds 5 % to the noise:
// ((readNoise ^ 2 / gain) * 9.3) + 100, the square taken in double precision.
Decimal exposureTargetLevel(const Decimal &readNoise, const Decimal &gain);

// Critical focus zone in microns for an effective focal ratio c: 2.2 x c x c.
Decimal criticalFocusZoneMicrons(const Decimal &effectiveFocalRatio);

} // namespace optics
