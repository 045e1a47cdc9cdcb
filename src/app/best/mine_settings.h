#pragma once
// Settings of the user's own equipment, kept in a section of their own so that
// the start-up version rule, which wipes "Resume", leaves them alone. Names are
// held one to a line: a catalogue name never holds a line end.
#include "app/settings_keys.h"

namespace mine::settings {

inline constexpr char section[] = "Mine";
inline constexpr SettingKey Telescopes{"Telescopes", ""};
inline constexpr SettingKey Cameras{"Cameras", ""};
// The Barlow and reducer factors owned, "." separator, blanks between them.
inline constexpr SettingKey Factors{"Factors", "1"};

} // namespace mine::settings
