// Drawing a component symbol's test rows.
#include "render/component_symbol_rows.h"

#include "model/open_page.h"
#include "model/project_document.h"
#include "render/page_redraw.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"

namespace
{

constexpr int kLibraryObjectPage = 64;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

bool belongsToFirstRow(const objektRecord& e)
{
    return e.aktiv && e.refID == 1 && (inRange(e.typ, 1, 5) || inRange(e.typ, 7, 9) || e.typ == 18);
}

} // namespace

void draw_kompSymbol_testRows(DeviceOutput& out, int i)
{
    const OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(i))
        return;
    // In an area entry x2 holds the direction, y2 the row spacing and filID the number of rows,
    // instead of coordinates and a store row.
    const objektRecord area = p.e_gfx[i];
    const qint32 d = area.x2;
    const qint32 s = area.y2;
    // Directions 0 and 2 stack the rows along y (down, up), 1 and 3 along x (right, left).
    const bool alongY = d == 0 || d == 2;
    // With direction 2 and spacing 50000 the step is -50000, so row 3 is drawn 100000 towards
    // smaller y.
    const qint32 step = d == 0 || d == 1 ? s : -s;
    const qint32 start = alongY ? area.y1 : area.x1;
    // Starts one step on because this function leaves row 1 out; a row count of 1 or less draws
    // nothing.
    qint32 at = start + step;
    for (int row = 2; row <= area.filID; ++row, at += step) {
        const qint32 shift = at - start;
        for (int k = p.objektStart; k < p.objektNasta; ++k) {
            // A copy is moved and drawn, so the stored first row stays put and each further row is
            // shifted from it, not from the row before.
            objektRecord e = p.e_gfx[k];
            if (!belongsToFirstRow(e))
                continue;
            // All three points of the element move together, and only along the stacking axis,
            // which keeps its shape.
            qint32* values[] = { alongY ? &e.y1 : &e.x1, alongY ? &e.y2 : &e.x2, alongY ? &e.y3 : &e.x3 };
            for (qint32* v : values)
                *v += shift;
            ritaObjekt(out, e);
        }
        for (int t = p.textStart; t < p.textNasta; ++t) {
            const textRecord& text = p.e_txt[t];
            if (!text.Aktiv || text.typ != 1 || !inRange(text.RefID, 401, 449))
                continue;
            const qint32 x = alongY ? text.X1 : text.X1 + shift;
            const qint32 y = alongY ? text.Y1 + shift : text.Y1;
            // The text goes out with its shifted position as arguments, while its content is
            // fetched by index from the unmoved record.
            textObjekt(out, x, y, text.Size, text.Rot, get_textObjekt_text(t), text.Just);
        }
    }
}

void draw_open_kompSymbol_testRows(DeviceOutput& out)
{
    if (doc().pageSetting.nuSidaTyp != kLibraryObjectPage)
        return;
    const OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        if (p.e_gfx[i].aktiv && p.e_gfx[i].typ == 128) {
            draw_kompSymbol_testRows(out, i);
            return;
        }
    }
}
