// The start-up sequence, run once when the main window loads: settings,
// decimal separator, catalogue, saved selections, pictures, window places and
// the first calculation. Saved choices are applied through the same
// procedures the user's choices run.
#include "app/decimal_separator.h"
#include "app/platform.h"
#include "app/settings_keys.h"
#include "app/stored_number.h"
#include "optics/failure.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "ui/dialogs/splash_window.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

bool checkedByText(const QString &value) { return value.trimmed() == QLatin1String("True"); }

// From the catalogue on, a step that fails is skipped and start-up goes on.
template <typename Step> void skipOnFailure(Step step)
{
    try {
        step();
    } catch (const optics::Failure &) {
    }
}

QRect screenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return QRect(0, 0, int(twips::fromPixels(px.width())), int(twips::fromPixels(px.height())));
}

} // namespace

QString MainWindow::readSetting(const SettingKey &key) const
{
    return m_platform.readSetting(key.key(), key.fallback());
}

void MainWindow::startUp()
{
    prefetchSavedPicture();
    m_state.reset();
    showSplash();
    applyVersionRule();
    const SavedChoices saved = restoreOptions();
    prepareFieldOfViewWindow();
    loadCatalogue();
    restoreSelections(saved);
    restoreSkyPicture(saved);
    restoreRecentSelections();
    skipOnFailure([&] { barlowBox->setText(localizedNumber(saved.barlow, m_state.decimalSeparator)); });
    finishLoading();
    placeWindows();
    // The first calculation stays silent on failure.
    skipOnFailure([&] { runCalculation(); });
}

void MainWindow::prefetchSavedPicture()
{
    // The saved sky picture decodes on another thread while the windows are
    // set up. Should the version rule wipe the saved position, the decoded
    // picture is simply not the one asked for, and goes unused.
    if (const auto position = storedPosition(readSetting(keys::Image)))
        prefetchPicture(m_platform.currentDirectory(), *position);
}

void MainWindow::showSplash()
{
    auto *splash = makeSplash();
    setSplash(splash);
    splash->show();
}

void MainWindow::applyVersionRule()
{
    // Settings written by another version are wiped.
    setSplashStatus(QStringLiteral("Checking Registry entries..."));
    const QString version = readSetting(keys::Version);
    if (version != QLatin1String("0") && version != QLatin1String(keys::currentVersion))
        m_platform.deleteSection();
}

MainWindow::SavedChoices MainWindow::restoreOptions()
{
    setSplashStatus(QStringLiteral("Loading Registry entries..."));
    SavedChoices saved;
    saved.telescope = readSetting(keys::Telescope);
    saved.camera = readSetting(keys::Camera);
    saved.image = readSetting(keys::Image);
    const QString rotate = readSetting(keys::Rotate);
    const QString resetBarlow = readSetting(keys::ResetBarlow);
    m_state.decimalSeparator = establishDecimalSeparator(m_platform, QLocale());
    rotateAction->setChecked(checkedByText(rotate));
    resetBarlowAction->setChecked(checkedByText(resetBarlow));
    recenterAction->setChecked(checkedByText(readSetting(keys::Recenter)));
    enlargeAction->setChecked(checkedByText(readSetting(keys::Enlarge)));
    for (const SettingKey *key : {&keys::Scope1, &keys::Scope2, &keys::Scope3}) {
        const QString name = readSetting(*key);
        if (!name.trimmed().isEmpty()) insertEntry(recentTelescopeList, 0, name);
    }
    for (const SettingKey *key : {&keys::Cam1, &keys::Cam2, &keys::Cam3}) {
        const QString name = readSetting(*key);
        if (!name.trimmed().isEmpty()) insertEntry(recentCameraList, 0, name);
    }
    readSetting(keys::OptAperture); // read for its place in the sequence; the ratio option decides
    if (readSetting(keys::OptRatio) == QLatin1String("True"))
        ratioAdjustOption->setChecked(true);
    else
        apertureAdjustOption->setChecked(true);
    saved.barlow = localizedNumber(storedNumberText(readSetting(keys::Barlow), keys::Barlow.fallback()),
                                   m_state.decimalSeparator);
    return saved;
}

void MainWindow::prepareFieldOfViewWindow()
{
    // Created hidden, as tall as the main window less its title area.
    setSplashStatus(QStringLiteral("Setting defaults..."));
    FieldOfViewWindow *fov = fieldOfViewWindow();
    fov->setSizeTwips(fov->widthTwips(), heightTwips() - 1000);
    fov->skyPicture->setGeometry(twips::rect(0, 0, fov->widthTwips(), fov->heightTwips()));
}

void MainWindow::restoreSelections(const SavedChoices &saved)
{
    setSplashStatus(QStringLiteral("Setting up cameras and scopes..."));
    auto restorePosition = [&](QComboBox *list, const QString &text) {
        if (list->count() == 0) return;
        const auto position = storedPosition(text);
        selectIndex(list, position && *position >= 0 && *position < list->count() ? *position : 0);
    };
    skipOnFailure([&] { restorePosition(telescopeList, saved.telescope); });
    skipOnFailure([&] { restorePosition(cameraList, saved.camera); });
    skipOnFailure([&] {
        if (binModeList->count() > 0) selectIndex(binModeList, 0);
    });
}

void MainWindow::restoreSkyPicture(const SavedChoices &saved)
{
    setSplashStatus(QStringLiteral("Reading image list..."));
    skipOnFailure([&] { fillSkyPictureList(m_platform.currentDirectory()); });
    setSplashStatus(QStringLiteral("Loading image..."));
    skipOnFailure([&] {
        const auto position = storedPosition(saved.image);
        if (position && *position >= 0 && *position < skyPictureList->count())
            selectIndex(skyPictureList, *position);
    });
    dropPicturePrefetch();
    skyPictureList->setEnabled(true);
    showFieldOfViewAction->setChecked(true);
}

void MainWindow::restoreRecentSelections()
{
    for (QComboBox *recent : {recentTelescopeList, recentCameraList}) {
        skipOnFailure([&] {
            if (recent->count() > 0) {
                recent->setEditText(recent->itemText(0));
                selectIndex(recent, 0);
            }
        });
    }
}

void MainWindow::finishLoading()
{
    setSplashStatus(QStringLiteral("Ready."));
    m_state.loading = false;
    if (SplashWindow *s = splash()) s->closeTimer->start();
}

void MainWindow::placeWindows()
{
    // The main window where it stood, kept on the screen.
    const QRect screen = screenTwips();
    double top = storedNumber(readSetting(keys::Top)).value_or(1e9);
    double left = storedNumber(readSetting(keys::Left)).value_or(1e9);
    if (left + widthTwips() > screen.width()) left = 100;
    if (top + heightTwips() > screen.height()) top = 100;
    if (top < 10) top = 50;
    if (left < 10) left = 50;
    move(twips::point(left, top));

    // The field-of-view window beside it unless a place was saved.
    FieldOfViewWindow *fov = fieldOfViewWindow();
    const auto top2 = storedNumber(readSetting(keys::Top2));
    const auto left2 = storedNumber(readSetting(keys::Left2));
    if (!top2 || *top2 == 1 || !left2)
        fov->move(twips::point(left + widthTwips() + 5, top));
    else
        fov->move(twips::point(*left2, *top2));
}
