#include "ui/common/window_keys.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeySequence>
#include <QShortcut>
#include <QTableView>
#include <QWidget>

namespace window_keys {

void closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escapeCloses"));
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void letTabLeaveTables(QWidget *window)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        view->setTabKeyNavigation(false);
}

void tabInOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void applyPlanningKeys(QWidget *window)
{
    closeOnEscape(window);
    letTabLeaveTables(window);
}

QKeySequence sortKeys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S); }

void sortFromKeyboard(QTableView *table)
{
    auto *sort = new QShortcut(sortKeys(), table);
    sort->setContext(Qt::WidgetShortcut);
    sort->setObjectName(QStringLiteral("sortByCurrentColumn"));
    QObject::connect(sort, &QShortcut::activated, table, [table] {
        const int column = table->currentIndex().isValid() ? table->currentIndex().column() : 0;
        if (!table->isSortingEnabled() || !table->model() || column >= table->model()->columnCount()) return;
        QHeaderView *header = table->horizontalHeader();
        // As QHeaderView turns a click: a new column starts in its own first
        // order; the same column turns, then shows the table's order again.
        const QVariant initial = table->model()->headerData(column, Qt::Horizontal, Qt::InitialSortOrderRole);
        const Qt::SortOrder first = initial.isValid() ? initial.value<Qt::SortOrder>() : Qt::AscendingOrder;
        if (header->sortIndicatorSection() != column)
            header->setSortIndicator(column, first);
        else if (header->sortIndicatorOrder() == first)
            header->setSortIndicator(column,
                                     first == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
        else if (header->isSortIndicatorClearable())
            header->setSortIndicator(-1, first);
        else
            header->setSortIndicator(column, first);
    });
}

} // namespace window_keys
