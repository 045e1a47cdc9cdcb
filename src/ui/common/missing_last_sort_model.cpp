#include "ui/common/missing_last_sort_model.h"

MissingLastSortModel::MissingLastSortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(sortValueRole);
    setDynamicSortFilter(true);
}

bool MissingLastSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    const bool descending = sortOrder() == Qt::DescendingOrder;
    // The proxy turns the comparison round for a descending order; a missing
    // value answers so that it ends up last all the same.
    if (!a.isValid() || !b.isValid()) {
        if (a.isValid() != b.isValid()) return a.isValid() != descending;
        return descending ? right.row() < left.row() : left.row() < right.row();
    }
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        const int order = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
        if (order != 0) return order < 0;
    } else {
        const double x = a.toDouble(), y = b.toDouble();
        if (x != y) return x < y;
    }
    // Equal values keep the source's order in both directions.
    return descending ? right.row() < left.row() : left.row() < right.row();
}
