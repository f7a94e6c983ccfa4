// Generates a project of 1,000 pages (drawing pages in 5 installations x 4 locations x 5
// functions, every tenth page a list page with three sheets) and measures rebuilding its whole
// project tree: groups, page and sheet nodes, and the sort. Goal: under 200 ms.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/project_tree.h"
#include "support/page_rows.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kPages = 1000;
constexpr int kInstallations = 5;
constexpr int kLocations = 4;
constexpr int kFunctions = 5;

void generateProject()
{
    clear_project_lists();
    add_project_header_rows(20240101);
    doc().projectSetting.nuProjekt = QStringLiteral("Bench");
    for (int i = 1; i <= kInstallations; ++i)
        add_instSummary({ true, QStringLiteral("A%1").arg(i), {}, {} });
    for (int i = 1; i <= kLocations; ++i)
        add_locSummary({ true, QStringLiteral("L%1").arg(i), {}, {} });
    for (int i = 1; i <= kFunctions; ++i)
        add_funcSummary({ true, QStringLiteral("F%1").arg(i), {}, {} });
    for (int n = 0; n < kPages; ++n) {
        // Numbers run backwards so that the sort has work to do; every tenth page is a list
        // of 50 rows at 20 a sheet.
        const bool list = n % 10 == 9;
        addTestPage({ n % kInstallations + 1, n / kInstallations % kLocations + 1,
            n / (kInstallations * kLocations) % kFunctions + 1, kPages - n, list ? 10 : 1, list ? 50 : 0,
            list ? 20 : 0 });
    }
}

void BM_ProjectTreeRebuild(benchmark::State& state)
{
    generateProject();
    for (auto _ : state) {
        add_page_node(0);
        benchmark::DoNotOptimize(projectTree().root.get());
    }
    state.counters["nodes"] = double(projectTree().nodesInOrder().size());
    clear_projektMMTree();
    clear_project_lists();
}
BENCHMARK(BM_ProjectTreeRebuild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
