#include "app/framing/framing_plan.h"

#include "app/platform.h"
#include "app/stored_number.h"

#include <cmath>

namespace framing {

namespace {

const QString section = QStringLiteral("FramingPlan");

QString numberText(double value) { return QString::number(value, 'g', 15); }

} // namespace

std::optional<Plan> readPlan(Platform &platform, const Plan &fallback)
{
    auto read = [&](const char *key) { return platform.readSetting(QLatin1String(key), QString(), section); };
    if (read("Angle").isEmpty() && read("Picture").isEmpty() && read("Target").isEmpty()) return std::nullopt;
    Plan plan = fallback;
    plan.target = read("Target");
    plan.picture = read("Picture");
    // A figure counts only within the range its box accepts.
    auto figure = [&](const char *key, double low, double high, double &into) {
        const std::optional<double> value = storedNumber(read(key));
        if (value && *value >= low && *value <= high) into = *value;
    };
    auto count = [&](const char *key, int &into) {
        const std::optional<int> value = storedPosition(read(key));
        if (value && *value >= 1 && *value <= 10) into = *value;
    };
    figure("Width", 1e-9, 1e9, plan.pictureWidthArcmin);
    figure("Angle", 0, 360, plan.angleDegrees);
    figure("Overlap", 0, 50, plan.overlapPercent);
    figure("CentreEast", -1e6, 1e6, plan.centreEastArcmin);
    figure("CentreNorth", -1e6, 1e6, plan.centreNorthArcmin);
    count("PanelsAcross", plan.panelsAcross);
    count("PanelsDown", plan.panelsDown);
    return plan;
}

void savePlan(Platform &platform, const Plan &plan)
{
    auto save = [&](const char *key, const QString &value) {
        platform.saveSetting(QLatin1String(key), value, section);
    };
    save("Target", plan.target);
    save("Picture", plan.picture);
    save("Width", numberText(plan.pictureWidthArcmin));
    save("Angle", numberText(plan.angleDegrees));
    save("PanelsAcross", QString::number(plan.panelsAcross));
    save("PanelsDown", QString::number(plan.panelsDown));
    save("Overlap", numberText(plan.overlapPercent));
    save("CentreEast", numberText(plan.centreEastArcmin));
    save("CentreNorth", numberText(plan.centreNorthArcmin));
}

} // namespace framing
