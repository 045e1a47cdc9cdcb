#include "app/framing/framed_picture_width.h"

#include "app/framing/framing_pictures.h"

optics::Decimal framedPictureWidthArcminutes(Platform &platform, const QString &fileName)
{
    if (const auto facts = framing::rememberedPicture(platform, fileName))
        return optics::Decimal::fromDouble(facts->widthArcmin);
    return 60;
}
