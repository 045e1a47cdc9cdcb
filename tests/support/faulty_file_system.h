#pragma once
// A file system that fails one chosen call, for checking what a catalogue
// change leaves behind when any one of its steps goes wrong. Every other call
// goes to the file system it wraps.
#include "catalogue/file_system.h"

namespace catalogue {

class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem &real) : m_real(real) {}

    // Fail the n-th call from now on (1 for the next one; 0 for none) with this
    // failure number and reason. Counting starts again.
    void failCall(int n, int number = 70, const QString &reason = QStringLiteral("Permission denied"));
    // Calls made since the last failCall.
    int calls() const { return m_calls; }

    bool exists(const QString &path) override;
    FileError readAll(const QString &path, QByteArray *bytes) override;
    FileError writeAll(const QString &path, const QByteArray &bytes) override;
    FileError copy(const QString &from, const QString &to) override;
    FileError rename(const QString &from, const QString &to) override;
    FileError append(const QString &path, const QByteArray &bytes) override;
    FileError remove(const QString &path) override;

private:
    // True when this call is the one to fail.
    bool nextCallFails();
    FileError injected(const QString &path) const { return {m_number, path, m_reason}; }

    FileSystem &m_real;
    int m_failAt = 0;
    int m_calls = 0;
    int m_number = 70;
    QString m_reason;
};

} // namespace catalogue
