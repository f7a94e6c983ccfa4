// The viewing page of a library picture: the picture of a picture object (typ 199) shown, read
// only, in the middle of a page of its page format, framed and named, in the drawing area.
#pragma once

#include <QtGlobal>

// Shows picture `bibID` of library 1 on its viewing page and makes it the library object open
// in the editor (the symbol edited before is stored first). On failure the page view closes and
// error 616 (a removed picture) or 615 is shown; false then.
bool bitmap_open(qint32 bibID);
