#pragma once
// The steps every sky picture download of the program takes around the survey
// client, whichever window asks: reading the typed target, the survey chosen
// last, the order to the services whose addresses the settings hold, the
// question before a file is replaced, and keeping a fetched picture in the
// working folder. Each refusal or failure is told to the user through the
// platform, so that all windows word them alike.
#include "sky/name_lookup.h"
#include "survey/picture_fetch.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Platform;

namespace sky_picture {

// The target as typed: a name, or coordinates or a catalogue object that need
// no online name lookup.
struct Target {
    QString text; // blanks simplified
    std::optional<sky_survey::SkyPosition> position;
    QString note; // why the offline catalogue could not place a name
};

// The typed target, or nothing after telling the user why it cannot be used:
// nothing typed, coordinates out of range, or a name several objects of the
// deep-sky catalogue answer to. A name the catalogue does not know, or any
// name while it cannot be read, is left to the online resolver.
std::optional<Target> readTarget(Platform &platform, const QString &typed, const sky::NameLookup &lookup);

// The survey chosen last, and remembering a choice for the next download.
sky_survey::Survey lastSurvey(Platform &platform);
void rememberSurvey(Platform &platform, const sky_survey::Survey &survey);

// An order for the target from the services at the addresses in the settings.
sky_survey::PictureOrder pictureOrder(Platform &platform, const Target &target,
                                      const sky_survey::Survey &survey,
                                      const sky_survey::PictureFrame &frame = {});

// True when nothing is at `path`, or the user agreed to replace it.
bool mayReplace(Platform &platform, const QString &path);

// What the status line says while the fetch is at a stage.
QString stageText(sky_survey::PictureFetch::Stage stage, const Target &target, const QString &surveyLabel);

// Checks that the fetched bytes are a picture that can be read and saves them
// at `path` whole or not at all; false after telling the user what failed.
bool keepPicture(Platform &platform, const QByteArray &bytes, const QString &path);

} // namespace sky_picture
