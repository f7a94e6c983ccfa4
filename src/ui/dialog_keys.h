// The keys that every form previews: Enter acts as its OK button and Esc as its Cancel button.
#pragma once

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QWidget;

// Runs `ok` for Enter or Return and `cancel` for Esc and accepts the event; false (the event
// untouched) for any other key.
bool take_ok_cancel_key(
    QKeyEvent* event, const std::function<void()>& ok, const std::function<void()>& cancel);
// Enter in a cell editor of `grid` ends the edit, keeping the text typed, and then runs `ok`,
// as Enter does anywhere else in the form (the grid's own handling would only end the edit).
// With `eachKey` every key typed into a cell editor also reaches the cell at once (a filter row
// that filters while the user types), not only when the edit ends.
void ok_on_enter_in_cells(QAbstractItemView* grid, std::function<void()> ok, bool eachKey = false);
// True for Enter or Return while the focus is inside `area` (a filter row that Enter applies
// in place of the form's OK).
bool is_enter_in(const QKeyEvent* event, const QWidget* area);
