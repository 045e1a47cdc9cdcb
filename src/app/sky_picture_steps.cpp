#include "app/sky_picture_steps.h"

#include "app/file_saving.h"
#include "app/platform.h"
#include "app/resolve_target.h"
#include "app/survey_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace sky_picture {

std::optional<Target> readTarget(Platform &platform, const QString &typed, const sky::NameLookup &lookup)
{
    const ResolvedTarget resolved = resolveTarget(typed, lookup);
    switch (resolved.kind) {
    case ResolvedTarget::Kind::Nothing:
    case ResolvedTarget::Kind::BadCoordinates:
    case ResolvedTarget::Kind::SeveralObjects:
        platform.messageBox(resolved.problem);
        return std::nullopt;
    case ResolvedTarget::Kind::CatalogueUnavailable:
        return Target{resolved.text, std::nullopt, resolved.problem};
    case ResolvedTarget::Kind::Coordinates:
    case ResolvedTarget::Kind::CatalogueObject:
    case ResolvedTarget::Kind::UnknownName:
        break;
    }
    return Target{resolved.text, resolved.position, {}};
}

sky_survey::Survey lastSurvey(Platform &platform)
{
    return sky_survey::surveyById(platform.readSetting(sky_survey::settings::LastSurvey));
}

void rememberSurvey(Platform &platform, const sky_survey::Survey &survey)
{
    platform.saveSetting(sky_survey::settings::LastSurvey, survey.hipsId);
}

sky_survey::PictureOrder pictureOrder(Platform &platform, const Target &target,
                                      const sky_survey::Survey &survey, const sky_survey::PictureFrame &frame)
{
    sky_survey::PictureOrder order;
    order.target = target.text;
    order.position = target.position;
    order.survey = survey;
    order.frame = frame;
    order.sesameBase = QUrl(platform.readSetting(sky_survey::settings::SesameUrl).trimmed());
    order.hips2fitsBase = QUrl(platform.readSetting(sky_survey::settings::Hips2FitsUrl).trimmed());
    return order;
}

bool mayReplace(Platform &platform, const QString &path)
{
    return !QFileInfo(path).exists() ||
           platform.askYesNo(QStringLiteral("The file %1 already exists.\r\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path))) == Platform::Yes;
}

QString stageText(sky_survey::PictureFetch::Stage stage, const Target &target, const QString &surveyLabel)
{
    if (stage == sky_survey::PictureFetch::Stage::Resolving) {
        const QString asking = QStringLiteral("Looking up \"%1\"...").arg(target.text);
        return target.note.isEmpty() ? asking : target.note + u' ' + asking;
    }
    return QStringLiteral("Downloading the picture of \"%1\" from %2...").arg(target.text, surveyLabel);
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
    const QString reason = file_saving::writeWhole(path, file_saving::bytesWriter(bytes));
    if (reason.isEmpty()) return true;
    platform.messageBox(QStringLiteral("The picture could not be saved as %1:\r\n%2")
                            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

} // namespace sky_picture
