#include "catalogue/file_system.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace catalogue {

namespace {

int failureNumberFor(int err, QFileDevice::FileError qtError)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return 53;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 61;
    case EACCES:
    case EPERM:
    case EROFS:
        return 70;
    default:
        break;
    }
    return qtError == QFileDevice::ResourceError ? 61 : 75;
}

// Built right after the failing call, while errno still tells why. Qt's own
// wording is kept when errno was not the cause (e.g. a folder opened as a file).
FileError errorFrom(const QString &path, int err, const QFileDevice *device)
{
    const QFileDevice::FileError qtError = device ? device->error() : QFileDevice::UnspecifiedError;
    QString reason = err != 0 ? qt_error_string(err) : QString();
    if (reason.isEmpty() && device) reason = device->errorString();
    if (reason.isEmpty()) reason = QStringLiteral("Unknown error");
    return FileError{failureNumberFor(err, qtError), path, reason};
}

// Makes a rename in the folder itself durable; a file system that cannot sync
// a folder is no reason to fail the change, so errors are ignored.
void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

bool syncToDisk(QFileDevice &file)
{
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

} // namespace

bool QtFileSystem::exists(const QString &path) { return QFileInfo::exists(path); }

FileError QtFileSystem::readAll(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) return errorFrom(path, errno, &file);
    errno = 0;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return errorFrom(path, errno, &file);
    *bytes = std::move(content);
    return {};
}

FileError QtFileSystem::writeAll(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return errorFrom(path, errno, &file);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const FileError error = errorFrom(path, errno, &file);
        file.cancelWriting();
        return error;
    }
    // The commit flushes, syncs the data to disk and only then renames the
    // temporary file over the old one.
    errno = 0;
    if (!file.commit()) return errorFrom(path, errno, &file);
    syncFolderOf(path);
    return {};
}

FileError QtFileSystem::copy(const QString &from, const QString &to)
{
    QByteArray bytes;
    const FileError readError = readAll(from, &bytes);
    if (readError.failed()) return readError;
    return writeAll(to, bytes);
}

FileError QtFileSystem::rename(const QString &from, const QString &to)
{
    errno = 0;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const int err = errno;
        // Name the side that is at fault: a missing source, else the destination.
        return errorFrom(err == ENOENT && !QFileInfo::exists(from) ? from : to, err, nullptr);
    }
    syncFolderOf(to);
    return {};
}

FileError QtFileSystem::append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return errorFrom(path, errno, &file);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !syncToDisk(file)) return errorFrom(path, errno, &file);
    return {};
}

FileError QtFileSystem::remove(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (!file.remove()) return errorFrom(path, errno, &file);
    return {};
}

} // namespace catalogue
