#pragma once
// The setup comparison's rows and chosen picture, kept in the settings section
// "Compare", outside "Resume", so the version rule leaves them alone. A row is
// stored as its figures, not as catalogue positions, so that it still shows
// after its telescope or camera left the catalogue.
//
// Keys: "Rows" (the count), "Picture" (the chosen file name), "Outlines"
// ("1" to draw the catalogue's objects on the picture, "0" not), and for row n
// (1, 2 ...) "Row<n>Colour" and "Row<n><Figure>" for each figure of the setup:
// Telescope, Camera, Aperture, FocalRatio, Barlow, PixelWidth, PixelHeight,
// ArrayWidth, ArrayHeight, Bin, BinModes (blank-separated), FocalLength,
// EffectiveFocalRatio, ImageScale, FieldWidth, FieldHeight, FullWell, Gain,
// ReadNoise. Figures are exact, with "." as separator; an absent camera
// figure is an empty text.
#include "app/current_setup.h"

#include <QString>
#include <QVector>

class Platform;

struct ComparedSetup {
    CurrentSetup setup;
    int colour = 0; // position in the window's outline colours
};

struct CompareState {
    QVector<ComparedSetup> rows;
    QString picture;      // file name in the working folder; empty for none
    bool outlines = true; // the catalogue's objects drawn on the picture
};

// Rows whose figures are missing or unreadable are left out.
CompareState readCompareState(Platform &platform);
// Replaces the stored state with this one.
void saveCompareState(Platform &platform, const CompareState &state);
