// A library symbol copied whole, with every variant's graphics, into copy buffer A, and pasted
// from there into the library open for editing as a new symbol: the way a symbol goes from one
// library to another.
#pragma once

#include <QDateTime>
#include <QtGlobal>

// The kind of copy buffer A's first record when it holds a library symbol.
inline constexpr qint32 copyTyp_librarySymbol = 178;

// Whether symbol `id` of slot 1 may be copied: an object of status 0 or 1.
bool symbib_copy_enabled(qint32 id);

// Copies symbol `id` of `slot` into copy buffer A: 0, error 921 for an object that is missing or
// no symbol, 948 for a deleted one (status 2). The buffer is emptied first only for a symbol that
// is copied.
int symbib_copy_symbol(int slot, qint32 id);

// Creates a new symbol in slot 1 from copy buffer A (revision -1 until the library is saved,
// status 0, dated `now`): its id, 0 when the buffer holds no symbol, runs out before every record
// it announces, or the library cannot take it (the library is then left as it was).
qint32 symbib_paste_symbol(const QDateTime& now);
