#include "ui/main/help_link.h"

#include "app/platform.h"

#include <QDir>
#include <QFileInfo>

namespace help_link {

namespace {

// Symbolic links and ".." are resolved, so that a path that only looks like
// the help page's does not pass for it.
QString resolvedPath(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

bool isHelpPage(const QUrl &url, const QStringList &helpPages)
{
    if (!url.isLocalFile() || !url.host().isEmpty()) return false;
    const QString path = resolvedPath(url.toLocalFile());
    for (const QString &page : helpPages) {
        if (resolvedPath(page) == path) return true;
    }
    return false;
}

} // namespace

QStringList bundledPageCandidates(const QString &programFolder)
{
    // Beside the program, in the build tree (build/src/vistrel beside the
    // repository's docs), and where the installation put the program's data.
    return {QDir::cleanPath(programFolder + QStringLiteral("/../share/vistrel/docs/index.html")),
            QDir::cleanPath(programFolder + QStringLiteral("/../../docs/index.html")),
            QStringLiteral(VISTREL_DATA_DIR "/docs/index.html")};
}

QString configuredAddress() { return QStringLiteral(VISTREL_HELP_URL); }

QUrl address(const QString &configured, const QStringList &helpPages)
{
    if (!configured.isEmpty()) return QUrl(configured);
    for (const QString &page : helpPages) {
        if (QFileInfo::exists(page)) return QUrl::fromLocalFile(page);
    }
    return helpPages.isEmpty() ? QUrl() : QUrl::fromLocalFile(helpPages.constFirst());
}

bool isAllowed(const QUrl &url, const QStringList &helpPages)
{
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    return isHelpPage(url, helpPages);
}

void open(Platform &platform, const QUrl &url, const QStringList &helpPages)
{
    const QString shown = url.toString();
    if (!isAllowed(url, helpPages)) {
        platform.messageBox(
            QStringLiteral("The address \"") + shown +
            QStringLiteral("\" is not opened: only web pages (http or https) and the program's "
                           "own help page are opened from here."));
        return;
    }
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        platform.messageBox(QStringLiteral("The address \"") + shown +
                            QStringLiteral("\" could not be opened: the help page is not installed."));
        return;
    }
    if (!platform.openUrl(url))
        platform.messageBox(QStringLiteral("The address \"") + shown +
                            QStringLiteral("\" could not be opened: no browser took it."));
}

void openProgramAddress(Platform &platform)
{
    const QStringList helpPages = bundledPageCandidates();
    open(platform, address(configuredAddress(), helpPages), helpPages);
}

void openHelpPage(Platform &platform)
{
    const QStringList helpPages = bundledPageCandidates();
    open(platform, address(QString(), helpPages), helpPages);
}

} // namespace help_link
