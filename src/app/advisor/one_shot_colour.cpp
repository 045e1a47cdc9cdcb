#include "app/advisor/one_shot_colour.h"

#include "app/platform.h"
#include "app/settings_keys.h"

#include <QRegularExpression>

namespace {

// A camera typed into the main window, without a name, has a key of its own.
QString keyOf(const QString &cameraName)
{
    return keys::advisor::OneShotColour.keyFor(cameraName.isEmpty() ? QStringLiteral("(typed camera)")
                                                                    : cameraName);
}

} // namespace

bool looksOneShotColour(const QString &cameraName)
{
    static const QRegularExpression colourName(
        QStringLiteral("\\d(MC|C|CC|XCM)\\b|-C\\b|\\bColou?r\\b|"
                       "^(Canon EOS|Nikon [DZ]|Sony A|Fujifilm (X|GFX)|Pentax|Olympus|Panasonic Lumix)"),
        QRegularExpression::CaseInsensitiveOption);
    return colourName.match(cameraName.trimmed()).hasMatch();
}

OneShotColourStore::OneShotColourStore(Platform &platform, QObject *parent)
    : QObject(parent), m_platform(platform)
{
}

bool OneShotColourStore::isColour(const QString &cameraName) const
{
    const QString stored = m_platform
                               .readSetting(keyOf(cameraName), keys::advisor::OneShotColour.fallback(),
                                            keys::advisor::OneShotColour.sectionName())
                               .trimmed();
    if (stored == u"1") return true;
    if (stored == u"0") return false;
    return looksOneShotColour(cameraName);
}

void OneShotColourStore::setColour(const QString &cameraName, bool colour)
{
    if (isColour(cameraName) == colour) return;
    m_platform.saveSetting(keyOf(cameraName), colour ? QStringLiteral("1") : QStringLiteral("0"),
                           keys::advisor::OneShotColour.sectionName());
    Q_EMIT changed();
}
