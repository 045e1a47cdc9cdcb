#pragma once
// The entries the find window lists: kind, name and key figures, one row each,
// in search order. Each cell also gives its sort key (SortableFiguresModel),
// so the table sorts figures by value with missing ones last, and the user's
// own entries first by the first column. The model holds its own copy of names
// and figures, so a table that changes under it can never make it read a row
// that is gone. The first column's check box marks an entry as the user's own;
// ticking it stores the mark at once.
#include "catalogue/equipment_figures.h"
#include "catalogue/equipment_search.h"

#include <QAbstractTableModel>
#include <QPointer>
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
        ReadNoiseColumn,   // cameras: electrons, where the catalogue gives it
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

    // Replaces the entries, given in search order.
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

    bool isMine(int row) const;

private:
    // What a column's figures mean, over its header.
    static QVariant columnToolTip(int section);

    void marksChanged();

    // The marks live in the main window, which may take them down first.
    QPointer<OwnedEquipment> m_owned;
    QVector<Entry> m_found; // in search order
};
