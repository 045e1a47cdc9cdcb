#pragma once
// Every key of the settings with its default and its section, in one place,
// so that a mistyped key does not compile. Numbers are stored with "." as
// decimal separator whatever the user's regional format.
#include <QString>

struct SettingKey {
    const char *name;
    const char *defaultValue;
    const char *section = "Resume";
    QString key() const { return QString::fromLatin1(name); }
    QString fallback() const { return QString::fromLatin1(defaultValue); }
    QString sectionName() const { return QString::fromLatin1(section); }
    // The key of one named thing (a camera, a telescope) under this key as a
    // group: "Group/name". The settings take "/" and "\" for group
    // separators; "%" is escaped first, so that every name keeps a key of its own.
    QString keyFor(QString thingName) const
    {
        thingName.replace(u'%', QStringLiteral("%25"))
            .replace(u'/', QStringLiteral("%2F"))
            .replace(u'\\', QStringLiteral("%5C"));
        return key() + u'/' + thingName;
    }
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

// The sampling and exposure inputs the advisor and the comparison share. Kept
// outside "Resume", so the version rule leaves them alone.
namespace keys::advisor {
inline constexpr char section[] = "Advisor";
inline constexpr SettingKey Seeing{"Seeing", "2.5", section};
inline constexpr SettingKey Sky{"Sky", "20.5", section};
inline constexpr SettingKey Bandwidth{"Bandwidth", "300", section};
inline constexpr SettingKey QuantumEfficiency{"QuantumEfficiency", "80", section};
inline constexpr SettingKey Obstruction{"Obstruction", "0", section};
inline constexpr SettingKey NoiseShare{"NoiseShare", "5", section};
inline constexpr SettingKey Bortle{"Bortle", "0", section};
inline constexpr SettingKey Filter{"Filter", "0", section};
// The read noise typed for a camera, one key per camera under this group
// (see readNoiseKey); "." as separator, empty for none.
inline constexpr SettingKey ReadNoise{"ReadNoise", "", section};
// Whether a camera is a one-shot colour camera, one key per camera under this
// group (OneShotColour.keyFor(name)): "1" or "0"; absent, the camera's name
// decides.
inline constexpr SettingKey OneShotColour{"OneShotColour", "", section};
} // namespace keys::advisor

// The compared setups: "Rows" counts them, and row n (1, 2 ...) keeps each
// figure under "Row<n><Figure>" (see app/compare/compare_store.h); whether
// the catalogue's objects are drawn on the picture ("1" or "0").
namespace keys::compare {
inline constexpr char section[] = "Compare";
inline constexpr SettingKey Rows{"Rows", "0", section};
inline constexpr SettingKey Picture{"Picture", "", section};
inline constexpr SettingKey Outlines{"Outlines", "1", section};
inline QString rowKey(int row, const char *figure)
{
    return QStringLiteral("Row%1%2").arg(QString::number(row), QLatin1String(figure));
}
} // namespace keys::compare

// Fetched framing pictures, each remembered under its file name as
// "<ra> <dec> <width>" (see app/framing/framing_pictures.h), and the framing
// window's object outlines: shown or not ("1" or "0"), and down to which
// magnitude ("." separator). A picture's name ends in .jpg or .jpeg, so no
// picture takes the outlines' keys.
namespace keys::framing {
inline constexpr char section[] = "Framing";
inline QString pictureKey(const QString &fileName) { return fileName; }
inline constexpr SettingKey Outlines{"Outlines", "1", section};
inline constexpr SettingKey OutlineMagnitude{"OutlineMagnitude", "12", section};
} // namespace keys::framing

// The centres the user gave for pictures of the framing window, as typed
// (coordinates or an object's name), one key per picture's file name.
namespace keys::framing_centres {
inline constexpr char section[] = "FramingCentres";
inline QString pictureKey(const QString &fileName) { return fileName; }
} // namespace keys::framing_centres

// The observing site and the night window's choices, section "Site"; numbers
// stored with "." and shown in the regional format.
namespace keys::site {
inline constexpr char section[] = "Site";
inline constexpr SettingKey Latitude{"Latitude", "", section};
inline constexpr SettingKey Longitude{"Longitude", "", section};
inline constexpr SettingKey Elevation{"Elevation", "0", section};
inline constexpr SettingKey TimeZone{"TimeZone", "", section}; // empty: the system's zone
inline constexpr SettingKey MinAltitude{"MinAltitude", "30", section};
inline constexpr SettingKey Darkness{"Darkness", "0", section}; // 0 astronomical, 1 nautical, 2 civil
} // namespace keys::site
// The user's own equipment, kept outside "Resume" so that the version rule
// leaves it alone. Names are held one to a line: a catalogue name never holds
// a line end.
namespace keys::mine {
inline constexpr char section[] = "Mine";
inline constexpr SettingKey Telescopes{"Telescopes", "", section};
inline constexpr SettingKey Cameras{"Cameras", "", section};
// The Barlow and reducer factors owned that fit every telescope, "."
// separator, blanks between them.
inline constexpr SettingKey Factors{"Factors", "1", section};
// The reducers made for one telescope, one key per telescope name under this
// group (TelescopeFactors.keyFor(name)); "." separator, blanks between them.
inline constexpr SettingKey TelescopeFactors{"TelescopeFactors", "", section};
} // namespace keys::mine
// The framing window's plan, kept from one run to the next (see
// app/framing/framing_plan.h). Kept outside "Resume", so the version rule
// leaves it alone.
namespace keys::framing_plan {
inline constexpr char section[] = "FramingPlan";
inline constexpr SettingKey Target{"Target", "", section};
inline constexpr SettingKey Picture{"Picture", "", section};
inline constexpr SettingKey Width{"Width", "", section};
inline constexpr SettingKey Angle{"Angle", "", section};
inline constexpr SettingKey PanelsAcross{"PanelsAcross", "", section};
inline constexpr SettingKey PanelsDown{"PanelsDown", "", section};
inline constexpr SettingKey Overlap{"Overlap", "", section};
inline constexpr SettingKey CentreEast{"CentreEast", "", section};
inline constexpr SettingKey CentreNorth{"CentreNorth", "", section};
} // namespace keys::framing_plan
// Frames from the user's camera: the folder a frame was last opened from, and
// each solved frame's solution (its world-coordinate keyrecords) under the
// frame's path and time of its last change, so that no frame is solved twice
// (see app/frame/frame_memory.h).
namespace keys::frames {
inline constexpr char section[] = "Frames";
inline constexpr SettingKey LastFolder{"LastFolder", "", section};
// The path percent-encoded, so that its "/" makes no settings group; an
// absolute path never reads "LastFolder".
inline QString solutionKey(const QString &path, qint64 modifiedMsecs)
{
    return QString::fromLatin1(path.toUtf8().toPercentEncoding()) + QLatin1Char('@') +
           QString::number(modifiedMsecs);
}
} // namespace keys::frames
