// The project check of a generated project of 1,000 circuit pages, without the log window:
// every page is opened in check mode and analysed, a chain of 20 linked corners and a wire name off the wires
// a page.
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "model/column_store.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "offscreen_main.h"
#include "render/page_open.h"
#include "render/page_store.h"
#include "support/circuit_rows.h"
#include "support/page_rows.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kPages = 1000;
constexpr int kWiresPerPage = 20;

void storeProject()
{
    doc().replaceWithFresh();
    clear_project_lists();
    add_project_header_rows(20261212);
    addCircuitHeaderRows();
    symbib_reset_state();
    doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(1, {});
    doc().libraryLoaded = true;
    doc().projectSetting.save_option = 0;
    for (int page = 1; page <= kPages; ++page) {
        const int row = addTestPage({ 0, 0, 0, page, 1 });
        // A chain of corners whose ends are linked to each other, and a wire name beside it.
        int last = 0;
        for (int i = 0; i < kWiresPerPage; ++i) {
            const int connection = add_pageConnection(connectionRecord(row, 32, 200000 + i * 100000, 200000));
            const int first = doc().store.table(StoreFamily::pageLogic).rowCount();
            add_pageLogic(logicRecord(connection, 122, 99999, first + 1));
            add_pageLogic(logicRecord(connection, 121, 99999, first));
            pageConnection c = get_pageConnection(connection);
            c.logicStart = first;
            put_pageConnection(connection, c);
            if (last > 0)
                connectLogicRows(last, first);
            last = first + 1;
        }
        add_pageWire(wireNameRecord(row, 150000, 900000, QStringLiteral("W") + QString::number(page)));
    }
}

void BM_ProjectCheckThousandPages(benchmark::State& state)
{
    storeProject();
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    for (auto _ : state)
        kontrollera_projekt();
    state.counters["findings"] = double(logg_findings().size());
    state.counters["connections"] = double(doc().store.table(StoreFamily::pageConnection).rowCount());
    state.counters["opens"] = double(pageOpenState().loadCount);
    state.counters["ms_last_open"] = pageOpenState().lastOpenMs;
    installCircuitAnalysis(before);
    logg_clear();
    doc().replaceWithFresh();
    symbib_reset_state();
}
BENCHMARK(BM_ProjectCheckThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
