// Creating a new library symbol with the default variant graphics of its kind.
#include "editor/symbol_new.h"

#include "editor/black_box_connection_names.h"
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/language_texts.h"
#include "model/program_settings.h"

#include <cmath>

namespace
{

// The last three parameters default to zero, so lines, circles and other elements without a text
// leave them out. They are passed in the order height, justification, rotation; a call that gives
// a rotation must give the other two as well.
symbolFil element(qint32 typ, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 textH = 0,
    qint32 textJust = 0, qint32 textRot = 0)
{
    symbolFil e;
    e.typ = typ;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.textH = textH;
    e.textJust = textJust;
    e.textRot = textRot;
    return e;
}

bool isPlainSymbol(qint32 typ)
{
    // Kinds 146 and 147 fall between the two tests and are not plain, so a new symbol of either
    // gets no default graphics.
    return (typ >= 140 && typ <= 145) || typ == 148 || typ == 149;
}

// Black-box connections: one variant per direction, a connection point with its label point,
// a line out from the origin and a circle at its end. The default name goes with every element
// of the variant as its description; the editor shows the label from `text`.
std::vector<std::vector<symbolFil>> blackBoxVariants()
{
    struct Direction {
        qint32 labelX, labelY, just, dx, dy;
    };
    static constexpr Direction directions[] = {
        { 0, 70000, 5, 0, 1 },
        { -70000, 0, 6, -1, 0 },
        { 0, -70000, 5, 0, -1 },
        { 70000, 0, 4, 1, 0 },
    };
    std::vector<std::vector<symbolFil>> variants;
    for (int v = 0; v < 4; ++v) {
        // The four rows give element kinds 80 to 83 in that order. Row 1 has dx -1, so its line
        // runs from the origin to (-30000, 0) and the circle takes (-30000, 0) and (-50000, 0).
        const Direction& d = directions[v];
        const QString name
            = lang_get_text(blackBox_connection_name_textNr(80 + v), programSettings().languageIndex);
        symbolFil point = element(80 + v, 0, 0, d.labelX, d.labelY, 20000, d.just);
        symbolFil line = element(2, 0, 0, 30000 * d.dx, 30000 * d.dy);
        symbolFil circle = element(8, line.x2, line.y2, 50000 * d.dx, 50000 * d.dy);
        // The name is set through pointers before the push, because the initializer list copies
        // the three elements into the variant.
        for (symbolFil* e : { &point, &line, &circle })
            e->beskrivning = name;
        variants.push_back({ point, line, circle });
    }
    return variants;
}

// Builds eight variants of three elements: a connection element of kind 150 to 157, a text element
// of kind 132 and a graphic element of kind 7. Both texts of a variant share the row's rotation.
std::vector<std::vector<symbolFil>> crossReferenceVariants()
{
    struct Row {
        qint32 x1, y1, x2, y2, just, rot, tx, ty, tjust, tipX, tipY, cornerX, cornerY;
    };
    // Rows 4 to 7 repeat the text columns of rows 0 to 3 and move the tip to the other end. Row 0
    // has its tip at (0, 0) and its corner at (-10000, -20000); row 4 has them at (0, -20000) and
    // (-10000, 0).
    static constexpr Row rows[] = {
        { 0, -20000, 0, 10000, 6, 90, -10000, -30000, 7, 0, 0, -10000, -20000 },
        { 20000, 0, -10000, 0, 6, 0, 30000, -10000, 7, 0, 0, 20000, -10000 },
        { 0, 20000, 0, -10000, 4, 90, -10000, 30000, 9, 0, 0, -10000, 20000 },
        { -20000, 0, 10000, 0, 4, 0, -30000, -10000, 9, 0, 0, -20000, -10000 },
        { 0, -20000, 0, 10000, 6, 90, -10000, -30000, 7, 0, -20000, -10000, 0 },
        { 20000, 0, -10000, 0, 6, 0, 30000, -10000, 7, 20000, 0, 0, -10000 },
        { 0, 20000, 0, -10000, 4, 90, -10000, 30000, 9, 0, 20000, -10000, 0 },
        { -20000, 0, 10000, 0, 4, 0, -30000, -10000, 9, -20000, 0, 0, -10000 },
    };
    std::vector<std::vector<symbolFil>> variants;
    for (int v = 0; v < 8; ++v) {
        const Row& r = rows[v];
        variants.push_back({ element(150 + v, r.x1, r.y1, r.x2, r.y2, 20000, r.just, r.rot),
            element(132, r.tx, r.ty, 0, 0, 25000, r.tjust, r.rot),
            element(7, r.tipX, r.tipY, r.cornerX, r.cornerY) });
    }
    return variants;
}

} // namespace

// Picks the graphics from the kind alone. The number of entries decides how many blocks
// symbib_new_symbol appends, and an entry's position decides its variant number, so the order of
// the entries matters.
std::vector<std::vector<symbolFil>> symbib_new_symbol_variants(qint32 typ)
{
    if (isPlainSymbol(typ)) {
        symbolFil a, b, c;
        symbib_default_variant_elements(typ, a, b, c);
        std::vector<symbolFil> first { a, b };
        // The third default element belongs to kinds 142 and 144; for the other plain kinds it is
        // left out of the variant.
        if (typ == 142 || typ == 144)
            first.push_back(c);
        return { first };
    }
    // Each of the four kinds gets the full set of four directions, not just the one with its own
    // number.
    if (typ >= 80 && typ <= 83)
        return blackBoxVariants();
    if (typ == 164)
        return { { element(164, 0, 0, 0, 0), element(470, -100000, 60000, 0, 0, 20000, 6) } };
    // Both variants share one diagonal line and differ in the text element: its second point moves
    // from (-20000, 0) to (0, -20000) and its rotation from 90 to 0.
    if (typ == 160) {
        const symbolFil line = element(2, -20000, 20000, 20000, -20000);
        return { { element(160, 0, 0, -20000, 0, 20000, 4, 90), line },
            { element(160, 0, 0, 0, -20000, 20000, 6, 0), line } };
    }
    if (typ == 162) {
        const symbolFil line = element(2, -20000, 20000, 20000, -20000);
        return { { element(162, 0, 0, 0, 0), line, element(30, -20000, 0, 20000, -20000, 20000, 6) },
            { element(162, 0, 0, 0, 0), line, element(30, 0, -20000, 20000, -20000, 20000, 6) } };
    }
    if (typ == 158)
        return crossReferenceVariants();
    // Without an entry the caller's loop does not run, so the symbol is stored with a header and
    // no graphics blocks.
    return {};
}

// Reserves the index entry first, since the variant blocks are written under its id, then fills
// the header, appends the blocks and stores the header last. The header has to come last because
// it carries the block positions that the appends return.
qint32 symbib_new_symbol(int slot, int status, const symbibNewSymbolValues& values, const QDateTime& now)
{
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    const int id = add_indexObjekt_v200_Memory(slot, h, 0, 0);
    if (id < 2)
        return 0;
    const qint32 typ = values.res_symboltyp;
    const bool withGraphics = status == 0 || status == 1;
    h.typ = typ;
    h.symbolNamn = values.res_symbolNamn;
    h.beskrivning[0] = values.res_beskrivning;
    h.info_symbolID = values.res_info_symbolID;
    h.plint_allowMultilple = typ == 142 && values.plintAllow2;
    h.IO_parent_suppress_info_text = (typ == 148 || typ == 149) && values.forceIOtext;
    // Millimetres become whole units of 1/10000 mm, rounded to the nearest: a grid of 2.5 gives
    // 25000. The origin is then half the stored size, so a width of 100 mm gives 1000000 and an
    // origin at 500000.
    h.edit_XSize = qint32(std::lround(values.xSize * 10000));
    h.edit_ySize = qint32(std::lround(values.ySize * 10000));
    h.edit_gridSetting = qint32(std::lround(values.gridS * 10000));
    h.edit_gridOn = values.gridOn;
    h.origoX = h.edit_XSize / 2;
    h.origoY = h.edit_ySize / 2;
    h.info_symID = 4;
    if (withGraphics && typ == 164)
        h.info_symID = 1;
    else if (withGraphics && (typ == 160 || typ == 162))
        h.info_symID = 2;
    else if (withGraphics && typ == 158)
        h.info_symID = 8;
    h.info_connections = typ == 142 ? 1 : 0;
    h.status = status;
    // An alternative is kept for status 1 and 2, the same two for which the properties dialog
    // enables its field; for any other status it is dropped.
    h.alternativ = status == 1 || status == 2 ? values.res_alternativ : 0;
    h.revision = -1;
    h.edit_changed = true;
    h.created = now.isValid() ? symbib_dayCount(now) : values.created;
    // With a valid time both dates come from the same day count, so a new symbol starts with equal
    // dates. Otherwise the two counts in the values are taken over separately.
    h.modified = now.isValid() ? h.created : values.modified;
    if (withGraphics) {
        const std::vector<std::vector<symbolFil>> variants = symbib_new_symbol_variants(typ);
        for (size_t v = 0; v < variants.size(); ++v) {
            // Variants are numbered from 1 while the vector starts at 0. A position of zero or
            // less is stored as 0, which the deletion in symbib_store_symbol_properties reads as
            // no block to remove.
            const qint64 position = symbib_append_variant_block(slot, id, int(v) + 1, h, variants[v]);
            h.start_E1[v + 1] = position > 0 ? qint32(position) : 0;
        }
    }
    store_symbib(slot, id, h, true);
    return id;
}
