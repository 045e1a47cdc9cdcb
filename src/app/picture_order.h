#pragma once
#include <QString>

// The order of the sky picture list: by file name without regard to letter
// case, the exact spelling breaking ties, so that a saved position finds the
// same picture again and a new picture joins where a fresh listing puts it.
bool pictureNameBefore(const QString &a, const QString &b);
