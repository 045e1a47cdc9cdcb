#include "ui/planning/framing/panel_count_box.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool wholeNumber(const QString &text, int *value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9) return false;
    for (const QChar ch : trimmed)
        if (!ch.isDigit() || ch.unicode() > 127) return false;
    *value = trimmed.toInt();
    return true;
}

} // namespace

PanelCountBox::PanelCountBox(QWidget *parent) : QSpinBox(parent) { setKeyboardTracking(false); }

bool PanelCountBox::holdsNumberOutOfRange() const
{
    int value = 0;
    return wholeNumber(lineEdit()->text(), &value) && (value < minimum() || value > maximum());
}

QValidator::State PanelCountBox::validate(QString &text, int &position) const
{
    const QValidator::State state = QSpinBox::validate(text, position);
    int value = 0;
    if (state == QValidator::Invalid && wholeNumber(text, &value)) return QValidator::Intermediate;
    return state;
}

void PanelCountBox::focusOutEvent(QFocusEvent *event)
{
    if (!holdsNumberOutOfRange()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The spin box would put its value back over the text: only the inner
    // line hears that the focus left.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
    Q_EMIT editingFinished();
}

void PanelCountBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && holdsNumberOutOfRange()) {
        Q_EMIT editingFinished();
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
