#include "support/app_fixture.h"

#include "ui/fov/field_of_view_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>

AppFixture::AppFixture()
{
    if (!m_dir.isValid()) qFatal("cannot make a temporary folder: %s", qPrintable(m_dir.errorString()));
    for (const QString &folder : {QStringLiteral("work"), QStringLiteral("settings")})
        if (!QDir(m_dir.path()).mkpath(folder)) qFatal("cannot make the folder %s", qPrintable(folder));
    m_platform = std::make_unique<TestPlatform>(settingsPath(), m_dir.filePath(QStringLiteral("work")));
}

AppFixture::~AppFixture() { m_form.reset(); }

void AppFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(workPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
}

QByteArray AppFixture::readFile(const QString &name) const
{
    QFile file(workPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AppFixture::writeStandardCatalogue() const
{
    writeFile(QStringLiteral("camera_data.dat"), "; telescopes,,,,,,,,,\r\n"
                                                 "\"t\",\"Scope A\",200,10,,,,,,\r\n"
                                                 "\"t\",\"Scope B\",102,5.9,,,,,,\r\n"
                                                 "\"t\",\"Scope C\",254,4,,,,,,\r\n"
                                                 "; cameras,,,,,,,,,\r\n"
                                                 "\"c\",\"Cam A\",9,9,1024,1024,3,100000,2,10\r\n"
                                                 "\"c\",\"Cam B\",7.4,9,1530,1020,9,,,\r\n");
}

void AppFixture::setSetting(const QString &key, const QString &value, const QString &section)
{
    m_platform->saveSetting(key, value, section);
    QString reason;
    if (!m_platform->flushSettings(&reason)) qFatal("cannot write the settings: %s", qPrintable(reason));
}

QString AppFixture::setting(const QString &key, const QString &section) const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

bool AppFixture::hasSetting(const QString &key, const QString &section) const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.contains(section + QLatin1Char('/') + key);
}

QStringList AppFixture::settingKeys(const QString &section) const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.childKeys();
}

MainWindow &AppFixture::create()
{
    m_form = std::make_unique<MainWindow>(*m_platform, m_state);
    return *m_form;
}

MainWindow &AppFixture::start()
{
    create();
    m_form->startUp();
    return *m_form;
}

MainWindow &AppFixture::startWithWorkedExample()
{
    writeStandardCatalogue();
    MainWindow &form = start();
    form.selectIndex(form.cameraList, 0);
    form.selectIndex(form.telescopeList, 0);
    platform().takeMessages();
    return form;
}

QColor shownColour(MainWindow &form)
{
    const QImage image = form.fieldOfViewWindow()->skyPicture->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

void AppFixture::type(QWidget *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(box)) edit->selectAll();
    QTest::keyClicks(box, text);
}
