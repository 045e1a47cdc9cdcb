#pragma once
// A control given its object name where it is made, by which scripts and
// tests find it: named(new QComboBox(this), "cboFramingPicture").
#include <QString>

template <typename Control> Control *named(Control *control, const char *objectName)
{
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}
