// Kinds of connections: the connection point a black-box connection symbol has in a variant,
// and changing a placed connection graphic into another kind.
#pragma once

#include <QtGlobal>

// The kind (80-83) of the first connection point element in variant `variant` of library
// symbol `symbol`; 0 when it has none or cannot be loaded.
int get_blackBox_connKind(qint32 symbol, int variant);

// Turns the connection graphic of e_gfx entry `index` into kind `newKind` (32-52) at the same
// point, as one undo step, and reopens the page. The graphic of the new kind is made first
// and the old one removed only once it exists, so a failure never loses the graphic. False
// when nothing changed: the same kind, a kind outside 32-52, no undo step or no new graphic.
bool change_connectionGraphic_kind_to(int index, int newKind);
