// The fixture of the circuit analysis tests: a fresh project document whose open page is an
// empty circuit page (row 3) of 1 x 1 m, with the header rows of the tables the analysis uses,
// and helpers that place connection graphics and lines through the editor's operations.
#pragma once

#include "editor/object_operations.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/check_log.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "support/circuit_rows.h"

#include <gtest/gtest.h>
#include <vector>

class AnalysisPageTest : public ::testing::Test
{
protected:
    static constexpr int kPage = 3;

    void SetUp() override
    {
        doc().replaceWithFresh();
        doc().pageSetting.ref_nuSida = kPage;
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ritningsHuvudX = 10000000;
        doc().pageSetting.ritningsHuvudY = 10000000;
        addCircuitHeaderRows();
    }
    void TearDown() override { doc().replaceWithFresh(); }

    static OpenPageState& page() { return doc().openPage; }
    // The codes of the check log's findings, in the order they were logged.
    static std::vector<qint32> loggedCodes()
    {
        std::vector<qint32> codes;
        for (const CheckFinding& f : logg_findings())
            codes.push_back(f.code);
        return codes;
    }
    // Places a connection graphic of `kind` at (x, y) on the open page; its pageConnection row.
    static int graphic(int kind, int x, int y) { return create_connectionGraphic(0, kind, x, 0, y); }
    static int line(int x1, int y1, int x2, int y2)
    {
        return create_connectionLine(0, { x1, y1 }, { x2, y2 }, 0);
    }
    // The pageLogic row of the end of connection `row` that looks in `direction` (120-123).
    static int endRow(int row, int direction)
    {
        const pageConnection c = get_pageConnection(row);
        for (int r = c.logicStart; r < doc().store.table(StoreFamily::pageLogic).rowCount(); ++r) {
            const pageLogic l = get_pageLogic(r);
            if (l.aktiv && l.symbol_Ref == row && l.typ == direction)
                return r;
        }
        return 0;
    }
    // The e_conn index of the end with pageLogic row `logicRow`; 0 when none.
    static int endIndex(int logicRow)
    {
        for (int i = 1; i < page().connEndNasta; ++i)
            if (page().e_conn[i].logicRef == logicRow)
                return i;
        return 0;
    }
};

// The same page with library 1 made fresh and the library caches emptied before and after.
class AnalysisLibraryPageTest : public AnalysisPageTest
{
protected:
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        symbib_reset_state();
        symbib_reset_caches();
        makeLibrary(1);
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
        AnalysisPageTest::TearDown();
    }
};

// The same with the check log emptied before and after, for the checks that write to it.
class AnalysisLibraryLogTest : public AnalysisLibraryPageTest
{
protected:
    void SetUp() override
    {
        AnalysisLibraryPageTest::SetUp();
        logg_clear();
    }
    void TearDown() override
    {
        logg_clear();
        AnalysisLibraryPageTest::TearDown();
    }
};
