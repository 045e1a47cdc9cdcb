#include "support/test_platform.h"

#include "app/platform_common.h"
#include "catalogue/file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>

TestPlatform::TestPlatform(const QString &settingsFile, const QString &workingFolder)
    : m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)),
      m_folder(QDir::toNativeSeparators(workingFolder)), m_files(std::make_unique<catalogue::QtFileSystem>())
{
}

TestPlatform::~TestPlatform() = default;

QString TestPlatform::readSetting(const QString &key, const QString &defaultValue, const QString &section)
{
    return m_settings.read(section, key, defaultValue);
}

void TestPlatform::saveSetting(const QString &key, const QString &value, const QString &section)
{
    m_settings.save(section, key, value);
}

void TestPlatform::deleteSection(const QString &section) { m_settings.deleteSection(section); }

bool TestPlatform::flushSettings(QString *error)
{
    if (!failFlushWith.isEmpty()) {
        if (error) *error = failFlushWith;
        return false;
    }
    return m_settings.flush(error);
}

QString TestPlatform::settingsLocation() const { return m_settings.fileName(); }

void TestPlatform::messageBox(const QString &text)
{
    messages << text;
    if (onMessage) onMessage(text);
}

Platform::Answer TestPlatform::askYesNo(const QString &text)
{
    messages << text;
    if (onMessage) onMessage(text);
    return answers.isEmpty() ? No : answers.dequeue();
}

QString TestPlatform::askSaveFileName(const QString &title, const QString &suggestedPath,
                                      const QString &filter)
{
    saveQuestions << suggestedPath;
    return onSaveQuestion ? onSaveQuestion(title, suggestedPath, filter) : QString();
}

QString TestPlatform::askOpenFileName(const QString &title, const QString &folder, const QString &filter)
{
    return onOpenQuestion ? onOpenQuestion(title, folder, filter) : QString();
}

bool TestPlatform::openUrl(const QUrl &url)
{
    openedUrls << url;
    return openUrlSucceeds;
}

QString TestPlatform::currentDirectory() const { return m_folder; }

QStringList TestPlatform::listFiles(const QString &folder, const QStringList &nameFilters) const
{
    return platform_common::listFiles(folder, nameFilters);
}

catalogue::FileSystem &TestPlatform::fileSystem() { return *m_files; }

void TestPlatform::setFileSystem(std::unique_ptr<catalogue::FileSystem> files) { m_files = std::move(files); }

QImage TestPlatform::loadPicture(const QString &path, QSize wanted, QString *error)
{
    {
        const QMutexLocker lock(&m_pictureLoadsLock);
        m_pictureSizes.append(wanted);
    }
    return platform_common::loadPicture(path, wanted, error);
}

void TestPlatform::processEvents() { QCoreApplication::processEvents(); }

QList<QSize> TestPlatform::pictureSizes() const
{
    const QMutexLocker lock(&m_pictureLoadsLock);
    return m_pictureSizes;
}

QStringList TestPlatform::takeMessages()
{
    QStringList taken;
    taken.swap(messages);
    return taken;
}
