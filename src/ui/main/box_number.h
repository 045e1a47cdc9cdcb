#pragma once
// Whether a box holds a number in the user's regional format: the rules of
// the input boxes ignore anything else while the user is still typing.
#include "optics/number_text.h"

#include <QLineEdit>
#include <QLocale>

inline bool holdsNumber(const QLineEdit *box) { return optics::isNumber(box->text(), QLocale()); }
