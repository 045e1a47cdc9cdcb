#include "app/resolve_target.h"

#include "optics/sky_coordinate_reading.h"
#include "optics/sky_coordinate_text.h"

ResolvedTarget resolveTarget(const QString &typed, const sky::NameLookup &lookup)
{
    using Kind = ResolvedTarget::Kind;
    ResolvedTarget target;
    target.text = typed.simplified();
    if (target.text.isEmpty()) {
        target.problem = QStringLiteral("Type a target's name or coordinates.");
        return target;
    }
    const optics::CoordinateReading coordinates = optics::readCoordinates(target.text);
    if (coordinates.kind == optics::CoordinateReading::Valid) {
        target.kind = Kind::Coordinates;
        target.position = coordinates.position;
        return target;
    }
    if (coordinates.kind == optics::CoordinateReading::Invalid) {
        target.kind = Kind::BadCoordinates;
        target.problem =
            QStringLiteral("The coordinates \"%1\" cannot be used: %2").arg(target.text, coordinates.error);
        return target;
    }
    const sky::NameAnswer answer = lookup ? lookup(target.text) : sky::NameAnswer{};
    switch (answer.kind) {
    case sky::NameAnswer::Kind::Found:
        target.kind = Kind::CatalogueObject;
        target.object = answer.object;
        target.position = answer.object->position;
        return target;
    case sky::NameAnswer::Kind::Several:
        target.kind = Kind::SeveralObjects;
        target.problem = answer.problem;
        return target;
    case sky::NameAnswer::Kind::Unavailable:
        target.kind = Kind::CatalogueUnavailable;
        target.problem = answer.problem;
        return target;
    case sky::NameAnswer::Kind::Unknown:
        break;
    }
    target.kind = Kind::UnknownName;
    target.problem =
        QStringLiteral("Unknown target \"%1\": type a catalogue name or coordinates.").arg(target.text);
    return target;
}

QString resolvedObjectText(const ResolvedTarget &target, const QLocale &locale)
{
    if (!target.object || !target.position) return {};
    const sky::DeepSkyObject &object = *target.object;
    QString name = object.displayName();
    if (!object.messier.isEmpty() && object.messier != object.identifier)
        name += QStringLiteral(" (%1)").arg(object.identifier);
    return QStringLiteral("%1 at %2 %3")
        .arg(name, optics::rightAscensionText(target.position->raDegrees, locale),
             optics::declinationText(target.position->decDegrees));
}
