#pragma once
// The host services the program leans on, behind one small interface so that
// tests can run the real windows with settings in a temporary file, a
// temporary working folder and message boxes answered by script.
#include "app/settings_keys.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace catalogue {
class FileSystem;
}

class Platform {
public:
    virtual ~Platform() = default;

    // Answers of a Yes/No message box, in the classic numbering.
    enum Answer { Ok = 1, Yes = 6, No = 7 };

    // Settings store: application "Vistrel"; section "Resume" unless named.
    virtual QString readSetting(const QString &key, const QString &defaultValue,
                                const QString &section = QStringLiteral("Resume")) = 0;
    virtual void saveSetting(const QString &key, const QString &value,
                             const QString &section = QStringLiteral("Resume")) = 0;
    // A key of the typed table, in its own section.
    QString readSetting(const SettingKey &key)
    {
        return readSetting(key.key(), key.fallback(), key.sectionName());
    }
    void saveSetting(const SettingKey &key, const QString &value)
    {
        saveSetting(key.key(), value, key.sectionName());
    }
    virtual void deleteSection(const QString &section = QStringLiteral("Resume")) = 0;
    // Writes pending settings to disk; false with a reason when that failed.
    virtual bool flushSettings(QString *error) = 0;
    virtual QString settingsLocation() const = 0;

    // Modal message boxes. Texts are shown as plain text.
    virtual void messageBox(const QString &text) = 0;
    virtual Answer askYesNo(const QString &text) = 0;
    // Asks where to save a file: the question's title, the suggested path and
    // the name filter ("CSV files (*.csv)"); an empty text when cancelled.
    virtual QString askSaveFileName(const QString &title, const QString &suggestedPath,
                                    const QString &filter) = 0;
    // Asks which existing file to open: the question's title, the folder to
    // start in and the name filter; an empty text when cancelled.
    virtual QString askOpenFileName(const QString &title, const QString &folder, const QString &filter) = 0;

    // Opens an address in the user's browser; false when nothing could open it.
    virtual bool openUrl(const QUrl &url) = 0;

    // The working folder, without a trailing separator, and its listing.
    virtual QString currentDirectory() const = 0;
    virtual QStringList listFiles(const QString &folder, const QStringList &nameFilters) const = 0;
    // The folder the program's read-only data was installed to (the deep-sky
    // catalogue); empty when there is none, as in tests.
    virtual QString installedDataFolder() const { return {}; }

    virtual catalogue::FileSystem &fileSystem() = 0;

    // Loads a picture decoded no larger than needed to cover `wanted` device
    // pixels (a JPEG is reduced while decoding), or whole when `wanted` is
    // empty; a null image with a reason when it cannot be read. Safe to call
    // from another thread.
    virtual QImage loadPicture(const QString &path, QSize wanted, QString *error) = 0;

    // Lets the toolkit handle pending events before the caller goes on.
    virtual void processEvents() = 0;
};
