#pragma once
// The platform services of the running program: the per-user settings file,
// real message boxes, the desktop's browser, the process's working folder.
#include "app/platform.h"
#include "app/settings_store.h"

#include <memory>

class QWidget;

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    using Platform::readSetting;
    using Platform::saveSetting;
    QString readSetting(const QString &key, const QString &defaultValue, const QString &section) override;
    void saveSetting(const QString &key, const QString &value, const QString &section) override;
    void deleteSection(const QString &section) override;
    bool flushSettings(QString *error) override;
    QString settingsLocation() const override;

    void messageBox(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    QString askOpenFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString askSaveFileName(const QString &title, const QString &suggestedPath,
                            const QString &filter) override;
    bool openUrl(const QUrl &url) override;

    QString currentDirectory() const override;
    QString installedDataFolder() const override;
    QStringList listFiles(const QString &folder, const QStringList &nameFilters) const override;
    catalogue::FileSystem &fileSystem() override;
    QImage loadPicture(const QString &path, QSize wanted, QString *error) override;
    void processEvents() override;

private:
    SettingsStore m_settings;
    std::unique_ptr<catalogue::FileSystem> m_files;
};
