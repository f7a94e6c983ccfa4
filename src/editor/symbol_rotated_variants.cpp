// Turning the open symbol and storing its rotated variants.
#include "editor/symbol_rotated_variants.h"

#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/point_rotation.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <initializer_list>

namespace
{

constexpr double kQuarterClockwise = -90.0;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// Includes 158, the kind of a whole cross-reference symbol, besides the direction kinds 150 to
// 157.
bool isCrossReferenceSymbol(qint32 typ)
{
    return inRange(typ, 150, 158);
}

// Text kinds that turn with the symbol.
bool turnsWithSymbol(qint32 kind)
{
    static const std::initializer_list<std::pair<qint32, qint32>> ranges = { { 6, 6 }, { 10, 11 }, { 20, 27 },
        { 30, 31 }, { 90, 93 }, { 108, 108 }, { 110, 110 }, { 112, 118 }, { 120, 127 }, { 130, 136 },
        { 141, 143 }, { 145, 146 }, { 150, 157 }, { 160, 160 }, { 401, 469 } };
    return std::any_of(
        ranges.begin(), ranges.end(), [kind](auto r) { return inRange(kind, r.first, r.second); });
}

// The kind a connection point takes after a quarter turn.
qint32 turnedPointKind(qint32 typ, bool crossReference)
{
    // In a cross reference the eight kinds form one run, so 123 goes on to 124 and seven turns
    // from 120 reach 127. Elsewhere 120 to 123 and 124 to 127 are separate rings of four, where
    // 123 returns to 120.
    if (crossReference && inRange(typ, 120, 127))
        return typ == 127 ? 124 : typ + 1;
    if (inRange(typ, 90, 93))
        return typ == 93 ? 90 : typ + 1;
    if (inRange(typ, 120, 123))
        return typ == 123 ? 120 : typ + 1;
    if (inRange(typ, 124, 127))
        return typ == 127 ? 124 : typ + 1;
    return typ;
}

void turnPoint(qint32& x, qint32& y, QPoint pivot)
{
    int px = x;
    int py = y;
    punkt1_rotation(px, py, pivot.x(), pivot.y(), kQuarterClockwise);
    x = px;
    y = py;
}

// Moves the point and advances its kind, then updates the text that names the kind. The text's
// position is left to the text loop of symbib_rotate_open_symbol, which turns it once.
void turnConnectionPoint(objektRecord& e, QPoint pivot, bool crossReference)
{
    OpenPageState& p = doc().openPage;
    turnPoint(e.x1, e.y1, pivot);
    const qint32 before = e.typ;
    e.typ = turnedPointKind(before, crossReference);
    if (crossReference) {
        // The cross reference's own text names the direction its points show; the last turn
        // back to the first of the second four keeps it.
        if (!(before == 127 && e.typ == 124) && p.e_txt.inRange(p.textStart))
            p.e_txt[p.textStart].RefID = 150 + (e.typ - 120);
        return;
    }
    // Points of kinds 124 to 127 leave their text alone, and a text index outside the table is
    // skipped.
    if (inRange(e.typ, 124, 127) || !p.e_txt.inRange(e.filID))
        return;
    textRecord& label = p.e_txt[e.filID];
    label.RefID = e.typ;
    label.typ = e.typ;
}

} // namespace

// Elements are turned before texts, because turning a point can change the RefID of its text and
// the text loop selects by RefID. The new label kinds 90 to 93 and 120 to 123 are in the turning
// ranges, so those labels still move.
void symbib_rotate_open_symbol(QPoint pivot)
{
    OpenPageState& p = doc().openPage;
    const bool crossReference = isCrossReferenceSymbol(openSymbibObjectType);
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.aktiv)
            continue;
        if (inRange(e.typ, 1, 5) || inRange(e.typ, 7, 9) || e.typ == 18) {
            turnPoint(e.x1, e.y1, pivot);
            turnPoint(e.x2, e.y2, pivot);
            if (e.typ == 18)
                turnPoint(e.x3, e.y3, pivot);
        } else if (inRange(e.typ, 90, 93) || inRange(e.typ, 120, 127)) {
            turnConnectionPoint(e, pivot, crossReference);
        } else if (e.typ == 128) {
            turnPoint(e.x1, e.y1, pivot);
            // The direction runs through 0 to 3 backwards: 2 becomes 1, and 0 wraps round to 3.
            e.x2 = e.x2 == 0 ? 3 : e.x2 - 1;
        }
    }
    for (int i = p.textStart; i < p.textNasta; ++i) {
        textRecord& t = p.e_txt[i];
        if (!t.Aktiv || !turnsWithSymbol(t.RefID))
            continue;
        turnPoint(t.X1, t.Y1, pivot);
        // Adding 270 is the same as turning by -90 without going below zero: 0 becomes 270, and 90
        // becomes 360, which wraps to 0.
        t.Rot += 270;
        if (t.Rot > 359)
            t.Rot -= 360;
    }
    for (int i = p.bmpStart; i < p.bmpNasta; ++i) {
        bmpRecord& b = p.e_bmp[i];
        if (!b.aktiv || b.typ != 12)
            continue;
        turnPoint(b.x1, b.y1, pivot);
        b.rot = b.rot == 0 ? 270 : b.rot - 90;
    }
}

int symbib_rotated_variant_count(qint32 typ)
{
    if (inRange(typ, 150, 158))
        return 8;
    if (typ == 160 || typ == 162)
        return 2;
    return 4;
}

// Works in the editor's open symbol, so the editor is left holding the last drawing turned, not
// the variant it opened.
int symbib_store_rotated_variants(qint32 id, int variant)
{
    if (!symbib_oppnaSymbol(false, true, id, variant))
        return 0;
    const OpenPageState& p = doc().openPage;
    // The pivot: the first element's point, each coordinate at least 0.
    QPoint pivot;
    if (p.e_gfx.inRange(1) && p.objektNasta > 1)
        pivot = QPoint(std::max(p.e_gfx[1].x1, 0), std::max(p.e_gfx[1].y1, 0));
    const int count = symbib_rotated_variant_count(openSymbibObjectType);
    SymbolEditorState& editor = symbolEditor();
    int stored = 0;
    // Each pass turns the drawing left by the pass before and moves the variant number on before
    // storing. Starting from variant 1 of a kind with four variants, it stores 2, 3 and 4 and
    // returns 3; starting at the last variant it stores nothing.
    while (editor.openSymbibVariant < count) {
        symbib_rotate_open_symbol(pivot);
        ++editor.openSymbibVariant;
        if (!symbib_store_symbol(1, true))
            break;
        symbib_set_changed(true);
        ++stored;
    }
    return stored;
}
