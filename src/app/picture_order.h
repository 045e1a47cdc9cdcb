#pragma once
#include <QString>
#include <QStringList>

class Platform;

// The order of the sky picture list: by file name without regard to letter
// case, the exact spelling breaking ties, so that a saved position finds the
// same picture again and a new picture joins where a fresh listing puts it.
bool pictureNameBefore(const QString &a, const QString &b);

// The sky pictures of a folder, as every picture list shows them: the files
// whose names end in .jpg or .jpeg in any letter case (the suffix test is
// ours, whatever the file system thinks of letter case), in the order above.
QStringList skyPictureNames(Platform &platform, const QString &folder);
