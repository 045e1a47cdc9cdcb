// A box the user is typing in keeps the text they typed. When a rule would put
// another text there (an aperture below 1 becomes "1"), the rule's text is held
// aside: the calculation reads it at once, and the box shows it only when the
// user leaves the box or presses Enter. Rewriting the box on every keystroke
// would turn "0.5" into "1.5" and "-50" into "10".
//
// While a box holds text that the rules do not use (empty, no number, a Barlow
// factor out of range), the results stay those of the last figures used; the
// error line says so until the box is usable again.
#include "optics/decimal.h"
#include "optics/number_text.h"
#include "ui/common/widgets.h"
#include "ui/main/box_number.h"
#include "ui/main/main_window.h"
#include "ui/main/scoped_flag.h"

#include <QLineEdit>
#include <QPushButton>

QString MainWindow::inputText(const QLineEdit *box) const { return m_heldTexts.value(box, box->text()); }

bool MainWindow::isTypingIn(const QLineEdit *box) const { return box->hasFocus() && !m_committingHeldText; }

bool MainWindow::setRuleText(QLineEdit *box, const QString &text)
{
    if (!isTypingIn(box)) {
        box->setText(text); // its change rule runs for the new text
        return false;
    }
    m_heldTexts.insert(box, text);
    return true;
}

void MainWindow::forgetRuleText(const QLineEdit *box) { m_heldTexts.remove(box); }

void MainWindow::commitRuleText(QLineEdit *box)
{
    const auto held = m_heldTexts.constFind(box);
    if (held == m_heldTexts.constEnd()) return;
    const QString text = *held;
    m_heldTexts.remove(box);
    const ScopedFlag committing(m_committingHeldText);
    box->setText(text);
}

QString MainWindow::captionOfBox(const QLineEdit *box) const
{
    if (box == apertureBox) return QStringLiteral("Aperture");
    if (box == focalRatioBox) return QStringLiteral("Focal ratio");
    if (box == barlowBox) return QStringLiteral("Barlow");
    if (box == pixelWidthBox) return QStringLiteral("Pixel width");
    if (box == pixelHeightBox) return QStringLiteral("Pixel height");
    if (box == arrayWidthBox) return QStringLiteral("Array width");
    if (box == arrayHeightBox) return QStringLiteral("Array height");
    return QString();
}

void MainWindow::noteUnusedText(const QLineEdit *box, const QString &problem)
{
    if (m_state.calculationSuppressed || m_state.loading) return;
    const QString why = !problem.isEmpty() ? problem
                        : box->text().trimmed().isEmpty()
                            ? captionOfBox(box) + QStringLiteral(" is empty")
                            : captionOfBox(box) + QStringLiteral(" is no number");
    errorLink->setText(why + QStringLiteral(" - results are for the last figures used."));
}

void MainWindow::onEnterPressed()
{
    // Enter finishes the typing in the box that has the focus, as leaving it
    // does, and then presses "Recalc" unless that box still holds a figure
    // the rules refuse.
    auto *box = qobject_cast<QLineEdit *>(focusWidget());
    if (box && m_leaveRules.contains(box)) {
        bool refused = false;
        runUntrapped([&] { refused = !finishTyping(box); });
        if (refused) return;
    }
    recalcButton->click();
}

bool MainWindow::finishTyping(QLineEdit *box)
{
    commitRuleText(box);
    if (box == barlowBox) return checkBarlowRange(true);
    return true;
}
