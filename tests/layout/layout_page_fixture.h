// The fixture of the layout symbol tests: a fresh project with an undo list, an open layout
// page (row 2) and a circuit page (row 1), library 1 with two layout symbols and a component
// that names the first, and helpers that place symbols and layout symbols as records.
#pragma once

#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "render/page_frame.h"
#include "support/copy_tables_fixture.h"
#include "support/recorded_messages.h"

class LayoutPageTest : public CopyTablesFixture
{
public:
    static constexpr int kCircuitPage = 1;
    static constexpr int kLayoutPage = 2;

    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        clear_project_lists();
        add_project_header_rows(20123456);
        symbib_reset_state();
        symbib_reset_caches();
        installSymbibSlotAccess();
        makeLibrary(1);
        for (int page : { kCircuitPage, kLayoutPage }) {
            pageSummary p;
            p.aktiv = true;
            p.typ = page == kCircuitPage ? 1 : 2;
            p.sidnummer = page;
            add_pageSummary(p);
        }
        doc().pageSetting.undoFile = programSettings().undoFileName;
        reset_undoList();
        addDrawingHeaders();
        openLayoutPage();
        symbolA = layoutSymbol(QStringLiteral("LA"), 400000, 200000);
        symbolB = layoutSymbol(QStringLiteral("LB"), 600000, 300000);
        component = addComponent(QStringLiteral("C1"), bibID_get_record(symbolA));
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
        clear_project_lists();
        CopyTablesFixture::TearDown();
    }

    // The drawing headers of circuit and layout pages (A3), which the layout pass checks.
    static void addDrawingHeaders()
    {
        symbolBib_v200 format = newHeader(kPageFormatTyp, QStringLiteral("A3"));
        format.edit_XSize = 4200000;
        format.edit_ySize = 2970000;
        const qint32 a3 = addObject(1, format);
        for (int type : { 1, 2 }) {
            symbolBib_v200 h = newHeader(kDrawingHeaderTyp, QStringLiteral("H%1").arg(type));
            h.info_symID = type;
            h.info_ioPunkter2 = a3;
            const qint32 id = symbibSlot(1).entryCount();
            symbolFil frame = element(2, 0, 0);
            frame.x2 = 4200000;
            h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, { frame }));
            doc().projectSetting.pageHeaderFil[size_t(type)] = bibID_make(1, addObject(1, h));
        }
    }

    // Empties the open page's arrays as a page open does, with the layout page open.
    static void openLayoutPage()
    {
        clear_open_page_arrays();
        // Text 0 is never a real text: index 0 means "none" in the layout symbols' groups.
        textRecord none;
        none.Lock = true;
        append_textRecord(none);
        doc().pageSetting.ref_nuSida = kLayoutPage;
        doc().pageSetting.nuSidaTyp = 2;
    }

    static qint32 layoutSymbol(const QString& name, qint32 w, qint32 h)
    {
        const layoutSymHeader header { name, name + QStringLiteral(" box"), w, h, 25000, true, 0, 0 };
        return bibID_make(1, layoutSym_spara(1, 0, 0, header, true, fixedNow()));
    }

    // A component of library 1 whose layout symbol is record `layoutRecord` (0: none), with a
    // layout size of 50 x 30 mm.
    static qint32 addComponent(const QString& name, qint32 layoutRecord)
    {
        symbolBib_v200 h = newHeader(symbibTyp_component, name);
        h.info_groupAntal[5] = 500000;
        h.info_groupAntal[6] = 300000;
        h.info_groupAntal[7] = layoutRecord;
        return bibID_make(1, addObject(1, h));
    }

    static void setComponentLayoutSymbol(qint32 componentID, qint32 layoutRecord)
    {
        int slot = 0;
        qint32 id = componentID;
        bibID_split(slot, id);
        symbolBib_v200 h = symbib_get_symbolBib(slot, id);
        h.info_groupAntal[7] = layoutRecord;
        ASSERT_TRUE(store_symbib(slot, id, h, false));
        symbib_reset_caches();
    }

    // A placed symbol on the circuit page with designation `id` and component `componentID`.
    static int placedSymbol(const QString& id, qint32 componentID)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 10;
        s.page_Ref = kCircuitPage;
        s.symbolID = id;
        s.x1 = 100000;
        s.y1 = 200000;
        s.kompLista[0] = componentID;
        return add_pageSymbol_Memory(s);
    }

    // A layout symbol on the layout page at (x, y).
    static int placedLayout(
        qint32 bibID, int symbolRow, qint32 componentID, qint32 x = 1000000, qint32 y = 500000)
    {
        pageMacroLayoutTyp m;
        m.aktiv = true;
        m.typ = 200;
        m.page_Ref = kLayoutPage;
        m.bibID = bibID;
        m.bibID_ID = bibID > 0 ? 1 : 0;
        m.filID_EDS = symbolRow;
        m.komp_Ref = componentID;
        m.x1 = x;
        m.y1 = y;
        return add_pageMacroLayoutTyp(m);
    }

    // The anchor of the layout symbol stored in `row` on the open page; -1 when none.
    static int anchorOf(int row)
    {
        const OpenPageState& p = doc().openPage;
        for (int i = 0; i < p.objektNasta; ++i)
            if ((p.e_gfx[i].typ == 200 || p.e_gfx[i].typ == 205) && p.e_gfx[i].refID == i
                && p.e_gfx[i].filID == row)
                return i;
        return -1;
    }

    qint32 symbolA = 0;
    qint32 symbolB = 0;
    qint32 component = 0;
    ScopedMessageWindows messages;
};
