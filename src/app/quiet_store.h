#pragma once
// Typed input kept in memory while the user types and written to the settings
// when the box is left, after a short quiet moment, or at shut-down, so that a
// figure typed key by key is never written at every partial text. The stores
// of the planning windows derive from it and say what they write.
#include <QObject>
#include <QTimer>

class QuietStore : public QObject {
    Q_OBJECT
public:
    // How long typed input may rest unsaved after the last change.
    static constexpr int quietMilliseconds = 1500;

    explicit QuietStore(QObject *parent = nullptr);

    // Writes what changed since the last write, if anything. Boxes call it
    // when they are left; the main window calls it for every store at exit.
    void save();
    bool hasUnsavedChanges() const { return m_unsaved; }

Q_SIGNALS:
    // Something was written that differs from what was stored: windows that
    // follow the stored figures may read them again.
    void saved();

protected:
    // Held input changed: written once the typing rests, or sooner.
    void noteChange();
    // Nothing held is left to write (the user took it back).
    void forgetChanges();
    // Writes everything held; true when a stored figure changed.
    virtual bool write() = 0;

private:
    bool m_unsaved = false;
    QTimer m_quiet;
};
