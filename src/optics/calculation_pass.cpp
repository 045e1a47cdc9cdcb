#include "optics/calculation_pass.h"

#include "optics/formulas.h"
#include "optics/number_text.h"
#include "optics/result_text.h"

namespace optics {

Decimal binFactor(const QString &binMode, const QLocale &locale) { return toNumber(binMode.left(1), locale); }

namespace {

// The steps in order; each result is stored as soon as its step is done, so that a
// failure leaves exactly the earlier results set.
void runSteps(const PassInputs &in, const QLocale &locale, PassResult &out)
{
    const Decimal unit = apertureUnitMillimetres(in.inches);

    const Decimal arrayHeight = toNumber(in.arrayHeight, locale);
    const Decimal pixelHeight = toNumber(in.pixelHeight, locale);
    const Decimal arrayWidth = toNumber(in.arrayWidth, locale);
    const Decimal pixelWidth = toNumber(in.pixelWidth, locale);
    out.chipSize = chipSizeText(chipSideMillimetres(arrayHeight, pixelHeight),
                                chipSideMillimetres(arrayWidth, pixelWidth), locale);

    const Decimal binnedPixel = binnedPixelMicrons(pixelWidth, pixelHeight, binFactor(in.binMode, locale));
    const Decimal focalRatio = toNumber(in.focalRatio, locale);

    if (in.aperture.isEmpty()) {
        out.blankAperture = true;
        return;
    }
    const Decimal aperture = toNumber(in.aperture, locale);
    const Decimal barlow = toNumber(in.barlow, locale);
    const Decimal focalLength = focalLengthMillimetres(aperture, focalRatio, unit, barlow);
    // A negative focal length (a negative focal ratio or aperture) has no
    // optics behind it: it fails as a focal length of 0 does, before any
    // figure derived from it is shown.
    if (focalLength < 0) throw Failure::divisionByZero();
    out.focalLength = focalLength;

    if (barlow != 1) {
        out.focalLengthText = focalLengthText(focalLength, locale);
        out.fRatioText = focalRatioText(effectiveFocalRatio(barlow, focalRatio), locale);
    } else {
        out.focalLengthText = QString();
        out.fRatioText = QString();
    }

    const Decimal scale = imageScaleArcsecPerPixel(binnedPixel, focalLength);
    out.imageScale = imageScaleText(scale, locale);

    const Decimal fovWidth = fieldSideArcminutes(arrayWidth, pixelWidth, focalLength);
    const Decimal fovHeight = fieldSideArcminutes(arrayHeight, pixelHeight, focalLength);
    out.fovWidth = fovWidth;
    out.fovHeight = fovHeight;
    out.fieldOfView = fieldOfViewText(fovHeight, fovWidth, locale);

    const Decimal auxFigure = cellNumber(in.auxFigure);
    const Decimal gain = cellNumber(in.gain);
    const Decimal readNoise = cellNumber(in.readNoise);
    if (hasExposureTarget(auxFigure, gain, readNoise)) {
        out.expTarget = exposureTargetText(exposureTargetLevel(readNoise, gain), locale);
        out.expTooltip = exposureFormulaText(readNoise, gain, locale);
    } else {
        out.expTarget = exposureUnavailableText();
        out.expTooltip = generalExposureFormulaText();
    }
    out.layoutDue = true;

    // The Barlow text is read again here, after the overlay and the diagram.
    const Decimal focusRatio = effectiveFocalRatio(toNumber(in.barlow, locale), focalRatio);
    out.cfz = criticalFocusZoneText(criticalFocusZoneMicrons(focusRatio), locale);

    out.apertureMillimetres = aperture * unit;
    out.barlow = barlow;
    out.binFactor = binFactor(in.binMode, locale);
    out.effectiveFocalRatio = effectiveFocalRatio(barlow, focalRatio);
    out.imageScaleValue = scale;
}

} // namespace

PassResult computePass(const PassInputs &inputs, const QLocale &locale)
{
    PassResult result;
    try {
        runSteps(inputs, locale, result);
    } catch (const Failure &failure) {
        result.failure = failure;
    }
    return result;
}

} // namespace optics
