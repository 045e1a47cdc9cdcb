#include "ui/common/qt_platform.h"

#include "app/platform_common.h"
#include "catalogue/file_system.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QMessageBox *makeBox(const QString &text, QMessageBox::StandardButtons buttons)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, buttons,
                                QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    return box;
}

} // namespace

QtPlatform::QtPlatform()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Vistrel"), QStringLiteral("Vistrel"))),
      m_files(std::make_unique<catalogue::QtFileSystem>())
{
}

QtPlatform::~QtPlatform() = default;

QString QtPlatform::readSetting(const QString &key, const QString &defaultValue, const QString &section)
{
    return m_settings.read(section, key, defaultValue);
}

void QtPlatform::saveSetting(const QString &key, const QString &value, const QString &section)
{
    m_settings.save(section, key, value);
}

void QtPlatform::deleteSection(const QString &section) { m_settings.deleteSection(section); }
bool QtPlatform::flushSettings(QString *error) { return m_settings.flush(error); }
QString QtPlatform::settingsLocation() const { return m_settings.fileName(); }

void QtPlatform::messageBox(const QString &text)
{
    std::unique_ptr<QMessageBox> box(makeBox(text, QMessageBox::Ok));
    box->exec();
}

Platform::Answer QtPlatform::askYesNo(const QString &text)
{
    std::unique_ptr<QMessageBox> box(makeBox(text, QMessageBox::Yes | QMessageBox::No));
    return box->exec() == QMessageBox::Yes ? Yes : No;
}

QString QtPlatform::askSaveFileName(const QString &title, const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

bool QtPlatform::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }
QString QtPlatform::currentDirectory() const { return platform_common::currentDirectory(); }

QString QtPlatform::installedDataFolder() const
{
    // Not installed yet: run from the source tree, whose data folder holds the same files.
    const QString installed = QStringLiteral(VISTREL_DATA_DIR);
    if (QFileInfo(installed + QStringLiteral("/deep_sky.csv")).isFile()) return installed;
    const QString source = QStringLiteral(VISTREL_SOURCE_DATA_DIR);
    return QFileInfo(source + QStringLiteral("/deep_sky.csv")).isFile() ? source : installed;
}

QStringList QtPlatform::listFiles(const QString &folder, const QStringList &nameFilters) const
{
    return platform_common::listFiles(folder, nameFilters);
}

catalogue::FileSystem &QtPlatform::fileSystem() { return *m_files; }

QImage QtPlatform::loadPicture(const QString &path, QSize wanted, QString *error)
{
    return platform_common::loadPicture(path, wanted, error);
}

void QtPlatform::processEvents() { QCoreApplication::processEvents(); }
