#pragma once
// The equipment and results of the main window after a calculation pass ran
// to its end: what the other windows follow instead of reading the main
// window's boxes. Figures are exact decimals, results unrounded.
#include "optics/decimal.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

struct CurrentSetup {
    QString telescopeName; // the list's selection; empty when none
    QString cameraName;

    optics::Decimal apertureMillimetres;     // converted when the aperture is typed in inches
    optics::Decimal focalRatio;              // the telescope's own N of f/N
    optics::Decimal barlow;                  // Barlow lens or focal reducer factor
    optics::Decimal pixelWidth, pixelHeight; // microns, unbinned
    optics::Decimal arrayWidth, arrayHeight; // pixels
    optics::Decimal binFactor;               // 2 for "2x2"
    QStringList binModes;                    // the camera's modes as listed: "1x1", "2x2" ...

    optics::Decimal focalLength;             // effective, millimetres
    optics::Decimal effectiveFocalRatio;     // Barlow factor times the focal ratio
    optics::Decimal imageScale;              // arc-seconds per binned pixel
    optics::Decimal fieldWidth, fieldHeight; // arc-minutes

    // The camera's catalogue figures; absent when the catalogue has none.
    std::optional<optics::Decimal> fullWell, gain, readNoise;
};

Q_DECLARE_METATYPE(CurrentSetup)
