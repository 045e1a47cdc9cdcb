#pragma once
// Settings of the sky picture download, kept in a section of their own so
// that the start-up version rule, which wipes "Resume", leaves them alone.
// The two service addresses can be pointed at a mirror by editing the
// settings file.
#include "app/settings_keys.h"

namespace sky_survey::settings {

inline constexpr char section[] = "Survey";
inline constexpr SettingKey SesameUrl{"SesameUrl", "https://cds.unistra.fr/cgi-bin/nph-sesame", section};
inline constexpr SettingKey Hips2FitsUrl{
    "Hips2FitsUrl", "https://alasky.cds.unistra.fr/hips-image-services/hips2fits", section};
// The identifier of the survey chosen last.
inline constexpr SettingKey LastSurvey{"LastSurvey", "CDS/P/DSS2/color", section};

} // namespace sky_survey::settings
