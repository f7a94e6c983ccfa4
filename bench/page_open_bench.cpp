// Opens a dense page from the project store to its first drawn frame: the drawing header from a
// library, 500 symbol outlines (a body and two connection lines each), 2,000 wire segments and
// 1,000 texts, drawn into a 1920 x 1080 back buffer. Placed symbols reach the page through the
// circuit analysis; until that exists their graphics are stored as the page's own.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_store.h"
#include "render/page_view.h"
#include "render/transforms.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kSymbols = 500;
constexpr int kWires = 2000;
constexpr int kTexts = 1000;
constexpr int kPageWidth = kStoredA3Width;
constexpr int kPageHeight = kStoredA3Height;
constexpr int kColumns = 25;
constexpr int kRows = 20;

// The circuit pages' frame: a border and a title text.
void addFrameLibrary()
{
    symbolFil border = element(1, 50000, 50000);
    border.x2 = kPageWidth - 50000;
    border.y2 = kPageHeight - 50000;
    symbolFil title = element(6, 3000000, 2800000, QStringLiteral("Title"));
    title.textH = 35000;
    title.textJust = 1;
    doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(1, { border, title });
}

struct StoredPage {
    int page = 0;

    StoredPage()
    {
        symbib_reset_state();
        symbib_reset_caches();
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20240305);
        doc().libraryLoaded = true;
        doc().projectSetting.save_option = 0;
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        c.color32_background = 0xffffffff;
        c.color32_foreground = 0xff000000;
        c.color32_empty = 0xffc0c0c0;
        make_sincos_tables();
        resize_page_view(1920, 1080);
        addFrameLibrary();

        pageSummary p;
        p.aktiv = true;
        p.typ = 1;
        p.sidnummer = 1;
        p.gridSettingOn = true;
        p.gridSetting = 50000;
        page = add_pageSummary(p);
        const int dx = kPageWidth / (kColumns + 1);
        const int dy = kPageHeight / (kRows + 1);
        for (int i = 0; i < kSymbols; ++i) {
            const int x = dx * (1 + i % kColumns);
            const int y = dy * (1 + i / kColumns);
            storePageGraphic(page, 1, x - 30000, y - 40000, x + 30000, y + 40000);
            storePageGraphic(page, 2, x, y - 70000, x, y - 40000);
            storePageGraphic(page, 2, x, y + 40000, x, y + 70000);
        }
        for (int i = 0; i < kWires / 2; ++i) {
            const int x = 20000 + (i * 37 % 100) * (kPageWidth - 40000) / 100;
            const int y = 20000 + (i * 53 % 100) * (kPageHeight - 40000) / 100;
            const int length = 60000 + (i % 7) * 40000;
            storePageGraphic(page, 2, x, y, x + length, y);
            storePageGraphic(page, 2, x + length, y, x + length, y + length);
        }
        for (int i = 0; i < kTexts; ++i) {
            pageText t;
            t.aktiv = true;
            t.page_Ref = page;
            t.typ = 1;
            t.x1 = dx * (1 + i % kColumns) + 40000;
            t.y1 = dy * (1 + (i / 2) % kRows) + (i % 2) * 30000;
            t.text[0] = QStringLiteral("-K%1").arg(i);
            t.textH = 25000;
            t.textJust = 1;
            add_pageText(t);
        }
    }
    ~StoredPage()
    {
        clear_project_lists();
        doc().replaceWithFresh();
        renderState() = {};
        symbib_reset_caches();
        symbib_reset_state();
    }
};

void BM_OpenPageToFirstFrame(benchmark::State& state)
{
    StoredPage stored;
    for (auto _ : state) {
        // Each open reads the frame afresh, as when another header was open before.
        pageFrameState() = {};
        oppnaSida(1, 0, 1, 0, 0, stored.page, 1);
        benchmark::DoNotOptimize(drawingSurface().image().constBits());
    }
    state.counters["objects"] = doc().openPage.objektNasta;
    state.counters["texts"] = doc().openPage.textNasta;
}
BENCHMARK(BM_OpenPageToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
