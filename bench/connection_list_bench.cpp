// Generates, sorts and saves the connection list of a generated project of 100 to 1,000 circuit
// pages (the 1,000-page list must take under 3 s; the cost should grow linearly with pages).
#include "lists/lista_generate.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "support/circuit_rows.h"
#include "support/page_rows.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr qint32 kProject = 1010;
constexpr int kSymbolsPerPage = 20;

// A project of `pages` circuit pages, each with 20 two-pole symbols in a chain: each symbol's
// right connection runs through a straight connection graphic to the next symbol's left one
// (every fifth symbol is a terminal), and the last symbol of a page reaches the first of the
// next page over a pair of cross references.
class CircuitProject
{
public:
    explicit CircuitProject(int pages)
    {
        clear_project_lists();
        listaTables() = ListaTables {};
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        add_project_header_rows(kProject);
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        std::vector<int> firstLeft, lastRight;
        for (int p = 0; p < pages; ++p) {
            const int page = addTestPage({ 0, 0, 0, p + 1, 1 });
            int previousRight = 0;
            for (int i = 0; i < kSymbolsPerPage; ++i) {
                pageSymbol_Memory s;
                s.aktiv = true;
                s.typ = i % 5 == 4 ? 142 : 140;
                s.symbolID = QStringLiteral("K%1").arg(p * kSymbolsPerPage + i + 1);
                s.page_Ref = page;
                s.x1 = 1000 + 1000 * i;
                s.y1 = 2000;
                const int row = add_pageSymbol_Memory(s);
                s.logicStart = add_pageLogic(logicRecord(row, 123, 1, 0, QStringLiteral("1")));
                add_pageLogic(logicRecord(row, 121, 2, 0, QStringLiteral("2")));
                s.connections = 2;
                put_pageSymbol_Memory(row, s);
                const int left = s.logicStart;
                if (previousRight) {
                    const int g = add_pageConnection(connectionRecord(page, 32, s.x1 - 500, 2000));
                    const int a = add_pageLogic(logicRecord(g, 123, 99999));
                    const int b = add_pageLogic(logicRecord(g, 121, 99999, a));
                    pageLogic la = get_pageLogic(a);
                    la.info_RefID = b;
                    put_pageLogic(a, la);
                    connectLogicRows(previousRight, a);
                    connectLogicRows(b, left);
                } else {
                    firstLeft.push_back(left);
                }
                previousRight = left + 1;
            }
            lastRight.push_back(previousRight);
        }
        // Cross references from the end of each page to the start of the next.
        for (int p = 0; p + 1 < pages; ++p) {
            crossRefSymbol c = crossRefRecord(p + 1);
            const int from = add_crossRefSymbol(c);
            const int to = add_crossRefSymbol(crossRefRecord(p + 2));
            const int fromRow = add_pageLogic(logicRecord(from, 123, 99998, to));
            const int toRow = add_pageLogic(logicRecord(to, 121, 99998, from));
            c.logicStart = fromRow;
            put_crossRefSymbol(from, c);
            crossRefSymbol d = crossRefRecord(p + 2);
            d.logicStart = toRow;
            put_crossRefSymbol(to, d);
            connectLogicRows(lastRight[size_t(p)], fromRow);
            connectLogicRows(toRow, firstLeft[size_t(p + 1)]);
        }
        listPage = addTestPage({ 0, 0, 0, pages + 1, 10 });
        pageSummary list = get_pageSummary(listPage);
        list.lista_Sort_1 = 1;
        list.lista_Sort_2 = 2;
        put_pageSummary(listPage, list, false);
    }
    int listPage = 0;

private:
    QTemporaryDir m_dir;
};

void BM_GenerateConnectionList(benchmark::State& state)
{
    const int pages = int(state.range(0));
    CircuitProject project(pages);
    for (auto _ : state)
        benchmark::DoNotOptimize(generate_lista(10, project.listPage, false, false, false, false));
    state.SetComplexityN(pages);
    state.counters["rows"] = get_pageSummary(project.listPage).lista_Antal;
}
BENCHMARK(BM_GenerateConnectionList)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
