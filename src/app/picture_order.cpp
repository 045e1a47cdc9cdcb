#include "app/picture_order.h"

#include "app/platform.h"

bool pictureNameBefore(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList skyPictureNames(Platform &platform, const QString &folder)
{
    QStringList names = platform.listFiles(folder, {QStringLiteral("*")});
    names.removeIf([](const QString &name) {
        return !name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) &&
               !name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
    });
    return names;
}
