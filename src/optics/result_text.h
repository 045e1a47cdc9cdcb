#pragma once
// The texts of the main window's results, each rounded to its shown decimals (ties to
// even) and written in the general format with the locale's decimal separator.
#include "optics/decimal.h"

#include <QLocale>
#include <QString>

namespace optics {

// "9.2mm x 13.8mm": second axis first, one decimal.
QString chipSizeText(const Decimal &heightMillimetres, const Decimal &widthMillimetres,
                     const QLocale &locale);
// "fl = 4000": whole millimetres.
QString focalLengthText(const Decimal &focalLengthMillimetres, const QLocale &locale);
// "f/20": one decimal.
QString focalRatioText(const Decimal &effectiveFocalRatio, const QLocale &locale);
// "0.93 arcsec/pix": two decimals.
QString imageScaleText(const Decimal &arcsecPerPixel, const QLocale &locale);
// "15.8 x 15.8 arcmin": second axis first, one decimal.
QString fieldOfViewText(const Decimal &heightArcminutes, const Decimal &widthArcminutes,
                        const QLocale &locale);
// "565": whole ADU.
QString exposureTargetText(const Decimal &level, const QLocale &locale);
// "((10^2/2) * 9.3) + 100": the formula with the camera's read noise and gain.
QString exposureFormulaText(const Decimal &readNoise, const Decimal &gain, const QLocale &locale);
// "N/A" and the formula in general form, for cameras without the figures.
QString exposureUnavailableText();
QString generalExposureFormulaText();
// "220": two decimals.
QString criticalFocusZoneText(const Decimal &microns, const QLocale &locale);

// The figures alone, rounded as the texts above round them, for tables that give
// the unit in a column's title.
Decimal focalLengthFigure(const Decimal &focalLengthMillimetres); // whole millimetres
Decimal focalRatioFigure(const Decimal &effectiveFocalRatio);     // one decimal
Decimal imageScaleFigure(const Decimal &arcsecPerPixel);          // two decimals
Decimal fieldSideFigure(const Decimal &arcminutes);               // one decimal
Decimal exposureTargetFigure(const Decimal &level);               // whole ADU
Decimal criticalFocusZoneFigure(const Decimal &microns);          // two decimals

} // namespace optics
