#include "app/platform_common.h"

#include "app/picture_decoding.h"
#include "app/picture_order.h"

#include <QDir>
#include <QImageReader>

#include <algorithm>

namespace platform_common {

QString currentDirectory()
{
    QString path = QDir::toNativeSeparators(QDir::currentPath());
    while (path.size() > 1 && path.endsWith(QDir::separator()))
        path.chop(1);
    return path;
}

QStringList listFiles(const QString &folder, const QStringList &nameFilters)
{
    QDir dir(folder);
    QStringList names = dir.entryList(nameFilters, QDir::Files | QDir::Readable | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), pictureNameBefore);
    return names;
}

QImage loadPicture(const QString &path, QSize wanted, QString *error)
{
    QImageReader reader(path);
    QImage image = pictures::read(reader, wanted, 1.0);
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}

} // namespace platform_common
