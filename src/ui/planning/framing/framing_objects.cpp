// Catalogue objects in the framing window: one handed over to frame, found on
// a picture of the folder when there is one; and the objects on a picture with
// known coordinates outlined over it.
#include "app/framing/framing_pictures.h"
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
    if (!outlinesBox->isChecked() || !m_facts || !m_deepSky || m_picture.isNull()) {
        view->setObjectOutlines({});
        return;
    }
    // Read on a worker thread at the first picture that needs it; drawn once loaded().
    if (!m_deepSky->isLoaded()) {
        m_deepSky->load();
        view->setObjectOutlines({});
        return;
    }
    optics::SkyPicture sky;
    sky.widthPixels = m_picture.width();
    sky.heightPixels = m_picture.height();
    sky.widthArcmin = m_facts->widthArcmin;
    sky.centre = m_facts->centre;
    view->setObjectOutlines(framing::objectOutlines(m_deepSky->contents(), sky, m_outlineMagnitude));
}

void FramingWindow::onOutlineMagnitudeTyped()
{
    const std::optional<double> limit = optics::readDouble(outlineMagnitudeBox->text(), QLocale());
    if (!limit || *limit < -30 || *limit > 30) {
        inputHint->setText(QStringLiteral("The outline magnitude is a number, such as 12."));
        return;
    }
    inputHint->clear();
    m_outlineMagnitude = *limit;
    m_platform.saveSetting(keys::framing::OutlineMagnitude, QString::number(*limit, 'g', 15));
    updateOutlines();
}

QString FramingWindow::pictureShowing(const optics::SkyPosition &position) const
{
    // Of the pictures with remembered coordinates that hold the object in
    // their middle half, the one whose centre lies nearest to it.
    QString best;
    double bestDistance = 0;
    for (int i = 0; i < pictureList->count(); ++i) {
        const QString name = pictureList->itemText(i);
        const std::optional<framing::PictureFacts> facts = framing::rememberedPicture(m_platform, name);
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
    targetBox->setText(name);
    statusLine->clear();
    const int largest = panelsAcrossBox->maximum();
    {
        const QSignalBlocker blockAcross(panelsAcrossBox), blockDown(panelsDownBox);
        panelsAcrossBox->setValue(std::clamp(across, 1, largest));
        panelsDownBox->setValue(std::clamp(down, 1, panelsDownBox->maximum()));
    }
    QStringList notes;
    if (across > largest || down > panelsDownBox->maximum())
        notes << QStringLiteral("%1 needs %2 x %3 panels; this window lays out at most %4 x %5.")
                     .arg(name)
                     .arg(across)
                     .arg(down)
                     .arg(largest)
                     .arg(panelsDownBox->maximum());

    const QString picture = pictureShowing(position);
    if (!picture.isEmpty()) {
        if (picture != m_pictureName) {
            const QSignalBlocker blocker(pictureList);
            pictureList->setCurrentIndex(pictureList->findText(picture));
        }
        if (picture != m_pictureName || m_picture.isNull()) showPicture(picture);
        // The mosaic centred on the object.
        if (m_facts) {
            if (const std::optional<optics::SkyOffset> offset =
                    optics::skyToOffset(m_facts->centre, position))
                m_centre = *offset;
        }
    } else {
        notes << QStringLiteral("The folder has no picture of %1 yet: \"Get sky\" fetches one.").arg(name);
        fetchButton->setFocus(Qt::OtherFocusReason);
    }
    statusLine->setText(notes.join(u' '));
    setAngle(angleDegrees); // also lays out the mosaic
}
