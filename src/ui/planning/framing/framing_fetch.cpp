// "Get sky": a square picture of the target, wide enough for the mosaic at any
// angle, fetched through the same client, checks and limits as every sky
// picture, saved in the working folder and remembered with its centre and width.
#include "app/framing/framing_pictures.h"
#include "app/platform.h"
#include "app/sky_picture_steps.h"
#include "survey/picture_file_name.h"
#include "ui/planning/framing/framing_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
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

void FramingWindow::fetchPicture()
{
    if (isBusy()) return;
    const std::optional<sky_picture::Target> target =
        sky_picture::readTarget(m_platform, targetBox->text(), m_lookup);
    if (!target) return;
    const sky_survey::Survey survey = sky_survey::surveyById(surveyList->currentData().toString());
    sky_picture::rememberSurvey(m_platform, survey);

    // Whole arc-minutes: the file name then says the width exactly.
    m_fetchWidthArcmin = std::round(optics::framingPictureWidthArcmin(layout()));
    m_fetchTarget = target->text;
    m_fetchFileName = framingFileName(m_fetchTarget, survey.label, m_fetchWidthArcmin);
    if (!sky_picture::mayReplace(m_platform, folderPath(m_fetchFileName))) return;
    setBusy(true);
    m_fetch.start(sky_picture::pictureOrder(m_platform, *target, survey,
                                            {framingPicturePixels, m_fetchWidthArcmin / 60}));
}

void FramingWindow::fetchFinished(sky_survey::PictureFetch::Outcome outcome)
{
    setBusy(false);
    statusLine->clear();
    switch (outcome) {
    case sky_survey::PictureFetch::Outcome::Cancelled:
        statusLine->setText(QStringLiteral("The download was cancelled."));
        return;
    case sky_survey::PictureFetch::Outcome::Failed:
        m_platform.messageBox(m_fetch.failure());
        return;
    case sky_survey::PictureFetch::Outcome::Succeeded:
        break;
    }
    if (!sky_picture::keepPicture(m_platform, m_fetch.picture(), folderPath(m_fetchFileName))) return;
    const sky_survey::SkyPosition centre = m_fetch.position();
    framing::rememberPicture(m_platform, m_fetchFileName,
                             {{centre.raDegrees, centre.decDegrees}, m_fetchWidthArcmin});
    // Listed and chosen without loading; then loaded once, also when the list
    // already held the name, since the file's picture is new.
    m_pictureName = m_fetchFileName;
    refreshPictureList();
    {
        const QSignalBlocker blocker(pictureList);
        pictureList->setCurrentIndex(pictureList->findText(m_fetchFileName));
    }
    showPicture(m_fetchFileName);
    Q_EMIT pictureSaved(m_fetchFileName);
}

void FramingWindow::setBusy(bool busy)
{
    targetBox->setEnabled(!busy);
    surveyList->setEnabled(!busy);
    fetchButton->setEnabled(!busy);
    progressBar->setVisible(busy);
    cancelButton->setVisible(busy);
    if (busy) progressBar->setRange(0, 0);
}
