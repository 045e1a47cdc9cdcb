#include "optics/result_text.h"

#include "optics/number_text.h"

namespace optics {

Decimal focalLengthFigure(const Decimal &focalLengthMillimetres) { return focalLengthMillimetres.round(0); }
Decimal focalRatioFigure(const Decimal &effectiveFocalRatio) { return effectiveFocalRatio.round(1); }
Decimal imageScaleFigure(const Decimal &arcsecPerPixel) { return arcsecPerPixel.round(2); }
Decimal fieldSideFigure(const Decimal &arcminutes) { return arcminutes.round(1); }
Decimal exposureTargetFigure(const Decimal &level) { return level.round(0); }
Decimal criticalFocusZoneFigure(const Decimal &microns) { return microns.round(2); }

QString chipSizeText(const Decimal &heightMillimetres, const Decimal &widthMillimetres, const QLocale &locale)
{
    return formatNumber(heightMillimetres.round(1), locale) + QStringLiteral("mm x ") +
           formatNumber(widthMillimetres.round(1), locale) + QStringLiteral("mm");
}

QString focalLengthText(const Decimal &focalLengthMillimetres, const QLocale &locale)
{
    return QStringLiteral("fl = ") + formatNumber(focalLengthFigure(focalLengthMillimetres), locale);
}

QString focalRatioText(const Decimal &effectiveFocalRatio, const QLocale &locale)
{
    return QStringLiteral("f/") + formatNumber(focalRatioFigure(effectiveFocalRatio), locale);
}

QString imageScaleText(const Decimal &arcsecPerPixel, const QLocale &locale)
{
    return formatNumber(imageScaleFigure(arcsecPerPixel), locale) + QStringLiteral(" arcsec/pix");
}

QString fieldOfViewText(const Decimal &heightArcminutes, const Decimal &widthArcminutes,
                        const QLocale &locale)
{
    return formatNumber(fieldSideFigure(heightArcminutes), locale) + QStringLiteral(" x ") +
           formatNumber(fieldSideFigure(widthArcminutes), locale) + QStringLiteral(" arcmin");
}

QString exposureTargetText(const Decimal &level, const QLocale &locale)
{
    return formatNumber(exposureTargetFigure(level), locale);
}

QString exposureFormulaText(const Decimal &readNoise, const Decimal &gain, const QLocale &locale)
{
    return QStringLiteral("((") + formatNumber(readNoise, locale) + QStringLiteral("^2/") +
           formatNumber(gain, locale) + QStringLiteral(") * 9.3) + 100");
}

QString exposureUnavailableText() { return QStringLiteral("N/A"); }

QString generalExposureFormulaText() { return QStringLiteral("((ReadNoise ^ 2 / Gain) * 9.3) + 100"); }

QString criticalFocusZoneText(const Decimal &microns, const QLocale &locale)
{
    return formatNumber(criticalFocusZoneFigure(microns), locale);
}

} // namespace optics
