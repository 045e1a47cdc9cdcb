// "Best setup for a target...": the window that ranks the user's own setups,
// made at first use and kept. A setup it hands back is selected through the
// lists' own selection path and the Barlow box's own rule, so the boxes,
// results and recent lists follow exactly as when the user picks it here.
#include "app/advisor/advisor_settings.h"
#include "app/advisor/one_shot_colour.h"
#include "app/advisor/read_noise_store.h"
#include "app/targets/framing_target.h"
#include "optics/number_text.h"
#include "optics/sampling_formulas.h"
#include "optics/target_fit.h"
#include "sky/deep_sky_catalogue.h"
#include "sky/name_lookup.h"
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/best/best_setup_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>

namespace {

// The list row of an entry: its row in the table when the list still shows it
// there, else the first entry of that name; -1 when there is none.
int listRowOf(const QComboBox *list, int row, const QString &name)
{
    if (row >= 0 && row < list->count() && list->itemText(row) == name) return row;
    return list->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

} // namespace

BestSetupWindow *MainWindow::bestSetupWindow()
{
    return madeAtFirstUse(m_bestSetup, [this] {
        // Read on a worker thread from the first opening on; a name typed
        // before the reading ends waits for it.
        deepSkyCatalogue().load();
        auto *window =
            new BestSetupWindow(m_state.telescopes, m_state.cameras, ownedEquipment(), advisorSettings(),
                                m_platform, sky::catalogueNameLookup(&deepSkyCatalogue()), this);
        window_keys::applyPlanningKeys(window);
        connect(this, &MainWindow::catalogueChanged, window, &BestSetupWindow::setCatalogue);
        connect(this, &MainWindow::siteChanged, window, &BestSetupWindow::refreshHours);
        connect(this, &MainWindow::nightEveningChanged, window, &BestSetupWindow::setNightEvening);
        if (m_night) window->setNightEvening(m_night->dateBox->date());
        QPointer<ReadNoiseStore> readNoise = &readNoiseStore();
        window->setTypedReadNoise([readNoise](const QString &camera) -> std::optional<optics::Decimal> {
            return readNoise ? readNoise->typed(camera) : std::nullopt;
        });
        connect(readNoise, &ReadNoiseStore::changed, window, &BestSetupWindow::recompute);
        QPointer<OneShotColourStore> colour = &oneShotColourStore();
        window->setCameraIsColour([colour](const QString &camera) {
            return colour ? colour->isColour(camera) : looksOneShotColour(camera);
        });
        connect(colour, &OneShotColourStore::changed, window, &BestSetupWindow::recompute);
        connect(window, &BestSetupWindow::applyChosen, this, &MainWindow::applyBestSetup);
        connect(window, &BestSetupWindow::markMineChosen, this, &MainWindow::showMyEquipment);
        connect(window, &BestSetupWindow::frameChosen, this,
                [this](const BestSetupChoice &choice, const sky::DeepSkyObject &object) {
                    applyBestSetup(choice);
                    const targets::FramingTarget target =
                        targets::framingTarget(object, choice.fit, choice.fieldHeight > choice.fieldWidth);
                    FramingWindow *framing = framingWindow();
                    framing->refreshPictureList();
                    framing->frameTarget(target.name, target.position, target.angleDegrees, target.across,
                                         target.down);
                    bringForward(framing);
                });
        return window;
    });
}

void MainWindow::onBestSetupChosen() { bringForward(bestSetupWindow()); }

void MainWindow::applyBestSetup(const BestSetupChoice &choice)
{
    const int telescope = listRowOf(telescopeList, choice.telescopeRow, choice.telescopeName);
    const int camera = listRowOf(cameraList, choice.cameraRow, choice.cameraName);
    if (telescope < 0 || camera < 0) return;
    runUntrapped([this, telescope, camera] {
        selectIndex(telescopeList, telescope);
        selectIndex(cameraList, camera);
    });
    // Typed into the box, its own rule checks the factor and recalculates;
    // leaving it then applies the box's leave rule, as a user moving on does.
    barlowBox->setText(optics::formatNumber(choice.factor, QLocale()));
    onBarlowLeft();
    const int bin = binModeList->findText(optics::binModeText(choice.binFactor));
    if (bin >= 0 && bin != binModeList->currentIndex())
        runUntrapped([this, bin] { selectIndex(binModeList, bin); });
}
