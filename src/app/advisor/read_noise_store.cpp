#include "app/advisor/read_noise_store.h"

#include "app/platform.h"
#include "app/settings_keys.h"
#include "optics/number_text.h"

namespace {

optics::Decimal lowest() { return *optics::Decimal::parse(u"0.1"); }
optics::Decimal highest() { return optics::Decimal(50); }

bool inRange(const optics::Decimal &figure) { return !(figure < lowest()) && !(figure > highest()); }

} // namespace

ReadNoiseReading readTypedReadNoise(const QString &text, const QLocale &locale)
{
    if (text.trimmed().isEmpty()) return {};
    const std::optional<optics::Decimal> figure = optics::readNumber(text, locale);
    if (!figure) return {std::nullopt, QStringLiteral("Read noise is not a number.")};
    if (!inRange(*figure))
        return {std::nullopt, QStringLiteral("Read noise must be from ") +
                                  optics::formatNumber(lowest(), locale) + QStringLiteral(" to ") +
                                  optics::formatNumber(highest(), locale) + QStringLiteral(" e-.")};
    return {figure, {}};
}

QString readNoiseKey(const QString &cameraName)
{
    return keys::advisor::ReadNoise.keyFor(cameraName.isEmpty() ? QStringLiteral("(typed camera)")
                                                                : cameraName);
}

ReadNoiseStore::ReadNoiseStore(Platform &platform, QObject *parent) : QuietStore(parent), m_platform(platform)
{
}

std::optional<optics::Decimal> ReadNoiseStore::stored(const QString &cameraName) const
{
    const QString text = m_platform
                             .readSetting(readNoiseKey(cameraName), keys::advisor::ReadNoise.fallback(),
                                          keys::advisor::ReadNoise.sectionName())
                             .trimmed();
    // Stored with "." only; an edited file's "nan" or "1e9" is no figure.
    const std::optional<optics::Decimal> figure = optics::Decimal::parse(text);
    if (!figure || !inRange(*figure)) return std::nullopt;
    return figure;
}

std::optional<optics::Decimal> ReadNoiseStore::typed(const QString &cameraName) const
{
    const auto held = m_unsaved.constFind(cameraName);
    return held != m_unsaved.cend() ? *held : stored(cameraName);
}

void ReadNoiseStore::setTyped(const QString &cameraName, const std::optional<optics::Decimal> &figure)
{
    if (typed(cameraName) == figure) return;
    m_unsaved.insert(cameraName, figure);
    noteChange();
    Q_EMIT changed();
}

void ReadNoiseStore::discardUnsaved(const QString &cameraName)
{
    const auto held = m_unsaved.find(cameraName);
    if (held == m_unsaved.end()) return;
    const bool differs = *held != stored(cameraName);
    m_unsaved.erase(held);
    if (m_unsaved.isEmpty()) forgetChanges();
    if (differs) Q_EMIT changed();
}

bool ReadNoiseStore::write()
{
    for (auto held = m_unsaved.cbegin(); held != m_unsaved.cend(); ++held)
        m_platform.saveSetting(readNoiseKey(held.key()), *held ? (*held)->toString() : QString(),
                               keys::advisor::ReadNoise.sectionName());
    m_unsaved.clear();
    return true;
}

std::optional<optics::Decimal>
ReadNoiseStore::inUse(const QString &cameraName, const std::optional<optics::Decimal> &catalogueFigure) const
{
    if (const std::optional<optics::Decimal> figure = typed(cameraName)) return figure;
    return catalogueFigure;
}
