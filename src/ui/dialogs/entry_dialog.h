#pragma once
// What the add-telescope and add-camera dialogs share: a fixed black window
// laid out in twips with white captions, boxes that select their whole text
// when they get the focus, and the end of the save step, which appends the
// record line to the catalogue and then hands the new entry to the caller.
#include "catalogue/records.h"

#include <QDialog>
#include <QString>
#include <functional>

class Platform;
class QLabel;
class QLineEdit;
class QPushButton;
namespace optics {
class Failure;
}

class EntryDialog : public QDialog {
    Q_OBJECT
public:
    // The reason of the check that failed last, for the save step's message.
    QString failureReason;

protected:
    EntryDialog(Platform &platform, catalogue::Encoding encoding, QWidget *parent, const char *name,
                int widthTwips, int heightTwips);

    QLabel *addLabel(const char *name, const QString &text, int left, int top, int width, int height,
                     Qt::Alignment alignment = Qt::AlignRight);
    QLineEdit *addBox(const char *name, int left, int top, int width, int height);
    QPushButton *addButton(const char *name, const QString &text, int left, int top, int width, int height);
    // The box selects its whole text whenever it receives the focus, so that
    // typing replaces it.
    void selectAllOnFocus(QWidget *box);

    // "<heading>" CR LF CR LF "<detail>" in an OK box.
    void showProblem(const QString &heading, const QString &detail);
    // Refuses a name that the catalogue's text encoding cannot hold; true
    // when the name fits.
    bool nameFitsCatalogue(const QString &heading, const QString &name);
    // The save step both dialogs end with: appends `line` to the catalogue,
    // runs `announce` (the caller adds and selects the entry), and closes the
    // dialog. A failure of either is reported for the `item` ("telescope" or
    // "camera") and the dialog stays open.
    void saveRecord(const QString &item, const QString &line, const std::function<void()> &announce);
    // The message of a failure raised while saving.
    void reportSaveFailure(const QString &item, const optics::Failure &failure);

    bool eventFilter(QObject *watched, QEvent *event) override;

    Platform &m_platform;
    catalogue::Encoding m_encoding;
};
