// Generates, sorts and saves a revision list of up to 100,000 rows (the cost must grow as
// n log n), sorts such rows alone, and fills one sheet of a revision list page.
#include "formats/list_page_file.h"
#include "lists/lista_fill.h"
#include "lists/lista_generate.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "model/column_store.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "support/page_rows.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Measures the cost of a revision list in three steps: generating it from the project's marks,
// sorting its rows again, and turning them into texts on the open page. Each benchmark builds a
// RevisionProject before its timed loop, which fills the global document that the timed calls work
// on. The next project clears those globals, so two of them cannot be in use at once.
constexpr qint32 kProject = 2718;

// A project with `marks` revision marks spread over 50 drawing pages, in no particular order of
// their revision numbers, and one revision list page sorted by number and position.
class RevisionProject
{
public:
    explicit RevisionProject(int marks)
    {
        // The document and the list tables are global and outlive a benchmark run, so marks of the
        // previous size would otherwise add to this one's.
        clear_project_lists();
        listaTables() = ListaTables {};
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        add_project_header_rows(kProject);
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        for (int p = 0; p < 50; ++p)
            addTestPage({ 0, 0, 0, p + 1, 1 });
        listPage = addTestPage({ 0, 0, 0, 100, 14 });
        pageSummary list = get_pageSummary(listPage);
        list.lista_Sort_1 = 1;
        list.lista_Sort_2 = 6;
        put_pageSummary(listPage, list, false);
        for (int i = 0; i < marks; ++i) {
            revRefSymbol mark;
            mark.aktiv = true;
            mark.typ = 164;
            // 7 and 50 share no factor, so 50 marks in a row reach each page once: i = 0, 1 and 8
            // give 1, 8 and 7.
            mark.page_Ref = 1 + (i * 7) % 50;
            mark.x1 = (i * 37) % 4000;
            mark.y1 = (i * 11) % 3000;
            // 997 is prime and does not divide 7919, so 997 different numbers come up before one
            // repeats: i = 0, 1 and 2 give R0, R940 and R883. Every size run here has more marks
            // than that, so numbers tie and the second sort key matters.
            mark.revision_nr = QStringLiteral("R%1").arg((i * 7919) % 997);
            mark.datum = QStringLiteral("2026-12-12");
            mark.anvandare_initialer = QStringLiteral("AB");
            add_revRefSymbol(mark);
        }
    }
    int listPage = 0;

private:
    QTemporaryDir m_dir;
};

void BM_GenerateRevisionList(benchmark::State& state)
{
    const int marks = int(state.range(0));
    RevisionProject project(marks);
    for (auto _ : state)
        benchmark::DoNotOptimize(generate_lista(14, project.listPage, false, false, false, false));
    state.SetComplexityN(marks);
    state.counters["rows"] = get_pageSummary(project.listPage).lista_Antal;
}
// Range runs both ends and the powers of two between them: 12500, 16384, 32768, 65536 and 100000
// marks. The n log n fit uses the count given to SetComplexityN.
BENCHMARK(BM_GenerateRevisionList)
    ->RangeMultiplier(2)
    ->Range(12500, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_SortRevisionRows(benchmark::State& state)
{
    const int marks = int(state.range(0));
    RevisionProject project(marks);
    generate_lista(14, project.listPage, false, false, false, false);
    // The same keys the list page was set up with, 1 and then 6. One timed pass covers two sorts,
    // one by each key set.
    const qint32 keys[4] = { 1, 6, 0, 0 };
    const qint32 reverse[4] = { 2, 5, 0, 0 };
    for (auto _ : state) {
        // Each pass sorts rows that the pass before left in another order.
        sort_lista_rows(14, reverse, false);
        benchmark::DoNotOptimize(sort_lista_rows(14, keys, false));
    }
    state.SetComplexityN(marks);
}
BENCHMARK(BM_SortRevisionRows)
    ->RangeMultiplier(2)
    ->Range(12500, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_FillRevisionSheet(benchmark::State& state)
{
    RevisionProject project(5000);
    generate_lista(14, project.listPage, false, false, false, false);
    OpenPageState& open = doc().openPage;
    const int codes[] = { 1400, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408 };
    // The reference stays bound to the document's open page, so this empties that page itself; the
    // nine cells then take slots 0 to 8.
    open = OpenPageState {};
    for (int i = 0; i < 9; ++i) {
        textRecord cell;
        cell.typ = codes[i];
        cell.X1 = 2000 * i;
        cell.Y1 = 10000;
        open.e_txt[i] = cell;
    }
    open.textStart = 9;
    pageSetting_Memory& p = doc().pageSetting;
    p.ref_nuSida = project.listPage;
    p.listRaderMax = 40;
    p.listGrupperade = 5;
    p.listRaderPosPlus = 500;
    p.listGruppPosPlus = 800;
    bool failed = false;
    for (auto _ : state) {
        // Forgets the texts the previous pass added behind the nine cells; otherwise they would
        // pile up, and the counter would not show the texts of a single fill.
        open.textNasta = 9;
        fill_lista_page(14, 3, 0, false, failed);
    }
    state.counters["texts"] = open.textNasta - 9;
}
BENCHMARK(BM_FillRevisionSheet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
