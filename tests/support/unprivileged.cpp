#include "support/unprivileged.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr uid_t fallbackNobody = 65534;

bool handOver(const QString &path, uid_t user, gid_t group)
{
    return ::lchown(QFile::encodeName(path).constData(), user, group) == 0;
}

} // namespace

Unprivileged::Unprivileged(const QStringList &folders)
{
    if (::geteuid() != 0) return;
    const passwd *nobody = ::getpwnam("nobody");
    const uid_t user = nobody ? nobody->pw_uid : fallbackNobody;
    const gid_t group = nobody ? nobody->pw_gid : fallbackNobody;
    for (const QString &folder : folders) {
        bool handed = handOver(folder, user, group);
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (handed && entries.hasNext())
            handed = handOver(entries.next(), user, group);
        if (!handed) {
            m_failure = QStringLiteral("cannot hand %1 to the user nobody: %2")
                            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
    }
    // The group first: once the user is no longer root, it cannot be changed.
    if (::setegid(group) != 0 || ::seteuid(user) != 0) {
        m_failure = QStringLiteral("the superuser cannot act as the user nobody here: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        [[maybe_unused]] const int restored = ::setegid(0);
        return;
    }
    m_switched = true;
}

Unprivileged::~Unprivileged()
{
    if (!m_switched) return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0) qFatal("cannot take back the superuser's identity");
}
