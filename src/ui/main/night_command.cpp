// "Night...": tonight at the user's site, made at first use. It takes the
// framing window's target when it opens and whenever the user finishes typing
// one there.
#include "sky/deep_sky_catalogue.h"
#include "ui/common/bring_forward.h"
#include "ui/common/window_keys.h"
#include "ui/main/main_window.h"
#include "ui/planning/framing/framing_window.h"
#include "ui/planning/night/night_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

night::NameLookup MainWindow::targetNameLookup()
{
    // The one deep-sky catalogue of the program, read on a worker thread at
    // its first use; a name typed meanwhile waits for it.
    QPointer<sky::DeepSkyCatalogue> catalogue = &deepSkyCatalogue();
    return [catalogue](const QString &name) -> std::optional<optics::SkyPosition> {
        if (!catalogue) return std::nullopt;
        const sky::DeepSkyObject *object = catalogue->contents().find(name);
        if (!object) return std::nullopt;
        return object->position;
    };
}

NightWindow *MainWindow::nightWindow()
{
    return madeAtFirstUse(m_night, [this] { return makeNightWindow(); });
}

NightWindow *MainWindow::makeNightWindow()
{
    auto *night = new NightWindow(m_platform, targetNameLookup(), this);
    window_keys::applyPlanningKeys(night);
    connect(night, &NightWindow::siteChanged, this, &MainWindow::siteChanged);
    if (m_framing) handFramingTargetToNight(m_framing, night);
    return night;
}

void MainWindow::handFramingTargetToNight(FramingWindow *framing, NightWindow *night)
{
    QLineEdit *box = framing->targetBox;
    connect(box, &QLineEdit::editingFinished, night, [night, box] {
        if (!box->text().trimmed().isEmpty()) night->setTarget(box->text().trimmed());
    });
}

void MainWindow::onNightChosen()
{
    NightWindow *window = nightWindow();
    if (m_framing) {
        const QString target = m_framing->targetBox->text().trimmed();
        if (!target.isEmpty()) window->setTarget(target);
    }
    bringForward(window);
}
