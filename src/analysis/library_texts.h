// The text a library symbol's text element shows on a page: its own text, or the translation
// that follows it for the project's language in use.
#pragma once

#include "formats/library/symbib_graphics_cache.h"

// Where and under which code a missing translation is reported to the check log. A key already
// reported in the running check is not reported again by a later object; within one object
// every missing translation is reported.
struct MissingTranslationReport {
    qint32 code = 0;
    QString libraryKey; // "[" library "]" followed by the library symbol's name
    bool report = false; // logging, and the key not yet reported when the object began
    qint32 page = 0;
    qint32 x = 0;
    qint32 y = 0;
};
// The report of the symbol `cached` of library `library` at (x, y) of the open page.
MissingTranslationReport missing_translation_report(
    qint32 code, const symbolGraphicsCacheSlot& cached, int library, bool log, qint32 x, qint32 y);

// The text of element `k` of the cached variant, a symbol of library `library` (1-10): when the
// library holds the project's language in use and the element announces translations (x3 > 0),
// the translation element (-6) of that language that follows it gives the text; an empty one
// gives the missing-translation text and is reported through `report` when given.
QString library_text_in_use(const symbolGraphicsCacheSlot& cached, int k, int library,
    const MissingTranslationReport* report = nullptr);
