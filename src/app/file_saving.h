#pragma once
// Saving a file the user asked for: the question where to save, then the file
// written whole or not at all. The bytes go to a temporary file beside the
// target that is renamed over it only once everything is written, so a full
// disk or a read-only folder leaves any earlier file as it was; every failure
// is told to the user, naming the file and the system's reason.
#include <QString>
#include <functional>

class Platform;
class QIODevice;

namespace file_saving {

// Writes `path` through `write`; an empty text when the file was saved, the
// reason otherwise.
QString writeWhole(const QString &path, const std::function<bool(QIODevice &)> &write);

// Writes `path` and tells the user through the platform when that failed.
bool writeWholeOrSay(Platform &platform, const QString &path, const std::function<bool(QIODevice &)> &write);

// Asks where to save (the question's title, the suggested path, the name
// filter), then writes the chosen file. False when the user cancelled or the
// file could not be written.
bool saveAs(Platform &platform, const QString &title, const QString &suggestedPath, const QString &filter,
            const std::function<bool(QIODevice &)> &write);

// Writes the bytes given.
std::function<bool(QIODevice &)> bytesWriter(const QByteArray &bytes);

} // namespace file_saving
