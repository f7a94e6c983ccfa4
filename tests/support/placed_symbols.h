// Test helpers that find placed symbols: by designation in the store, and by row among the
// open page's display objects.
#pragma once

#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <QString>

// The row of the active placed symbol designated `id` (of kind `typ` when it is not 0); 0 when
// there is none.
inline int symbolRowOf(const QString& id, qint32 typ = 0)
{
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.symbolID == id && (typ == 0 || s.typ == typ))
            return row;
    }
    return 0;
}

// The open page's entry of placed symbol `row`; 0 when the page shows none.
inline int entryOfSymbol(int row)
{
    const OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        if (p.e_gfx[i].typ >= 140 && p.e_gfx[i].typ <= 149 && p.e_gfx[i].filID == row)
            return i;
    return 0;
}
