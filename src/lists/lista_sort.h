// The sort of a generated list: the rows of listaTable put in order by the page's sort keys or
// by the fixed keys a generator names, stably, with the user able to cancel a long sort.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Fixed sort ids that a generator passes in place of a page row.
inline constexpr qint32 kListaSortPartsByKind = -17001;
inline constexpr qint32 kListaSortWireBillByKind = -71001;
inline constexpr qint32 kListaSortCableBillByKind = -72001;
inline constexpr qint32 kListaSortPlacementByComponent = -75001;
inline constexpr qint32 kListaSortPlacementByKind = -75002;
inline constexpr qint32 kListaSortPlacementByPosition = -75003;

// The key that orders rows by their row kind, for every list type.
inline constexpr qint32 kListaSortKeyRowKind = 30001;
// The keys that order designations with the numbers in them by value ("X1:2" before "X1:10",
// "W9" before "W10"): the terminal list's terminal and connection, the cable list's cable
// designation. A new list page of these types is sorted by them.
inline constexpr qint32 kListaSortKeyTerminalsInOrder = 14;
inline constexpr qint32 kListaSortKeyCablesInOrder = 12;

// Compares two texts as the designation keys above do: runs of digits by their value, the
// other runs in text order (letters without regard to case); -1, 0 or 1.
int compare_texts_numbers_by_value(const QString& a, const QString& b);

// True for the empty text and for a text whose first character is not a digit 0 to 9.
bool text_is_not_numeric(const QString& text);

// The place of each of `texts` in the order a text sort key puts them, from 0: texts the key
// holds equal share a place. A generator orders its rows by it before it writes them.
std::vector<qint32> lista_text_ranks(const std::vector<QString>& texts);

// Sorts listaTable for page `pageOrId` (its list page file is read unless its rows are loaded)
// of list type `listType` by the page's keys lista_Sort_1 to lista_Sort_4, or by the fixed keys
// of a fixed id. Rows that compare equal keep their order. With `showProgress` a progress window
// shows for a page, and its cancel button ends the sort with the rows as they were; `cancelled`
// is then set (otherwise it is left as it was). Always true.
bool sort_lista(qint32 pageOrId, qint32 listType, bool& cancelled, bool showProgress);

// Sorts listaTable by `keys` (up to four; a key of 0 or less ends them) for list type
// `listType`, stably; false (rows unchanged) when the user cancelled through the progress
// window while `pollCancel` is set.
bool sort_lista_rows(qint32 listType, const qint32 (&keys)[4], bool pollCancel);
