#pragma once
// Every key of the settings section "Resume" with its default, in one place,
// so that a mistyped key does not compile.
#include <QString>

struct SettingKey {
    const char *name;
    const char *defaultValue;
    QString key() const { return QString::fromLatin1(name); }
    QString fallback() const { return QString::fromLatin1(defaultValue); }
};

namespace keys {
inline constexpr SettingKey Version{"Version", "0"};
inline constexpr SettingKey Telescope{"Telescope", "1"};
inline constexpr SettingKey Camera{"Camera", "1"};
inline constexpr SettingKey Image{"Image", "0"};
inline constexpr SettingKey Rotate{"Rotate", "False"};
inline constexpr SettingKey Recenter{"Recenter", "True"};
inline constexpr SettingKey Enlarge{"Enlarge", "False"};
inline constexpr SettingKey ResetBarlow{"ResetBarlow", "True"};
inline constexpr SettingKey Scope1{"Scope1", ""};
inline constexpr SettingKey Scope2{"Scope2", ""};
inline constexpr SettingKey Scope3{"Scope3", ""};
inline constexpr SettingKey Cam1{"Cam1", ""};
inline constexpr SettingKey Cam2{"Cam2", ""};
inline constexpr SettingKey Cam3{"Cam3", ""};
inline constexpr SettingKey OptAperture{"optAperture", "False"};
inline constexpr SettingKey OptRatio{"optRatio", "True"};
inline constexpr SettingKey Barlow{"Barlow", "1"};
inline constexpr SettingKey Top{"Top", "50"};
inline constexpr SettingKey Left{"Left", "50"};
inline constexpr SettingKey Top2{"Top2", "1"};
inline constexpr SettingKey Left2{"Left2", "1"};
inline constexpr SettingKey Sep{"Sep", "-"};
inline constexpr SettingKey Scale{"scale", ""};
inline constexpr SettingKey SmallestPixel{"smallestPixel", "1"};
inline constexpr SettingKey LargestPixel{"largestPixel", "40"};

// The settings version this program writes; any other stored version
// (but an absent one) wipes the section at start.
inline constexpr char currentVersion[] = "1.33";
} // namespace keys
