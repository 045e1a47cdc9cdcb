#pragma once
// A label that shows its text as written, never as markup, optionally named
// for scripts and tests.
#include <QLabel>

inline QLabel *plainLabel(const QString &text, QWidget *parent, const char *objectName = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (objectName) label->setObjectName(QString::fromLatin1(objectName));
    return label;
}
