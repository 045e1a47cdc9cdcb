#pragma once
// Finding equipment by name in the two tables. The index folds every name once
// (letter case and accents removed), so a keystroke costs one pass of plain
// substring tests over the folded names.
#include "catalogue/records.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

namespace catalogue {

enum class KindFilter { TelescopesAndCameras, Telescopes, Cameras };

// One entry found: its kind and its row in that kind's table (and list).
struct EquipmentMatch {
    Kind kind = Kind::Telescope;
    int row = 0;

    friend bool operator==(const EquipmentMatch &a, const EquipmentMatch &b)
    {
        return a.kind == b.kind && a.row == b.row;
    }
    friend bool operator!=(const EquipmentMatch &a, const EquipmentMatch &b) { return !(a == b); }
};

// Text as the search compares it: accents and other combining marks dropped
// after compatibility decomposition, then case-folded ("É" and "e" agree).
QString foldForSearch(QStringView text);

// The words of a query, folded; blanks of any kind (tabs, no-break spaces)
// separate them.
QStringList searchWords(QStringView query);

class EquipmentIndex {
public:
    EquipmentIndex() = default;
    // Takes the names only; rebuild the index when a table changes.
    EquipmentIndex(const QVector<ScopeRecord> &scopes, const QVector<CameraRecord> &cameras);

    // Entries whose name holds every word of the query, each anywhere in the
    // name: telescopes first, then cameras, each in table order. A query
    // without words finds every entry of the kinds asked for.
    QVector<EquipmentMatch> find(QStringView query, KindFilter filter) const;

    int scopeCount() const { return int(m_scopeNames.size()); }
    int cameraCount() const { return int(m_cameraNames.size()); }

private:
    QStringList m_scopeNames;  // folded, by table row
    QStringList m_cameraNames; // folded, by table row
};

} // namespace catalogue
