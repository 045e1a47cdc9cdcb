// Applying a telescope or a camera from the selection lists to the window. The
// boxes are filled while calculationSuppressed is set, so that their change rules stay
// quiet; the choice is recorded at the top of its recent list; the calculation
// pass runs once at the end. Browsing a list with the arrow keys applies each
// entry without recording it.
#include "app/decimal_separator.h"
#include "app/platform.h"
#include "catalogue/bin_modes.h"
#include "optics/decimal.h"
#include "optics/number_text.h"
#include "ui/main/main_window.h"
#include "ui/main/scoped_flag.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <optional>

namespace {

constexpr int recentListLimit = 10;

// A table cell's value: its text, blanks around it aside, read with "." as separator.
std::optional<optics::Decimal> cellValue(const QString &cell)
{
    return optics::Decimal::parse(cell.trimmed());
}

template <typename Table> bool isRowOf(const Table &table, int row) { return row >= 0 && row < table.size(); }

bool isArrowKey(int keyCode) { return keyCode >= 37 && keyCode <= 40; }

// Puts a name on top of a recent list: an earlier entry of that name goes, the
// oldest entry goes when the list is full, and the list's selection moves to the
// top while the updating flag keeps the list's own click quiet.
void recordRecent(MainWindow &form, QComboBox *recent, bool &updating, const QString &name)
{
    for (int i = 0; i < recent->count(); ++i) {
        if (recent->itemText(i) == name) {
            form.removeEntry(recent, i);
            break;
        }
    }
    if (recent->count() >= recentListLimit) form.removeEntry(recent, recent->count() - 1);
    form.insertEntry(recent, 0, name);
    recent->setEditText(name);
    const ScopedFlag silence(updating);
    form.selectIndex(recent, 0);
}

bool sameCamera(const catalogue::CameraRecord &a, const catalogue::CameraRecord &b)
{
    return a.name == b.name && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight &&
           a.arrayWidth == b.arrayWidth && a.arrayHeight == b.arrayHeight && a.maxBin == b.maxBin &&
           a.auxFigure == b.auxFigure && a.gain == b.gain && a.readNoise == b.readNoise;
}

// A window title treats "[*]" as the modified mark; doubled, it shows as written.
QString titleText(QString text) { return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); }

} // namespace

void MainWindow::onTelescopeChosen()
{
    const int row = telescopeList->currentIndex();
    if (!isRowOf(m_state.telescopes, row)) return;
    // Catalogue apertures are millimetres; nothing is converted.
    inchesAction->setChecked(false);
    {
        const ScopedFlag suppress(m_state.calculationSuppressed);
        const catalogue::ScopeRecord scope = m_state.telescopes.at(row);
        QString aperture = scope.aperture;
        if (!aperture.isEmpty() && !cellValue(aperture)) {
            // The first telescope stands in for one whose aperture is no number. When
            // the first is such a telescope itself, it is shown with a blank aperture,
            // which the calculation pass reports, instead of selecting itself again.
            if (row != 0) {
                selectIndex(telescopeList, 0);
                return;
            }
            aperture.clear();
        }
        apertureBox->setText(localizedNumber(aperture, m_state.decimalSeparator));
        // The native focal length, unrounded; the change rules show it rounded later.
        const QString focalLength = optics::formatNumber(
            optics::cellNumber(aperture) * optics::cellNumber(scope.focalRatio), QLocale());
        nativeFocalLengthLabel->setText(focalLength);
        focalLengthBox->setText(focalLength);
        focalRatioBox->setText(localizedNumber(scope.focalRatio, m_state.decimalSeparator));
        if (m_state.arrowKeySelection == 0 && !m_state.navigatingRecentTelescopes)
            recordRecent(*this, recentTelescopeList, m_state.updatingRecentTelescopes,
                         telescopeList->currentText());
    }
    runCalculation();
}

void MainWindow::onCameraChosen()
{
    const int row = cameraList->currentIndex();
    if (!isRowOf(m_state.cameras, row)) return;
    const catalogue::CameraRecord camera = m_state.cameras.at(row);
    const QPointer<MainWindow> self(this);
    AppState &state = m_state;
    {
        const ScopedFlag suppress(state.calculationSuppressed);
        // The event pump lets queued user input through in the middle of the
        // selection. When the list then no longer shows this camera (another one was
        // chosen, or it was removed), what the user did stands and this run stops.
        auto pumpKeepsCamera = [&] {
            m_platform.processEvents();
            if (self.isNull()) return false;
            const int now = cameraList->currentIndex();
            if (now != row || !isRowOf(state.cameras, now) || !sameCamera(state.cameras.at(now), camera))
                return false;
            state.calculationSuppressed = true; // a selection run during the pump has cleared it
            return true;
        };

        linkPixelSizeCheck->setChecked(camera.pixelWidth == camera.pixelHeight);
        if (!pumpKeepsCamera()) return;
        pixelWidthBox->setText(localizedNumber(camera.pixelWidth, state.decimalSeparator));
        pixelHeightBox->setText(localizedNumber(camera.pixelHeight, state.decimalSeparator));
        linkArraySizeCheck->setChecked(camera.arrayWidth == camera.arrayHeight);
        if (!pumpKeepsCamera()) return;
        arrayWidthBox->setText(camera.arrayWidth);
        arrayHeightBox->setText(camera.arrayHeight);
        clearEntries(binModeList);
        for (const QString &item : catalogue::binModeTexts(camera.maxBin))
            addEntry(binModeList, item);
        selectIndex(binModeList, 0);
        if (state.arrowKeySelection == 0 && !state.navigatingRecentCameras)
            recordRecent(*this, recentCameraList, state.updatingRecentCameras, cameraList->currentText());
    }
    runCalculation();
    setWindowTitle(titleText(QStringLiteral("Quelbrin's Vistrel - ") + cameraList->currentText()));
}

// Arrow keys only mark the browsing; the list then moves and its click applies the
// entry without recording it. Any other key applies the entry selected before the
// key acts, and recording starts again.
void MainWindow::onTelescopeListKey(int keyCode, int)
{
    if (isArrowKey(keyCode)) {
        m_state.arrowKeySelection = 1;
        return;
    }
    m_state.arrowKeySelection = 0;
    onTelescopeChosen();
}

void MainWindow::onCameraListKey(int keyCode, int)
{
    if (isArrowKey(keyCode)) {
        m_state.arrowKeySelection = 1;
        return;
    }
    m_state.arrowKeySelection = 0;
    onCameraChosen();
}
