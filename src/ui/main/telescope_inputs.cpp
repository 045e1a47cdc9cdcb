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

// Every change rule first ignores texts that are empty or no number (the user is
// still typing) and every change made while a selection fills the boxes.
bool ignoresChange(const AppState &state, const QLineEdit *box)
{
    return state.calculationSuppressed || !holdsNumber(box);
}

Decimal valueOf(const QLineEdit *box) { return optics::toNumber(box->text(), QLocale()); }
double doubleValueOf(const QString &text) { return optics::toDoubleNumber(text, QLocale()); }
QString numberText(const Decimal &value) { return optics::formatNumber(value, QLocale()); }

// A product typed into the boxes, rounded to whole units, into nativeFocalLengthLabel and focalLengthBox;
// focalLengthBox's own rule then floors it at 1.
void showNativeFocalLength(MainWindow &form)
{
    const QString product = numberText((valueOf(form.apertureBox) * valueOf(form.focalRatioBox)).round(0));
    form.nativeFocalLengthLabel->setText(product);
    form.focalLengthBox->setText(product);
}

const QString one = QStringLiteral("1");

} // namespace

void MainWindow::onApertureChanged()
{
    if (ignoresChange(m_state, apertureBox)) return;
    try {
        if (valueOf(apertureBox) < 1) {
            apertureBox->setText(one); // its rule runs again for "1" and recalculates
            return;
        }
        showNativeFocalLength(*this);
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid aperture has generated an error: "), failure);
    }
}

void MainWindow::onFocalRatioChanged()
{
    if (ignoresChange(m_state, focalRatioBox)) return;
    try {
        showNativeFocalLength(*this);
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid focal ratio has generated an error: "), failure);
    }
}

void MainWindow::onBarlowChanged()
{
    if (ignoresChange(m_state, barlowBox)) return;
    const QString text = barlowBox->text();
    if (text == QLatin1String(".") || text == QLatin1String(",") || text == QLatin1String("-")) return;
    try {
        const Decimal barlow = valueOf(barlowBox);
        // Out of range the text stays as typed and nothing is recalculated.
        switch (optics::barlowRange(barlow)) {
        case optics::BarlowRange::TooSmall:
            m_platform.messageBox(QStringLiteral("Barlow value is too small (must be > 0.1)."));
            return;
        case optics::BarlowRange::TooLarge:
            m_platform.messageBox(QStringLiteral("Barlow value is too large (must be < 30)."));
            return;
        case optics::BarlowRange::Within:
            break;
        }
        runCalculation();
    } catch (const optics::Failure &failure) {
        reportFailure(QStringLiteral("Invalid Barlow setting has generated an error: "), failure);
    }
}

// A typed focal length changes nothing until "Recalc"; it is only kept above 1.
void MainWindow::onFocalLengthChanged()
{
    if (ignoresChange(m_state, focalLengthBox)) return;
    try {
        if (valueOf(focalLengthBox) <= 1) focalLengthBox->setText(one);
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

void MainWindow::onBarlowLeft()
{
    if (!holdsNumber(barlowBox)) barlowBox->setText(one);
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
        const double typed = doubleValueOf(focalLengthBox->text());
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
