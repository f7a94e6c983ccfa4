// Measures a mouse move over the dense circuit page (render/dense_page.h) with a drawing tool
// armed: the rubber band and cross-hair drawn over the copy of the page, never a redraw.
#include "editor/tool_preview.h"
#include "model/editor_state.h"
#include "offscreen_main.h"
#include "render/dense_page.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/page_view_services.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

using dense_page::GeneratedPage;

// Moves alternate between two pixels, so that each one reaches a new grid point; the counter
// redraws tells that the page itself was never drawn again.
void BM_MouseMoveWithToolPreview(benchmark::State& state)
{
    GeneratedPage page(true);
    pageActive = true;
    ritaOm(outputMode_screen, false);
    const int redraws = renderState().redrawCount;
    editorState() = {};
    editorState().toolMode = int(state.range(0));
    editorState().dragStart = QPoint(100000, 100000);
    int k = 0;
    for (auto _ : state) {
        const int px = 700 + (k++ % 2) * 300;
        benchmark::DoNotOptimize(Tavla_mouseMove(px, 500, false));
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["redraws"] = renderState().redrawCount - redraws;
    editorState() = {};
    pageActive = false;
}
// Line (2), rectangle (1) and circle (5).
BENCHMARK(BM_MouseMoveWithToolPreview)->Arg(2)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace

// Texts are measured and drawn with Qt's fonts, which need a QGuiApplication; without a display
// it runs on the offscreen platform.
int main(int argc, char** argv)
{
    return run_offscreen_benchmarks<QGuiApplication>(argc, argv);
}
