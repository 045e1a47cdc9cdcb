#include "ui/common/form_rows.h"

#include "ui/common/plain_label.h"
#include "ui/common/plain_tool_tip.h"
#include "ui/common/text_box.h"

#include <QGridLayout>

FormRows::FormRows(QWidget *owner) : m_owner(owner), m_grid(new QGridLayout(owner))
{
    m_grid->setColumnStretch(2, 1);
}

void FormRows::add(const QString &caption, QWidget *control, const QString &unit, const QString &toolTip)
{
    QLabel *captionLabel = plainLabel(caption, m_owner);
    captionLabel->setBuddy(control);
    m_grid->addWidget(captionLabel, m_row, 0);
    m_grid->addWidget(control, m_row, 1, 1, unit.isEmpty() ? 2 : 1);
    if (!unit.isEmpty()) m_grid->addWidget(plainLabel(unit, m_owner), m_row, 2);
    if (!toolTip.isEmpty()) {
        captionLabel->setToolTip(plainToolTip(toolTip));
        control->setToolTip(plainToolTip(toolTip));
    }
    ++m_row;
}

QLineEdit *inputBox(QWidget *parent, const char *objectName)
{
    auto *box = new TextBox(QString(), parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QLineEdit *numberBox(QWidget *parent, const char *objectName, int characters)
{
    QLineEdit *box = inputBox(parent, objectName);
    // The text margins and the border, beside the digits.
    const int margins = 12;
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(characters, u'0')) + margins);
    return box;
}

QLabel *resultLabel(QWidget *parent, const char *objectName)
{
    QLabel *label = plainLabel(QString(), parent, objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    return label;
}
