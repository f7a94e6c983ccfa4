// The column widths and window sizes the computer settings file remembers, applied to their
// grids and windows: each grid gets its widths when it shows and gives the user's widths back
// when it hides, so that the settings file writes them at the end of the run and the next
// start shows the grid as the user left it.
#pragma once

#include "formats/window_layout.h"

#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAbstractItemView;
class QTableView;
class QTableWidget;
class QWidget;

// The widths a fresh settings file holds: a grid column still at its default was never sized.
inline const GridColumnWidths kDefaultGridColumnWidths {};

// Runs `shown` each time `widget` shows and `hidden` each time it hides.
void on_show_and_hide(QWidget* widget, std::function<void()> shown, std::function<void()> hidden);

// Gives columns `firstColumn`, `firstColumn` + 1, ... of `grid` the widths (as many as there
// are); a width below 1 is not applied. A width equal to its entry in `defaults` (a column the
// user never sized) is shown at least as wide as the column's heading.
void give_column_widths(QAbstractItemView& grid, int firstColumn, std::span<const qint32> widths,
    std::span<const qint32> defaults = {});
// Makes the heading of `column` of `grid` ask for room for each of `texts` as the grid's cells
// draw them, besides its own text: a column the user never sized is shown at least as wide as
// its heading (give_column_widths), so it then shows these texts whole as well. Call it again
// after the heading's text or the texts change.
void fit_heading_to_texts(QTableWidget& grid, int column, const QStringList& texts);
// Keeps every column of `grid` at least as wide as its heading: now, and each time the headings
// change (a language switch, new column names), so that no heading shows cut. A column is only
// ever widened here. For grids whose widths the settings file does not keep; call it once the
// grid has its model.
void keep_columns_as_wide_as_headings(QTableView* grid);
// Takes the widths of those columns as the user left them; a hidden column keeps its width, and
// so does a default column the user left at the width its heading gave it.
void take_column_widths(const QAbstractItemView& grid, int firstColumn, std::span<qint32> widths,
    std::span<const qint32> defaults = {});

// Keeps columns `firstColumn`, `firstColumn` + 1, ... of `grid` at `widths`: given when the grid
// shows, taken back when it hides. `defaults` are the widths a fresh settings file holds for
// them. The storage must outlive the grid.
void keep_column_widths(
    QAbstractItemView* grid, int firstColumn, std::span<qint32> widths, std::span<const qint32> defaults);

// Keeps every column of `grid` at `widths` (column 0 on), as many as both have; the user's
// widths of all the grid's columns are taken back. Nothing is applied while `widths` is empty.
void keep_all_column_widths(QAbstractItemView* grid, std::optional<std::vector<qint32>>& widths);

// Keeps the size of `window` at `width` and `height` once both were stored.
void keep_window_size(QWidget* window, std::optional<qint32>& width, std::optional<qint32>& height);
