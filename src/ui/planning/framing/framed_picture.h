#pragma once
// The exported framing picture: the sky picture at its full resolution with the
// panels' numbered outlines drawn on it and the caption lines in a band below.
#include "optics/mosaic_on_picture.h"

#include <QImage>
#include <QStringList>

QImage framedPicture(const QImage &picture, const optics::PlacedMosaic &mosaic, const QStringList &caption);
