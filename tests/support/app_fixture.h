#pragma once
// Runs the real main window against a test platform: settings in a temporary
// INI file, a temporary working folder, message boxes recorded and answered
// by script.
#include "app/app_state.h"
#include "support/test_platform.h"
#include "ui/main/main_window.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

class QComboBox;

class AppFixture {
public:
    AppFixture();
    ~AppFixture();

    QString folder() const { return m_dir.path(); }
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("settings/Vistrel.ini")); }
    QString workPath(const QString &name) const { return m_dir.filePath(QStringLiteral("work/") + name); }

    // Files of the working folder.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    // A small catalogue: "Scope A" 200/10, "Scope B" 102/5.9, "Scope C" 254/4;
    // "Cam A" 9x9 um 1024x1024 bin 3, "Cam B" 7.4x9 1530x1020 bin 9, gain data on Cam A.
    void writeStandardCatalogue() const;

    // Settings of section Resume (or another) before start and after.
    void setSetting(const QString &key, const QString &value,
                    const QString &section = QStringLiteral("Resume"));
    QString setting(const QString &key, const QString &section = QStringLiteral("Resume")) const;
    bool hasSetting(const QString &key, const QString &section = QStringLiteral("Resume")) const;
    QStringList settingKeys(const QString &section = QStringLiteral("Resume")) const;

    // Creates the main window and runs its load handling (the start-up sequence).
    MainWindow &start();
    // Starts on the standard catalogue with "Scope A" (200 mm, f/10) and "Cam A"
    // (9 um, 1024 x 1024) chosen, the worked example, and no messages pending.
    MainWindow &startWithWorkedExample();
    // The window without start-up, for tests of the layout alone.
    MainWindow &create();
    MainWindow &form() { return *m_form; }
    // Ends the main window now, as the end of the program does, with every
    // window and worker it made.
    void destroyForm() { m_form.reset(); }
    TestPlatform &platform() { return *m_platform; }
    AppState &state() { return m_state; }

    // Types into a box as the user would: focus, select all, keys.
    static void type(QWidget *box, const QString &text);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestPlatform> m_platform;
    AppState m_state;
    std::unique_ptr<MainWindow> m_form;
};

// The entries of a list, top to bottom.
QStringList itemsOf(const QComboBox *list);

// The colour in the middle of the field-of-view window's picture.
QColor shownColour(MainWindow &form);
// Colours alike within what JPEG coding changes.
bool near(const QColor &a, const QColor &b);
