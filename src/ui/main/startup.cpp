#include "ui/main/startup.h"

#include "ui/main/catalogue_loading.h"
#include "app/decimal_separator.h"
#include "app/platform.h"
#include "app/settings_keys.h"
#include "ui/dialogs/splash_window.h"
#include "ui/common/twips.h"
#include "ui/common/widgets.h"
#include "optics/failure.h"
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

// A stored number text; nullopt when it is not a number.
std::optional<double> storedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// From here on a step that fails is skipped and start-up goes on.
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

void runStartUp(MainWindow &form)
{
    Platform &platform = form.platform();
    AppState &state = form.state();
    auto read = [&](const SettingKey &key) { return platform.readSetting(key.key(), key.fallback()); };

    // The saved sky picture decodes on another thread while the windows are
    // set up. Should the version rule below wipe the saved position, the
    // decoded picture is simply not the one asked for, and goes unused.
    {
        bool ok = false;
        const int position = read(keys::Image).trimmed().toInt(&ok);
        if (ok) form.prefetchPicture(platform.currentDirectory(), position);
    }

    // 1-2. First values of the shared state; the splash window with its status line.
    state.reset();
    auto *splash = form.makeSplash();
    form.setSplash(splash);
    splash->show();

    // 3. The version rule: a settings section of another version is wiped.
    form.setSplashStatus(QStringLiteral("Checking Registry entries..."));
    const QString version = read(keys::Version);
    if (version != QLatin1String("0") && version != QLatin1String(keys::currentVersion))
        platform.deleteSection();

    // 4-10. Saved selections, options, recent lists and the Barlow factor.
    form.setSplashStatus(QStringLiteral("Loading Registry entries..."));
    const QString telescope = read(keys::Telescope);
    const QString camera = read(keys::Camera);
    const QString image = read(keys::Image);
    const QString rotate = read(keys::Rotate);
    const QString resetBarlow = read(keys::ResetBarlow);
    state.decimalSeparator = establishDecimalSeparator(platform, QLocale());
    form.rotateAction->setChecked(checkedByText(rotate));
    form.resetBarlowAction->setChecked(checkedByText(resetBarlow));
    form.recenterAction->setChecked(checkedByText(read(keys::Recenter)));
    form.enlargeAction->setChecked(checkedByText(read(keys::Enlarge)));
    for (const SettingKey *key : {&keys::Scope1, &keys::Scope2, &keys::Scope3}) {
        const QString name = read(*key);
        if (!name.trimmed().isEmpty()) form.insertEntry(form.recentTelescopeList, 0, name);
    }
    for (const SettingKey *key : {&keys::Cam1, &keys::Cam2, &keys::Cam3}) {
        const QString name = read(*key);
        if (!name.trimmed().isEmpty()) form.insertEntry(form.recentCameraList, 0, name);
    }
    read(keys::OptAperture); // read for its place in the sequence; the ratio option decides
    if (read(keys::OptRatio) == QLatin1String("True"))
        form.ratioAdjustOption->setChecked(true);
    else
        form.apertureAdjustOption->setChecked(true);
    const QString barlow = localizedNumber(read(keys::Barlow), state.decimalSeparator);

    // 11. The field-of-view window, created hidden beside the main window's height.
    form.setSplashStatus(QStringLiteral("Setting defaults..."));
    FieldOfViewWindow *fov = form.fieldOfViewWindow();
    fov->setSizeTwips(fov->widthTwips(), form.heightTwips() - 1000);
    fov->skyPicture->setGeometry(twips::rect(0, 0, fov->widthTwips(), fov->heightTwips()));

    // 12. The catalogue.
    loadCatalogue(form);

    // 13-21. Saved choices, through the same procedures the user's choices run.
    form.setSplashStatus(QStringLiteral("Setting up cameras and scopes..."));
    auto restorePosition = [&](QComboBox *list, const QString &saved) {
        bool ok = false;
        const int position = saved.trimmed().toInt(&ok);
        if (list->count() == 0) return;
        form.selectIndex(list, ok && position >= 0 && position < list->count() ? position : 0);
    };
    skipOnFailure([&] { restorePosition(form.telescopeList, telescope); });
    skipOnFailure([&] { restorePosition(form.cameraList, camera); });
    skipOnFailure([&] {
        if (form.binModeList->count() > 0) form.selectIndex(form.binModeList, 0);
    });
    form.setSplashStatus(QStringLiteral("Reading image list..."));
    skipOnFailure([&] { form.fillSkyPictureList(platform.currentDirectory()); });
    form.setSplashStatus(QStringLiteral("Loading image..."));
    skipOnFailure([&] {
        bool ok = false;
        const int position = image.trimmed().toInt(&ok);
        if (ok && position >= 0 && position < form.skyPictureList->count()) form.selectIndex(form.skyPictureList, position);
    });
    form.dropPicturePrefetch();
    form.skyPictureList->setEnabled(true);
    form.showFieldOfViewAction->setChecked(true);
    for (QComboBox *recent : {form.recentTelescopeList, form.recentCameraList}) {
        skipOnFailure([&] {
            if (recent->count() > 0) {
                recent->setEditText(recent->itemText(0));
                form.selectIndex(recent, 0);
            }
        });
    }
    skipOnFailure([&] { form.barlowBox->setText(localizedNumber(barlow, state.decimalSeparator)); });

    // 22. Ready.
    form.setSplashStatus(QStringLiteral("Ready."));
    state.loading = false;
    if (SplashWindow *s = form.splash()) s->closeTimer->start();

    // 23. Main window position, kept on the screen.
    const QRect screen = screenTwips();
    double top = storedNumber(read(keys::Top)).value_or(1e9);
    double left = storedNumber(read(keys::Left)).value_or(1e9);
    if (left + form.widthTwips() > screen.width()) left = 100;
    if (top + form.heightTwips() > screen.height()) top = 100;
    if (top < 10) top = 50;
    if (left < 10) left = 50;
    form.move(twips::point(left, top));

    // 24. Field-of-view window position: beside the main window unless saved.
    const auto top2 = storedNumber(read(keys::Top2));
    const auto left2 = storedNumber(read(keys::Left2));
    if (!top2 || *top2 == 1 || !left2)
        fov->move(twips::point(left + form.widthTwips() + 5, top));
    else
        fov->move(twips::point(*left2, *top2));

    // 25. The first calculation, silent on failure.
    skipOnFailure([&] { form.runCalculation(); });
}
