// Undo and redo on the dense circuit page: one step that moved every one of its 500 placed
// symbols is taken back and re-applied, the page reopened after each.
#include "editor/object_operations.h"
#include "editor/undo_engine.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "model/copy_buffer_a.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/undo_list.h"
#include "render/dense_page.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{

using dense_page::GeneratedPage;

constexpr qint32 kMove = 50000;

// Stores a symbol row for every placed symbol of the page and records one step that moved them
// all by kMove to the right.
void recordMoveOfEverySymbol()
{
    doc().pageSetting.ref_nuSida = 1;
    doc().pageSetting.undoFile = programSettings().undoFileName;
    reset_undoList();
    addRecord(pageSymbol_Memory {}, false);
    std::vector<int> rows;
    OpenPageState& open = doc().openPage;
    for (int i = 0; i < open.objektNasta; ++i) {
        const objektRecord& e = open.e_gfx[i];
        if (e.typ != 140 || e.lock)
            continue;
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 140;
        s.page_Ref = 1;
        s.x1 = e.x1;
        s.y1 = e.y1;
        s.symbolUndoID = int(rows.size()) + 1;
        rows.push_back(addRecord(s, false));
    }
    doc().pageSetting.loggNr = begin_undoStep();
    for (int row : rows) {
        undo_save_designation(140, row, undoTyp_moved);
        const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(row);
        store_moved_position<pageSymbol_Memory>(row, s.x1 + kMove, s.y1);
        undo_save_designation(140, row, undoTyp_moved + kUndoAfterChange);
    }
    commit_undoStep();
}

void BM_UndoMoveOf500Symbols(benchmark::State& state)
{
    GeneratedPage page;
    renderState().viewSetUp = false;
    recordMoveOfEverySymbol();
    for (auto _ : state) {
        undo_lastStep();
        state.PauseTiming();
        redo_nextStep();
        state.ResumeTiming();
    }
    state.counters["symbols"] = double(familyRowCount<pageSymbol_Memory>() - 1);
}
BENCHMARK(BM_UndoMoveOf500Symbols)->Unit(benchmark::kMillisecond);

void BM_RedoMoveOf500Symbols(benchmark::State& state)
{
    GeneratedPage page;
    renderState().viewSetUp = false;
    recordMoveOfEverySymbol();
    for (auto _ : state) {
        state.PauseTiming();
        undo_lastStep();
        state.ResumeTiming();
        redo_nextStep();
    }
    state.counters["symbols"] = double(familyRowCount<pageSymbol_Memory>() - 1);
}
BENCHMARK(BM_RedoMoveOf500Symbols)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
