#include "ui/common/error_line.h"

#include "ui/common/colours.h"

QLabel *makeErrorLine(QWidget *parent, const char *objectName)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(objectName));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    setColours(line, Qt::red);
    return line;
}
