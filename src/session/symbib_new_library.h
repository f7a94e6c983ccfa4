// A new symbol library: an empty library in slot 1 with its header and the default objects its
// default references name (a currency, units and a page format), ready to be edited and saved.
#pragma once

#include "formats/library/symbib_header_object.h"

#include <QDateTime>

// Closes the open document and builds the new library in slot 1 from `header`: index entries 0
// and 1, then entries 2 to 7 (currency, unit, page format, weight unit and two more units), all
// dated `now`. The library carries the untitled-library name as its path and is marked changed.
// False (error 855 shown, no path kept) when its default references cannot be read back.
bool symbib_create_new_library(const symbibHeaderObject& header, const QDateTime& now);
