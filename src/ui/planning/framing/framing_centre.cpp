// Where the chosen picture lies on the sky. A fetched picture's centre and
// width are remembered; any other picture takes the centre typed for it in
// "Picture centre", or else the object its file name starts with, and the
// typed width. Without a centre the panels are given as offsets.
#include "app/framing/framing_pictures.h"
#include "app/framing/picture_centre.h"
#include "optics/number_text.h"
#include "sky/deep_sky_catalogue.h"
#include "ui/common/unit_words.h"
#include "ui/planning/framing/framing_window.h"

#include <QLabel>
#include <QLineEdit>

framing::PositionOfName FramingWindow::catalogueLookup(bool waitForReading)
{
    if (!m_deepSky) return {};
    if (!m_deepSky->isLoaded() && !waitForReading) {
        // Read on a worker thread; the picture is placed again once it is in.
        m_deepSky->load();
        return {};
    }
    const sky::DeepSkyContents &contents = m_deepSky->contents();
    return [&contents](const QString &name) -> std::optional<optics::SkyPosition> {
        if (const sky::DeepSkyObject *object = contents.find(name)) return object->position;
        return std::nullopt;
    };
}

void FramingWindow::updatePictureFacts()
{
    m_facts.reset();
    m_widthRemembered = false;
    m_pictureNote.clear();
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
        const framing::CentreReading reading = framing::readCentre(typed, catalogueLookup(true));
        centre = reading.position;
        if (centre)
            m_pictureNote = QStringLiteral("The panels' RA and Dec take %1 to be %2 %3 wide: type its real "
                                           "width in \"Picture width\" if it shows more or less.")
                                .arg(m_pictureName, optics::formatDouble(m_typedWidth, QLocale()),
                                     unit_words::arcMinutes());
        else
            m_pictureNote = reading.problem;
    } else if (const framing::PositionOfName lookup = catalogueLookup(false)) {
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
    updateOutlines();
    updateMosaic();
}

void FramingWindow::onCatalogueLoaded()
{
    if (!m_facts && !m_picture.isNull()) updatePictureFacts();
    updateOutlines();
    updateMosaic();
}
