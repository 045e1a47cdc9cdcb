#pragma once
// The entries the find window lists: kind, name and key figures, one row each,
// sortable by any column. Figures sort by value (exact decimals); an entry
// without the figure goes last in either order, and equal keys keep the order
// of the search. The model holds its own copy of names and figures, so a table
// that changes under it can never make it read a row that is gone. The first
// column's check box marks an entry as the user's own; ticking it stores the
// mark at once.
#include "catalogue/equipment_figures.h"
#include "catalogue/equipment_search.h"

#include <QAbstractTableModel>
#include <QVector>

class OwnedEquipment;

class FoundEquipmentModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        MineColumn, // a check box: the user's own entry
        KindColumn,
        NameColumn,
        ApertureColumn,    // telescopes: mm
        FocalRatioColumn,  // telescopes: N of f/N
        FocalLengthColumn, // telescopes: mm
        PixelSizeColumn,   // cameras: microns, "w x h" unless square
        ArraySizeColumn,   // cameras: pixels across x down
        ChipSizeColumn,    // cameras: mm across x down
        ColumnCount
    };
    static bool isTelescopeColumn(int column);
    static bool isCameraColumn(int column);

    struct Entry {
        catalogue::EquipmentMatch match;
        QString name;
        catalogue::ScopeFigures scope;   // a telescope's figures
        catalogue::CameraFigures camera; // a camera's figures
    };
    static Entry entryOf(const catalogue::EquipmentMatch &match, const catalogue::ScopeRecord &scope);
    static Entry entryOf(const catalogue::EquipmentMatch &match, const catalogue::CameraRecord &camera);

    // The marks are the owner's and outlive the model.
    FoundEquipmentModel(OwnedEquipment &owned, QObject *parent = nullptr);

    // Replaces the entries, given in search order, and sorts them as the last
    // sort asked (search order when none was asked).
    void setEntries(QVector<Entry> entries);
    const Entry &entryAt(int row) const;
    // The row that shows an entry, or -1.
    int rowOf(const catalogue::EquipmentMatch &match) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column below 0 restores the search order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    bool isMine(int row) const;

private:
    void arrange(); // fills m_shown from m_found by the current sort
    void marksChanged();

    OwnedEquipment &m_owned;
    QVector<Entry> m_found; // in search order
    QVector<int> m_shown;   // row -> position in m_found
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
