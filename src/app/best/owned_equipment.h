#pragma once
// The telescopes and cameras the user has marked as their own, kept by entry
// name in the settings section "Mine" and saved at every change. A mark names
// an entry, not a row: every entry of that name and kind is the user's, and a
// renamed or removed entry simply no longer matches. The find window marks;
// the best-setup window follows changed().
#include "catalogue/records.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Platform;

class OwnedEquipment : public QObject {
    Q_OBJECT
public:
    // Reads the stored marks.
    explicit OwnedEquipment(Platform &platform, QObject *parent = nullptr);

    bool isMine(catalogue::Kind kind, const QString &name) const;
    // Marks or unmarks; stores and announces a change, nothing else.
    void setMine(catalogue::Kind kind, const QString &name, bool mine);
    bool isEmpty() const { return m_telescopes.isEmpty() && m_cameras.isEmpty(); }

Q_SIGNALS:
    void changed();

private:
    QSet<QString> &marksOf(catalogue::Kind kind);
    const QSet<QString> &marksOf(catalogue::Kind kind) const;
    void save(catalogue::Kind kind);

    Platform &m_platform;
    QSet<QString> m_telescopes, m_cameras;
};
