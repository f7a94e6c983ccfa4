// Row helpers of the column store: the first free row of a family, runs of free rows, the
// removal of a placed symbol's logic rows and the reset of the cross-reference analysis flags.
#pragma once

#include <QtGlobal>

// The first row from 1 whose record is not active; 0 when every row is.
qint32 next_free_pageSymbol_Memory();
qint32 next_free_crossRefSymbol();
qint32 next_free_pageWire();
qint32 next_free_pageWireSpec();
qint32 next_free_pageKabelPart();
qint32 next_free_pageGravyr();
qint32 next_free_revRefSymbol();
qint32 next_free_symbolGravyrTyp_v2();

// The first row of the first run of n inactive rows from row 1; 0 when there is none. A run
// from row `wanted` is taken first when its rows are inactive (or past the table's end): undo
// and redo give an object back the rows it had.
qint32 next_free_pageText_run(qint32 n, qint32 wanted = 0);
qint32 next_free_pageLogic_run(qint32 n, qint32 wanted = 0);
qint32 next_free_IOlistTyp_run(qint32 n, qint32 wanted = 0);

// Logic groups of the rows of a placed symbol.
inline constexpr qint32 pageLogic_group_allConnections = 99990;
inline constexpr qint32 pageLogic_group_pairA = 99996;
inline constexpr qint32 pageLogic_group_pairB = 99997;
// The group of a cross reference's logic rows.
inline constexpr qint32 pageLogic_group_crossRef = 99998;

// Removes the logic rows of `symbolRow` in `group` from `startRow` on (from row 0 again when
// none was found); a linked pair is taken out by linking its two partners to each other.
bool delete_pageLogic_entry(qint32 startRow, qint32 symbolRow, qint32 group);
bool clear_crossRefSymbol_analys();
