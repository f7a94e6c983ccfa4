// The revision list: its generator, which walks the revision marks of the project, and the
// texts of its cells.
#include "lists/lista14.h"

#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_walk.h"
#include "model/crossref_addresses.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"

#include <QHash>

namespace
{


// The text of the project's slot in use; the base text when that slot is empty.
QString slotWithFallback(const translationArray15& texts)
{
    const QString& text = texts[size_t(projectTranslationSlot())];
    return text.isEmpty() ? texts[0] : text;
}

// What the rows of the marks of one page share, read once per page.
struct MarkPage {
    // Pages outside the scope are kept in the cache too, with this flag false, so the page row is
    // read and filtered once however many marks the page holds.
    bool inScope = false;
    pageSummary page;
    QString designation;
};

// Copies the mark's stored values into a list row and adds what depends on its page. The texts
// keep every translation slot, since lista14_cellText picks the language only when a cell is
// shown.
type1400 revisionRow(const revRefSymbol& mark, const MarkPage& page, const pageSummary& listPage)
{
    type1400 r;
    r.projID = doc().projectSetting.projID;
    r.t1400 = mark.revision_nr;
    r.t1401 = mark.short_revision_text;
    r.t1402 = mark.long_revision_text;
    r.t1403 = mark.datum;
    r.t1404 = mark.anvandare_initialer;
    r.t1405 = mark.anvandare_fullname;
    r.t1406_int = page.page.sidnummer;
    r.t1406 = QString::number(page.page.sidnummer);
    // The address is built as seen from the list page and for the mark's own point, which t1407_x
    // and t1407_y repeat beside the page row.
    r.t1407 = crossRef_address_of_page(page.page, listPage, mark.x1, mark.y1, 0);
    r.t1407_ref_EDP = mark.page_Ref;
    r.t1407_x = mark.x1;
    r.t1407_y = mark.y1;
    r.t1408 = page.designation;
    return r;
}

} // namespace

ListaOutcome generate_lista14(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    if (checkMode)
        return ListaOutcome::done;
    const int marks = familyRowCount<revRefSymbol>();
    // Rows are walked from 1, so the number of steps is one less than the row count: 5 rows give 4
    // steps.
    ListaWalkProgress walk(progress, marks - 1);
    clear_listaTable();
    qint32 rows = 0;
    bool cancelled = false;
    const int pageCount = familyRowCount<pageSummary>();
    QHash<qint32, MarkPage> pages;
    const pageSummary listPage = get_pageSummary(pageRow);
    for (int m = 1; m < marks && !cancelled; ++m) {
        const revRefSymbol mark = get_revRefSymbol(m);
        // The page reference is checked against the row count before it is used as a row number; a
        // mark without a valid page gives no row.
        if (mark.aktiv && mark.page_Ref > 0 && mark.page_Ref < pageCount) {
            auto it = pages.find(mark.page_Ref);
            if (it == pages.end()) {
                MarkPage shared;
                shared.page = get_pageSummary(mark.page_Ref);
                const pageSummary& page = shared.page;
                shared.inScope = page.aktiv && lista_row_filter(inst, loc, 0, page.inst_Ref, page.loc_Ref, 0);
                // Only a page in scope gets its designation built, because no row is made from the
                // others.
                if (shared.inScope)
                    shared.designation = get_page_designation(mark.page_Ref, -1, -1, false);
                it = pages.insert(mark.page_Ref, shared);
            }
            if (it->inScope) {
                append_type1400_row(revisionRow(mark, *it, listPage));
                ++rows;
            }
        }
        // The step is taken for skipped marks as well, so that the progress reaches its total. It
        // also tells whether the user cancelled.
        cancelled = walk.step();
    }
    // A cancelled walk leaves the page's list as it was: the driver keeps its count and file.
    if (cancelled)
        return ListaOutcome::cancelled;
    // The count is stored first, also when it is 0; if that fails, the table is not marked as
    // loaded with this page's list.
    if (!set_lista_count(pageRow, rows, 0))
        return ListaOutcome::failed;
    set_lista_loaded(pageRow, 14);
    return ListaOutcome::done;
}

QString lista14_cellText(qint32 code, const type1400& row)
{
    switch (code) {
    case 1400:
        return row.t1400;
    case 1401:
        return slotWithFallback(row.t1401);
    case 1402:
        return slotWithFallback(row.t1402);
    case 1403:
        return row.t1403;
    case 1404:
        return row.t1404;
    case 1405:
        return row.t1405;
    case 1406:
        return row.t1406;
    case 1407:
        return row.t1407;
    case 1408:
        return row.t1408;
    }
    return QString();
}
