// The main window object: construction, list helpers, failure reports and
// the field-of-view window's lifetime.
#include "ui/main/main_window.h"

#include "app/advisor/advisor_settings.h"
#include "app/advisor/one_shot_colour.h"
#include "app/advisor/read_noise_store.h"
#include "app/best/owned_equipment.h"
#include "app/platform.h"
#include "app/version.h"
#include "optics/failure.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/common/resources_init.h"
#include "ui/common/screen_keeper.h"
#include "ui/dialogs/splash_window.h"
#include "ui/fov/field_of_view_window.h"
#include "ui/planning/advisor/sampling_advisor_window.h"
#include "ui/planning/best/best_setup_window.h"
#include "ui/planning/compare/compare_setups_window.h"
#include "ui/planning/find/find_equipment_window.h"
#include "ui/planning/frame/frame_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"
#include "ui/planning/targets/targets_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

MainWindow::MainWindow(Platform &platform, AppState &state, QWidget *parent)
    : QMainWindow(parent), m_platform(platform), m_state(state)
{
    initVistrelResources();
    buildLayout();
    connectHandlers();
    // Every window of the program, this one first, keeps its frame on the screen.
    qApp->installEventFilter(new screen_keeper::Keeper(this));
}

MainWindow::~MainWindow()
{
    // Deleting the controls moves the focus; no longer a MainWindow by then,
    // the window must not hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The planning windows go first, while everything they were given still
    // stands (a box losing the focus on the way out still reaches its store),
    // then what they share; the catalogue waits for its reading. The order
    // does not depend on which was made first.
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_frameWindow, m_bestSetup, m_targets, m_night, m_framing,
                                          m_compareWindow, m_advisorWindow, m_findEquipment})
        delete window;
    delete m_fieldOfView.data();
    for (QObject *shared :
         std::initializer_list<QObject *>{m_deepSky, m_ownedEquipment, m_readNoiseStore, m_advisorSettings})
        delete shared;
}

void MainWindow::selectIndex(QComboBox *list, int index)
{
    {
        ++m_programmaticSelection;
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index < list->count() ? index : -1);
        --m_programmaticSelection;
    }
    if (auto handler = clickHandlerOf(list)) handler();
}

void MainWindow::addEntry(QComboBox *list, const QString &text) { insertEntry(list, list->count(), text); }

void MainWindow::insertEntry(QComboBox *list, int index, const QString &text)
{
    // Qt selects the first entry put into an empty list; a list here keeps
    // its selection (or none) when entries are added.
    const QSignalBlocker blocker(list);
    const int before = list->currentIndex();
    const QString editText = list->isEditable() ? list->currentText() : QString();
    list->insertItem(index, text);
    list->setCurrentIndex(before < 0 ? -1 : (index <= before ? before + 1 : before));
    if (list->isEditable()) list->setEditText(editText);
}

void MainWindow::removeEntry(QComboBox *list, int index)
{
    if (index < 0 || index >= list->count()) return;
    const QSignalBlocker blocker(list);
    const int before = list->currentIndex();
    const QString editText = list->isEditable() ? list->currentText() : QString();
    list->removeItem(index);
    list->setCurrentIndex(before == index ? -1 : (index < before ? before - 1 : before));
    if (list->isEditable()) list->setEditText(editText);
}

void MainWindow::clearEntries(QComboBox *list)
{
    const QSignalBlocker blocker(list);
    const QString editText = list->isEditable() ? list->currentText() : QString();
    list->clear();
    if (list->isEditable()) list->setEditText(editText);
}

std::function<void()> MainWindow::clickHandlerOf(QComboBox *list)
{
    if (list == telescopeList) return [this] { onTelescopeChosen(); };
    if (list == cameraList) return [this] { onCameraChosen(); };
    if (list == binModeList) return [this] { onBinModeChosen(); };
    if (list == skyPictureList) return [this] { onSkyPictureChosen(); };
    if (list == recentTelescopeList) return [this] { onRecentTelescopeChosen(); };
    if (list == recentCameraList) return [this] { onRecentCameraChosen(); };
    return {};
}

void MainWindow::reportFailure(const QString &prefix, const optics::Failure &failure)
{
    m_platform.messageBox(prefix + failure.report());
    errorLink->setText(QString::fromLatin1(errorLineText));
}

void MainWindow::runUntrapped(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const optics::Failure &failure) {
        reportUntrapped(failure);
    }
}

void MainWindow::reportUntrapped(const optics::Failure &failure)
{
    errorLink->setText(QString::fromLatin1(errorLineText));
    m_platform.messageBox(QStringLiteral("An invalid entry has generated an error: ") + failure.report());
}

FieldOfViewWindow *MainWindow::fieldOfViewWindow()
{
    if (m_fieldOfView.isNull()) {
        m_fieldOfView =
            new FieldOfViewWindow(this, fieldOfViewPositionTwips(),
                                  [this](const std::function<void()> &handler) { runUntrapped(handler); });
        connect(m_fieldOfView.data(), &FieldOfViewWindow::closedByUser, this,
                &MainWindow::onFieldOfViewClosed);
    }
    return m_fieldOfView.data();
}

AdvisorSettings &MainWindow::advisorSettings()
{
    if (!m_advisorSettings) m_advisorSettings = new AdvisorSettings(m_platform, this);
    return *m_advisorSettings;
}

ReadNoiseStore &MainWindow::readNoiseStore()
{
    if (!m_readNoiseStore) m_readNoiseStore = new ReadNoiseStore(m_platform, this);
    return *m_readNoiseStore;
}

OneShotColourStore &MainWindow::oneShotColourStore()
{
    if (!m_oneShotColour) m_oneShotColour = new OneShotColourStore(m_platform, this);
    return *m_oneShotColour;
}

OwnedEquipment &MainWindow::ownedEquipment()
{
    if (!m_ownedEquipment) m_ownedEquipment = new OwnedEquipment(m_platform, this);
    return *m_ownedEquipment;
}

SplashWindow *MainWindow::makeSplash()
{
    auto *splash = new SplashWindow(this);
    versionLabel->setText(QStringLiteral("v. ") + versionText());
    connect(splash, &SplashWindow::gone, this, [this] {
        if (m_shutDown) return;
        show();
        fieldOfViewWindow()->show();
    });
    return splash;
}

void MainWindow::setSplash(SplashWindow *splash) { m_splash = splash; }
SplashWindow *MainWindow::splash() const { return m_splash.data(); }

void MainWindow::setSplashStatus(const QString &text)
{
    if (!m_splash.isNull()) m_splash->statusLabel->setText(text);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown();
    event->accept();
}
