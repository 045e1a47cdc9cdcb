#include "app/framing/picture_centre.h"

#include "app/platform.h"
#include "app/settings_keys.h"
#include "optics/sky_coordinate_reading.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace framing {

std::optional<NamedPosition> objectInFileName(const QString &fileName, const PositionOfName &positionOf)
{
    if (!positionOf) return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = QFileInfo(fileName).completeBaseName().split(blanks, Qt::SkipEmptyParts);
    // Shortest first: "M35 and NGC 2158" shows M 35 before anything longer
    // could stand for another object.
    for (qsizetype count = 1; count <= words.size(); ++count) {
        const QString name = words.first(count).join(u' ');
        if (const std::optional<optics::SkyPosition> position = positionOf(name))
            return NamedPosition{name, *position};
    }
    return std::nullopt;
}

CentreReading readCentre(const QString &typed, const PositionOfName &positionOf)
{
    const QString text = typed.simplified();
    const optics::CoordinateReading coordinates = optics::readCoordinates(text);
    if (coordinates.kind == optics::CoordinateReading::Valid) return {coordinates.position, {}};
    if (coordinates.kind == optics::CoordinateReading::Invalid) return {std::nullopt, coordinates.error};
    if (positionOf) {
        if (const std::optional<optics::SkyPosition> position = positionOf(text)) return {position, {}};
    }
    return {std::nullopt,
            QStringLiteral("\"%1\" is neither coordinates nor the name of one object of the deep-sky "
                           "catalogue.")
                .arg(text)};
}

QString givenCentre(Platform &platform, const QString &fileName)
{
    return platform.readSetting(keys::framing_centres::pictureKey(fileName), QString(),
                                QString::fromLatin1(keys::framing_centres::section));
}

void saveGivenCentre(Platform &platform, const QString &fileName, const QString &typed)
{
    platform.saveSetting(keys::framing_centres::pictureKey(fileName), typed.simplified(),
                         QString::fromLatin1(keys::framing_centres::section));
}

} // namespace framing
