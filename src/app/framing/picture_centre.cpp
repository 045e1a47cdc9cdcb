/*
 * Finds where a picture lies on the sky by trying sources in a fixed order: remembered facts, then
 * the centre the user typed, then the object named by the file. The typed centre is stored in the
 * settings under a key made from the file name, so reading and saving must build that key alike.
 */
#include "app/framing/picture_centre.h"

#include "app/platform.h"
#include "app/resolve_target.h"
#include "app/settings_keys.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace framing {

std::optional<NamedPosition> objectInFileName(const QString &fileName, const sky::NameLookup &lookup)
{
    if (!lookup) return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = QFileInfo(fileName).completeBaseName().split(blanks, Qt::SkipEmptyParts);
    // Shortest first: "M35 and NGC 2158" shows M 35 before anything longer
    // could stand for another object.
    for (qsizetype count = 1; count <= words.size(); ++count) {
        // For "NGC 7000 wide.jpg" the lookup is asked for "NGC", then "NGC 7000", and the first
        // answer ends the search.
        const QString name = words.first(count).join(u' ');
        const sky::NameAnswer answer = lookup(name);
        if (answer.object) return NamedPosition{name, answer.object->position};
    }
    return std::nullopt;
}

QString givenCentre(Platform &platform, const QString &fileName)
{
    return platform.readSetting(keys::framing_centres::pictureKey(fileName), QString(),
                                QString::fromLatin1(keys::framing_centres::section));
}

void saveGivenCentre(Platform &platform, const QString &fileName, const QString &typed)
{
    // Blanks are trimmed and runs of them collapsed, so typing only blanks stores an empty text,
    // which placedPicture takes as no centre given.
    platform.saveSetting(keys::framing_centres::pictureKey(fileName), typed.simplified(),
                         QString::fromLatin1(keys::framing_centres::section));
}

std::optional<PictureFacts> placedPicture(Platform &platform, const QString &fileName,
                                          const sky::NameLookup &lookup, double widthArcmin)
{
    if (const std::optional<PictureFacts> remembered = rememberedPicture(platform, fileName))
        return remembered;
    const QString typed = givenCentre(platform, fileName);
    if (!typed.isEmpty()) {
        if (const std::optional<optics::SkyPosition> centre = resolveTarget(typed, lookup).position)
            return PictureFacts{*centre, widthArcmin};
        // A typed centre that cannot be resolved ends the search; falling back to the file name
        // would hide the user's mistake behind another place.
        return std::nullopt;
    }
    if (const std::optional<NamedPosition> named = objectInFileName(fileName, lookup))
        return PictureFacts{named->position, widthArcmin};
    return std::nullopt;
}

} // namespace framing
