// Generates a library of 20,000 objects (10,000 symbols with four variants, 5,000 components,
// 3,000 cable types with rows, 2,000 units), then measures what the program does with it most:
// opening the container, looking objects up by reference and by name, hitting the graphics
// cache, and saving.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/bib_id.h"
#include "model/library_lookups.h"
#include "support/resident_memory.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kSymbols = 10000;
constexpr int kComponents = 5000;
constexpr int kCableTypes = 3000;
constexpr int kUnits = 2000;

struct GeneratedLibrary {
    QTemporaryDir dir;
    QString path;
    qint32 firstSymbol = 0;
    qint32 lastUnit = 0;
    int entries = 0;

    GeneratedLibrary()
    {
        makeLibrary(1);
        const qint32 unit = addUnit(1, QStringLiteral("mm"), QStringLiteral("millimetre"));
        firstSymbol = symbibSlot(1).entryCount();
        for (int i = 0; i < kSymbols; ++i)
            addSymbol(1, newHeader(140, QStringLiteral("S%1").arg(i)), 4);
        for (int i = 0; i < kComponents; ++i) {
            symbolBib_v200 h = newHeader(191, QStringLiteral("K%1").arg(i));
            h.info_groups = firstSymbol + i;
            addObject(1, h);
        }
        for (int i = 0; i < kCableTypes; ++i) {
            symbibObjectExtras rows;
            for (int r = 1; r <= 5; ++r)
                rows.cableRows.push_back(cableRow(r, quint8(r + 1), true, false, 150 * r, unit));
            addTypeObject(1, 195, QStringLiteral("C%1").arg(i), 0, 0, 0, rows, true);
        }
        for (int i = 1; i < kUnits; ++i)
            lastUnit = addUnit(1, QStringLiteral("U%1").arg(i), QString());
        entries = symbibSlot(1).entryCount();
        path = dir.filePath(QStringLiteral("Bench.qld"));
        save();
    }

    bool save() const
    {
        symbibSaveOptions o;
        o.folder = dir.path() + QLatin1Char('/');
        o.name = QStringLiteral("Bench");
        o.backupsKept = 1;
        return symbib_save_container(o) == SymbibSaveResult::Saved;
    }
};

GeneratedLibrary& library()
{
    static GeneratedLibrary generated;
    return generated;
}

void BM_OpenLibrary(benchmark::State& state)
{
    GeneratedLibrary& lib = library();
    for (auto _ : state)
        benchmark::DoNotOptimize(symbib_open_slot(2, lib.path, true));
    state.counters["entries"] = symbibSlot(2).entryCount();
    state.counters["file_kB"] = double(container_get_file_size(lib.path)) / 1024;
}
BENCHMARK(BM_OpenLibrary)->Unit(benchmark::kMillisecond);

void BM_LookupByBibID(benchmark::State& state)
{
    GeneratedLibrary& lib = library();
    qint32 id = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(symbib_get_symbolBib(0, bibID_make(1, id)));
        id = 2 + (id + 7919 - 2) % (lib.entries - 2); // a stride through every entry
    }
}
BENCHMARK(BM_LookupByBibID);

// The last unit by name: the index is filtered by type, then the blocks of that type are read.
void BM_LookupByName(benchmark::State& state)
{
    GeneratedLibrary& lib = library();
    const QString name = QStringLiteral("U%1").arg(kUnits - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(finnsSymbibObjekt(name, 1, 196, 0) == lib.lastUnit);
}
BENCHMARK(BM_LookupByName)->Unit(benchmark::kMicrosecond);

// The core's search by name of any type: every object's header is read until the name matches.
void BM_FindObjektByName(benchmark::State& state)
{
    GeneratedLibrary& lib = library();
    installSymbibSlotAccess();
    const QString name = QStringLiteral("U%1").arg(kUnits - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(symbib_find_objekt_by_name(1, name, 196) == lib.lastUnit);
}
BENCHMARK(BM_FindObjektByName)->Unit(benchmark::kMillisecond);

void BM_GraphicsCacheHit(benchmark::State& state)
{
    GeneratedLibrary& lib = library();
    symbib_reset_caches();
    for (int v = 1; v <= 4; ++v)
        symbolGraphicsCache_load(lib.firstSymbol, v, 0);
    int v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(symbolGraphicsCache_find(lib.firstSymbol, v + 1));
        v = (v + 1) % 4;
    }
}
BENCHMARK(BM_GraphicsCacheHit);

void BM_SaveLibrary(benchmark::State& state)
{
    GeneratedLibrary& lib = library();
    for (auto _ : state)
        benchmark::DoNotOptimize(lib.save());
}
BENCHMARK(BM_SaveLibrary)->Unit(benchmark::kMillisecond);

// A library of 1.95 MB whose index points 1.9 GB into its stream of zeros: refused before it is
// inflated that far (resident memory grows by what the counter shows, in kB).
void BM_RefuseAnIndexPointingFarAway(benchmark::State& state)
{
    QTemporaryDir dir;
    // Slot 1, the one a library is saved from: this benchmark runs last.
    makeLibrary(1);
    const qint32 lamp = addSymbol(1, newHeader(160, QStringLiteral("Lamp")), symbib_count_variants(160));
    symbibSaveOptions o;
    o.isNew = true;
    o.folder = dir.path() + QLatin1Char('/');
    o.name = QStringLiteral("Far");
    o.now = fixedNow();
    symbib_save_container(o);
    const QString path = dir.filePath(QStringLiteral("Far.qld"));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        state.SkipWithError("the library could not be saved");
        return;
    }
    const QByteArray far = containerWithZerosBefore(file.readAll(), 1, lamp, qint64(1900) << 20);
    file.resize(0);
    file.seek(0);
    file.write(far);
    file.close();
    double grown = 0;
    for (auto _ : state) {
        const double before = residentKilobytes();
        benchmark::DoNotOptimize(symbib_open_slot(4, path, true));
        grown = std::max(grown, residentKilobytes() - before);
    }
    state.counters["file_MB"] = double(far.size()) / (1 << 20);
    state.counters["resident_kB"] = grown;
}
BENCHMARK(BM_RefuseAnIndexPointingFarAway)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
