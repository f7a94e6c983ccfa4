// A dense circuit page for the benchmarks: 500 placed symbols with their graphics, 2,000 wire
// segments with their connection marks and, where asked, 1,000 texts on an A3 page, appended to
// the open page's arrays, and the page viewed whole on a 1920 x 1080 surface.
#pragma once

#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "platform/fonts.h"
#include "render/drawing_surface.h"
#include "render/font_metrics.h"
#include "render/output_modes.h"
#include "render/page_entries.h"
#include "render/transforms.h"

namespace dense_page
{

inline constexpr int kSymbols = 500;
inline constexpr int kWires = 2000;
inline constexpr int kTexts = 1000;
inline constexpr int kSurfaceWidth = 1920;
inline constexpr int kSurfaceHeight = 1080;
// A3 landscape in world units (1/10000 mm), symbols on a 25 x 20 raster.
inline constexpr int kPageWidth = 4200000;
inline constexpr int kPageHeight = 2970000;
inline constexpr int kColumns = 25;
inline constexpr int kRows = 20;

// One placed symbol at (x, y): its anchor and locked display entries (body, contact lines,
// a coil circle, an arc, a filled mark, connection points).
inline void addSymbol(int x, int y)
{
    const int anchor = append_objektRecord(graphicEntry(140, x, y));
    auto part = [anchor](objektRecord e) {
        e.lock = true;
        e.refID = anchor;
        append_objektRecord(e);
    };
    part(graphicEntry(1, x - 30000, y - 40000, x + 30000, y + 40000));
    part(graphicEntry(2, x, y - 70000, x, y - 40000));
    part(graphicEntry(2, x, y + 40000, x, y + 70000));
    part(graphicEntry(2, x - 30000, y + 40000, x + 30000, y - 40000));
    part(graphicEntry(5, x, y, x + 15000, y));
    part(graphicEntry(18, x + 20000, y - 10000, x + 20000, y + 10000, x + 20000, y));
    part(graphicEntry(7, x - 40000, y, x - 50000, y - 5000));
    part(graphicEntry(1, x + 35000, y - 5000, x + 45000, y + 5000, 1));
}

// Appends the whole page's symbols and wires to the open page's arrays.
inline void fill()
{
    const int dx = kPageWidth / (kColumns + 1);
    const int dy = kPageHeight / (kRows + 1);
    for (int i = 0; i < kSymbols; ++i)
        addSymbol(dx * (1 + i % kColumns), dy * (1 + i / kColumns));
    // Wires: a horizontal and a vertical segment per step on a raster between the
    // symbols, with a corner mark where they meet and a junction on every fourth one.
    for (int i = 0; i < kWires / 2; ++i) {
        const int x = 20000 + (i * 37 % 100) * (kPageWidth - 40000) / 100;
        const int y = 20000 + (i * 53 % 100) * (kPageHeight - 40000) / 100;
        const int length = 60000 + (i % 7) * 40000;
        append_objektRecord(graphicEntry(2, x, y, x + length, y));
        append_objektRecord(graphicEntry(2, x + length, y, x + length, y + length));
        append_objektRecord(graphicEntry(i % 4 == 0 ? 44 : 33, x + length, y));
    }
}

// Appends the page's texts: designations and descriptions beside the symbols, 2.5 mm high.
inline void addTexts()
{
    const int dx = kPageWidth / (kColumns + 1);
    const int dy = kPageHeight / (kRows + 1);
    for (int i = 0; i < kTexts; ++i) {
        textRecord t;
        t.Aktiv = true;
        t.typ = 1;
        t.Text[0] = QStringLiteral("-K%1 Motor %2").arg(i).arg(i % 7);
        t.X1 = dx * (1 + (i / 2) % kColumns) + 45000;
        t.Y1 = dy * (1 + (i / 2) / kColumns) + (i % 2 ? 30000 : -30000);
        t.Size = 25000;
        t.Just = 1;
        append_textRecord(t);
    }
}

// The open page replaced by the dense page, viewed whole on the drawing surface with a 5 mm
// grid and a few symbols selected. Texts need the project font's metric table, measured once
// and kept in the per-user cache folder (and a QGuiApplication).
struct GeneratedPage {
    explicit GeneratedPage(bool withTexts = false)
        : m_texts(withTexts)
    {
        doc().replaceWithFresh();
        doc().projectFolder = QStringLiteral("/tmp/bench-project/");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ritningsHuvudX = kPageWidth;
        doc().pageSetting.ritningsHuvudY = kPageHeight;
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        c.color32_background = 0xffffffff;
        c.color32_foreground = 0xff000000;
        c.color32_empty = 0xffc0c0c0;
        c.color32_selection = 0xffff0000;
        make_sincos_tables();
        if (m_texts) {
            doc().projectSetting.font = kDefaultProjectFont;
            textout_initiate_FontBitmap();
            textout_create_font_table(false);
        }

        RenderState& s = renderState();
        s = {};
        s.outputMode = outputMode_screen;
        s.zoomFactor = (long double)kPageWidth / kSurfaceWidth;
        s.viewRightX = kPageWidth;
        s.viewBottomY = kPageHeight;
        set_page_grid(true, 50000); // 5 mm: about 23 pixels at this zoom
        s.viewSetUp = true;
        s.zoomReady = true;
        drawingSurface().resize(kSurfaceWidth, kSurfaceHeight);

        fill();
        if (m_texts)
            addTexts();
        // A few selected symbols show their grips.
        for (int i = 0; i < doc().openPage.objektNasta; i += 97)
            doc().openPage.e_gfx[i].selekt = true;
    }
    ~GeneratedPage()
    {
        renderState() = {};
        if (m_texts)
            textout_free_FontBitmap();
        doc().replaceWithFresh();
    }
    GeneratedPage(const GeneratedPage&) = delete;
    GeneratedPage& operator=(const GeneratedPage&) = delete;

private:
    bool m_texts;
};

} // namespace dense_page
