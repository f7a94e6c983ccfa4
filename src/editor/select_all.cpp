// Select all over the open page's arrays; the page frame below the start counters is never
// selected.
#include "editor/select_all.h"

#include "model/open_page.h"
#include "model/project_document.h"

namespace
{

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Free shapes, which a lock keeps out: rectangles, lines, circles, arrows, ellipses, arcs.
bool isLockableShape(int typ)
{
    return inRange(typ, 1, 3) || typ == 5 || typ == 7 || typ == 8 || typ == 16 || typ == 18;
}

// Kinds selected whatever their lock: marks, black boxes, cross references, wires, layout
// objects, rails, ducts, symbols and engravings.
bool isAlwaysSelected(int typ)
{
    return inRange(typ, 32, 54) || inRange(typ, 124, 127) || inRange(typ, 80, 83) || inRange(typ, 150, 157)
        || inRange(typ, 160, 164) || typ == 200 || typ == 205 || typ == 211 || typ == 217 || typ == 10
        || inRange(typ, 140, 145) || typ == 148 || typ == 149 || typ == 253;
}

} // namespace

void select_all_objects()
{
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.aktiv)
            continue;
        const int typ = e.typ;
        if (inRange(typ, 90, 93) || inRange(typ, 120, 123)) {
            // A connection point of the symbol editor carries its name text along.
            e.selekt = true;
            if (e.filID >= 0 && e.filID < p.textNasta)
                p.e_txt[e.filID].Selekt = true;
        } else if ((isLockableShape(typ) && !e.lock) || isAlwaysSelected(typ)) {
            e.selekt = true;
        } else if ((typ == 221 || typ == 224) && e.refID == i) {
            e.selekt = true;
        }
    }
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& text = p.e_txt[t];
        if (text.Aktiv && (text.typ == 1 || text.typ == 5))
            text.Selekt = true;
    }
    for (int b = p.bmpStart; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (pic.aktiv && !pic.lock && (pic.typ == 11 || pic.typ == 12))
            pic.selekt = true;
    }
}
