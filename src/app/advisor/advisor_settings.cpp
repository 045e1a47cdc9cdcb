#include "app/advisor/advisor_settings.h"

#include "app/decimal_separator.h"
#include "app/platform.h"
#include "app/stored_number.h"

#include <QLocale>

namespace {

const QString section = QStringLiteral("Advisor");

struct FieldKey {
    const char *key;
    const char *fallback; // "." separator; shown in the user's format
};
const FieldKey fieldKeys[] = {
    {"Seeing", "2.5"},           {"Sky", "20.5"},      {"Bandwidth", "300"},
    {"QuantumEfficiency", "80"}, {"Obstruction", "0"}, {"NoiseShare", "5"},
};

int index(AdvisorSettings::Field field) { return int(field); }

// A stored list position within [0, count); anything else is 0.
int storedChoice(const QString &text, int count)
{
    const std::optional<int> value = storedPosition(text);
    return value && *value >= 0 && *value < count ? *value : 0;
}

QString separator() { return detectDecimalSeparator(QLocale()); }

} // namespace

AdvisorSettings::AdvisorSettings(Platform &platform, QObject *parent) : QObject(parent), m_platform(platform)
{
    for (int i = 0; i < 6; ++i) {
        const QString fallback = localizedNumber(QString::fromLatin1(fieldKeys[i].fallback), separator());
        m_texts[i] = m_platform.readSetting(QString::fromLatin1(fieldKeys[i].key), fallback, section);
    }
    m_bortle =
        storedChoice(m_platform.readSetting(QStringLiteral("Bortle"), QStringLiteral("0"), section), 10);
    m_filter = storedChoice(m_platform.readSetting(QStringLiteral("Filter"), QStringLiteral("0"), section),
                            int(optics::filterChoices().size()));
}

QString AdvisorSettings::text(Field field) const { return m_texts[index(field)]; }

void AdvisorSettings::setText(Field field, const QString &text)
{
    if (m_texts[index(field)] == text) return;
    m_texts[index(field)] = text;
    save(fieldKeys[index(field)].key, text);
    // The list would otherwise name a class or a filter the figure no longer is.
    if (field == Field::Sky && m_bortle != 0) {
        m_bortle = 0;
        save("Bortle", QString::number(m_bortle));
    }
    const int customFilter = int(optics::filterChoices().size()) - 1;
    if (field == Field::Bandwidth && m_filter != customFilter) {
        m_filter = customFilter;
        save("Filter", QString::number(m_filter));
    }
    Q_EMIT changed();
}

optics::AdvisorTexts AdvisorSettings::texts() const
{
    return {m_texts[0], m_texts[1], m_texts[2], m_texts[3], m_texts[4], m_texts[5]};
}

void AdvisorSettings::setBortleChoice(int choice)
{
    if (choice < 0 || choice > 9) return;
    setChoice(m_bortle, choice, "Bortle", Field::Sky, optics::bortleSkyBrightness(choice));
}

void AdvisorSettings::setFilterChoice(int choice)
{
    const auto &filters = optics::filterChoices();
    if (choice < 0 || choice >= int(filters.size())) return;
    setChoice(m_filter, choice, "Filter", Field::Bandwidth, filters[std::size_t(choice)].bandwidthNanometres);
}

void AdvisorSettings::setChoice(int &held, int choice, const char *key, Field field,
                                const std::optional<optics::Decimal> &figure)
{
    bool differs = choice != held;
    held = choice;
    save(key, QString::number(choice));
    if (figure) {
        const QString text = localizedNumber(figure->toString(), separator());
        if (m_texts[index(field)] != text) {
            m_texts[index(field)] = text;
            save(fieldKeys[index(field)].key, text);
            differs = true;
        }
    }
    if (differs) Q_EMIT changed();
}

void AdvisorSettings::save(const char *key, const QString &value)
{
    m_platform.saveSetting(QString::fromLatin1(key), value, section);
}
