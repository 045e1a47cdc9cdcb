#pragma once
// The addresses asked of the two public services: the Sesame name resolver
// (a target name to J2000 coordinates) and hips2fits (a picture cut from a
// sky survey around those coordinates).
#include "survey/sky_position.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace sky_survey {

struct Survey {
    QString hipsId; // the survey's identifier at the service
    QString label;  // shown in the dialog and in the file name
};

// The surveys offered, the first preselected.
QList<Survey> surveys();
// The survey of that identifier; the first survey when it is unknown.
Survey surveyById(const QString &hipsId);

// Every picture: square, gnomonic projection, north up. Unless asked
// otherwise 1200 x 1200 pixels covering 1 degree (the 60 arc-minutes a sky
// picture is taken to show).
inline constexpr int pictureSize = 1200;

// The pixels across (and down) of a square picture and the sky it covers.
struct PictureFrame {
    int pixels = pictureSize;
    double fovDegrees = 1.0;
};

// Requests go only to https addresses. Plain http is let through for the
// loopback host alone (127.0.0.1, ::1, localhost), where a test serves a
// stand-in for the services: nothing then leaves the machine.
bool isPermittedAddress(const QUrl &url);
bool isLoopbackHost(const QUrl &url);

// The resolver's XML answer for a name, from Simbad, else NED, else VizieR.
// The name, trimmed and with inner runs of blanks made single, is the whole
// query, percent-encoded as UTF-8.
QUrl sesameRequest(const QUrl &base, const QString &name);

// The JPEG picture of a survey centred on a position. The field of view is
// sent to a millionth of a degree and always with a decimal ("1.0", "2.5").
QUrl hips2fitsRequest(const QUrl &base, const Survey &survey, const SkyPosition &position,
                      const PictureFrame &frame = {});

} // namespace sky_survey
