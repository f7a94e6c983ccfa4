// The text a library symbol's text element shows on a page: its own text, or the translation
// that follows it for the project's language in use.
#pragma once

#include "formats/library/symbib_graphics_cache.h"

// The text of element `k` of the cached variant, a symbol of library `library` (1-10): when the
// library holds the project's language in use and the element announces translations (x3 > 0),
// the translation element (-6) of that language that follows it gives the text; an empty one
// gives the missing-translation text.
QString library_text_in_use(const symbolGraphicsCacheSlot& cached, int k, int library);
