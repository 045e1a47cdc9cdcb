#pragma once
// The keys every planning window answers alike: Esc closes the window, and Tab
// moves on from a table or list to the next control instead of stepping
// through its cells, so that the keyboard never gets stuck in a table.
#include <initializer_list>

class QKeySequence;
class QTableView;
class QWidget;

namespace window_keys {

// Esc anywhere in the window closes it, as the window's close box does.
void closeOnEscape(QWidget *window);

// Tab and Shift+Tab leave each table and list of the window (those there now).
void letTabLeaveTables(QWidget *window);

// Tab visits the controls in the order given, which should be the order in
// which they are shown (left to right, top to bottom); controls not named
// keep their places after the last one named.
void tabInOrder(std::initializer_list<QWidget *> controls);

// Esc closes, and Tab leaves the tables.
void applyPlanningKeys(QWidget *window);

// The keys (Ctrl+Shift+S) that sort a table by the column of its current cell
// as a click on that column's header does: by its value, then reversed, then
// in the table's own order again.
QKeySequence sortKeys();
void sortFromKeyboard(QTableView *table);

} // namespace window_keys
