// The example's main circuit selected whole, copied or cut and pasted: where its designations
// are free its symbols, terminals among them, are wired to each other as before by the analysis
// of the page they land on; where they are in use on the page they came from, the symbols are
// stored offline and stay out of the wiring.
#include "analysis/circuit_page_analysis.h"
#include "analysis/connection_ends.h"
#include "editor/buffer_commands.h"
#include "editor/paste_source.h"
#include "editor/select_all.h"
#include "formats/library/symbib_slot.h"
#include "make_example/example_project.h"
#include "model/column_store.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/page_open.h"
#include "session/project_session.h"
#include "support/project_session_fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

using Wire = QPair<QString, QString>;

int pageRowOf(int number)
{
    for (int row = 1; row < doc().store.table(StoreFamily::pageSummary).rowCount(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1 && page.sidnummer == number)
            return row;
    }
    return 0;
}

// The wires the analysis of the open page paired between two placed symbols, each end named by
// its symbol's designation (with a terminal's number) and its connection's group.
QSet<Wire> wiresBetweenSymbols()
{
    const auto ownerOf = [](int row) {
        const pageLogic l = get_pageLogic(row);
        const pageSymbol_Memory s = get_pageSymbol_Memory(l.symbol_Ref);
        const QString terminal = s.plintNr.isEmpty() ? QString() : QLatin1Char('.') + s.plintNr;
        return s.symbolID + terminal + QLatin1Char(':') + QString::number(l.group);
    };
    QSet<Wire> wires;
    const OpenPageState& open = doc().openPage;
    for (int i = 1; i < open.connEndNasta; ++i) {
        const connEndRecord& e = open.e_conn[i];
        if (e.logicRef <= 0 || e.partnerRow <= 0 || get_pageLogic(e.logicRef).group == pageLogic_group_connection
            || get_pageLogic(e.partnerRow).group == pageLogic_group_connection)
            continue;
        const QString a = ownerOf(e.logicRef), b = ownerOf(e.partnerRow);
        wires.insert(a < b ? qMakePair(a, b) : qMakePair(b, a));
    }
    return wires;
}

// The active placed symbols of page `pageRow`: how many, and how many of them offline.
QPair<int, int> symbolsOnPage(int pageRow)
{
    int all = 0, offline = 0;
    for (int row = 1; row < doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.page_Ref == pageRow) {
            ++all;
            offline += s.offline;
        }
    }
    return { all, offline };
}

} // namespace

TEST(PastedCircuit, PastedSymbolsAreWiredWhereTheirDesignationsAreFree)
{
    struct Case {
        const char* name;
        bool cut; // cut frees the designations; a copy leaves them in use on the main page
        int targetPage;
    };
    const Case cases[] = { { "cut and pasted onto an empty page", true, 0 },
        { "copied onto the control page", false, 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectSessionFixture fixture;
        ASSERT_TRUE(write_example_project(fixture.root()));
        close_document();
        symbib_reset_state();
        CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
        ASSERT_TRUE(open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false));
        const int mainPage = pageRowOf(2);
        ASSERT_GT(mainPage, 0);
        oppnaSida(1, 0, 1, 0, 0, mainPage, 1);
        const QSet<Wire> original = wiresBetweenSymbols();
        ASSERT_EQ(original.size(), 12) << "Q1-K1, K1-F1, F1-X1 and X1-M1 of each pole";
        const int symbols = symbolsOnPage(mainPage).first;

        select_all_objects();
        if (c.cut)
            Click_Cut();
        else
            Click_Copy(false);
        // The cut leaves the main page empty of symbols; the paste goes back onto it.
        const int target = c.cut ? mainPage : pageRowOf(c.targetPage);
        ASSERT_GT(target, 0);
        if (target != mainPage)
            oppnaSida(1, 0, 1, 0, 0, target, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, target);
        const int symbolsBefore = symbolsOnPage(target).first;
        const QSet<Wire> targetWires = wiresBetweenSymbols();
        Click_paste_meny(false);
        ASSERT_EQ(editorState().toolMode, 21);
        // Right of the control page's circuit, where nothing stands.
        place_paste_at_click(c.cut ? 100000 : 2600000, 100000, false);

        const QPair<int, int> pasted = symbolsOnPage(target);
        EXPECT_EQ(pasted.first - symbolsBefore, symbols);
        if (c.cut) {
            // The control page's coil K1 and break contact F1 share designations with the main
            // contacts K1 and the relay F1 as contacts and main symbols do: no clash.
            EXPECT_EQ(pasted.second, 0);
            EXPECT_EQ(wiresBetweenSymbols(), original);
        } else {
            EXPECT_EQ(pasted.second, symbols) << "every designation is in use on the main page";
            EXPECT_EQ(wiresBetweenSymbols(), targetWires) << "the control page's own wires only";
        }
        close_document();
        installCircuitAnalysis(before);
    }
}
