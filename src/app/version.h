#pragma once
#include <QString>

// The program's version, "1.5.0": major, minor and revision joined by ".",
// as the build sets them.
QString versionText();
