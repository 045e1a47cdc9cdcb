#pragma once
// The framing window's plan -- target, picture, mosaic centre, angle, panels,
// overlap and the typed picture width -- kept in the settings section
// "FramingPlan", outside "Resume", so that it survives the program's end
// however it ends, and the version rule leaves it alone.
//
// Keys: "Target", "Picture" (file name in the working folder), "Width"
// (typed picture width, arc-minutes), "Angle" (degrees), "PanelsAcross",
// "PanelsDown", "Overlap" (% of a panel), "CentreEast" and "CentreNorth" (the
// mosaic's centre about the picture's centre, arc-minutes). Numbers are
// written with "." as separator.
#include <QString>
#include <optional>

class Platform;

namespace framing {

struct Plan {
    QString target;
    QString picture;
    double pictureWidthArcmin = 0;
    double angleDegrees = 0;
    int panelsAcross = 1, panelsDown = 1;
    double overlapPercent = 10;
    double centreEastArcmin = 0, centreNorthArcmin = 0;
};

// The stored plan; a figure missing, unreadable or out of its range takes the
// value of `fallback`. Nothing when no plan was ever stored.
std::optional<Plan> readPlan(Platform &platform, const Plan &fallback);
void savePlan(Platform &platform, const Plan &plan);

} // namespace framing
