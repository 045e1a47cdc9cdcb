#include "ui/dialogs/sky_picture_dialog.h"

#include "ui/common/fonts.h"
#include "app/platform.h"
#include "survey/picture_file_name.h"
#include "app/survey_settings.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

using sky_survey::PictureFetch;

namespace {

QString surveySetting(Platform &platform, const SettingKey &key)
{
    return platform.readSetting(key.key(), key.fallback(),
                                QString::fromLatin1(sky_survey::settings::section));
}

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
    for (const sky_survey::Survey &survey : sky_survey::surveys())
        surveyList->addItem(survey.label, survey.hipsId);
    const QString last =
        sky_survey::surveyById(surveySetting(platform, sky_survey::settings::LastSurvey)).hipsId;
    surveyList->setCurrentIndex(surveyList->findData(last));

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
    m_target = targetBox->text().simplified();
    if (m_target.isEmpty()) {
        m_platform.messageBox(
            QStringLiteral("Type the name of a target, or its right ascension and declination."));
        return;
    }
    const sky_survey::CoordinateReading coordinates = sky_survey::readCoordinates(m_target);
    if (coordinates.kind == sky_survey::CoordinateReading::Invalid) {
        m_platform.messageBox(
            QStringLiteral("The coordinates \"%1\" cannot be used:\r\n%2").arg(m_target, coordinates.error));
        return;
    }
    const sky_survey::Survey survey = sky_survey::surveyById(surveyList->currentData().toString());
    m_platform.saveSetting(sky_survey::settings::LastSurvey.key(), survey.hipsId,
                           QString::fromLatin1(sky_survey::settings::section));

    m_fileName = sky_survey::pictureFileName(m_target, survey.label);
    const QString path = folderPath(m_fileName);
    if (QFileInfo(path).exists() &&
        m_platform.askYesNo(QStringLiteral("The file %1 already exists.\r\nDo you want to replace it?")
                                .arg(QDir::toNativeSeparators(path))) != Platform::Yes)
        return;

    sky_survey::PictureOrder order;
    order.target = m_target;
    if (coordinates.kind == sky_survey::CoordinateReading::Valid) order.position = coordinates.position;
    order.survey = survey;
    order.sesameBase = QUrl(surveySetting(m_platform, sky_survey::settings::SesameUrl).trimmed());
    order.hips2fitsBase = QUrl(surveySetting(m_platform, sky_survey::settings::Hips2FitsUrl).trimmed());
    setBusy(true);
    m_fetch.start(order);
}

void SkyPictureDialog::showStage(PictureFetch::Stage stage)
{
    if (stage == PictureFetch::Stage::Resolving)
        statusLine->setText(QStringLiteral("Looking up \"%1\"...").arg(m_target));
    else
        statusLine->setText(QStringLiteral("Downloading the picture of \"%1\" from %2...")
                                .arg(m_target, surveyList->currentText()));
}

void SkyPictureDialog::showProgress(qint64 received, qint64 total)
{
    if (total <= 0) {
        progressBar->setRange(0, 0); // size unknown: a busy bar
        return;
    }
    progressBar->setRange(0, int(total / 1024));
    progressBar->setValue(int(received / 1024));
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
    const QByteArray bytes = m_fetch.picture();
    statusLine->clear();
    if (QImage::fromData(bytes, "JPEG").isNull()) {
        m_platform.messageBox(
            QStringLiteral("The picture sent by the sky survey service (hips2fits) cannot be "
                           "read as a JPEG picture."));
        return;
    }
    if (!savePicture(bytes)) return;
    m_savedFileName = m_fileName;
    accept();
}

bool SkyPictureDialog::savePicture(const QByteArray &bytes)
{
    // Written beside the target and renamed over it at the end: a full or
    // read-only folder leaves no half picture behind, nor a lost old one.
    const QString path = folderPath(m_fileName);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    m_platform.messageBox(QStringLiteral("The picture could not be saved as %1:\r\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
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
