// Selection on the dense circuit page: one window around the whole page selects every object
// (each placed symbol only when all its parts are inside), and the grip points of the selection
// are collected again, as after a move of the selection is dropped.
#include "editor/grips.h"
#include "editor/selection.h"
#include "model/editor_state.h"
#include "render/dense_page.h"

#include <benchmark/benchmark.h>

namespace
{

using dense_page::GeneratedPage;

void windowAroundThePage()
{
    RenderState& r = renderState();
    r.hitTestX1 = 0;
    r.hitTestY1 = 0;
    // The whole page, also below the surface's bottom edge.
    const QPoint corner = world_to_device_point(dense_page::kPageWidth, dense_page::kPageHeight);
    r.hitTestX2 = corner.x() + 1;
    r.hitTestY2 = corner.y() + 1;
}

// Selecting without the screen redraw that follows (measured by the redraw benchmark): the
// view is not ready, so the redraw draws nothing.
void BM_SelectAllByWindowAndCollectGrips(benchmark::State& state)
{
    GeneratedPage page;
    renderState().viewSetUp = false;
    for (auto _ : state) {
        clear_selection();
        windowAroundThePage();
        select_window_inside(false);
        collect_gripPoints();
        benchmark::DoNotOptimize(editorState().gripX.data());
    }
    int selected = 0;
    for (int i = 0; i < doc().openPage.objektNasta; ++i)
        selected += doc().openPage.e_gfx[i].selekt;
    state.counters["selected"] = selected;
    state.counters["grips"] = double(editorState().gripX.size());
}
BENCHMARK(BM_SelectAllByWindowAndCollectGrips)->Unit(benchmark::kMillisecond);

// Taking the grip of the last selected wire when everything is selected: every selected
// entry before it is tried first. The stretch is undone between runs.
void BM_GrabTheLastSelectedGrip(benchmark::State& state)
{
    GeneratedPage page;
    renderState().viewSetUp = false;
    windowAroundThePage();
    select_window_inside(false);
    OpenPageState& open = doc().openPage;
    const int last = open.objektNasta - 3; // the second segment of the last wire
    const QPoint d = world_to_device_point(open.e_gfx[last].x2, open.e_gfx[last].y2);
    int grabbed = -1;
    for (auto _ : state) {
        grabbed = grab_selection_grip(d.x(), d.y());
        open.e_gfx[last].aktiv = true;
        open.e_gfx[last].selekt = true;
        editorState() = {};
    }
    state.counters["grabbed"] = grabbed;
}
BENCHMARK(BM_GrabTheLastSelectedGrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
