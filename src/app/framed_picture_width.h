#pragma once
// How many arc-minutes a sky picture of the working folder shows across. The
// framing window remembers the width of each picture it fetched in the settings
// section "Framing", key "PictureWidth_" followed by the file name (no folder),
// in arc-minutes with "." as separator. Any other picture, and a width missing,
// unreadable or not above zero, counts as the shipped pictures' 60 arc-minutes.
#include "optics/decimal.h"

#include <QString>

class Platform;

QString framedPictureWidthKey(const QString &fileName);
optics::Decimal framedPictureWidthArcminutes(Platform &platform, const QString &fileName);
