// Variant switches of placed symbols, cable parts, black-box connections and cross references.
#include "editor/object_variants.h"

#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "model/designation_links.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "render/page_open.h"

#include <optional>
#include <vector>

namespace
{

// Begins the undo step of a variant switch; false when there is none.
bool beginStep()
{
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    return s.loggNr >= 1;
}

// One variant switch: records the object before (1002), runs `change`, which writes the new
// variant and gives whether it could; records it after (2002) and commits, or discards the step.
template <class Copy, class Change> bool switchVariant(Copy copy, Change change)
{
    if (!beginStep())
        return false;
    copy(undoTyp_changed);
    if (!change()) {
        discard_undoStep();
        return false;
    }
    copy(undoTyp_changed + kUndoAfterChange);
    commit_undoStep();
    return true;
}

// The connection points (kinds 120-123) of the variant, in element order; nullopt when the
// variant is not in the libraries.
std::optional<std::vector<int>> variantConnectionPoints(qint32 bibID, int variant)
{
    int slot = symbolGraphicsCache_find(bibID, variant);
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, variant, 0);
    if (slot == 0)
        return std::nullopt;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    std::vector<int> points;
    for (int k = 0; k < cached.elementCount; ++k) {
        const int typ = cached.elements[size_t(k)].typ;
        if (typ >= 120 && typ <= 123)
            points.push_back(typ);
    }
    return points;
}

// The open flag of a terminal's side that connection point kind `point` (120-123) faces.
bool& terminalSide(pageSymbol_Memory& s, int point)
{
    return point == 120 ? s.plint120 : point == 121 ? s.plint121 : point == 122 ? s.plint122 : s.plint123;
}

// A terminal's open sides turn with it: the side each connection point faces in the new variant
// is open when the side it faced before was. Without the points of the old variant the sides
// of the new points are open.
void turnTerminalSides(pageSymbol_Memory& s, const std::vector<int>& points)
{
    const std::optional<std::vector<int>> before = variantConnectionPoints(s.symbol_bibID, s.symbol_bibID_ID);
    const bool mapped = before && before->size() == points.size();
    std::array<bool, 4> open {};
    for (size_t k = 0; k < points.size(); ++k)
        open[size_t(points[k] - 120)] = !mapped || terminalSide(s, (*before)[k]);
    for (int point = 120; point <= 123; ++point)
        terminalSide(s, point) = open[size_t(point - 120)];
}

// The logic row at `row` when it is active, of `group` and owned by `owner`.
bool ownLogicRow(int row, int group, int owner, pageLogic& out)
{
    out = get_pageLogic(row);
    return row > 0 && out.aktiv && out.group == group && out.symbol_Ref == owner;
}

} // namespace

bool set_pageSymbol_variant(int row, int variant)
{
    if (row >= familyRowCount<pageSymbol_Memory>())
        return false;
    if (variant < 1 || variant > 4)
        return false;
    pageSymbol_Memory r = get_pageSymbol_Memory(row);
    if (r.symbol_bibID_ID == variant)
        return true;
    const QString undo = doc().pageSetting.undoFile;
    return switchVariant([&](qint32 kind) { copy_pageSymbol(undo, row, 0, 0, kind, 0); },
        [&] {
            const std::optional<std::vector<int>> points = variantConnectionPoints(r.symbol_bibID, variant);
            if (!points || int(points->size()) != r.connections + r.ioAnslutningar)
                return false;
            if (r.typ == 142)
                turnTerminalSides(r, *points);
            // The symbol's logic rows follow its connection points from logicStart on; a
            // terminal's connection on a closed side is none (124), as the symbol dialog
            // stores it.
            for (size_t k = 0; k < points->size(); ++k) {
                pageLogic l = get_pageLogic(r.logicStart + int(k));
                const int point = (*points)[k];
                l.typ = r.typ == 142 && !terminalSide(r, point) ? 124 : point;
                put_pageLogic(r.logicStart + int(k), l);
            }
            r.symbol_bibID_ID = variant;
            put_pageSymbol_Memory(row, r);
            return true;
        });
}

bool set_pageKabelPart_variant(int row, int variant)
{
    if (row >= familyRowCount<pageKabelPart>())
        return false;
    // A cable part, as a symbol, has the four variants of its library object.
    if (variant < 1 || variant > 4)
        return false;
    pageKabelPart r = get_pageKabelPart(row);
    if (r.symbol_bibID_ID == variant)
        return true;
    const QString undo = doc().pageSetting.undoFile;
    return switchVariant([&](qint32 kind) { copy_pageKabelPart(undo, row, 0, 0, kind); },
        [&] {
            r.symbol_bibID_ID = variant;
            put_pageKabelPart(row, r);
            return true;
        });
}

bool set_blackBoxConnection_variant(int row, int variant)
{
    if (row >= familyRowCount<pageConnection>())
        return false;
    // Kinds 80 to 83 are the four variants; another would leave a connection of no kind, whose
    // logic row nothing (its erase, its undo) knows as its own.
    if (variant < 1 || variant > 4)
        return false;
    pageConnection r = get_pageConnection(row);
    if (r.value2 == variant)
        return false;
    const QString undo = doc().pageSetting.undoFile;
    return switchVariant([&](qint32 kind) { copy_pageConnection(undo, row, 0, 0, kind); },
        [&] {
            pageLogic l;
            if (!ownLogicRow(r.logicStart, pageLogic_group_blackBoxConnection, row, l))
                return false;
            r.typ = 79 + variant;
            r.value2 = variant;
            l.typ = r.typ + 40;
            put_pageConnection(row, r);
            put_pageLogic(r.logicStart, l);
            return true;
        });
}

bool set_crossRef_variant(int row, int variant)
{
    if (row >= familyRowCount<crossRefSymbol>())
        return false;
    crossRefSymbol r = get_crossRefSymbol(row);
    if (r.symbol_bibID_ID == variant)
        return false;
    const QString undo = doc().pageSetting.undoFile;
    const bool switched = switchVariant([&](qint32 kind) { copy_crossRefSymbol(undo, row, 0, 0, kind); },
        [&] {
            pageLogic l;
            if (!ownLogicRow(r.logicStart, pageLogic_group_crossRef, row, l))
                return false;
            r.typ = 149 + variant;
            r.symbol_bibID_ID = variant;
            // Variants 1-4 and 5-8 point up, right, down and left.
            l.typ = 120 + (variant - 1) % 4;
            put_crossRefSymbol(row, r);
            put_pageLogic(r.logicStart, l);
            return true;
        });
    if (switched)
        link_crossRef_partners(r.inst_Ref_not_used, r.loc_Ref_not_used, r.symbolID);
    return switched;
}

bool set_object_variant(int variant)
{
    const OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (g < 0)
        return false;
    const objektRecord& anchor = p.e_gfx[g];
    const int kind = anchor.typ;
    const int row = anchor.filID;
    bool done = false;
    if ((kind >= 140 && kind <= 143) || kind == 145 || kind == 148 || kind == 149)
        done = set_pageSymbol_variant(row, variant);
    else if (kind == 144)
        done = set_pageKabelPart_variant(row, variant);
    else if (kind >= 80 && kind <= 83)
        done = set_blackBoxConnection_variant(row, variant);
    else if (kind >= 150 && kind <= 158)
        done = set_crossRef_variant(row, variant);
    if (done) {
        doc().pageModified = true;
        oppnaSidaIgen(true);
    }
    return done;
}

namespace
{

// Reads row `row` of family R when it lies in the table; `anyRow` reads an inactive row too.
template <class R> std::optional<R> variantRow(int row, bool anyRow = false)
{
    if (row <= 0 || row >= doc().store.table(R::family).rowCount())
        return std::nullopt;
    R r = getRecord<R>(row);
    if (!r.aktiv && !anyRow)
        return std::nullopt;
    return r;
}

} // namespace

bool variant_menu_symbol(int row, qint32& bibID, int& variant)
{
    const std::optional<pageSymbol_Memory> s = variantRow<pageSymbol_Memory>(row, true);
    if (s) {
        bibID = s->symbol_bibID;
        variant = s->symbol_bibID_ID;
    }
    return s && s->aktiv;
}

bool variant_menu_kabelPart(int row, qint32& bibID, int& variant)
{
    const std::optional<pageKabelPart> p = variantRow<pageKabelPart>(row);
    if (p) {
        bibID = p->symbol_bibID;
        variant = p->symbol_bibID_ID;
    }
    return p.has_value();
}

bool variant_menu_crossRef(int row, qint32& bibID, int& variant)
{
    const std::optional<crossRefSymbol> c = variantRow<crossRefSymbol>(row);
    if (c) {
        bibID = c->symbol_bibID;
        variant = c->symbol_bibID_ID;
    }
    return c.has_value();
}

bool variant_menu_bbConnection(int row, qint32& bibID, int& variant)
{
    const std::optional<pageConnection> c = variantRow<pageConnection>(row);
    if (c) {
        bibID = c->value1;
        variant = c->value2;
    }
    return c.has_value();
}

VariantMenuState variant_menu_state(int anchor)
{
    VariantMenuState state;
    const OpenPageState& p = doc().openPage;
    if (anchor < 0 || anchor >= p.objektNasta || !p.e_gfx.inRange(anchor))
        return state;
    const objektRecord& a = p.e_gfx[anchor];
    const int kind = a.typ;
    qint32 bibID = 0;
    int variant = 0;
    bool read = false;
    int ticked = 4; // how many items the reader ticks
    if ((kind >= 140 && kind <= 143) || kind == 145 || kind == 148 || kind == 149) {
        read = variant_menu_symbol(a.filID, bibID, variant);
    } else if (kind == 144) {
        read = variant_menu_kabelPart(a.filID, bibID, variant);
    } else if (kind >= 150 && kind <= 157) {
        read = variant_menu_crossRef(a.filID, bibID, variant);
        ticked = 8;
    } else if (kind >= 80 && kind <= 83) {
        read = variant_menu_bbConnection(a.filID, bibID, variant);
    }
    if (variant >= 1 && variant <= ticked)
        state.checked[size_t(variant - 1)] = true;
    for (int v = 1; v <= 8; ++v)
        state.enabled[size_t(v - 1)] = v <= 4 ? bibID > 0 && symbib_has_variant(bibID, v) : read;
    return state;
}
