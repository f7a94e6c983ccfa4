// The circuit analysis on large inputs: the logic build and pairing of the dense page's wiring
// (connection graphics on the benchmark page's wire raster) and the potential walk over a
// generated project whose one potential runs through every page by cross references.
#include "analysis/circuit_page_analysis.h"
#include "analysis/connection_ends.h"
#include "analysis/end_pairing.h"
#include "analysis/potentials.h"
#include "editor/object_operations.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "render/dense_page.h"
#include "support/circuit_rows.h"

#include <benchmark/benchmark.h>

namespace
{

// The store of a fresh document with its header rows, the open page row 1.
void freshStore()
{
    doc().replaceWithFresh();
    doc().pageSetting.ref_nuSida = 1;
    doc().pageSetting.nuSidaTyp = 1;
    doc().pageSetting.ritningsHuvudX = dense_page::kPageWidth;
    doc().pageSetting.ritningsHuvudY = dense_page::kPageHeight;
    addCircuitHeaderRows();
}

// The dense page's wires as stored connection graphics: a corner where each wire starts, a
// corner or a junction where it turns and a corner where it ends.
void storeDensePageWiring()
{
    using namespace dense_page;
    for (int i = 0; i < kWires / 2; ++i) {
        const int x = 20000 + (i * 37 % 100) * (kPageWidth - 40000) / 100;
        const int y = 20000 + (i * 53 % 100) * (kPageHeight - 40000) / 100;
        const int length = 60000 + (i % 7) * 40000;
        create_connectionGraphic(0, 34, x, 0, y);
        create_connectionGraphic(0, i % 4 == 0 ? 44 : 33, x + length, 0, y);
        create_connectionGraphic(0, 35, x + length, 0, y + length);
    }
}

void BM_DensePageLogicBuild(benchmark::State& state)
{
    freshStore();
    storeDensePageWiring();
    for (auto _ : state) {
        clear_open_page_arrays();
        build_page_logic(false);
        pair_connection_ends();
    }
    state.counters["ends"] = doc().openPage.connEndNasta - 1;
    doc().replaceWithFresh();
}
BENCHMARK(BM_DensePageLogicBuild)->Unit(benchmark::kMillisecond);

void BM_DensePageWholeAnalysis(benchmark::State& state)
{
    freshStore();
    storeDensePageWiring();
    doc().projectSetting.jumpObjekt_use = 1;
    for (auto _ : state) {
        clear_open_page_arrays();
        analyse_circuit_logic(false, true, true);
    }
    state.counters["objects"] = doc().openPage.objektNasta;
    doc().replaceWithFresh();
}
BENCHMARK(BM_DensePageWholeAnalysis)->Unit(benchmark::kMillisecond);

int logicRow(int owner, int typ, int group, int info = 0)
{
    return add_pageLogic(logicRecord(owner, typ, group, info));
}

// Two connection rows of a graphic of `kind` whose ends are linked to each other.
std::pair<int, int> linkedGraphic(int kind, int page, int typA, int typB)
{
    const int row = add_pageConnection(connectionRecord(page, kind));
    const int first = doc().store.table(StoreFamily::pageLogic).rowCount();
    logicRow(row, typA, 99999, first + 1);
    logicRow(row, typB, 99999, first);
    return { first, first + 1 };
}

// Per page: the cross reference coming in, a chain of 20 corners, a junction whose branch goes
// to a symbol, and the cross reference going out to the next page. Gives the first row.
int storeChainedProject(int pages)
{
    freshStore();
    int previousOut = 0; // crossRefSymbol row going out of the previous page
    int previousOutLogic = 0;
    int firstRow = 0;
    for (int page = 1; page <= pages; ++page) {
        int in = 0;
        if (previousOut > 0) {
            const int ref = add_crossRefSymbol(crossRefRecord(page));
            in = logicRow(ref, 120, 99998, previousOut);
            crossRefSymbol c = get_crossRefSymbol(ref);
            c.logicStart = in;
            put_crossRefSymbol(ref, c);
            pageLogic outLogic = get_pageLogic(previousOutLogic);
            outLogic.info_RefID = ref;
            put_pageLogic(previousOutLogic, outLogic);
        }
        int last = in;
        for (int k = 0; k < 20; ++k) {
            const auto [z, y] = linkedGraphic(32, page, 122, 121);
            if (last > 0)
                connectLogicRows(last, z);
            else
                firstRow = z;
            last = y;
        }
        // Junction of kind 44: up and right through, down the branch.
        const int junction = add_pageConnection(connectionRecord(page, 44));
        const int up = doc().store.table(StoreFamily::pageLogic).rowCount();
        logicRow(junction, 120, 99999, up + 1);
        logicRow(junction, 121, 99999, up);
        logicRow(junction, 122, 99999, 0);
        connectLogicRows(last, up);
        const int symbol = add_pageSymbol_Memory(symbolRecord(page, 140));
        connectLogicRows(up + 2, logicRow(symbol, 120, 1));
        const int out = add_crossRefSymbol(crossRefRecord(page));
        const int outLogic = logicRow(out, 122, 99998);
        crossRefSymbol c = get_crossRefSymbol(out);
        c.logicStart = outLogic;
        put_crossRefSymbol(out, c);
        connectLogicRows(up + 1, outLogic);
        previousOut = out;
        previousOutLogic = outLogic;
    }
    return firstRow;
}

void BM_ProjectPotential(benchmark::State& state)
{
    const int start = storeChainedProject(int(state.range(0)));
    const int name = add_pageWire(wireNameRecord(1, 0, 0, QStringLiteral("1")));
    for (auto _ : state)
        trace_wirePot(start, name);
    state.counters["rows"] = doc().store.table(StoreFamily::pageLogic).rowCount();
    doc().replaceWithFresh();
}
BENCHMARK(BM_ProjectPotential)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
