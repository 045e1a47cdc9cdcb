#pragma once
// Numbers read back from the settings. The settings file is the user's to
// edit, and a value such as "nan", "inf" or "1e999" reads as a number that no
// window place or factor can use; only a finite number counts, anything else
// counts as absent, so that the key's default applies.
#include <QString>
#include <optional>

// The stored text's value when it is a finite number ("." separator, blanks
// around it allowed); nothing otherwise.
std::optional<double> storedNumber(const QString &text);

// The stored text's value when it is a whole number that an int holds;
// nothing otherwise.
std::optional<int> storedPosition(const QString &text);

// The stored text itself when it is a finite number written with either
// decimal separator, as the boxes hold them; otherwise `fallback`.
QString storedNumberText(const QString &text, const QString &fallback);
