#include "ui/dialogs/sky_picture_dialog.h"

#include "app/platform.h"
#include "app/sky_picture_steps.h"
#include "survey/picture_file_name.h"
#include "ui/common/fonts.h"
#include "ui/common/survey_controls.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using sky_survey::PictureFetch;

namespace {

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

SkyPictureDialog::SkyPictureDialog(Platform &platform, QWidget *parent)
    : QDialog(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("SkyPictureDialog"));
    setWindowTitle(QStringLiteral("Get sky picture"));
    setFont(fonts::sansSerif(9));

    targetBox = new QLineEdit(this);
    targetBox->setObjectName(QStringLiteral("targetBox"));
    targetBox->setPlaceholderText(QStringLiteral("M 51, NGC 7000, Horsehead Nebula ..."));
    targetBox->setMinimumWidth(320);
    auto *hint = plainLabel(QStringLiteral("A name, or RA and Dec: \"13 29 52.7 +47 11 43\", "
                                           "\"13:29:52.7 +47:11:43\" or \"202.4696 47.1952\" (degrees).\n"
                                           "The picture shows 1 degree (60 arc-minutes) across, north up."),
                            this);
    hint->setWordWrap(true);

    surveyList = new QComboBox(this);
    surveyList->setObjectName(QStringLiteral("surveyList"));
    survey_controls::fillSurveyList(surveyList, sky_picture::lastSurvey(platform));

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    statusLine = plainLabel(QString(), this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setWordWrap(true);

    getButton = new QPushButton(QStringLiteral("Get picture"), this);
    getButton->setObjectName(QStringLiteral("getButton"));
    getButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(plainLabel(QStringLiteral("Target:"), this), 0, 0);
    grid->addWidget(targetBox, 0, 1);
    grid->addWidget(hint, 1, 1);
    grid->addWidget(plainLabel(QStringLiteral("Survey:"), this), 2, 0);
    grid->addWidget(surveyList, 2, 1, Qt::AlignLeft);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(cancelButton);
    grid->addLayout(progressRow, 3, 0, 1, 2);
    grid->addWidget(statusLine, 4, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(getButton);
    buttons->addWidget(closeButton);
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(getButton, &QPushButton::clicked, this, &SkyPictureDialog::getPicture);
    connect(closeButton, &QPushButton::clicked, this, &SkyPictureDialog::reject);
    connect(cancelButton, &QPushButton::clicked, &m_fetch, &PictureFetch::cancel);
    connect(&m_fetch, &PictureFetch::stageChanged, this, &SkyPictureDialog::showStage);
    connect(&m_fetch, &PictureFetch::progress, this, &SkyPictureDialog::showProgress);
    connect(&m_fetch, &PictureFetch::finished, this, &SkyPictureDialog::fetchFinished);

    setBusy(false);
    targetBox->setFocus();
}

SkyPictureDialog::~SkyPictureDialog() = default;

void SkyPictureDialog::reject()
{
    m_fetch.cancel();
    QDialog::reject();
}

QString SkyPictureDialog::folderPath(const QString &fileName) const
{
    return QDir(m_platform.currentDirectory()).filePath(fileName);
}

void SkyPictureDialog::getPicture()
{
    if (isBusy()) return;
    const std::optional<sky_picture::Target> target =
        sky_picture::readTarget(m_platform, targetBox->text(), m_lookup);
    if (!target) return;
    m_target = target->text;
    const sky_survey::Survey survey = sky_survey::surveyById(surveyList->currentData().toString());
    sky_picture::rememberSurvey(m_platform, survey);

    m_fileName = sky_survey::pictureFileName(m_target, survey.label);
    if (!sky_picture::mayReplace(m_platform, folderPath(m_fileName))) return;
    setBusy(true);
    m_fetch.start(sky_picture::pictureOrder(m_platform, *target, survey));
}

void SkyPictureDialog::showStage(PictureFetch::Stage stage)
{
    statusLine->setText(sky_picture::stageText(stage, m_target, surveyList->currentText()));
}

void SkyPictureDialog::showProgress(qint64 received, qint64 total)
{
    survey_controls::showProgress(progressBar, received, total);
}

void SkyPictureDialog::fetchFinished(PictureFetch::Outcome outcome)
{
    setBusy(false);
    switch (outcome) {
    case PictureFetch::Outcome::Cancelled:
        statusLine->setText(QStringLiteral("The download was cancelled."));
        return;
    case PictureFetch::Outcome::Failed:
        statusLine->clear();
        m_platform.messageBox(m_fetch.failure());
        return;
    case PictureFetch::Outcome::Succeeded:
        break;
    }
    statusLine->clear();
    if (!sky_picture::keepPicture(m_platform, m_fetch.picture(), folderPath(m_fileName))) return;
    m_savedFileName = m_fileName;
    accept();
}

void SkyPictureDialog::setBusy(bool busy)
{
    targetBox->setEnabled(!busy);
    surveyList->setEnabled(!busy);
    getButton->setEnabled(!busy);
    progressBar->setVisible(busy);
    cancelButton->setVisible(busy);
    if (busy) progressBar->setRange(0, 0);
}
