#pragma once
// The line under a window's inputs that says, in red, why no result shows.
// Every window makes it here, so that they all look and wrap alike.
#include <QLabel>

// A plain-text, word-wrapping label in the error colour, named `objectName`.
QLabel *makeErrorLine(QWidget *parent, const char *objectName);
