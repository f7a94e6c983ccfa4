// A dense circuit page for the benchmarks: 500 placed symbols with their graphics, 2,000 wire
// segments with their connection marks and 1,000 texts on an A3 page, appended to the open
// page's arrays.
#pragma once

#include "model/open_page.h"
#include "render/page_entries.h"

namespace dense_page
{

inline constexpr int kSymbols = 500;
inline constexpr int kWires = 2000;
inline constexpr int kTexts = 1000;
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

} // namespace dense_page
