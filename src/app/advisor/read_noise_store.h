#pragma once
// The read noise the user typed for a camera, remembered per camera name in
// the settings section "Advisor". Like the advisor's other inputs, a typed
// figure is kept in memory and written when its box is left, after a short
// quiet moment, and at shut-down, so a figure typed key by key is not
// written at every partial text. Makers publish read noise as a curve against
// the gain setting, so the catalogue holds it for few cameras; the user knows
// the figure for the setting in use. The advisor and the comparison take a
// typed figure in place of the catalogue's; the main window's exposure target
// keeps the catalogue's figures, which belong with its gain.
#include "app/quiet_store.h"
#include "optics/decimal.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <optional>

class Platform;

// A typed read noise, in electrons: from 0.1 to 50, both included.
struct ReadNoiseReading {
    std::optional<optics::Decimal> figure; // absent for an empty or unusable text
    QString reason;                        // why the text cannot be used; empty otherwise
};
ReadNoiseReading readTypedReadNoise(const QString &text, const QLocale &locale);

// The settings key of a camera's typed read noise; a camera typed into the
// main window, without a name, has one of its own.
QString readNoiseKey(const QString &cameraName);

class ReadNoiseStore : public QuietStore {
    Q_OBJECT
public:
    explicit ReadNoiseStore(Platform &platform, QObject *parent = nullptr);

    // The figure typed for the camera; nothing when none was typed or the
    // stored text is no usable figure.
    std::optional<optics::Decimal> typed(const QString &cameraName) const;
    // Holds the figure for the camera, or forgets it when there is none, until
    // the next save; announces a change.
    void setTyped(const QString &cameraName, const std::optional<optics::Decimal> &figure);
    // Drops what is held for the camera since the last save, so that the
    // stored figure is in use again: a text the user is still mending leaves
    // no partial figure behind. Announces a change when there is one.
    void discardUnsaved(const QString &cameraName);

    // The figure the planning windows use: the typed one, else the catalogue's.
    std::optional<optics::Decimal> inUse(const QString &cameraName,
                                         const std::optional<optics::Decimal> &catalogueFigure) const;

Q_SIGNALS:
    void changed();

protected:
    // Writes the held figures ("." as separator; an empty text for none).
    bool write() override;

private:
    std::optional<optics::Decimal> stored(const QString &cameraName) const;

    Platform &m_platform;
    QHash<QString, std::optional<optics::Decimal>> m_unsaved; // by camera name
};
