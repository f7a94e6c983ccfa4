// Ctrl+Enter in the one-line text fields of texts that may run over several lines (engraving
// lines and notes, revision texts): it inserts the line-break marker instead of pressing the
// dialog's default button.
#pragma once

class QAbstractItemView;
class QLineEdit;

// Ctrl+Enter in the field inserts the marker.
void insert_line_break_on_ctrl_enter(QLineEdit* edit);
// Ctrl+Enter in the grid's cell editors inserts the marker; Enter alone still ends the edit.
void insert_line_break_on_ctrl_enter(QAbstractItemView* grid);
