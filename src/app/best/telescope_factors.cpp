#include "app/best/telescope_factors.h"

#include "app/best/owned_factors.h"
#include "app/platform.h"
#include "app/settings_keys.h"

#include <QLocale>
#include <algorithm>

std::vector<optics::Decimal> storedTelescopeFactors(Platform &platform, const QString &telescope)
{
    const SettingKey &group = keys::mine::TelescopeFactors;
    const QString text = platform.readSetting(group.keyFor(telescope), group.fallback(), group.sectionName());
    // Read as the box reads them, which checks each factor's range too; 1 is
    // everyone's, not the telescope's own.
    std::vector<optics::Decimal> factors = readOwnedFactors(text, QLocale::c()).factors;
    factors.erase(std::remove(factors.begin(), factors.end(), optics::Decimal(1)), factors.end());
    return factors;
}

void storeTelescopeFactors(Platform &platform, const QString &telescope,
                           const std::vector<optics::Decimal> &factors)
{
    const SettingKey &group = keys::mine::TelescopeFactors;
    platform.saveSetting(group.keyFor(telescope), storedFactorsText(factors), group.sectionName());
}
