#pragma once
// The ranked setups as the best-setup window's table shows them, one row per
// telescope x factor x camera. Unsorted, the rows keep the ranking's order; a
// header click sorts by that column's value, figures as numbers, and a row
// without the figure goes last in either order.
#include "app/best/setup_ranking.h"

#include <QAbstractTableModel>
#include <vector>

class BestSetupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        TelescopeColumn,
        FactorColumn,
        CameraColumn,
        BinColumn,
        FieldColumn, // arc-minutes, W x H
        FillColumn,  // per cent
        PanelsColumn,
        PixelsPerFwhmColumn,
        VerdictColumn,
        SubExposureColumn, // seconds
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows, given in the ranking's order, and sorts them as the
    // last sort asked.
    void setRanking(best::RankingQuestion question, std::vector<best::RankedSetup> rows);
    const best::RankedSetup &setupAt(int row) const;
    const best::OwnedTelescope &telescopeAt(int row) const;
    const best::OwnedCamera &cameraAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column below 0 restores the ranking's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void arrange(); // m_shown from the ranking's order and the current sort
    // Below, equal or above as -1, 0, 1 by a column's value, for two rows
    // that both have one.
    int compare(int column, const best::RankedSetup &a, const best::RankedSetup &b) const;

    best::RankingQuestion m_question; // names and figures of the rows' equipment
    std::vector<best::RankedSetup> m_rows;
    std::vector<int> m_shown; // shown row -> ranking position
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
