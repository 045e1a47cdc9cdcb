#pragma once
// Sorting for tables of figures: rows ordered by the value each cell gives
// for `sortRole` (numbers as numbers, texts without regard to case), cells
// without a value (an invalid QVariant) last in either order, and rows of
// equal values in the source's order.
#include <QSortFilterProxyModel>

class MissingLastSortModel : public QSortFilterProxyModel {
public:
    static constexpr int sortValueRole = Qt::UserRole + 1;

    explicit MissingLastSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
