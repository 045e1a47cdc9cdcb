/*
 * Keeps the latest checked figure for each settings key until write() passes them on to the
 * platform. Text goes through checkedFigure, and its result, or the lack of one, through
 * holdOrDrop. Every write leaves the table empty.
 */
#include "app/held_figures.h"

#include "app/platform.h"
#include "optics/number_text.h"

namespace {

QString heldName(const SettingKey &key) { return key.sectionName() + u'/' + key.key(); }

} // namespace

std::optional<QString> checkedFigure(const QString &typed, const QLocale &locale, double low, double high)
{
    const std::optional<optics::Decimal> value = optics::readNumber(typed, locale);
    if (!value) return std::nullopt;
    const double figure = value->toDouble();
    // Put as a negation so that NaN, which fails both comparisons, is turned away too.
    if (!(figure >= low && figure <= high)) return std::nullopt;
    return value->toString();
}

HeldFigures::HeldFigures(Platform &platform, QObject *parent) : QuietStore(parent), m_platform(platform) {}

// This cannot be left to the base destructor: by then m_held and this write() are gone.
HeldFigures::~HeldFigures()
{
    // Written without telling anyone: the window that would be told is going.
    if (hasUnsavedChanges()) write();
}

void HeldFigures::hold(const SettingKey &key, const QString &stored)
{
    m_held.insert(heldName(key), Held{key, stored});
    noteChange();
}

void HeldFigures::drop(const SettingKey &key)
{
    m_held.remove(heldName(key));
    // Other keys may still be waiting, so the change is forgotten only with the last one.
    if (m_held.isEmpty()) forgetChanges();
}

void HeldFigures::holdOrDrop(const SettingKey &key, const std::optional<QString> &checked)
{
    if (checked)
        hold(key, *checked);
    else
        drop(key);
}

bool HeldFigures::write()
{
    bool changed = false;
    for (const Held &held : std::as_const(m_held)) {
        if (m_platform.readSetting(held.key).trimmed() == held.stored) continue; // nothing new
        m_platform.saveSetting(held.key, held.stored);
        changed = true;
    }
    m_held.clear();
    return changed;
}
