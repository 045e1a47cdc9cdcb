// Catalogue objects in the framing window: one handed over to frame, found on
// a picture of the folder when there is one; and the objects on a picture with
// known coordinates outlined over it.
#include "app/framing/framing_pictures.h"
#include "app/framing/picture_centre.h"
#include "app/held_figures.h"
#include "app/platform.h"
#include "app/settings_keys.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/planning/framing/framing_view.h"
#include "ui/planning/framing/framing_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <cmath>

void FramingWindow::setDeepSkyCatalogue(sky::DeepSkyCatalogue *catalogue)
{
    if (m_deepSky) m_deepSky->disconnect(this);
    m_deepSky = catalogue;
    if (m_deepSky)
        connect(m_deepSky, &sky::DeepSkyCatalogue::loaded, this, &FramingWindow::onCatalogueLoaded);
    onCatalogueLoaded();
}

void FramingWindow::updateOutlines()
{
    outlineMagnitudeBox->setEnabled(outlinesBox->isChecked());
    if (!outlinesBox->isChecked() || !m_frame.centre || !m_deepSky) {
        view->setObjectOutlines({});
        return;
    }
    // Read on a worker thread at the first picture that needs it; drawn once loaded().
    if (!m_deepSky->isLoaded()) {
        m_deepSky->load();
        view->setObjectOutlines({});
        return;
    }
    view->setObjectOutlines(framing::objectOutlines(m_deepSky->contents(), m_frame, m_outlineMagnitude));
}

void FramingWindow::onOutlineMagnitudeTyped()
{
    // Drawn at once; stored once the box is left or the typing rests.
    const std::optional<QString> limit = checkedFigure(outlineMagnitudeBox->text(), QLocale(), -30, 30);
    m_figures->holdOrDrop(keys::framing::OutlineMagnitude, limit);
    showInputProblems();
    if (!limit) return;
    m_outlineMagnitude = limit->toDouble();
    updateOutlines();
}

QString FramingWindow::pictureShowing(const optics::SkyPosition &position,
                                      const sky::NameLookup &lookup) const
{
    // Of the pictures placed on the sky that hold the object in their middle
    // half, the one whose centre lies nearest to it.
    QString best;
    double bestDistance = 0;
    for (int i = 0; i < pictureList->count(); ++i) {
        const QString name = pictureList->itemText(i);
        const std::optional<framing::PictureFacts> facts =
            framing::placedPicture(m_platform, name, lookup, m_typedWidth);
        if (!facts) continue;
        const std::optional<optics::SkyOffset> offset = optics::skyToOffset(facts->centre, position);
        if (!offset || std::abs(offset->eastArcmin) > facts->widthArcmin / 4 ||
            std::abs(offset->northArcmin) > facts->widthArcmin / 4)
            continue;
        const double distance = std::hypot(offset->eastArcmin, offset->northArcmin);
        if (best.isEmpty() || distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

void FramingWindow::frameTarget(const QString &name, const optics::SkyPosition &position, double angleDegrees,
                                int across, int down)
{
    if (isBusy()) fetcher->cancel();
    statusLine->clear();
    const int largest = panelsAcrossBox->maximum();
    {
        const QSignalBlocker blockAcross(panelsAcrossBox), blockDown(panelsDownBox);
        panelsAcrossBox->setValue(std::clamp(across, 1, largest));
        panelsDownBox->setValue(std::clamp(down, 1, panelsDownBox->maximum()));
    }
    // The catalogue's place for the name, whatever a resolver would say.
    const QString text = name.simplified();
    m_placedNames.insert(text, position);
    targetBox->setText(text);
    m_targetSky.reset(); // placed afresh, even for the name already there
    placeTarget(true);
    if (m_targetSky &&
        (m_targetSky->raDegrees != position.raDegrees || m_targetSky->decDegrees != position.decDegrees)) {
        m_targetSky = position; // typed coordinates never reach here; a catalogue twin might
        m_frameStale = true;
    }
    if (across > largest || down > panelsDownBox->maximum())
        m_targetNote = QStringLiteral("%1 needs %2 x %3 panels; this window lays out at most %4 x %5.")
                           .arg(name, QString::number(across), QString::number(down),
                                QString::number(largest), QString::number(panelsDownBox->maximum()));
    if (m_plainSky || m_picture.isNull()) fetchButton->setFocus(Qt::OtherFocusReason);
    setAngle(angleDegrees); // also lays out the mosaic
}
