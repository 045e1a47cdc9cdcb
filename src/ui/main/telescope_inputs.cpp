// The telescope boxes: aperture apertureBox, focal ratio focalRatioBox, Barlow factor barlowBox and
// focal length focalLengthBox. Aperture and focal ratio are coupled through the native
// focal length, their product, which the hidden nativeFocalLengthLabel keeps and focalLengthBox shows;
// a typed focal length takes effect through "Recalc", which scales the focal
// ratio or the aperture to it.
#include "app/decimal_separator.h"
#include "app/platform.h"
#include "optics/barlow_range.h"
#include "optics/decimal.h"
#include "optics/failure.h"
#include "optics/number_text.h"
#include "ui/main/box_number.h"
#include "ui/main/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using optics::Decimal;

namespace {

// Every change rule first ignores every change made while a selection fills the
// boxes, and texts that are empty or no number (the user is still typing), for
// which the error line says that the results are for the last figures used.
bool ignoresChange(MainWindow &form, const QLineEdit *box)
{
    if (form.state().calculationSuppressed) return true;
    if (holdsNumber(box)) return false;
    form.noteUnusedText(box);
    return true;
}

Decimal valueOf(const QString &text) { return optics::toNumber(text, QLocale()); }
Decimal valueOf(const QLineEdit *box) { return valueOf(box->text()); }
double doubleValueOf(const QString &text) { return optics::toDoubleNumber(text, QLocale()); }
QString numberText(const Decimal &value) { return optics::formatNumber(value, QLocale()); }

// A product typed into the boxes, rounded to whole units, into nativeFocalLengthLabel and focalLengthBox;
// focalLengthBox's own rule then floors it at 1.
void showNativeFocalLength(MainWindow &form)
{
    const QString product = numberText(
        (valueOf(form.inputText(form.apertureBox)) * valueOf(form.inputText(form.focalRatioBox))).round(0));
    form.nativeFocalLengthLabel->setText(product);
    form.focalLengthBox->setText(product);
}

const QString one = QStringLiteral("1");

// A lone sign or separator is the start of a number, not a factor yet.
bool holdsBarlowFactor(const QLineEdit *box)
{
    const QString text = box->text();
    return holdsNumber(box) && text != QLatin1String(".") && text != QLatin1String(",") &&
           text != QLatin1String("-");
}

} // namespace

void MainWindow::onApertureChanged()
{
    if (ignoresChange(*this, apertureBox)) return;
    try {
        // Below 1 the aperture becomes 1: in the box at once when set from
        // code (its rule runs again for "1" and recalculates), held aside
        // while the user is typing.
        if (valueOf(apertureBox) < 1 && !setRuleText(apertureBox, one)) return;
        showNativeFocalLength(*this);
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid aperture has generated an error: "), failure);
    }
}

void MainWindow::onFocalRatioChanged()
{
    if (ignoresChange(*this, focalRatioBox)) return;
    try {
        showNativeFocalLength(*this);
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid focal ratio has generated an error: "), failure);
    }
}

void MainWindow::onBarlowChanged()
{
    if (m_state.calculationSuppressed) return;
    if (!holdsBarlowFactor(barlowBox)) {
        noteUnusedText(barlowBox);
        return;
    }
    try {
        // Out of range the text stays as typed and nothing is recalculated;
        // while the user types, only the error line says why.
        if (!checkBarlowRange(!isTypingIn(barlowBox))) return;
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid Barlow setting has generated an error: "), failure);
    }
}

// A typed focal length changes nothing until "Recalc"; it is only kept above 1.
void MainWindow::onFocalLengthChanged()
{
    if (m_state.calculationSuppressed || !holdsNumber(focalLengthBox)) return;
    try {
        if (valueOf(focalLengthBox) <= 1) setRuleText(focalLengthBox, one);
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid focal length has generated an error: "), failure);
    }
}

// Leaving a box with no number in it brings back the selected telescope's figure
// (or no Barlow); the restored text runs the change rule as usual.
void MainWindow::onApertureLeft()
{
    const int row = telescopeList->currentIndex();
    if (holdsNumber(apertureBox) || row < 0 || row >= m_state.telescopes.size()) return;
    apertureBox->setText(localizedNumber(m_state.telescopes.at(row).aperture, m_state.decimalSeparator));
}

void MainWindow::onFocalRatioLeft()
{
    const int row = telescopeList->currentIndex();
    if (holdsNumber(focalRatioBox) || row < 0 || row >= m_state.telescopes.size()) return;
    focalRatioBox->setText(localizedNumber(m_state.telescopes.at(row).focalRatio, m_state.decimalSeparator));
}

// Leaving the Barlow box with a factor out of range tells the user in a
// message box; the text stays for them to mend.
void MainWindow::onBarlowLeft()
{
    if (!holdsNumber(barlowBox))
        barlowBox->setText(one);
    else
        checkBarlowRange(true);
}

bool MainWindow::checkBarlowRange(bool tell)
{
    if (!holdsBarlowFactor(barlowBox)) return true; // nothing to check yet
    const Decimal barlow = valueOf(barlowBox);
    QString message;
    switch (optics::barlowRange(barlow)) {
    case optics::BarlowRange::TooSmall:
        message = QStringLiteral("Barlow value is too small (must be > 0.1).");
        break;
    case optics::BarlowRange::TooLarge:
        message = QStringLiteral("Barlow value is too large (must be < 30).");
        break;
    case optics::BarlowRange::Within:
        return true;
    }
    noteUnusedText(barlowBox, message.chopped(1));
    if (tell) m_platform.messageBox(message);
    return false;
}

// The focal length box keeps whatever was typed; the results are brought up to date.
void MainWindow::onFocalLengthLeft()
{
    if (!holdsNumber(focalLengthBox)) runCalculation();
}

// "Recalc": scales the focal ratio (or, with "Aperture adjust", the aperture) by
// typed focal length / native focal length. The scaled box's rule then shows the
// new native focal length and recalculates; the pass runs once more at the end.
// The scale is worked out in double precision.
void MainWindow::onRecalcClicked()
{
    try {
        const double typed = doubleValueOf(inputText(focalLengthBox));
        const double native = doubleValueOf(nativeFocalLengthLabel->text());
        if (native == 0) throw optics::Failure::divisionByZero();
        const double scale = typed / native;
        if (apertureAdjustOption->isChecked())
            apertureBox->setText(
                numberText(Decimal::fromDouble(doubleValueOf(apertureBox->text()) * scale).round(0)));
        else
            focalRatioBox->setText(
                numberText(Decimal::fromDouble(doubleValueOf(focalRatioBox->text()) * scale).round(2)));
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid entry has generated an error: "), failure);
    }
}
