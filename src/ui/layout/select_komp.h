// The component picker `TselectKomp`, and the reset of the component lists of layout symbols.
#pragma once

#include <QtGlobal>

// Invalidates the cached component lists of all 10 library slots.
void reset_symbib_all();

// Lets the user choose a component of the open libraries with `current` (a bibID) marked; the
// chosen component's bibID, 0 when cancelled.
qint32 selectKomp_pick(qint32 current);
