#pragma once
// Tool tips that carry text from a file, the settings or a typed box show it
// as written. Qt reads a tool tip that looks like markup as rich text (a name
// "<b>x</b>" would show bold, an "<img src=...>" would make it open a file),
// so such a text is turned into markup that shows it literally.
#include <QString>
#include <QTextDocument>

inline QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}
