#include "optics/formulas.h"

#include <cmath>

namespace optics {

namespace {
const Decimal millimetresPerInch = *Decimal::parse(u"25.4");
const Decimal exposureFactor = *Decimal::parse(u"9.3");
const Decimal focusZoneFactor = *Decimal::parse(u"2.2");
const Decimal arcsecondsPerRadianPerThousand = 206;
const Decimal arcsecondsPerArcminute = 60;
const Decimal micronsPerMillimetre = 1000;
} // namespace

Decimal apertureUnitMillimetres(bool inches) { return inches ? millimetresPerInch : Decimal(1); }

Decimal chipSideMillimetres(const Decimal &pixels, const Decimal &pixelMicrons)
{
    return pixels * pixelMicrons / micronsPerMillimetre;
}

Decimal binnedPixelMicrons(const Decimal &pixelWidth, const Decimal &pixelHeight, const Decimal &binFactor)
{
    return ((pixelWidth + pixelHeight) / 2) * binFactor;
}

Decimal focalLengthMillimetres(const Decimal &aperture, const Decimal &focalRatio,
                               const Decimal &unitMillimetres, const Decimal &barlow)
{
    return aperture * focalRatio * unitMillimetres * barlow;
}

Decimal effectiveFocalRatio(const Decimal &barlow, const Decimal &focalRatio) { return barlow * focalRatio; }

Decimal imageScaleArcsecPerPixel(const Decimal &binnedPixelMicrons, const Decimal &focalLengthMillimetres)
{
    return (binnedPixelMicrons / focalLengthMillimetres) * arcsecondsPerRadianPerThousand;
}

Decimal fieldSideArcminutes(const Decimal &pixels, const Decimal &pixelMicrons,
                            const Decimal &focalLengthMillimetres)
{
    return fieldSideArcminutes(pixels, imageScaleArcsecPerPixel(pixelMicrons, focalLengthMillimetres));
}

Decimal fieldSideArcminutes(const Decimal &pixels, const Decimal &unbinnedScaleArcsecPerPixel)
{
    return (pixels * unbinnedScaleArcsecPerPixel) / arcsecondsPerArcminute;
}

bool hasExposureTarget(const Decimal &auxFigure, const Decimal &gain, const Decimal &readNoise)
{
    const Decimal zero;
    return auxFigure > zero && gain > zero && readNoise > zero;
}

Decimal exposureTargetLevel(const Decimal &readNoise, const Decimal &gain)
{
    const Decimal square = Decimal::fromDouble(std::pow(readNoise.toDouble(), 2));
    return (square / gain) * exposureFactor + 100;
}

Decimal criticalFocusZoneMicrons(const Decimal &effectiveFocalRatio)
{
    return focusZoneFactor * effectiveFocalRatio * effectiveFocalRatio;
}

} // namespace optics
