// Dragged designation texts of black boxes.
#include "editor/black_box_texts.h"

#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"

#include <array>

namespace
{

// Entries of the black box's groupAntal integers, counted from 1: manual placement, the line gap,
// the reference text's height, and the x of each text's offset (its y follows).
constexpr int kManual = 3;
constexpr int kLineGap = 4;
constexpr int kReferenceHeight = 25;
constexpr std::array<int, 4> kOffsetX { 8, 13, 18, 28 };

qint32& entry(pageSymbol_Memory& s, int n)
{
    return s.groupAntal[size_t(n - 1)];
}

} // namespace

bool store_blackBox_textPosition(int box, int which)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(box) || !p.e_gfx.inRange(box + 1) || which < 1 || which > 4)
        return false;
    const int row = p.e_gfx[box].filID;
    if (row <= 0 || row >= doc().store.table(StoreFamily::pageSymbol_Memory).rowCount())
        return false;
    pageSymbol_Memory s = get_pageSymbol_Memory(row);
    if (!s.aktiv || s.typ != 10)
        return false;
    entry(s, kManual) = 1;
    const objektRecord& texts = p.e_gfx[box + 1];
    const std::array<qint32, 4> indexes { texts.x1, texts.y1, texts.x2, texts.y2 };
    const int t = indexes[size_t(which - 1)];
    if (t > 0 && p.e_txt.inRange(t)) {
        const textRecord& first = p.e_txt[t];
        const int x = kOffsetX[size_t(which - 1)];
        entry(s, x) = first.X1 - s.x1;
        entry(s, x + 1) = first.Y1 - s.y1;
        if (which == 4) {
            // The later lines, chained through FilID; a chain that comes back on itself or runs off
            // the texts stops there.
            const int step = entry(s, kReferenceHeight) + entry(s, kLineGap);
            int y = first.Y1;
            int next = first.FilID;
            for (int lines = 0; next > 0 && next != t && p.e_txt.inRange(next) && lines < p.e_txt.capacity;
                 ++lines) {
                textRecord& line = p.e_txt[next];
                y += step;
                line.X1 = first.X1;
                line.Y1 = y;
                line.Aktiv = true;
                next = line.FilID;
            }
        }
    }
    put_pageSymbol_Memory(row, s);
    return true;
}
