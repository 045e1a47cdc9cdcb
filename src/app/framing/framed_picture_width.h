#pragma once
// How many arc-minutes a sky picture of the working folder shows across: the
// width the framing window remembered for a picture it fetched, or the
// shipped pictures' 60 arc-minutes for any other.
#include "optics/decimal.h"

#include <QString>

class Platform;

optics::Decimal framedPictureWidthArcminutes(Platform &platform, const QString &fileName);
