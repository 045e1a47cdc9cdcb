#include "app/framed_picture_width.h"

#include "app/platform.h"

QString framedPictureWidthKey(const QString &fileName) { return QStringLiteral("PictureWidth_") + fileName; }

optics::Decimal framedPictureWidthArcminutes(Platform &platform, const QString &fileName)
{
    const QString stored =
        platform.readSetting(framedPictureWidthKey(fileName), QString(), QStringLiteral("Framing"));
    const auto width = optics::Decimal::parse(stored.trimmed());
    if (width && *width > optics::Decimal()) return *width;
    return 60;
}
