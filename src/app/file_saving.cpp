#include "app/file_saving.h"

#include "app/platform.h"

#include <QDir>
#include <QSaveFile>

namespace file_saving {

QString writeWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (!write(file))
        reason = file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    else
        return QString();
    file.cancelWriting();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = QStringLiteral("The data could not be written.");
    return reason;
}

bool writeWholeOrSay(Platform &platform, const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QString reason = writeWhole(path, write);
    if (reason.isEmpty()) return true;
    platform.messageBox(QStringLiteral("The file %1 could not be written:\r\n%2")
                            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

bool saveAs(Platform &platform, const QString &title, const QString &suggestedPath, const QString &filter,
            const std::function<bool(QIODevice &)> &write)
{
    const QString path = platform.askSaveFileName(title, suggestedPath, filter);
    if (path.isEmpty()) return false;
    return writeWholeOrSay(platform, path, write);
}

std::function<bool(QIODevice &)> bytesWriter(const QByteArray &bytes)
{
    return [bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); };
}

} // namespace file_saving
