#pragma once
// File permissions as an ordinary user meets them. The superuser passes every
// permission check, so a test of a read-only file or folder proves nothing
// when run as root, as CI runs. While an Unprivileged lives, a process of the
// superuser acts as the user "nobody" (its effective user and group), after
// handing the given folders, with everything in them, to that user; at the
// end it takes its own identity back. For anyone else nothing changes.
#include <QString>
#include <QStringList>

class Unprivileged {
public:
    explicit Unprivileged(const QStringList &folders);
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // Why permissions cannot be made to bind here; empty when they do.
    QString failure() const { return m_failure; }

private:
    bool m_switched = false;
    QString m_failure;
};

// Makes permissions bind for the rest of the test function, or skips it with
// the reason when this system cannot (see the README).
#define BIND_PERMISSIONS(name, ...)                                                                          \
    Unprivileged name(QStringList{__VA_ARGS__});                                                             \
    if (!name.failure().isEmpty()) QSKIP(qPrintable(name.failure()))
