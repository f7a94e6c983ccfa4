// Sizing windows to what they hold: the size a dialog opens at, and the columns of a list under
// a row of column filters.
#pragma once

#include <QSize>
#include <QStringList>

class QAbstractItemView;
class QHeaderView;
class QLineEdit;
class QTableView;
class QWidget;

// The free area of the screen the window is on: the most a size taken from the settings file
// may be, however large the file says it is.
QSize screen_area_of(const QWidget& window);

// The most a window's own area (its frame and title bar aside) may be so that the whole window
// stands on its screen's free area: the frame measured once the window is shown, else the
// title bar and frame the style draws.
QSize client_area_of(const QWidget& window);

// Resizes the window to the size it opens at: what its content asks for, at least its minimum,
// at least the size it was designed at (its size before the first fitting, grown with the font
// resolution), wide enough for its title, and no larger than its screen's free area. A tab row
// that takes up to two thirds of the screen's width stops scrolling, so the minimum width holds
// every tab's caption. The frame and title bar stay on the screen too (client_area_of).
void fit_window_to_content(QWidget& window);

// Widens each shown column of `filters` (whose header titles the columns) to its title and to
// what `list` shows in it, up to a readable limit; the list's columns follow through the
// filter header's resize signal.
void fit_filter_columns(QTableView& filters, const QAbstractItemView& list);

// The width a column of `list` needs for its title in `header` and its texts, up to a
// readable limit.
int fitted_column_width(const QHeaderView& header, const QAbstractItemView& list, int column);

// Widens `edit` (never narrows it) so that each of `texts` shows whole in it.
void fit_line_edit_to_texts(QLineEdit& edit, const QStringList& texts);
