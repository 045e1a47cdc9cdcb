#pragma once
// One-shot colour cameras. Each pixel of a colour chip sits behind one filter
// of a Bayer pattern and gets about a third of the broadband sky that a
// monochrome pixel gets, so its sky-limited sub-exposure is about three times
// as long. Whether a camera is one is remembered per camera name in the
// settings section "Advisor"; a camera never set follows its catalogue name.
#include <QObject>
#include <QString>

class Platform;

// True for the names makers give colour cameras: "MC" or "C" after the model
// number ("ASI2600MC Pro", "QHY268C", "ST-2000XCM"), "-C" ("Ares-C Pro"),
// "Colour"; and for DSLR and mirrorless bodies (Canon EOS, Nikon D and Z,
// Sony A, Fujifilm X and GFX, Pentax, Olympus, Panasonic Lumix).
bool looksOneShotColour(const QString &cameraName);

class OneShotColourStore : public QObject {
    Q_OBJECT
public:
    explicit OneShotColourStore(Platform &platform, QObject *parent = nullptr);

    // As set for the camera, else as its name suggests.
    bool isColour(const QString &cameraName) const;
    // Stores the choice and announces a change, when it is one.
    void setColour(const QString &cameraName, bool colour);

Q_SIGNALS:
    void changed();

private:
    Platform &m_platform;
};
