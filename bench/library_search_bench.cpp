// Filtering the library search lists while the user types: 50,000 generated library objects
// filtered by a name typed one key at a time and sorted by name, as the search window does
// after each key.
#include "formats/library/symbib_search_lists.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace
{

void generateEntries(int count)
{
    SymbibSearchLists& lists = symbib_search_lists();
    lists.entries.clear();
    const QString types[] = { QStringLiteral("Coil"), QStringLiteral("Contact"), QStringLiteral("Terminal"),
        QStringLiteral("Motor") };
    for (int i = 0; i < count; ++i) {
        SymbibSearchEntry e;
        e.columns[0] = QStringLiteral("11");
        e.columns[1] = QStringLiteral("[%1]%2-%3").arg(1 + i % 3).arg(types[i % 4]).arg(i);
        e.columns[2] = types[i % 4];
        e.columns[3] = QStringLiteral("Library object number %1").arg(i);
        e.bibID = 2 + i;
        searchSymbib_add_entry(lists, std::move(e));
    }
}

// One keystroke: the name filter grows by one character; the rows are filtered and sorted.
void BM_FilterPerKeystroke(benchmark::State& state)
{
    generateEntries(50000);
    const QString typed = QStringLiteral("motor-1");
    int key = 0;
    size_t shown = 0;
    for (auto _ : state) {
        const QString filter = typed.left(1 + key % typed.size()) + QLatin1Char('*');
        ++key;
        std::vector<int> rows = searchSymbib_filter(
            symbib_search_lists(), { 11, { filter, QStringLiteral("*"), QStringLiteral("*") }, 0 });
        searchSymbib_sort(symbib_search_lists(), rows, 1, true);
        shown = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows_last_key"] = double(shown);
}
BENCHMARK(BM_FilterPerKeystroke)->Unit(benchmark::kMillisecond);

// The first key, which keeps most rows and so sorts the most.
void BM_FilterAllRows(benchmark::State& state)
{
    generateEntries(50000);
    for (auto _ : state) {
        std::vector<int> rows = searchSymbib_filter(symbib_search_lists(),
            { 11, { QStringLiteral("*o*"), QStringLiteral("*"), QStringLiteral("*") }, 0 });
        searchSymbib_sort(symbib_search_lists(), rows, 1, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_FilterAllRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
