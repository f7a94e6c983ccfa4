// Copy and paste on the dense circuit page: its 500 placed symbols and their wires copied into
// copy buffer A, read back into the paste tool and dropped as one undo step.
#include "editor/paste_source.h"
#include "editor/selection_copy.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "render/dense_page.h"

#include <benchmark/benchmark.h>

namespace
{

using dense_page::GeneratedPage;

// Gives the dense page's symbols and wire segments their store rows and selects them; the
// generated parts and the connection marks stay unselected.
void storeAndSelect()
{
    addRecord(pageGrafik {}, false);
    addRecord(pageSymbol_Memory {}, false);
    addRecord(pageLogic {}, false);
    OpenPageState& p = doc().openPage;
    int symbols = 0;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        e.selekt = false;
        if (e.typ == 140) {
            pageSymbol_Memory s;
            s.aktiv = true;
            s.typ = 140;
            s.x1 = e.x1;
            s.y1 = e.y1;
            s.symbolID = QStringLiteral("-K%1").arg(++symbols);
            e.filID = addRecord(s, false);
            e.selekt = true;
        } else if (e.typ == 2 && !e.lock) {
            e.filID = addRecord(pageGrafik { true, 0, 2, e.x1, e.y1, e.x2, e.y2, 0, 0, 0, 0 }, false);
            e.selekt = true;
        }
    }
}

void BM_CopyAndPaste500SymbolsWithTheirWires(benchmark::State& state)
{
    GeneratedPage page;
    renderState().viewSetUp = false;
    programSettings().copyBufferAFileName = QStringLiteral("copyA.tmp");
    programSettings().duplicateFileName = QStringLiteral("copyB.tmp");
    doc().pageSetting.undoFile = QStringLiteral("page.undo");
    storeAndSelect();
    const int objects = doc().openPage.objektNasta;
    for (auto _ : state) {
        reset_undoList();
        copy_selection(true, false, CopyDestination::BufferA, {});
        paste_from_source(PasteSource::BufferA, {}, 0);
        place_paste_at_click(100000, 100000, false);
        state.PauseTiming();
        // Each run pastes into the page as it was.
        doc().openPage.objektNasta = objects;
        state.ResumeTiming();
    }
    state.counters["records"] = double(copyBufferA().size());
    state.counters["undo entries"] = double(undoList().size());
}
BENCHMARK(BM_CopyAndPaste500SymbolsWithTheirWires)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

#include "offscreen_main.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
