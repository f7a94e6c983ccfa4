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

// pageLogic.group codes: the kind of object a logic row belongs to.
inline constexpr qint32 pageLogic_group_connection = 99999; // connection graphics and lines
inline constexpr qint32 pageLogic_group_crossRef = 99998;
// A wire name's and a wire specification's ends, each linked to its partner.
inline constexpr qint32 pageLogic_group_wireName = 99997;
inline constexpr qint32 pageLogic_group_wireSpec = 99996;
inline constexpr qint32 pageLogic_group_blackBoxConnection = 99995;
// A placed symbol's row that stands for all its connections.
inline constexpr qint32 pageLogic_group_allConnections = 99990;
// Symbol connections carry their number within the symbol, 1 up to this.
inline constexpr qint32 pageLogic_group_lastSymbolConnection = 99989;

// Removes the logic rows of `symbolRow` in `group` from `startRow` on (from row 0 again when
// none was found); a linked pair is taken out by linking its two partners to each other.
bool delete_pageLogic_entry(qint32 startRow, qint32 symbolRow, qint32 group);
bool clear_crossRefSymbol_analys();
