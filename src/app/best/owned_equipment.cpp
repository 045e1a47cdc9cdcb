#include "app/best/owned_equipment.h"

#include "app/platform.h"
#include "app/settings_keys.h"

#include <algorithm>

namespace {

const QChar separator = u'\n';

const SettingKey &keyOf(catalogue::Kind kind)
{
    return kind == catalogue::Kind::Telescope ? keys::mine::Telescopes : keys::mine::Cameras;
}

QSet<QString> read(Platform &platform, const SettingKey &key)
{
    const QStringList names = platform.readSetting(key).split(separator);
    QSet<QString> marks;
    for (const QString &name : names)
        if (!name.isEmpty()) marks.insert(name);
    return marks;
}

} // namespace

OwnedEquipment::OwnedEquipment(Platform &platform, QObject *parent) : QObject(parent), m_platform(platform)
{
    m_telescopes = read(platform, keys::mine::Telescopes);
    m_cameras = read(platform, keys::mine::Cameras);
}

bool OwnedEquipment::isMine(catalogue::Kind kind, const QString &name) const
{
    return marksOf(kind).contains(name);
}

void OwnedEquipment::setMine(catalogue::Kind kind, const QString &name, bool mine)
{
    // An empty name cannot be stored apart from the separators.
    if (name.isEmpty() || isMine(kind, name) == mine) return;
    QSet<QString> &marks = marksOf(kind);
    if (mine)
        marks.insert(name);
    else
        marks.remove(name);
    save(kind);
    Q_EMIT changed();
}

QSet<QString> &OwnedEquipment::marksOf(catalogue::Kind kind)
{
    return kind == catalogue::Kind::Telescope ? m_telescopes : m_cameras;
}

const QSet<QString> &OwnedEquipment::marksOf(catalogue::Kind kind) const
{
    return kind == catalogue::Kind::Telescope ? m_telescopes : m_cameras;
}

void OwnedEquipment::save(catalogue::Kind kind)
{
    // Sorted, so that the file does not change with the set's inner order.
    QStringList names(marksOf(kind).cbegin(), marksOf(kind).cend());
    std::sort(names.begin(), names.end());
    m_platform.saveSetting(keyOf(kind), names.join(separator));
}
