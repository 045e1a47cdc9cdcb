#pragma once
// The keys every planning window answers alike: Esc closes the window, and Tab
// moves on from a table or list to the next control instead of stepping
// through its cells, so that the keyboard never gets stuck in a table.
class QWidget;

namespace window_keys {

// Esc anywhere in the window closes it, as the window's close box does.
void closeOnEscape(QWidget *window);

// Tab and Shift+Tab leave each table and list of the window (those there now).
void letTabLeaveTables(QWidget *window);

// Both of the above.
void applyPlanningKeys(QWidget *window);

} // namespace window_keys
