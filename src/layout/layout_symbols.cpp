// Layout symbols: their object groups on the open page, the page-open pass and their stores.
#include "layout/layout_symbols.h"

#include "editor/object_serialisers.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "layout/engravings.h"
#include "model/batch_errors.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/check_display.h"
#include "render/page_frame.h"
#include "render/point_rotation.h"

#include <cmath>

namespace
{

// Draws the layout symbols of the open page from their records, and stores, moves, copies and
// deletes those records. On the page a symbol is a group: an anchor, two reference entries
// directly behind it with the library reference and the indexes of its numbered texts, then its
// graphics; texts and pictures sit in lists of their own and point back to the anchor. The
// page-open pass checks a record's links, draws it from the library or as an outline box, commits
// the new entries and then lays the record's texts over them. The stores find the record again
// through the row in the anchor's filID, so that field must be right before a move or a text drop.
constexpr qint32 kNotALayoutSymbolError = 629;
constexpr qint32 kLayoutOfDeletedSymbolError = 220;
constexpr qint32 kWithdrawnLayoutSymbolLog = 2123;
constexpr qint32 kMissingTranslationLog = 2142;
constexpr qint32 kLayoutOfDeletedSymbolLog = 1130;
constexpr qint32 kNotALayoutSymbolLog = 2629;
// Anchor kind of a symbol drawn as a plain box. The page-open pass turns it into 200 when the
// record has both a placed symbol and a component.
constexpr qint32 kOutlineKind = 205;

// Texts of layout symbols are stored in their real height; layout pages scale only the frame.
constexpr double kTextScale = 1.0;

OpenPageState& page()
{
    return doc().openPage;
}

// Kinds whose elements go into the object list with two end points. Kinds 6 and 12 are left out
// because draw_macroLayout enters them as text and picture.
bool isGraphicKind(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18 || typ == 201;
}

// Brings the sum of two angles of 0 to 270 back into that range: 270 + 180 = 450 gives 90. One
// correction is made, so a sum of 720 or more would stay too large.
qint32 normalisedRotation(qint32 rot)
{
    if (rot > 270)
        rot -= 360;
    if (rot < 0)
        rot += 360;
    return rot;
}


// The anchor and its two reference entries; the anchor's index, -1 when the page is full.
int insertAnchor(
    qint32 typ, qint32 x, qint32 y, qint32 rotation, qint32 filID, bool active, qint32 bibID, qint32 bibID_ID)
{
    // The anchor's refID is its own index. So refID leads to the anchor from whichever object of
    // the group is grabbed, the anchor included, and store_moved_macroLayout relies on that.
    const int n = page().objektInserted;
    objektRecord anchor;
    anchor.aktiv = active;
    anchor.lock = true;
    anchor.refID = n;
    anchor.filID = filID;
    anchor.typ = typ;
    anchor.x1 = x;
    anchor.y1 = y;
    // In an anchor y2 holds the rotation, not a coordinate.
    anchor.y2 = rotation;
    if (insert_objektRecord(anchor) < 0)
        return -1;
    // The two reference entries must come directly behind the anchor, since other code addresses
    // them as anchor + 1 and anchor + 2. Their coordinate fields hold text indexes.
    objektRecord first;
    first.aktiv = active;
    first.lock = true;
    first.refID = n;
    first.filID = bibID;
    objektRecord second = first;
    // In the second entry refID is the index of text 9, so it starts at 0, which means no text.
    second.refID = 0;
    second.filID = bibID_ID;
    if (insert_objektRecord(first) < 0 || insert_objektRecord(second) < 0)
        return -1;
    return n;
}

// Enters text index `t` of text number k into the anchor's reference entries.
void enterTextIndex(int anchor, int k, int t)
{
    // Number 0 is a free library text, which has no counterpart in the record and so gets no
    // entry.
    if (k < 1 || k > kMacroTexts)
        return;
    // Texts 1 to 4 go to x1, y1, x2 and y2 of the first entry, 5 to 8 to the same fields of the
    // second, and 9 to the second's refID. Text 6 thus lands in y1 of anchor + 2.
    objektRecord& ref = page().e_gfx[anchor + (k <= 4 ? 1 : 2)];
    switch (k) {
    case 1:
    case 5:
        ref.x1 = t;
        break;
    case 2:
    case 6:
        ref.y1 = t;
        break;
    case 3:
    case 7:
        ref.x2 = t;
        break;
    case 4:
    case 8:
        ref.y2 = t;
        break;
    default:
        ref.refID = t;
        break;
    }
}

// Rotates a text's point about the origin and gives its rotation.
qint32 rotatedText(qint32& x, qint32& y, qint32 ox, qint32 oy, qint32 textRot, qint32 rotation)
{
    if (rotation <= 0)
        return textRot;
    punkt1_rotation(x, y, ox, oy, rotation);
    qint32 rot = textRot + rotation;
    // With both angles between 0 and 270 one subtraction is enough: 270 + 270 = 540 becomes 180.
    return rot > 270 ? rot - 360 : rot;
}

} // namespace

// Chooses the text to show for a free library text whose translations follow it as elements of typ
// -6. The result is the index of the last element used up, so the caller's loop goes on behind the
// translations: with the text at 4 and three lines, 5 to 7 are walked and 7 is returned. Without a
// matching line `text` stays as it came in.
int translate_free_library_text(const std::vector<symbolFil>& elements, int count, int i, qint32 library,
    QString& text, LibraryTextTranslation& outcome)
{
    outcome = LibraryTextTranslation::NotAsked;
    const int lines = elements[size_t(i)].x3;
    const int slot = projectTranslationSlot();
    if (slot < 1 || library < 1 || library > kLibrarySlots)
        return i;
    // The library must hold the language of the slot the project shows.
    const qint32 librarySlot = doc().libSlotMap[size_t(library)][size_t(slot)];
    // The slot a library uses for a language can differ from the project's, hence the map. Without
    // a usable slot there the outcome stays NotAsked, so nothing is reported as missing.
    if (librarySlot < 1 || librarySlot >= kTranslationSlots)
        return i;
    outcome = LibraryTextTranslation::NotFound;
    const qint32 language = doc().projectSetting.translationLang[size_t(slot)];
    int k = i + 1;
    // x3 announces the number of lines, but the walk also ends at the end of the list or at the
    // first element of another kind, so a wrong count cannot swallow the elements behind.
    for (; k < count && k <= i + lines && elements[size_t(k)].typ == -6; ++k) {
        const symbolFil& line = elements[size_t(k)];
        if (line.y3 != language)
            continue;
        if (!line.text.isEmpty()) {
            text = line.text;
            outcome = LibraryTextTranslation::Found;
        } else {
            // The language has a line but it is empty. The marker text takes its place, and the
            // outcome Empty lets the caller log it, unlike NotFound.
            text = select_missing_translation(text);
            outcome = LibraryTextTranslation::Empty;
        }
    }
    // The loop leaves k one past the last line it accepted; with no line at all this gives i
    // again.
    return k - 1;
}

namespace
{

// The field text of text number k of a layout symbol linked to placed symbol `symbolRow`.
QString fieldText(qint32 fieldCode, const pageSymbol_Memory& symbol, qint32 symbolRow)
{
    return get_layout_fieldCode_text(
        fieldCode, symbol.inst_Ref, symbol.loc_Ref, symbolRow, symbol.symbolID, doc().pageSetting.ref_nuSida);
}

// Makes text object t a cross-reference text pointing at the placed symbol.
void makeCrossReference(int t, const pageSymbol_Memory& symbol)
{
    textRecord& text = page().e_txt[t];
    text.typ = 12;
    text.refSida = symbol.page_Ref;
    text.refLista = 0;
    text.refListaID = 0;
    text.refX = symbol.x1;
    text.refY = symbol.y1;
    add_refDisplay_item(t);
}

// Places text object t from the record's manual placement of text k.
void placeManually(textRecord& text, const pageMacroLayoutTyp& m, const macroTextRecord& r)
{
    // A manual placement is kept relative to the symbol's origin and in its unturned axes, so
    // moving or turning the symbol needs no change to its texts. With the origin at x 100000 and
    // r.x 20000 the text starts from 120000 before the turn.
    qint32 x = m.x1 + r.x;
    qint32 y = m.y1 + r.y;
    text.Size = qint32(std::lround(r.textH * kTextScale));
    if (r.textRot + m.rotation > 0)
        text.Rot = rotatedText(x, y, m.x1, m.y1, r.textRot, m.rotation);
    else
        text.Rot = r.textRot;
    text.X1 = x;
    text.Y1 = y;
    text.Just = r.textJust;
}

// Hides text k of the layout symbol at `anchor`. A hidden text is no object of the page: its
// entry counts as free, and the page's dimensions, built after the layout symbols, take free
// entries for their texts. So the symbol's reference entries no longer name it.
void hideText(int anchor, int k, textRecord& text)
{
    text.Aktiv = false;
    text.typ = 0;
    enterTextIndex(anchor, k, 0);
}

// A manual text in the slot shown; an empty one shows nothing, never the project's marker for a
// missing translation, which would otherwise be drawn and stored as the user's text.
QString manualText(const macroTextRecord& r)
{
    return translation_get_current_text(r.manText, true);
}

// Deletes the layout symbol in `row`, whose placed symbol is gone. No undo step is offered for
// it: the symbol cannot come back on this page, so the next reload would delete the layout symbol
// an undo brought back once more.
void deleteOfDeletedSymbol(pageMacroLayoutTyp& m, int row)
{
    // `m` is the caller's record, so clearing it here also keeps draw_page_macroLayout from
    // drawing the symbol afterwards.
    reset_pageMacroLayoutTyp(m);
    put_pageMacroLayoutTyp(row, m);
    doc().pageModified = true;
}

// The link checks of the page-open pass; the difference code, 0 when all agrees. May change the
// record (`changed`) or clear it (a deleted placed symbol outside check mode).
qint32 checkLinks(
    bool checkMode, int row, pageMacroLayoutTyp& m, const pageSymbol_Memory& symbol, bool& changed)
{
    // Without a component there is nothing to compare, whatever the state of the placed symbol.
    if (m.komp_Ref <= 0)
        return 0;
    if (m.filID_EDS > 0) {
        if (!symbol.aktiv) {
            // A project check reports and leaves the record alone, so the symbol is still drawn.
            // Outside it the record is deleted, and the 0 returned below means that no question is
            // left to ask.
            if (checkMode) {
                logg_add(kLayoutOfDeletedSymbolLog, m.page_Ref, m.x1, m.y1);
            } else {
                // A print run needs no answer for it: the check log tells of the deletion and the
                // page goes out without the layout symbol, as it shows once opened.
                if (printBatchMode) {
                    logg_add(kLayoutOfDeletedSymbolLog, m.page_Ref, m.x1, m.y1);
                } else {
                    // Coordinates are ten-thousandths of a millimetre: 1250000 is shown as 125.
                    errorMsg().text1 = QStringLiteral("(") + QString::number(m.x1 / 10000.0)
                        + QStringLiteral(", ") + QString::number(m.y1 / 10000.0) + QStringLiteral(")");
                    errorMsg().visa(kLayoutOfDeletedSymbolError);
                }
                deleteOfDeletedSymbol(m, row);
            }
            return 0;
        }
        bool found = false;
        for (qint32 slot : symbol.kompLista) {
            // The component list ends at its first entry below 1; what stands behind it is not
            // looked at.
            if (slot < 1)
                break;
            if (slot == m.komp_Ref) {
                found = true;
                break;
            }
        }
        // The placed symbol still exists but no longer lists this component, so comparing library
        // data would say nothing about the link.
        if (!found)
            return kLayoutComponentGone;
        const symbolBib_v200 component = komponent_get_refs(0, m.komp_Ref);
        bool agree = false;
        if (component.typ == symbibTyp_component) {
            // info_groupAntal[7] is the record number of the layout symbol the component names.
            // The library part of bibID takes no part in the comparison.
            agree = bibID_get_record(m.bibID) == component.info_groupAntal[7];
            m.sizeX = component.info_groupAntal[5];
            m.sizeY = component.info_groupAntal[6];
        }
        if (agree)
            return 0;
        return m.bibID == 0 ? kLayoutOutlineButComponentSymbol : kLayoutOtherSymbolThanComponent;
    }
    // From here on the layout symbol has a component but no placed symbol, so the record is
    // compared with the component alone.
    const symbolBib_v200 component = komponent_get_refs(0, m.komp_Ref);
    if (component.typ != symbibTyp_component)
        return 0;
    // `l` is the symbol the component names, 0 for none, and `r` the record's own. Both set but
    // unequal, one set without the other, and both absent are told apart below: l = 12 with bibID
    // 0, for example, gives kLayoutComponentNamesOneForOutline.
    const qint32 l = component.info_groupAntal[7];
    const qint32 r = bibID_get_record(m.bibID);
    if (l > 0 && m.bibID > 0 && l != r)
        return kLayoutComponentSymbolDiffers;
    if (l == 0 && m.bibID > 0)
        return kLayoutComponentNamesNone;
    if (l > 0 && m.bibID == 0)
        return kLayoutComponentNamesOneForOutline;
    // Two outlines can differ in size alone. That needs no answer from the user: the record takes
    // the component's size, and `changed` makes the caller store it.
    if (l == 0 && m.bibID == 0
        && (m.sizeX != component.info_groupAntal[5] || m.sizeY != component.info_groupAntal[6])) {
        m.sizeX = component.info_groupAntal[5];
        m.sizeY = component.info_groupAntal[6];
        changed = true;
    }
    return 0;
}

// The record's texts over the objects of a library layout symbol just drawn; automatic texts
// give the record the library's current placement.
void applyRecordTexts(int anchor, pageMacroLayoutTyp& m, bool& changed)
{
    for (int k = 1; k <= kMacroTexts; ++k) {
        // Index 0 means that the library symbol has no such field or that its text came out empty,
        // so there is no object to adjust.
        const int t = layout_text_index(anchor, k);
        if (t <= 0)
            continue;
        textRecord& text = page().e_txt[t];
        macroTextRecord& r = m.texter[size_t(k - 1)];
        // Hiding goes before a manual placement, so a text that is both is just hidden.
        if (!r.visas)
            hideText(anchor, k, text);
        else if (r.man)
            placeManually(text, m, r);
        // Without a placed symbol the object still shows the placeholder from draw_macroLayout;
        // the record's own text replaces it here.
        if (r.visas && m.filID_EDS == 0)
            text.Text[0] = manualText(r);
        // A placement made by hand must not be overwritten with the library's.
        if (r.man)
            continue;
        // A hidden automatic text comes through here too. hideText leaves its placement fields
        // alone, so the record follows the library even while the text is not shown.
        const qint32 x = text.X1 - m.x1;
        const qint32 y = text.Y1 - m.y1;
        const qint32 h = qint32(std::lround(text.Size / kTextScale));
        // Comparing first keeps the record from being written when a page is opened and nothing in
        // the library has moved.
        if (r.x != x || r.y != y || r.textH != h || r.textRot != text.Rot || r.textJust != text.Just) {
            r.x = x;
            r.y = y;
            r.textH = h;
            r.textRot = text.Rot;
            r.textJust = text.Just;
            changed = true;
        }
    }
}

// Fills the nine text objects of an outline drawn from its record.
void applyOutlineTexts(int anchor, const pageMacroLayoutTyp& m, const pageSymbol_Memory& symbol)
{
    for (int k = 1; k <= kMacroTexts; ++k) {
        const int t = layout_text_index(anchor, k);
        if (t <= 0)
            continue;
        textRecord& text = page().e_txt[t];
        const macroTextRecord& r = m.texter[size_t(k - 1)];
        if (!r.visas) {
            hideText(anchor, k, text);
            continue;
        }
        // An outline has no library placement to fall back on, so a text not placed by hand
        // remains the blank object made by draw_macroLayout_outline.
        if (!r.man)
            continue;
        placeManually(text, m, r);
        if (m.filID_EDS == 0) {
            text.Text[0] = manualText(r);
        } else {
            // With a placed symbol the text is worked out from it anew at this drawing, and the
            // record's stored text is not used.
            text.Text[0] = fieldText(kLayoutTextFieldCodes[size_t(k - 1)], symbol, m.filID_EDS);
            if (k == kMacroTexts)
                makeCrossReference(t, symbol);
        }
    }
}

// Makes the entries inserted so far part of the page. Before the next record draw_page_macroLayout
// sets the inserted counters back to these marks, so entries of a failed drawing that were not
// committed are overwritten.
void commitInserted()
{
    OpenPageState& p = page();
    p.objektNasta = p.objektInserted;
    p.textNasta = p.textInserted;
    p.bmpNasta = p.bmpInserted;
}

// One millimetre is 10000 units, so 2.5 mm gives 25000. Rounding rather than truncating keeps a
// value such as 0.29 from losing a unit to binary fractions.
qint32 mmToWorld(double mm)
{
    return qint32(std::lround(mm * 10000));
}

} // namespace

// One input shared by the whole program, made at the first call. It keeps its values after a drop,
// so a new placement must overwrite what the previous one left.
LayoutSymbolInput& layoutPlacementInput()
{
    static LayoutSymbolInput input;
    return input;
}

// Gives the text's number counted from 1, so that 0 is free to mean "not a numbered field".
// draw_macroLayout takes 0 as a free library text.
int layout_text_number(qint32 fieldCode)
{
    for (int k = 0; k < kMacroTexts; ++k)
        if (kLayoutTextFieldCodes[size_t(k)] == fieldCode)
            return k + 1;
    return 0;
}

// Reads back what enterTextIndex stored. `anchor` must be the index of a group's anchor, and 0
// means that the symbol shows no such text.
int layout_text_index(int anchor, int k)
{
    if (k < 1 || k > kMacroTexts)
        return 0;
    return layoutSymbol_text_indexes(anchor)[size_t(k - 1)];
}

namespace
{

// Appends the dimension of a library layout symbol at element i to the group of `anchor`, placed
// at `origin` and turned about it by `rotation`; without `active` (the floating preview) only
// as inactive entries. The index of the dimension's last element.
int appendLayoutDimension(const std::vector<symbolFil>& elements, int count, int i, int anchor, QPoint origin,
    qint32 rotation, bool active)
{
    OpenPageState& p = page();
    // Both counters are kept before building, so that the loops below touch just the entries of
    // this dimension.
    const int firstObject = p.objektInserted;
    const int firstText = p.textInserted;
    // The dimension is built about 0, 0 and then attached to the anchor and origin. The turn about
    // the origin has to come after that.
    const int last = build_library_dimension(elements, count, i, 0, 0);
    attach_library_dimension(firstObject, firstText, anchor, origin);
    const int x = origin.x(), y = origin.y();
    for (int k = firstObject; k < p.objektInserted; ++k) {
        objektRecord& g = p.e_gfx[k];
        g.aktiv = active;
        if (rotation > 0 && isGraphicKind(g.typ) && g.typ != 18)
            punkt2_rotation(g.x1, g.y1, g.x2, g.y2, x, y, rotation);
    }
    if (!active) {
        // A preview shows no texts, so the ones just built are given up by setting the counter
        // back. The element index is still returned, because the caller must step over the
        // dimension.
        p.textInserted = firstText;
        return last;
    }
    for (int k = firstText; k < p.textInserted; ++k) {
        textRecord& t = p.e_txt[k];
        if (rotation > 0) {
            punkt1_rotation(t.X1, t.Y1, x, y, rotation);
            t.Rot = normalisedRotation(t.Rot + rotation);
        }
    }
    return last;
}

} // namespace

// Inserts the group of one library symbol without committing it; a caller finds the anchor at the
// value objektInserted had before the call. On false some entries may already be inserted, and
// they must not be committed. An inactive drawing gets its graphics but no texts.
bool draw_macroLayout(bool checkMode, bool active, qint32 x, qint32 y, qint32 bibID, qint32 bibID_ID,
    qint32 fallbackRow, qint32 rotation, qint32 filID_EDS, qint32 row, qint32 code)
{
    // 1.
    int slot = symbolGraphicsCache_find(bibID, bibID_ID);
    // Slot 0 means not in the cache. The variant is then loaded, and if it is still 0 there is
    // nothing to draw.
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, bibID_ID, 0);
    if (slot == 0)
        return false;
    // The slot is copied: a dimension or a name lookup below may load other variants.
    const symbolGraphicsCacheSlot cached = symbolGraphicsCache().slots[size_t(slot)];
    pageSymbol_Memory symbol;
    if (filID_EDS > 0)
        symbol = get_pageSymbol_Memory(filID_EDS);
    // 2.
    const QString name = cached.header.symbolNamn;
    if (cached.header.typ != symbibTyp_layoutSymbol) {
        // During the project check the finding goes to the check log: no window interrupts it.
        if (checkMode) {
            logg_add(kNotALayoutSymbolLog, doc().pageSetting.ref_nuSida, x, y, name);
        } else {
            errorMsg().text1 = name;
            errorMsg().visa(kNotALayoutSymbolError);
        }
        return false;
    }
    const qint32 pageRow = doc().pageSetting.ref_nuSida;
    if (checkMode && cached.header.status == 1)
        logg_add(kWithdrawnLayoutSymbolLog, pageRow, x, y, name);
    // 3.
    const int library = bibID_get_library(bibID);
    // filID of the anchor is the record's row. A given `row` goes first, and the page-open pass
    // passes 0 there and its row as the fallback.
    const int anchor
        = insertAnchor(200, x, y, rotation, row != 0 ? row : fallbackRow, active, bibID, bibID_ID);
    if (anchor < 0)
        return false;
    // In the anchor x2 is no coordinate: it carries the difference code from checkLinks, 0 when
    // all agrees.
    page().e_gfx[anchor].x2 = code;
    const QString key = QStringLiteral("[") + QString::number(library) + QStringLiteral("]") + name;
    // Decided once before the loop, so several empty texts of this symbol are all logged now,
    // while further placements of the same library symbol stay silent.
    const bool report = checkMode && !logg_is_reported(key);
    // 4.
    const std::vector<symbolFil>& elements = cached.elements;
    // The smaller of the stored count and the real length bounds the walk, so a count that is too
    // high cannot read past the list.
    const int count = std::min<int>(cached.elementCount, int(elements.size()));
    for (int i = 0; i < count; ++i) {
        const symbolFil& e = elements[size_t(i)];
        if (isGraphicKind(e.typ)) {
            objektRecord g;
            g.aktiv = active;
            g.lock = true;
            g.refID = anchor;
            g.typ = e.typ;
            g.x1 = e.x1 + x;
            g.y1 = e.y1 + y;
            g.x2 = e.x2 + x;
            g.y2 = e.y2 + y;
            // Kind 18 has a third point, which needs its own shift here and its own turn below.
            if (e.typ == 18) {
                g.x3 = e.x3 + x;
                g.y3 = e.y3 + y;
            }
            if (rotation > 0) {
                punkt2_rotation(g.x1, g.y1, g.x2, g.y2, x, y, rotation);
                // A turn can exchange which corner has the smaller coordinates, so they are put in
                // order again for this box kind.
                if (e.typ == 201) {
                    order_int_pair(g.x1, g.x2);
                    order_int_pair(g.y1, g.y2);
                }
                if (e.typ == 18)
                    punkt1_rotation(g.x3, g.y3, x, y, rotation);
            }
            // For graphics textRot holds the line type. It is made unique across libraries by
            // adding 100 times the library number: type 5 of library 2 becomes 205, while 0
            // remains 0.
            g.lineType = e.textRot > 0 ? e.textRot + 100 * library : 0;
            if (insert_objektRecord(g) < 0)
                return false;
        } else if (e.typ == 12) {
            OpenPageState& p = page();
            // With the picture list full the picture is left out and the rest of the symbol is
            // still drawn.
            if (!p.e_bmp.inRange(p.bmpInserted))
                continue;
            bmpRecord b;
            b.aktiv = true;
            b.lock = true;
            b.typ = 12;
            b.x1 = e.x1 + x;
            b.y1 = e.y1 + y;
            if (rotation > 0)
                punkt1_rotation(b.x1, b.y1, x, y, rotation);
            // The size stays unturned; the turn shows in the corner point and in b.rot.
            b.xSize = e.x2;
            b.ySize = e.y2;
            // The element names the picture by its record in the symbol's own library, so that
            // library's number is added to make a full reference.
            b.filID = bibID_make(library, e.ref_ID);
            b.refID = anchor;
            b.rot = normalisedRotation(e.textRot + rotation);
            p.e_bmp[p.bmpInserted++] = b;
        } else if (e.typ == 221 || e.typ == 224) {
            // `i` becomes the last element of the dimension, and the loop's own step goes on
            // behind it.
            i = appendLayoutDimension(elements, count, i, anchor, QPoint(x, y), rotation, active);
        } else if (active && (e.typ == 6 || e.typ == 66 || layout_text_number(e.typ) > 0)) {
            QString shown;
            const int k = layout_text_number(e.typ);
            if (k == 0) {
                shown = e.text;
                LibraryTextTranslation outcome;
                // Moves `i` past the translation lines, so that they are not met as elements of
                // their own.
                i = translate_free_library_text(elements, count, i, library, shown, outcome);
                if (report && outcome == LibraryTextTranslation::Empty) {
                    const int slot = projectTranslationSlot();
                    logg_add(kMissingTranslationLog, doc().pageSetting.ref_nuSida, x, y,
                        doc().projectSetting.translationLangDesc[size_t(slot)], key);
                    logg_mark_reported(key);
                }
            } else if (filID_EDS > 0) {
                shown = fieldText(e.typ, symbol, filID_EDS);
            } else {
                // A placeholder that must not be empty: an empty text is skipped below, and
                // applyRecordTexts would then find no object to put the user's text into.
                shown = QStringLiteral("!");
            }
            if (shown.isEmpty())
                continue;
            textRecord t;
            t.Aktiv = true;
            t.Lock = true;
            t.typ = 2;
            t.Text[0] = shown;
            // Kind 66 keeps its height as given, while the others go through kTextScale.
            t.Size = e.typ == 66 ? e.textH : qint32(std::lround(e.textH * kTextScale));
            t.Just = e.textJust;
            t.X1 = e.x1 + x;
            t.Y1 = e.y1 + y;
            t.Rot = rotatedText(t.X1, t.Y1, x, y, e.textRot, rotation);
            t.RefID = anchor;
            // The text's number, 0 for a free one. store_moved_macroLayout_text uses it to find
            // the text in the record.
            t.FilID = k;
            const int index = insert_textRecord(t);
            if (index < 0)
                continue;
            if (k == kMacroTexts && filID_EDS > 0)
                makeCrossReference(index, symbol);
            enterTextIndex(anchor, k, index);
        }
    }
    return true;
}

// Draws a symbol that has no library graphics as a box of sizeX by sizeY. From a record it makes
// blank objects for the numbered texts, which the caller fills; otherwise it enters the finished
// texts of `rows`, whose measures are in millimetres.
bool draw_macroLayout_outline(bool fromRecord, bool railBreak, qint32 x, qint32 y, qint32 rotation,
    qint32 sizeX, qint32 sizeY, const std::vector<LayoutTextRow>& rows)
{
    // 1.
    const int anchor = insertAnchor(kOutlineKind, x, y, rotation, 0, true, 0, 0);
    if (anchor < 0)
        return true;
    // 2.
    objektRecord box;
    box.aktiv = true;
    box.lock = true;
    box.refID = anchor;
    // A symbol that breaks the rail gets the box kind 201, others kind 1.
    box.typ = railBreak ? 201 : 1;
    box.x1 = x;
    box.y1 = y;
    box.x2 = x + sizeX;
    box.y2 = y + sizeY;
    if (rotation > 0)
        punkt2_rotation(box.x1, box.y1, box.x2, box.y2, x, y, rotation);
    // After a turn the second corner may be the smaller one, so the corners are ordered before the
    // box is entered.
    order_int_pair(box.x1, box.x2);
    order_int_pair(box.y1, box.y2);
    insert_objektRecord(box);
    // 3.
    textRecord t;
    t.Aktiv = true;
    t.Lock = true;
    t.typ = 2;
    t.RefID = anchor;
    if (fromRecord) {
        for (int k = 1; k <= kMacroTexts; ++k) {
            // Blank objects are made for hidden texts as well, since the record's texts are not
            // known here; the caller hides them afterwards.
            t.FilID = k;
            const int index = insert_textRecord(t);
            if (index > 0)
                enterTextIndex(anchor, k, index);
        }
        return true;
    }
    for (const LayoutTextRow& row : rows) {
        // Rows that are hidden or empty get no text object, and their index in the reference
        // entries stays 0.
        if (row.number < 1 || row.number > kMacroTexts || row.text.isEmpty() || !row.visible)
            continue;
        t.Text[0] = row.text;
        t.X1 = x + mmToWorld(row.x);
        t.Y1 = y + mmToWorld(row.y);
        t.Size = qint32(std::lround(row.height * 10000 * kTextScale));
        t.Just = row.just;
        t.Rot = rotatedText(t.X1, t.Y1, x, y, row.rotation, rotation);
        t.FilID = row.number;
        const int index = insert_textRecord(t);
        if (index > 0)
            enterTextIndex(anchor, row.number, index);
    }
    return true;
}

bool draw_page_macroLayout(bool checkMode)
{
    // Becomes false when some symbol differs from its component or the second header cannot be
    // loaded. The remaining records are drawn all the same.
    bool result = true;
    // 1. The drawing header of circuit pages is checked; the layout page keeps its own size.
    pageSetting_Memory& settings = doc().pageSetting;
    const qint32 savedX = settings.ritningsHuvudX;
    const qint32 savedY = settings.ritningsHuvudY;
    const auto& headers = doc().projectSetting.pageHeaderFil;
    load_libSymbol_graphics(checkMode, headers[1], 1, false, 1);
    // 2.
    const qint32 pageRow = settings.ref_nuSida;
    OpenPageState& p = page();
    const int rows = familyRowCount<pageMacroLayoutTyp>();
    // Row 0 is no layout symbol: it keeps the last undo identity given out.
    for (int row = 1; row < rows; ++row) {
        pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        if (!m.aktiv || m.page_Ref != pageRow || (m.typ != 200 && m.typ != kOutlineKind))
            continue;
        // Back to the last committed entries, which drops what a failed drawing of the previous
        // record left behind.
        p.objektInserted = p.objektNasta;
        p.textInserted = p.textNasta;
        p.bmpInserted = p.bmpNasta;
        bool changed = false;
        // 3.
        pageSymbol_Memory symbol;
        if (m.filID_EDS > 0)
            symbol = get_pageSymbol_Memory(m.filID_EDS);
        // Must come before the drawing, because it may resize the record or clear it.
        const qint32 code = checkLinks(checkMode, row, m, symbol, changed);
        if (code != 0)
            result = false;
        // 4.
        if (m.bibID > 0) {
            if (draw_macroLayout(checkMode, true, m.x1, m.y1, m.bibID, m.bibID_ID, row, m.rotation,
                    m.filID_EDS, 0, code)) {
                // The new group starts at the old objektNasta, so the index has to be taken before
                // the commit moves that mark.
                const int anchor = p.objektNasta;
                commitInserted();
                // 5.
                applyRecordTexts(anchor, m, changed);
            }
        } else if (m.aktiv) {
            const int anchor = p.objektInserted;
            draw_macroLayout_outline(true, m.skena_bryt, m.x1, m.y1, m.rotation, m.sizeX, m.sizeY);
            objektRecord& a = p.e_gfx[anchor];
            a.x2 = code;
            // The outline was inserted with row 0; without the real row here a later move or text
            // drop would not find the record.
            a.filID = row;
            if (m.filID_EDS > 0 && m.komp_Ref > 0)
                a.typ = 200;
            commitInserted();
            applyOutlineTexts(anchor, m, symbol);
        }
        // 7.
        if (changed)
            put_pageMacroLayoutTyp(row, m);
    }
    // 8.
    settings.ritningsHuvudX = savedX;
    settings.ritningsHuvudY = savedY;
    if (!load_libSymbol_graphics(checkMode, headers[2], 1, false, 2))
        result = false;
    // Loading the second header can change the sizes again, so they are put back a second time.
    settings.ritningsHuvudX = savedX;
    settings.ritningsHuvudY = savedY;
    return result;
}

// Clears the row in place instead of removing it, so the numbers of the rows behind it stay valid.
// The cleared row is taken again by next_free_macroLayout.
void delete_macroLayout(int row)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return;
    pageMacroLayoutTyp r;
    reset_pageMacroLayoutTyp(r);
    putRecord(row, r);
    doc().pageModified = true;
}

// The search begins at 1, so row 0 is not offered and the result 0 can mean that no row is free.
int next_free_macroLayout()
{
    const columnTable& table = doc().store.table(StoreFamily::pageMacroLayoutTyp);
    for (int row = 1; row < table.rowCount(); ++row)
        if (!table.isActiveRecord(row))
            return row;
    return 0;
}

void macroLayout_take_texts(pageMacroLayoutTyp& record, const std::vector<LayoutTextRow>& rows)
{
    const int slot = projectTranslationSlot();
    for (const LayoutTextRow& row : rows) {
        if (row.number < 1 || row.number > kMacroTexts)
            continue;
        macroTextRecord& r = record.texter[size_t(row.number - 1)];
        r.visas = row.visible;
        r.man = row.manual;
        // An automatic text keeps the placement the record had; for a library symbol the page-open
        // pass fills in the library's.
        if (row.manual) {
            r.x = mmToWorld(row.x);
            r.y = mmToWorld(row.y);
            r.textH = mmToWorld(row.height);
            r.textRot = row.rotation;
            r.textJust = row.just;
        }
        // Just the slot the project shows is replaced; the text's other languages stay as they
        // are.
        r.manText[size_t(slot)] = row.text;
    }
}

namespace
{

// Stores a new layout symbol in the first cleared row, or a new last one, with the next undo
// identity, which row 0 then keeps; the row, 0 when it could not be stored.
int storeNewLayoutRecord(pageMacroLayoutTyp& m)
{
    pageMacroLayoutTyp header = get_pageMacroLayoutTyp(0);
    // With 41 in row 0 the new symbol gets 42.
    m.makroUndoID = header.makroUndoID + 1;
    int row = next_free_macroLayout();
    if (row == 0)
        row = add_pageMacroLayoutTyp(m);
    else
        put_pageMacroLayoutTyp(row, m);
    if (row <= 0)
        return 0;
    // Row 0 is written after the symbol has been stored, so a failed store uses up no identity.
    header.makroUndoID = m.makroUndoID;
    put_pageMacroLayoutTyp(0, header);
    return row;
}

} // namespace

int store_new_macroLayout(int anchor, QPoint click, const LayoutSymbolInput& input)
{
    // 2.
    pageMacroLayoutTyp m;
    reset_pageMacroLayoutTyp(m);
    const OpenPageState& p = page();
    m.aktiv = true;
    m.komp_till_lista = input.kompInList;
    m.komp_till_spare2 = input.kompSpare;
    m.skena_bryt = input.railBreak;
    m.typ = 200;
    m.page_Ref = doc().pageSetting.ref_nuSida;
    m.filID_EDS = input.filID_EDS;
    m.komp_Ref = input.komp_bibID;
    // The library reference is read from the group on the page, so the record names the variant
    // that was drawn, with 0 for an outline.
    m.bibID = p.e_gfx[anchor + 1].filID;
    m.bibID_ID = p.e_gfx[anchor + 2].filID;
    if (m.bibID == 0) {
        m.sizeX = input.man_sizeX;
        m.sizeY = input.man_sizeY;
    }
    m.rotation = p.e_gfx[anchor].y2;
    m.x1 = click.x();
    m.y1 = click.y();
    m.guid = new_guid_text();
    // 3.
    macroLayout_take_texts(m, input.texts);
    // 1, 4 and 5.
    const int row = storeNewLayoutRecord(m);
    // Ties the drawn group to its record, so that it can be moved without loading the page again.
    if (row > 0)
        page().e_gfx[anchor].filID = row;
    return row;
}

// Turns a dropped text into a manually placed one. Height, rotation and alignment stay as the
// record has them, and the new place shows when the page is drawn again.
void store_moved_macroLayout_text(int textIndex, QPoint drop)
{
    const textRecord& text = page().e_txt[textIndex];
    const int k = text.FilID;
    // Free library texts have number 0 and no place in the record, so their drop is ignored.
    if (k < 1 || k > kMacroTexts)
        return;
    const int row = page().e_gfx[text.RefID].filID;
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return;
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    int dx = drop.x() - m.x1;
    int dy = drop.y() - m.y1;
    // The offset is turned back into the symbol's unturned axes, the reverse of placeManually, so
    // that the next drawing puts the text where it was dropped.
    if (m.rotation == 90 || m.rotation == 180 || m.rotation == 270)
        punkt1_rotation(dx, dy, 0, 0, -m.rotation);
    macroTextRecord& r = m.texter[size_t(k - 1)];
    r.man = true;
    r.x = dx;
    r.y = dy;
    put_pageMacroLayoutTyp(row, m);
}

void store_moved_macroLayout(int grabbed, QPoint start, QPoint point)
{
    const objektRecord& anchor = page().e_gfx[page().e_gfx[grabbed].refID];
    const int row = anchor.filID;
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return;
    // The user may drag towards either side, so the corners are ordered first.
    const qint32 minX = std::min(start.x(), point.x());
    const qint32 maxX = std::max(start.x(), point.x());
    const qint32 minY = std::min(start.y(), point.y());
    const qint32 maxY = std::max(start.y(), point.y());
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    // The origin is the corner about which the box is turned, and the sizes are kept in unturned
    // axes. Dragging from 0, 0 to 30, 20 gives at 0 the origin 0, 0 with size 30 by 20, at 90 the
    // origin 0, 20 with size 20 by 30, and at 180 the origin 30, 20 with size 30 by 20.
    switch (anchor.y2) {
    case 90:
        m.x1 = minX;
        m.y1 = maxY;
        m.sizeX = maxY - minY;
        m.sizeY = maxX - minX;
        break;
    case 180:
        m.x1 = maxX;
        m.y1 = maxY;
        m.sizeX = maxX - minX;
        m.sizeY = maxY - minY;
        break;
    case 270:
        m.x1 = maxX;
        m.y1 = minY;
        m.sizeX = maxY - minY;
        m.sizeY = maxX - minX;
        break;
    default:
        m.x1 = minX;
        m.y1 = minY;
        m.sizeX = maxX - minX;
        m.sizeY = maxY - minY;
        break;
    }
    put_pageMacroLayoutTyp(row, m);
}

// A hidden text counts as manual, since reset_macroLayout_texts would show it again. Outlines give
// false because they have no library placement to return to.
bool macroLayout_has_manual_texts(int row)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return false;
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    if (!m.aktiv || m.bibID <= 0)
        return false;
    return std::any_of(
        m.texter.begin(), m.texter.end(), [](const macroTextRecord& r) { return r.man || !r.visas; });
}

// Sets just the flags. The old coordinates remain in the record until the next page-open pass,
// where applyRecordTexts replaces them with the library's.
bool reset_macroLayout_texts(int row)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return false;
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    if (!m.aktiv || m.bibID <= 0)
        return false;
    for (macroTextRecord& r : m.texter) {
        r.man = false;
        r.visas = true;
    }
    put_pageMacroLayoutTyp(row, m);
    return true;
}

namespace
{

constexpr qint32 kLinksDoNotHoldError = 54;
constexpr qint32 kVariantMissingError = 58;

// The layout symbol of a copy run as the records hold it: no library of a macro file applied.
bool readCopiedLayoutSymbol(
    const std::vector<copyRecord_Memory>& records, size_t index, QPoint offset, pageMacroLayoutTyp& m)
{
    CopyRunSource source { records, index, offset.x(), offset.y(), 0 };
    return read_pageMacroLayout(source, m);
}

// A reference of a macro file names a record of the macro's library; 0 stays 0.
qint32 withMacroLibrary(qint32 reference, qint32 librarySlot)
{
    return librarySlot > 0 && reference > 0 ? bibID_make(librarySlot, reference) : reference;
}

} // namespace

// Clears a link that does not hold in the caller's variables and returns false if something was
// wrong, so a caller may go on with what is left.
bool macroLayout_validate_links(qint32& filID_EDS, qint32& komp_Ref)
{
    bool valid = true;
    pageSymbol_Memory symbol;
    if (filID_EDS > 0) {
        // A row past the end leaves `symbol` as constructed, and the test below judges that in
        // place of a stored one.
        if (filID_EDS < familyRowCount<pageSymbol_Memory>())
            symbol = get_pageSymbol_Memory(filID_EDS);
        const qint32 k = symbol.typ;
        if (!symbol.aktiv || !(k == 10 || k == 140 || k == 142 || k == 143 || k == 148)) {
            filID_EDS = 0;
            valid = false;
        }
    }
    if (komp_Ref > 0
        && symbib_get_symbolBib(int(bibID_get_library(komp_Ref)), bibID_get_record(komp_Ref)).typ
            != symbibTyp_component) {
        komp_Ref = 0;
        valid = false;
    }
    if (filID_EDS > 0 && komp_Ref > 0) {
        bool listed = false;
        for (const qint32 component : symbol.kompLista) {
            if (component < 1)
                break;
            listed = listed || component == komp_Ref;
        }
        // A component missing from the symbol's list makes the result false, but both links are
        // kept. At the next opening checkLinks then reports kLayoutComponentGone for it.
        valid = valid && listed;
    }
    return valid;
}

// Variants are counted from 1, and one exists when its start entry is above 0. With five entries
// in start_E1 the numbers 1 to 4 can be valid.
bool macroLayout_variant_exists(qint32 bibID, qint32 bibID_ID)
{
    const symbolBib_v200 h = symbib_get_symbolBib(int(bibID_get_library(bibID)), bibID_get_record(bibID));
    return h.typ == symbibTyp_layoutSymbol && bibID_ID >= 1 && bibID_ID < qint32(h.start_E1.size())
        && h.start_E1[size_t(bibID_ID)] > 0;
}

bool read_macroLayout_from_copy(
    const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot)
{
    pageMacroLayoutTyp m;
    // With no offset the positions stay relative to the copy's origin, which is what a floating
    // preview needs.
    if (!readCopiedLayoutSymbol(records, index, QPoint(), m))
        return false;
    m.bibID = withMacroLibrary(m.bibID, librarySlot);
    if (m.bibID > 0) {
        // A library layout symbol shows as its graphics; its texts come at the drop.
        return macroLayout_variant_exists(m.bibID, m.bibID_ID)
            && draw_macroLayout(false, false, m.x1, m.y1, m.bibID, m.bibID_ID, 0, m.rotation, 0, 0, 0);
    }
    // Taken before the drawing, because the outline's anchor goes into the next free entry.
    const int anchor = page().objektInserted;
    draw_macroLayout_outline(true, m.skena_bryt, m.x1, m.y1, m.rotation, m.sizeX, m.sizeY);
    for (int k = 1; k <= kMacroTexts; ++k) {
        const int t = layout_text_index(anchor, k);
        if (t <= 0)
            continue;
        const macroTextRecord& r = m.texter[size_t(k - 1)];
        textRecord& text = page().e_txt[t];
        text.Text[0] = manualText(r);
        // Done whether or not the text is marked manual, because an outline has no other source
        // for the placement.
        placeManually(text, m, r);
        text.Aktiv = r.visas;
        if (!r.visas)
            text.typ = 0;
    }
    return true;
}

int insert_macroLayout_from_copy(
    const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot)
{
    // 3-6. The record from the run, at the drop: the records give the position relative to the
    // copy's origin.
    pageMacroLayoutTyp m;
    // The drop is the offset added to the relative positions. A record that cannot be read or is
    // of another kind stores nothing.
    if (!readCopiedLayoutSymbol(records, index, drop, m) || (m.typ != 200 && m.typ != kOutlineKind))
        return 0;
    m.aktiv = true;
    m.page_Ref = doc().pageSetting.ref_nuSida;
    // 4. A macro file does not know this project's placed symbols; its library references are
    // to the macro's library.
    if (librarySlot > 0)
        m.filID_EDS = 0;
    m.komp_Ref = withMacroLibrary(m.komp_Ref, librarySlot);
    m.bibID = withMacroLibrary(m.bibID, librarySlot);
    // Checked after the library has been applied, since the references are looked up in their
    // final form. Links that do not hold are reported, but the symbol is still stored without
    // those that were cleared.
    if (!macroLayout_validate_links(m.filID_EDS, m.komp_Ref))
        errorMsg().visa(kLinksDoNotHoldError);
    // Without its variant the symbol could not be drawn, so here the insertion ends with 0.
    if (m.bibID > 0 && !macroLayout_variant_exists(m.bibID, m.bibID_ID)) {
        errorMsg().visa(kVariantMissingError);
        return 0;
    }
    // 5. A copy is a layout symbol of its own.
    m.guid = new_guid_text();
    // 6. The texts' rotations are quarter turns.
    for (macroTextRecord& r : m.texter)
        r.textRot = snap_angle90(r.textRot);
    // 2 and 7.
    return storeNewLayoutRecord(m);
}
