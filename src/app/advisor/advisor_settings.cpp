#include "app/advisor/advisor_settings.h"

#include "app/platform.h"
#include "app/settings_keys.h"
#include "app/stored_number.h"
#include "optics/failure.h"
#include "optics/number_text.h"

#include <QLocale>

namespace {

const SettingKey fieldKeys[] = {
    keys::advisor::Seeing,      keys::advisor::Sky,
    keys::advisor::Bandwidth,   keys::advisor::QuantumEfficiency,
    keys::advisor::Obstruction, keys::advisor::NoiseShare,
};

int index(AdvisorSettings::Field field) { return int(field); }

// A stored list position within [0, count); anything else is 0.
int storedChoice(const QString &text, int count)
{
    const std::optional<int> value = storedPosition(text);
    return value && *value >= 0 && *value < count ? *value : 0;
}

} // namespace

AdvisorSettings::AdvisorSettings(Platform &platform, QObject *parent)
    : QuietStore(parent), m_platform(platform)
{
    const QLocale locale;
    for (int i = 0; i < 6; ++i)
        m_texts[i] = shownText(m_platform.readSetting(fieldKeys[i]), locale);
    m_bortle =
        storedChoice(m_platform.readSetting(keys::advisor::Bortle), int(optics::bortleChoices().size()));
    m_filter =
        storedChoice(m_platform.readSetting(keys::advisor::Filter), int(optics::filterChoices().size()));
}

QString AdvisorSettings::storedText(const QString &typed, const QLocale &locale)
{
    const std::optional<optics::Decimal> value = optics::readNumber(typed, locale);
    return value ? value->toString() : typed;
}

QString AdvisorSettings::shownText(const QString &stored, const QLocale &locale)
{
    const QString trimmed = stored.trimmed();
    std::optional<optics::Decimal> value = optics::Decimal::parse(trimmed);
    // Written as typed by an earlier release: a decimal comma.
    if (!value && trimmed.count(u',') == 1 && !trimmed.contains(u'.'))
        value = optics::Decimal::parse(QString(trimmed).replace(u',', u'.'));
    if (!value) return stored;
    try {
        return optics::formatNumber(*value, locale);
    } catch (const optics::Failure &) {
        return stored; // too large to show: the box names the problem when it is read
    }
}

QString AdvisorSettings::text(Field field) const { return m_texts[index(field)]; }

void AdvisorSettings::setText(Field field, const QString &text)
{
    if (m_texts[index(field)] == text) return;
    m_texts[index(field)] = text;
    // The list would otherwise name a class or a filter the figure no longer is.
    if (field == Field::Sky) m_bortle = 0;
    if (field == Field::Bandwidth) m_filter = int(optics::filterChoices().size()) - 1;
    announceChange();
}

optics::AdvisorTexts AdvisorSettings::texts() const
{
    return {m_texts[0], m_texts[1], m_texts[2], m_texts[3], m_texts[4], m_texts[5]};
}

void AdvisorSettings::setBortleChoice(int choice)
{
    const auto &classes = optics::bortleChoices();
    if (choice < 0 || choice >= int(classes.size())) return;
    setChoice(m_bortle, choice, Field::Sky, classes[std::size_t(choice)].skyBrightness);
}

void AdvisorSettings::setFilterChoice(int choice)
{
    const auto &filters = optics::filterChoices();
    if (choice < 0 || choice >= int(filters.size())) return;
    setChoice(m_filter, choice, Field::Bandwidth, filters[std::size_t(choice)].bandwidthNanometres);
}

void AdvisorSettings::setChoice(int &held, int choice, Field field,
                                const std::optional<optics::Decimal> &figure)
{
    bool differs = choice != held;
    held = choice;
    if (figure) {
        const QString text = optics::formatNumber(*figure, QLocale());
        if (m_texts[index(field)] != text) {
            m_texts[index(field)] = text;
            differs = true;
        }
    }
    if (differs) announceChange();
}

void AdvisorSettings::announceChange()
{
    noteChange();
    Q_EMIT changed();
}

bool AdvisorSettings::write()
{
    const QLocale locale;
    for (int i = 0; i < 6; ++i)
        m_platform.saveSetting(fieldKeys[i], storedText(m_texts[i], locale));
    m_platform.saveSetting(keys::advisor::Bortle, QString::number(m_bortle));
    m_platform.saveSetting(keys::advisor::Filter, QString::number(m_filter));
    return true;
}
