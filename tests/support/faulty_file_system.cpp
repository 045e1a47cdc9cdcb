#include "support/faulty_file_system.h"

namespace catalogue {

void FaultyFileSystem::failCall(int n, int number, const QString &reason)
{
    m_failAt = n;
    m_calls = 0;
    m_number = number;
    m_reason = reason;
}

bool FaultyFileSystem::nextCallFails() { return ++m_calls == m_failAt; }

bool FaultyFileSystem::exists(const QString &path) { return nextCallFails() ? false : m_real.exists(path); }

FileError FaultyFileSystem::readAll(const QString &path, QByteArray *bytes)
{
    return nextCallFails() ? injected(path) : m_real.readAll(path, bytes);
}

FileError FaultyFileSystem::writeAll(const QString &path, const QByteArray &bytes)
{
    return nextCallFails() ? injected(path) : m_real.writeAll(path, bytes);
}

// A failed copy blames its destination, as a full disk or a locked file would.
FileError FaultyFileSystem::copy(const QString &from, const QString &to)
{
    return nextCallFails() ? injected(to) : m_real.copy(from, to);
}

FileError FaultyFileSystem::rename(const QString &from, const QString &to)
{
    return nextCallFails() ? injected(to) : m_real.rename(from, to);
}

FileError FaultyFileSystem::append(const QString &path, const QByteArray &bytes)
{
    return nextCallFails() ? injected(path) : m_real.append(path, bytes);
}

FileError FaultyFileSystem::remove(const QString &path)
{
    return nextCallFails() ? injected(path) : m_real.remove(path);
}

} // namespace catalogue
