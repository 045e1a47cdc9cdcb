#include "ui/main/control_factory.h"

#include "app/picture_decoding.h"
#include "ui/common/colours.h"
#include "ui/common/fonts.h"
#include "ui/common/text_box.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

ControlFactory::ControlFactory(QWidget *client)
    : m_client(client), m_small(fonts::sansSerif(8.25)), m_smallBold(fonts::sansSerif(8.25, true))
{
}

QWidget *ControlFactory::place(QWidget *control, const char *name, int left, int top, int width,
                               int height) const
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twips::rect(left, top, width, height));
    return control;
}

QLabel *ControlFactory::label(const char *name, const QString &text, int left, int top, int width, int height,
                              Qt::Alignment align, const QFont &font, const QColor &colour) const
{
    auto *label = placed(new QLabel(text, m_client), name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(align | Qt::AlignTop);
    label->setFont(font);
    setColours(label, colour);
    return label;
}

QLabel *ControlFactory::result(const char *name, const QString &text, int left, int top, int width,
                               int height) const
{
    QLabel *field = label(name, text, left, top, width, height, Qt::AlignLeft, m_small, Qt::black);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setWordWrap(false);
    setColours(field, Qt::black, Qt::white);
    field->setContentsMargins(twips::toPixels(30), 0, 0, 0);
    return field;
}

QLineEdit *ControlFactory::textBox(const char *name, const QString &text, int left, int top, int width,
                                   int height, bool alignRight) const
{
    // The classic boxes are 19 pixels high; a plain border keeps the text inside them.
    QLineEdit *box = placed(new TextBox(text, m_client), name, left, top, width, height);
    box->setFont(m_small);
    box->setAlignment(alignRight ? Qt::AlignRight : Qt::AlignLeft);
    return box;
}

QPushButton *ControlFactory::button(const char *name, const QString &text, int left, int top, int width,
                                    int height) const
{
    auto *button = placed(new QPushButton(text, m_client), name, left, top, width, height);
    button->setFont(m_small);
    button->setAutoDefault(false);
    return button;
}

QComboBox *ControlFactory::list(const char *name, int left, int top, int width, int height, bool bold,
                                bool editable) const
{
    auto *list = placed(new QComboBox(m_client), name, left, top, width, 0);
    list->setFont(bold ? m_smallBold : m_small);
    list->setEditable(editable);
    list->setInsertPolicy(QComboBox::NoInsert);
    // At least the designed height, and enough for the text (asking the
    // list for its size hint costs a font-metrics pass per list).
    list->setFixedHeight(std::max(twips::toPixels(height), QFontMetrics(list->font()).height() + 8));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(4);
    list->setFixedWidth(twips::toPixels(width));
    return list;
}

QFrame *ControlFactory::line(const char *name, int x1, int y1, int x2, int y2) const
{
    const QColor darkGrey(0x40, 0x40, 0x40);
    auto *rule = new QFrame(m_client);
    rule->setObjectName(QString::fromLatin1(name));
    rule->setGeometry(twips::toPixels(x1), twips::toPixels(y1), std::max(1, twips::toPixels(x2 - x1)),
                      std::max(1, twips::toPixels(y2 - y1)));
    setColours(rule, darkGrey, darkGrey);
    return rule;
}

PictureBox *ControlFactory::picture(const char *name, const QString &resource, int left, int top, int width,
                                    int height) const
{
    auto *picture = placed(new PictureBox(m_client), name, left, top, width, height);
    picture->setImage(pictures::bundled(resource, picture->size()));
    return picture;
}
