#pragma once
// The address that the title line and the error line open, and the rule that
// only web pages (http, https) and the program's own help page are opened
// from there: an address from elsewhere is never handed to the system.
#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

class Platform;

namespace help_link {

// Where the bundled help page may lie, in the order looked at: with the
// installed program's data, then the source tree's docs/ when the program
// runs from its build folder (build/src/vistrel).
QStringList bundledPageCandidates(const QString &programFolder = QCoreApplication::applicationDirPath());

// The address the build configured; empty when it set none.
QString configuredAddress();

// The configured address when there is one, else the first help page that
// exists (the first candidate when none does).
QUrl address(const QString &configured, const QStringList &helpPages);

// http and https addresses with a host, and one of the help pages itself.
bool isAllowed(const QUrl &url, const QStringList &helpPages);

// Opens the address in the user's browser. A refused address, a missing help
// page or a failed opening is reported in a message naming the address.
void open(Platform &platform, const QUrl &url, const QStringList &helpPages);

// What both links do: the address decided above, opened as above.
void openProgramAddress(Platform &platform);

// The program's own help page, whatever address the build configured for the
// links, opened as above.
void openHelpPage(Platform &platform);

} // namespace help_link
