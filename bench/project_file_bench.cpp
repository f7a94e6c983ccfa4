// Writes and reads the project file of a generated project of 1,000 pages: 200,000 placed
// symbols, 1,000,000 logic rows, 500,000 texts, 100,000 wire names and the connections and
// graphics to match. Reports the file size.
#include "formats/project_file_reader.h"
#include "formats/project_file_writer.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "platform/huge_pages.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

namespace
{

struct FamilySize {
    StoreFamily family;
    int rows;
};

constexpr FamilySize kSizes[] = {
    { StoreFamily::instSummary, 20 },
    { StoreFamily::locSummary, 50 },
    { StoreFamily::funcSummary, 20 },
    { StoreFamily::pageSummary, 1000 },
    { StoreFamily::pageSymbol_Memory, 200000 },
    { StoreFamily::pageGrafik, 100000 },
    { StoreFamily::pageText, 500000 },
    { StoreFamily::crossRefSymbol, 20000 },
    { StoreFamily::pageWire, 100000 },
    { StoreFamily::pageWireSpec, 50000 },
    { StoreFamily::pageLogic, 1000000 },
    { StoreFamily::pageConnection, 200000 },
    { StoreFamily::daraCable, 2000 },
    { StoreFamily::pageKabelPart, 20000 },
    { StoreFamily::symbolGravyrTyp_v2, 5000 },
    { StoreFamily::pageMattsattningTyp, 2000 },
    { StoreFamily::IOlistTyp, 10000 },
    { StoreFamily::pageMacroLayoutTyp, 5000 },
    { StoreFamily::pageKanal, 2000 },
    { StoreFamily::pageSkena, 2000 },
    { StoreFamily::pageGravyr, 5000 },
    { StoreFamily::revRefSymbol, 500 },
};

// Rows with small numbers in every integer column, a short text in the base language and
// empty translations; one row in 50 deleted.
void fillProject()
{
    doc().projectSetting.projID = 24061512;
    doc().projectSetting.translationLang[1] = 44;
    clear_project_lists();
    add_project_header_rows(doc().projectSetting.projID);
    for (const FamilySize& size : kSizes) {
        columnTable& table = doc().store.table(size.family);
        table.reserve(size.rows + 1);
        for (int row = 1; row <= size.rows; ++row) {
            if (row % 50 == 0) {
                table.appendEmptyRow();
                continue;
            }
            table.ints(0).push_back(1);
            for (int c = 1; c < table.columnCount(); ++c) {
                const ColumnInfo& info = table.column(c);
                if (info.kind == ColumnKind::Text)
                    table.texts(c).push_back(info.slot <= 0 ? QString::number(row) : QString());
                else if (info.kind == ColumnKind::Boolean)
                    table.ints(c).push_back((row + c) % 2);
                else
                    table.ints(c).push_back((row * 31 + c) % 100000);
            }
        }
    }
}

// The minor page faults of the process so far: fresh memory the kernel maps on first touch.
long pageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The bytes the process has allocated and not freed.
double heapInUseMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

const QByteArray& projectImage()
{
    static const QByteArray image = [] {
        fillProject();
        const std::optional<QByteArray> built = build_project_file_image();
        // A copy of its own: sharing the write stream's buffer would make every later save
        // allocate a new one.
        return built ? QByteArray(built->constData(), built->size()) : QByteArray();
    }();
    return image;
}

// The benchmark's memory is set up as the program's is at its start: the heap in huge pages.
const bool heapReserved = (reserveHugePageHeap(std::size_t(256) << 20), true);

void BM_WriteProjectFile(benchmark::State& state)
{
    projectImage();
    fillProject();
    qint64 size = 0;
    for (auto _ : state) {
        const std::optional<QByteArray> image = build_project_file_image();
        size = image ? image->size() : 0;
        benchmark::DoNotOptimize(size);
    }
    state.counters["file_MB"] = double(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadProjectFile(benchmark::State& state)
{
    const QByteArray& image = projectImage();
    qint32 major = 0, minor = 0, build = 0;
    int result = -1;
    long faults = 0;
    for (auto _ : state) {
        // The program reads a project file into an empty store: opening a project first closes
        // the one open, which frees it. Freeing the project of the previous iteration is that
        // close, not the read.
        state.PauseTiming();
        clear_project_lists();
        const long faultsBefore = pageFaults();
        state.ResumeTiming();
        result = read_project_file_bytes(image, false, major, minor, build);
        benchmark::DoNotOptimize(result);
        faults += pageFaults() - faultsBefore;
    }
    if (result != 0)
        state.SkipWithError("the generated project did not read back");
    state.counters["file_MB"] = double(image.size()) / (1024.0 * 1024.0);
    state.counters["page_faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
    // What the project read takes in memory, the file image itself included.
    state.counters["heap_MB"] = heapInUseMB();
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
