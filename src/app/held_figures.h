#pragma once
// Figures typed into boxes for settings keys, held until the quiet store
// writes them. A figure is checked as it is typed: a text that passes is
// held in its stored form ("." separator); one that does not drops what was
// held for its key, so the stored figure stays. Typing "52,5" in an English
// locale therefore never leaves the prefix 52 behind.
#include "app/quiet_store.h"
#include "app/settings_keys.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <optional>

class Platform;

// The stored form of a typed number in the locale when the whole text is a
// number from `low` to `high`; nothing otherwise.
std::optional<QString> checkedFigure(const QString &typed, const QLocale &locale, double low, double high);

class HeldFigures : public QuietStore {
    Q_OBJECT
public:
    explicit HeldFigures(Platform &platform, QObject *parent = nullptr);
    // A window closed while its figures wait writes them as it goes.
    ~HeldFigures() override;

    // Holds the stored form of a figure that passed its check; an empty text
    // clears the key when written.
    void hold(const SettingKey &key, const QString &stored);
    // The typed text did not pass: nothing is written for the key.
    void drop(const SettingKey &key);
    // Holds `checked` when there is one, else drops the key.
    void holdOrDrop(const SettingKey &key, const std::optional<QString> &checked);

protected:
    bool write() override;

private:
    struct Held {
        SettingKey key;
        QString stored;
    };
    Platform &m_platform;
    QHash<QString, Held> m_held; // by section and key
};
