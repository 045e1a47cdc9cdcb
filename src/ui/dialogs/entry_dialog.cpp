#include "ui/dialogs/entry_dialog.h"

#include "app/platform.h"
#include "catalogue/catalogue.h"
#include "optics/failure.h"
#include "ui/common/fonts.h"
#include "ui/common/text_box.h"
#include "ui/common/twips.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EntryDialog::EntryDialog(Platform &platform, catalogue::Encoding encoding, QWidget *parent, const char *name,
                         int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_platform(platform), m_encoding(encoding)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromLatin1(name));
    setFixedSize(twips::size(widthTwips, heightTwips));
    setFont(fonts::sansSerif(8.25));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

QLabel *EntryDialog::addLabel(const char *name, const QString &text, int left, int top, int width, int height,
                              Qt::Alignment alignment)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips::rect(left, top, width, height));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    return label;
}

QLineEdit *EntryDialog::addBox(const char *name, int left, int top, int width, int height)
{
    QLineEdit *box = new TextBox(QString(), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twips::rect(left, top, width, height));
    selectAllOnFocus(box);
    return box;
}

QPushButton *EntryDialog::addButton(const char *name, const QString &text, int left, int top, int width,
                                    int height)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips::rect(left, top, width, height));
    button->setFont(fonts::sansSerif(8.25, true));
    return button;
}

void EntryDialog::selectAllOnFocus(QWidget *box) { box->installEventFilter(this); }

bool EntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Qt selects the text by itself only for Tab; the dialogs select it
        // however the box got the focus.
        if (auto *box = qobject_cast<QLineEdit *>(watched)) box->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

void EntryDialog::showProblem(const QString &heading, const QString &detail)
{
    m_platform.messageBox(heading + QStringLiteral("\r\n\r\n") + detail);
}

bool EntryDialog::nameFitsCatalogue(const QString &heading, const QString &name)
{
    const catalogue::EncodedText encoded = catalogue::encodeText(name, m_encoding);
    if (!encoded.ok) showProblem(heading, encoded.problem);
    return encoded.ok;
}

void EntryDialog::saveRecord(const QString &item, const QString &line, const std::function<void()> &announce)
{
    try {
        const auto failure =
            catalogue::appendRecordLine(m_platform.fileSystem(), m_platform.currentDirectory(), line);
        if (failure) throw failure->toFailure();
        announce();
    } catch (const optics::Failure &failure) {
        reportSaveFailure(item, failure);
        return;
    }
    accept();
}

void EntryDialog::reportSaveFailure(const QString &item, const optics::Failure &failure)
{
    m_platform.messageBox(QStringLiteral("An invalid entry has generated an error; saved ") + item +
                          QStringLiteral(" may not be valid.\r\n") + failure.report());
}
