// Where the target and the chosen picture lie on the sky. The target box's
// text places the mosaic: coordinates, a catalogue object, or a name a fetch
// or an import placed. A fetched picture's centre and width are remembered;
// any other picture takes the centre typed for it in "Picture centre", or
// else the object its file name starts with, and the typed width: that is the
// picture's own fact and never moves the mosaic. Without a target or a
// picture centre the panels are given as offsets.
#include "app/framing/framing_pictures.h"
#include "app/framing/picture_centre.h"
#include "app/resolve_target.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/common/unit_words.h"
#include "ui/planning/framing/framing_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

sky::NameLookup FramingWindow::catalogueLookup(bool waitForReading)
{
    if (!m_deepSky) return {};
    if (!m_deepSky->isLoaded() && !waitForReading) {
        // Read on a worker thread; the picture is placed again once it is in.
        m_deepSky->load();
        return {};
    }
    return sky::catalogueNameLookup(m_deepSky);
}

void FramingWindow::placeTarget(bool userChange)
{
    const QString text = targetBox->text().simplified();
    if (userChange && m_targetSky && text == m_placedTarget) return; // nothing new
    const std::optional<optics::SkyPosition> before = m_targetSky;
    m_targetSky.reset();
    m_placedTarget.clear();
    m_targetNote.clear();
    if (!text.isEmpty()) {
        const sky::NameLookup lookup = catalogueLookup(userChange);
        const bool catalogueComing = !lookup && m_deepSky && !m_deepSky->isLoaded();
        const ResolvedTarget reading = resolveTarget(text, lookup);
        if (reading.position)
            m_targetSky = reading.position;
        else if (const auto placed = m_placedNames.constFind(text); placed != m_placedNames.constEnd())
            m_targetSky = *placed;
        else if (!catalogueComing)
            m_targetNote = reading.problem +
                           QStringLiteral(" The panels have no sky positions until it is found: \"Get sky\" "
                                          "asks the name resolver.");
        if (m_targetSky) m_placedTarget = text;
    }
    const bool moved = m_targetSky.has_value() != before.has_value() ||
                       (m_targetSky && (m_targetSky->raDegrees != before->raDegrees ||
                                        m_targetSky->decDegrees != before->decDegrees));
    if (userChange && moved) {
        // A new target: the mosaic starts on it, over a picture that shows it.
        m_centre = {};
        m_plainWidthArcmin = 0;
        if (m_targetSky) {
            const sky::NameLookup lookup = catalogueLookup(false);
            const bool shown =
                m_facts && !m_picture.isNull() && pictureShowing(*m_targetSky, lookup) == m_pictureName;
            const QString picture = shown ? m_pictureName : pictureShowing(*m_targetSky, lookup);
            if (!picture.isEmpty() && picture != m_pictureName) {
                {
                    const QSignalBlocker blocker(pictureList);
                    pictureList->setCurrentIndex(pictureList->findText(picture));
                }
                showPicture(picture);
                return;
            }
        }
    }
    m_frameStale = true;
    updateMosaic();
}

void FramingWindow::updatePictureFacts()
{
    m_facts.reset();
    m_widthRemembered = false;
    m_pictureNote.clear();
    m_frameStale = true;
    centreBox->setPlaceholderText(QStringLiteral("RA and Dec, or an object's name"));
    if (m_picture.isNull()) return;
    if (const std::optional<framing::PictureFacts> remembered =
            framing::rememberedPicture(m_platform, m_pictureName)) {
        m_facts = remembered;
        m_widthRemembered = true;
        return;
    }
    const QString typed = centreBox->text().simplified();
    std::optional<optics::SkyPosition> centre;
    if (!typed.isEmpty()) {
        // A name typed by the user is worth the short wait for the catalogue.
        const ResolvedTarget reading = resolveTarget(typed, catalogueLookup(true));
        centre = reading.position;
        if (centre)
            m_pictureNote = QStringLiteral("The panels' RA and Dec take %1 to be %2 %3 wide: type its real "
                                           "width in \"Picture width\" if it shows more or less.")
                                .arg(m_pictureName, optics::formatDouble(m_typedWidth, QLocale()),
                                     unit_words::arcMinutes());
        else
            m_pictureNote = reading.problem;
    } else if (const sky::NameLookup lookup = catalogueLookup(false)) {
        if (const std::optional<framing::NamedPosition> named =
                framing::objectInFileName(m_pictureName, lookup)) {
            centre = named->position;
            centreBox->setPlaceholderText(QStringLiteral("%1, from the file name").arg(named->name));
        }
    } else if (m_deepSky) {
        return; // placed when the catalogue is read
    }
    // Without a centre the panels are offsets; the export's tool tip says
    // what would give them coordinates.
    if (centre) m_facts = framing::PictureFacts{*centre, m_typedWidth};
}

void FramingWindow::onCentreEntered()
{
    if (m_picture.isNull() || m_widthRemembered) return;
    const QString typed = centreBox->text().simplified();
    if (typed == framing::givenCentre(m_platform, m_pictureName)) return; // nothing new
    framing::saveGivenCentre(m_platform, m_pictureName, typed);
    updatePictureFacts();
    updateMosaic();
}

void FramingWindow::onCatalogueLoaded()
{
    if (!m_facts && !m_picture.isNull()) updatePictureFacts();
    if (!m_targetSky) placeTarget(false);
    m_frameStale = true;
    updateMosaic();
}
