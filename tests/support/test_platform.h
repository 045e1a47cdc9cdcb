#pragma once
// A platform for tests: settings in an INI file of the test's choosing, a
// working folder of its own, message boxes recorded and answered by script
// instead of blocking, addresses recorded instead of opened.
#include "app/platform.h"
#include "app/settings_store.h"

#include <QMutex>
#include <QQueue>
#include <functional>
#include <memory>

class TestPlatform : public Platform {
public:
    TestPlatform(const QString &settingsFile, const QString &workingFolder);
    ~TestPlatform() override;

    using Platform::readSetting;
    using Platform::saveSetting;
    QString readSetting(const QString &key, const QString &defaultValue, const QString &section) override;
    void saveSetting(const QString &key, const QString &value, const QString &section) override;
    void deleteSection(const QString &section) override;
    bool flushSettings(QString *error) override;
    QString settingsLocation() const override;

    void messageBox(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    QString askSaveFileName(const QString &title, const QString &suggestedPath,
                            const QString &filter) override;
    QString askOpenFileName(const QString &title, const QString &folder, const QString &filter) override;
    bool openUrl(const QUrl &url) override;

    QString currentDirectory() const override;
    QStringList listFiles(const QString &folder, const QStringList &nameFilters) const override;
    catalogue::FileSystem &fileSystem() override;
    QImage loadPicture(const QString &path, QSize wanted, QString *error) override;
    void processEvents() override;

    // Every message shown, in order (OK boxes and questions alike).
    QStringList messages;
    // Answers for the next questions; an empty queue answers No.
    QQueue<Answer> answers;
    // Called while a message box would be open, e.g. to act as the user.
    std::function<void(const QString &)> onMessage;
    // Save questions asked, by their suggested paths, and who answers them:
    // the path to write, or an empty text to cancel. Unanswered questions
    // are cancelled.
    QStringList saveQuestions;
    std::function<QString(const QString &title, const QString &suggestedPath, const QString &filter)>
        onSaveQuestion;
    // Answers the question which file to open; none answers as a cancel.
    std::function<QString(const QString &title, const QString &folder, const QString &filter)> onOpenQuestion;
    // Addresses asked to open, and whether opening them succeeds.
    QList<QUrl> openedUrls;
    bool openUrlSucceeds = true;
    // Makes the next settings flush fail with this reason when not empty.
    QString failFlushWith;

    void setWorkingFolder(const QString &folder) { m_folder = folder; }
    void setFileSystem(std::unique_ptr<catalogue::FileSystem> files);
    // Clears recorded messages and returns them.
    QStringList takeMessages();
    // The size in device pixels each picture load asked for, in order (loads
    // may run on another thread).
    QList<QSize> pictureSizes() const;

private:
    SettingsStore m_settings;
    QString m_folder;
    std::unique_ptr<catalogue::FileSystem> m_files;
    mutable QMutex m_pictureLoadsLock;
    QList<QSize> m_pictureSizes;
};
