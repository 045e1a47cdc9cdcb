#pragma once
// Pieces shared by the program's and the test platform.
#include <QImage>
#include <QString>
#include <QStringList>

namespace platform_common {

QString currentDirectory();
// Files of a folder whose names match any of the filters, in any letter case,
// sorted by name without regard to case.
QStringList listFiles(const QString &folder, const QStringList &nameFilters);
// A picture decoded to cover `wanted` device pixels, whole when it is empty.
QImage loadPicture(const QString &path, QSize wanted, QString *error);

} // namespace platform_common
