// "Get sky": a square picture of the target, wide enough for the mosaic at any
// angle, fetched by the shared sky fetch controls, saved in the working folder
// and remembered with its centre and width.
#include "app/framing/framing_pictures.h"
#include "survey/picture_file_name.h"
#include "ui/planning/framing/framing_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

namespace {

// Pixels across a framing picture: fine enough for the panel outlines, small
// enough to stay well below the download limit.
constexpr int framingPicturePixels = 1600;

// The standard 60-arc-minute picture keeps the usual name, which the sky
// picture dialog gives it too; a wider one says its width, so that it never
// replaces a picture of the same target that other windows take to be 60
// arc-minutes across.
QString framingFileName(const QString &target, const QString &surveyLabel, double widthArcmin)
{
    if (widthArcmin == framing::defaultPictureWidthArcmin)
        return sky_survey::pictureFileName(target, surveyLabel);
    return sky_survey::pictureFileName(
        target, surveyLabel + QStringLiteral(", %1 arcmin").arg(std::round(widthArcmin)));
}

} // namespace

SkyFetchWidget::Request FramingWindow::fetchRequest(const QString &target, const sky_survey::Survey &survey)
{
    // Whole arc-minutes: the file name then says the width exactly.
    m_fetchWidthArcmin = std::round(optics::framingPictureWidthArcmin(layout()));
    m_fetchTarget = target.simplified();
    return {{framingPicturePixels, m_fetchWidthArcmin / 60},
            framingFileName(target, survey.label, m_fetchWidthArcmin)};
}

void FramingWindow::onPictureFetched(const QString &fileName, const sky_survey::SkyPosition &centre)
{
    framing::rememberPicture(m_platform, fileName, {centre, m_fetchWidthArcmin});
    // The resolver's place for a name the catalogue may not know.
    m_placedNames.insert(m_fetchTarget, centre);
    // Listed and chosen without loading; then loaded once, also when the list
    // already held the name, since the file's picture is new.
    m_pictureName = fileName;
    refreshPictureList();
    {
        const QSignalBlocker blocker(pictureList);
        pictureList->setCurrentIndex(pictureList->findText(fileName));
    }
    showPicture(fileName);
    if (targetBox->text().simplified() == m_fetchTarget) placeTarget(true);
    Q_EMIT pictureSaved(fileName);
}
