// Erasing whole pages with their objects: each record family's rows on the page are overwritten
// with the family's empty record (rows are never removed), symbols and connection graphics
// through their own delete operations so that their texts, engravings and IO rows go with them.
#include "editor/page_erase_objects.h"

#include "editor/object_operations.h"
#include "model/column_store.h"
#include "model/designation_links.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "render/project_tree.h"
#include "session/page_erase.h"
#include "session/table_check.h"

#include <functional>

namespace
{

// Clears every active row of R on `page`; `before` sees each such row first.
template <class R, class PageField>
void eraseOnPage(int page, void (*reset)(R&), PageField R::*pageField,
    const std::function<void(int, const R&)>& before = {})
{
    const int n = doc().store.table(R::family).rowCount();
    for (int i = 1; i < n; ++i) {
        R r = getRecord<R>(i);
        if (!r.aktiv || r.*pageField != page)
            continue;
        if (before)
            before(i, r);
        reset(r);
        putRecord(i, r);
    }
}

void eraseSymbols(int page)
{
    const int n = doc().store.table(StoreFamily::pageSymbol_Memory).rowCount();
    for (int i = 1; i < n; ++i) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(i);
        if (s.aktiv && s.page_Ref == page)
            delete_pageSymbol(i, true); // the logic goes in the clean-up after the batch
    }
}

void eraseConnections(int page)
{
    const int n = doc().store.table(StoreFamily::pageConnection).rowCount();
    for (int i = 1; i < n; ++i) {
        const pageConnection c = get_pageConnection(i);
        if (c.aktiv && c.page_Ref == page)
            delete_connectionGraphic(i);
    }
}

// A cable part takes its texts (kind 144) with it.
void eraseCableParts(int page)
{
    eraseOnPage<pageKabelPart>(page, reset_pageKabelPart, &pageKabelPart::page_Ref,
        [](int row, const pageKabelPart&) { delete_kabelPart_texts(row); });
}

// An engraving placed on its own keeps its text in a symbolGravyrTyp_v2 row, which goes too.
void eraseEngravings(int page)
{
    eraseOnPage<pageGravyr>(page, reset_pageGravyr, &pageGravyr::page_Ref, [](int, const pageGravyr& g) {
        if (g.symbol_Ref != 0 || g.value1 <= 0)
            return;
        symbolGravyrTyp_v2 text = get_symbolGravyrTyp_v2(g.value1);
        reset_symbolGravyrTyp_v2(text);
        put_symbolGravyrTyp_v2(g.value1, text);
    });
}

// Every family that places objects on a drawing page. Whatever a page type does not normally
// hold is cleared as well: a row left on an erased page could never be reached or removed again.
void eraseDrawingPageObjects(int page)
{
    eraseSymbols(page);
    eraseConnections(page);
    eraseOnPage<pageGrafik>(page, reset_pageGrafik, &pageGrafik::page_Ref);
    eraseOnPage<pageText>(page, reset_pageText, &pageText::page_Ref);
    eraseOnPage<crossRefSymbol>(page, reset_crossRefSymbol, &crossRefSymbol::page_Ref);
    eraseOnPage<pageWire>(page, reset_pageWire, &pageWire::page_Ref);
    eraseOnPage<pageWireSpec>(page, reset_pageWireSpec, &pageWireSpec::page_Ref);
    eraseCableParts(page);
    eraseOnPage<revRefSymbol>(page, reset_revRefSymbol, &revRefSymbol::page_Ref);
    eraseOnPage<pageMattsattningTyp>(page, reset_pageMattsattningTyp, &pageMattsattningTyp::page_ref);
    eraseOnPage<pageMacroLayoutTyp>(page, reset_pageMacroLayoutTyp, &pageMacroLayoutTyp::page_Ref);
    eraseOnPage<pageKanal>(page, reset_pageKanal, &pageKanal::page_Ref);
    eraseOnPage<pageSkena>(page, reset_pageSkena, &pageSkena::page_Ref);
    eraseEngravings(page);
}

} // namespace

int erase_page_with_objects(int row, bool deleteNode)
{
    const pageSummary page = get_pageSummary(row);
    if (row <= 0 || !page.aktiv)
        return 0;
    if (page.typ >= 1 && page.typ <= 9)
        eraseDrawingPageObjects(row);
    else
        doc().pageSetting.tomSidaVidLadda = true;
    if (!erase_page(row, true))
        return 0;
    return deleteNode ? delete_page_node(row) : 0;
}

void finish_erased_circuit_pages()
{
    rebuild_parentChild_links(0, 0, QString());
    rebuild_IOlist_links(0, 0, 0, QString(), false);
    link_crossRef_partners(0, 0, QString());
    remove_entries_of_erased_pages();
}
