#include "app/sky_picture_steps.h"

#include "app/platform.h"
#include "app/survey_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace sky_picture {

namespace {

QString surveySetting(Platform &platform, const SettingKey &key)
{
    return platform.readSetting(key.key(), key.fallback(),
                                QString::fromLatin1(sky_survey::settings::section));
}

} // namespace

std::optional<Target> readTarget(Platform &platform, const QString &typed, const NameLookup &lookup)
{
    Target target;
    target.text = typed.simplified();
    if (target.text.isEmpty()) {
        platform.messageBox(
            QStringLiteral("Type the name of a target, or its right ascension and declination."));
        return std::nullopt;
    }
    const sky_survey::CoordinateReading coordinates = sky_survey::readCoordinates(target.text);
    if (coordinates.kind == sky_survey::CoordinateReading::Invalid) {
        platform.messageBox(QStringLiteral("The coordinates \"%1\" cannot be used:\r\n%2")
                                .arg(target.text, coordinates.error));
        return std::nullopt;
    }
    if (coordinates.kind == sky_survey::CoordinateReading::Valid)
        target.position = coordinates.position;
    else if (lookup)
        target.position = lookup(target.text);
    return target;
}

sky_survey::Survey lastSurvey(Platform &platform)
{
    return sky_survey::surveyById(surveySetting(platform, sky_survey::settings::LastSurvey));
}

void rememberSurvey(Platform &platform, const sky_survey::Survey &survey)
{
    platform.saveSetting(sky_survey::settings::LastSurvey.key(), survey.hipsId,
                         QString::fromLatin1(sky_survey::settings::section));
}

sky_survey::PictureOrder pictureOrder(Platform &platform, const Target &target,
                                      const sky_survey::Survey &survey, const sky_survey::PictureFrame &frame)
{
    sky_survey::PictureOrder order;
    order.target = target.text;
    order.position = target.position;
    order.survey = survey;
    order.frame = frame;
    order.sesameBase = QUrl(surveySetting(platform, sky_survey::settings::SesameUrl).trimmed());
    order.hips2fitsBase = QUrl(surveySetting(platform, sky_survey::settings::Hips2FitsUrl).trimmed());
    return order;
}

bool mayReplace(Platform &platform, const QString &path)
{
    return !QFileInfo(path).exists() ||
           platform.askYesNo(QStringLiteral("The file %1 already exists.\r\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path))) == Platform::Yes;
}

QString stageText(sky_survey::PictureFetch::Stage stage, const QString &target, const QString &surveyLabel)
{
    if (stage == sky_survey::PictureFetch::Stage::Resolving)
        return QStringLiteral("Looking up \"%1\"...").arg(target);
    return QStringLiteral("Downloading the picture of \"%1\" from %2...").arg(target, surveyLabel);
}

bool keepPicture(Platform &platform, const QByteArray &bytes, const QString &path)
{
    if (QImage::fromData(bytes, "JPEG").isNull()) {
        platform.messageBox(QStringLiteral("The picture sent by the sky survey service (hips2fits) cannot be "
                                           "read as a JPEG picture."));
        return false;
    }
    // Written beside the target and renamed over it at the end: a full or
    // read-only folder leaves no half picture behind, nor a lost old one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    platform.messageBox(QStringLiteral("The picture could not be saved as %1:\r\n%2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

} // namespace sky_picture
