#include "app/framing/framing_plan.h"

#include "app/platform.h"
#include "app/settings_keys.h"
#include "app/stored_number.h"

#include <cmath>

namespace framing {

namespace {

QString numberText(double value) { return QString::number(value, 'g', 15); }

} // namespace

std::optional<Plan> readPlan(Platform &platform, const Plan &fallback)
{
    namespace key = keys::framing_plan;
    auto read = [&](const SettingKey &setting) { return platform.readSetting(setting); };
    if (read(key::Angle).isEmpty() && read(key::Picture).isEmpty() && read(key::Target).isEmpty())
        return std::nullopt;
    Plan plan = fallback;
    plan.target = read(key::Target);
    plan.picture = read(key::Picture);
    // A figure counts only within the range its box accepts.
    auto figure = [&](const SettingKey &setting, double low, double high, double &into) {
        const std::optional<double> value = storedNumber(read(setting));
        if (value && *value >= low && *value <= high) into = *value;
    };
    auto count = [&](const SettingKey &setting, int &into) {
        const std::optional<int> value = storedPosition(read(setting));
        if (value && *value >= 1 && *value <= 10) into = *value;
    };
    figure(key::Width, 1e-9, 1e9, plan.pictureWidthArcmin);
    figure(key::Angle, 0, 360, plan.angleDegrees);
    figure(key::Overlap, 0, 50, plan.overlapPercent);
    figure(key::CentreEast, -1e6, 1e6, plan.centreEastArcmin);
    figure(key::CentreNorth, -1e6, 1e6, plan.centreNorthArcmin);
    count(key::PanelsAcross, plan.panelsAcross);
    count(key::PanelsDown, plan.panelsDown);
    return plan;
}

void savePlan(Platform &platform, const Plan &plan)
{
    namespace key = keys::framing_plan;
    auto save = [&](const SettingKey &setting, const QString &value) {
        platform.saveSetting(setting, value);
    };
    save(key::Target, plan.target);
    save(key::Picture, plan.picture);
    save(key::Width, numberText(plan.pictureWidthArcmin));
    save(key::Angle, numberText(plan.angleDegrees));
    save(key::PanelsAcross, QString::number(plan.panelsAcross));
    save(key::PanelsDown, QString::number(plan.panelsDown));
    save(key::Overlap, numberText(plan.overlapPercent));
    save(key::CentreEast, numberText(plan.centreEastArcmin));
    save(key::CentreNorth, numberText(plan.centreNorthArcmin));
}

} // namespace framing
