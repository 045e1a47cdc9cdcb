#pragma once
// Where a picture without remembered coordinates is centred: the position the
// user gave for it, typed as coordinates or as an object's name, or else the
// object its file name starts with ("M51 Whirlpool Galaxy.jpg" shows M 51),
// as the shipped pictures are named.
#include "app/framing/framing_pictures.h"
#include "optics/sky_position.h"
#include "sky/name_lookup.h"

#include <QString>
#include <optional>

class Platform;

namespace framing {

struct NamedPosition {
    QString name; // as the file name spells it
    optics::SkyPosition position;
};

// The shortest run of leading words of the file name (without its suffix) that
// names an object; nothing when none does.
std::optional<NamedPosition> objectInFileName(const QString &fileName, const sky::NameLookup &lookup);

// The centre the user typed for a picture, kept as typed; empty for none.
QString givenCentre(Platform &platform, const QString &fileName);
void saveGivenCentre(Platform &platform, const QString &fileName, const QString &typed);

// Where a picture of the folder lies on the sky: the centre and width
// remembered for a fetched picture, else the centre typed for it or the object
// its file name starts with, taken to be `widthArcmin` wide; nothing when its
// place is unknown (or its typed centre cannot be read).
std::optional<PictureFacts> placedPicture(Platform &platform, const QString &fileName,
                                          const sky::NameLookup &lookup, double widthArcmin);

} // namespace framing
