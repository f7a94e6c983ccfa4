// The symbol editor's element tables as data: the dispatch of variant-block elements to page
// objects, the builders that append them, and the kind rules of each library object type.
#include "editor/symbol_editor_elements.h"

#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_slot.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/transforms.h"

#include <initializer_list>

namespace
{

// Both ends belong to the range: { 80, 83 } covers four kinds, and a single kind is written as {
// 6, 6 }.
struct KindRange {
    qint32 from;
    qint32 to;
};
using Kinds = std::initializer_list<KindRange>;

// An empty list matches nothing. Where an empty list means no restriction, as in
// DispatchRule::objects, the caller has to test for it first.
bool inKinds(qint32 kind, Kinds kinds)
{
    for (const KindRange& r : kinds) {
        if (kind >= r.from && kind <= r.to)
            return true;
    }
    return false;
}

// An extra condition of a dispatch rule on the element's own values.
enum class When { Always, TextHeight, TextJust, NotTerminal };

// A rule applies when the element kind, the object type and the extra condition all fit. If one
// fails, the search goes on to later rules, so the same element kind may appear in several.
struct DispatchRule {
    Kinds elements;
    Kinds objects; // empty: any object type
    When when;
    ElementTarget target;
};

// Shared by the dispatch of element 12 and symbib_type_carries_pictures, so both agree on which
// object types take pictures.
const Kinds kSymbolTypesWithPictures { { 80, 83 }, { 140, 145 }, { 148, 149 }, { 194, 194 }, { 198, 198 },
    { 200, 200 } };
// Shared by the dispatch and symbib_element_to_object, which gives these kinds a second point. A
// kind added here gets both treatments.
const Kinds kGraphicKinds { { 1, 5 }, { 7, 9 }, { 18, 18 }, { 201, 201 } };

// The first rule that matches decides; an element no rule takes is ignored.
const DispatchRule kDispatch[] = {
    { { { 130, 136 }, { 160, 160 }, { 162, 162 }, { 204, 204 } }, {}, When::Always, ElementTarget::Text },
    { { { 141, 141 }, { 145, 145 } }, {}, When::TextHeight, ElementTarget::Text },
    { { { 142, 142 } }, { { 200, 200 } }, When::Always, ElementTarget::Text },
    { { { 144, 144 } }, {}, When::Always, ElementTarget::Text },
    { { { 150, 157 } }, {}, When::Always, ElementTarget::TextAndCrossReferenceGraphic },
    { { { 80, 83 } }, {}, When::Always, ElementTarget::Graphic },
    { kGraphicKinds, {}, When::Always, ElementTarget::Graphic },
    { { { 120, 123 } }, {}, When::NotTerminal, ElementTarget::Graphic },
    { { { 120, 123 } }, { { 142, 142 } }, When::Always, ElementTarget::TerminalConnection },
    { { { 6, 6 }, { 66, 66 }, { 108, 108 }, { 110, 110 }, { 112, 112 }, { 115, 118 }, { 146, 146 },
          { 1599, 1599 } },
        {}, When::Always, ElementTarget::TextWithTranslations },
    { { { 143, 143 } }, {}, When::TextJust, ElementTarget::Text },
    { { { 114, 114 } }, {}, When::Always, ElementTarget::Label },
    { { { 10, 39 } }, { { 162, 162 } }, When::Always, ElementTarget::Text },
    { { { 113, 113 } }, {}, When::Always, ElementTarget::Text },
    { { { 400, 400 } }, {}, When::Always, ElementTarget::Graphic },
    { { { 401, 449 } }, {}, When::Always, ElementTarget::Text },
    { { { 470, 489 } }, { { 164, 164 } }, When::Always, ElementTarget::Text },
    { { { 450, 469 } }, { { 144, 144 } }, When::Always, ElementTarget::Text },
    { { { 800, 1999 }, { 7000, 7999 } }, { { 198, 198 } }, When::Always, ElementTarget::Text },
    { { { 12, 12 } }, kSymbolTypesWithPictures, When::Always, ElementTarget::Picture },
    { { { 221, 221 }, { 224, 224 } }, { { 194, 194 }, { 200, 200 } }, When::Always,
        ElementTarget::Dimension },
};

// Tells whether a rule's extra condition is met. NotTerminal works together with rule order:
// elements 120 to 123 in object type 142 fail it and go on to the TerminalConnection rule, while
// in other types they become plain graphics.
bool conditionHolds(When when, const symbolFil& e, qint32 objectTyp)
{
    switch (when) {
    case When::TextHeight:
        return e.textH > 0;
    case When::TextJust:
        return e.textJust > 0;
    case When::NotTerminal:
        return objectTyp != 142;
    case When::Always:
        break;
    }
    return true;
}

// The text record of a connection point's label or of a placed text element.
textRecord textOf(const symbolFil& e, qint32 kind, qint32 x, qint32 y)
{
    textRecord t;
    t.Aktiv = true;
    // Both fields get the kind here. symbib_element_to_text_placed passes 1 and then replaces
    // RefID with the element's kind, which is why later checks on placed texts compare RefID and
    // not typ.
    t.typ = kind;
    t.RefID = kind;
    t.Text[0] = e.text;
    t.X1 = x;
    t.Y1 = y;
    t.Size = e.textH;
    t.Just = e.textJust;
    t.Rot = e.textRot;
    return t;
}

// The description record holds nothing but its text, and its index is not stored. It belongs to
// the text record directly before it, so it must be appended right after that one with nothing in
// between.
int appendDescription(const symbolFil& e)
{
    textRecord d;
    d.Text[0] = e.beskrivning;
    return append_textRecord(d);
}

// A connection point's label (kind `kind`) owned by e_gfx entry `owner`, with its description.
int appendLabel(const symbolFil& e, qint32 kind, qint32 owner, qint32 dx, qint32 dy)
{
    // Labels stand at the element's second point; the first one is the position of the connection
    // point itself.
    textRecord t = textOf(e, kind, e.x2 + dx, e.y2 + dy);
    t.FilID = owner;
    const int index = append_textRecord(t);
    // The order matters: the label goes in first and the description follows it directly. An empty
    // description is appended as well, which keeps the pair complete.
    if (index < 0 || appendDescription(e) < 0)
        return -1;
    return index;
}

// Kind rules by symbol type (mode 4): the text kinds and the symbol types that may hold them.
struct TextKindRule {
    // For kObjectKindRules this field holds object kinds instead of text kinds.
    Kinds texts;
    Kinds symbols;
};
// The first rule that names a kind settles it, and a kind missing here is refused in mode 4. Kind
// 119, for example, is allowed in types 148 and 149 and refused in 145.
const TextKindRule kTextKindRules[] = {
    { { { 6, 6 } },
        { { 80, 83 }, { 140, 145 }, { 148, 158 }, { 160, 160 }, { 162, 162 }, { 164, 164 }, { 194, 194 },
            { 198, 198 }, { 200, 200 } } },
    { { { 10, 11 }, { 20, 27 }, { 30, 31 } }, { { 162, 162 } } },
    { { { 108, 108 } }, { { 140, 144 }, { 148, 149 } } },
    { { { 110, 110 }, { 112, 112 } }, { { 140, 140 }, { 143, 143 }, { 148, 148 } } },
    { { { 114, 114 } }, { { 148, 148 } } },
    { { { 115, 119 } }, { { 148, 149 } } },
    { { { 130, 136 } }, { { 140, 145 }, { 148, 149 }, { 158, 158 }, { 200, 200 } } },
    { { { 142, 142 } }, { { 142, 142 }, { 200, 200 } } },
    { { { 143, 143 } }, { { 143, 143 } } },
    { { { 146, 146 } }, { { 140, 143 }, { 145, 145 }, { 148, 149 }, { 194, 194 } } },
    { { { 204, 204 } }, { { 200, 200 } } },
    { { { 401, 449 } }, { { 145, 145 } } },
    { { { 450, 469 } }, { { 144, 144 } } },
    { { { 470, 489 } }, { { 164, 164 } } },
    { { { 800, 999 } }, { { 198, 198 } } },
};

// Objects by symbol type (mode 3); kinds no rule names are allowed everywhere.
const TextKindRule kObjectKindRules[] = {
    { { { 1, 9 } }, { { 80, 83 }, { 140, 144 }, { 148, 149 }, { 158, 158 }, { 160, 160 }, { 162, 162 } } },
    { { { 90, 93 } }, { { 148, 149 } } },
    { { { 113, 113 } }, { { 144, 144 } } },
    { { { 120, 123 } }, { { 140, 143 }, { 148, 149 } } },
};

// Texts of kinds 66 and 1000-1999 / 7000-7999 depend on the page type a drawing header serves.
int headerTextAllowed(qint32 kind, qint32 symbolTyp, qint32 pageType)
{
    // Kind 66 fits type 198 only for page type 2, but type 200 for any page type.
    if (kind == 66)
        return (symbolTyp == 198 && pageType == 2) || symbolTyp == 200 ? 1 : 0;
    if (symbolTyp != 198)
        return 0;
    if (pageType >= 10 && pageType <= 19) {
        // Each page type owns a block of 100 kinds: page type 12 gives from = 1200 and allows 1200
        // to 1299.
        const qint32 from = 1000 + 100 * (pageType - 10);
        return kind >= from && kind <= from + 99 ? 1 : 0;
    }
    if (pageType >= 70 && pageType <= 79) {
        // The same scheme from 7000 on: page type 73 allows 7300 to 7399, one of the two ranges
        // symbib_is_anchored_text accepts.
        const qint32 from = 7000 + 100 * (pageType - 70);
        return kind >= from && kind <= from + 99 ? 1 : 0;
    }
    return 0;
}

} // namespace

ElementTarget symbib_element_target(const symbolFil& element, qint32 objectTyp)
{
    // Table order is part of the result. Element 18 in object type 162 is a graphic because the
    // graphic rule stands before the one that turns 10 to 39 into texts. Element 142 in object
    // type 142 matches no rule and is ignored.
    for (const DispatchRule& rule : kDispatch) {
        if (!inKinds(element.typ, rule.elements))
            continue;
        if (rule.objects.size() > 0 && !inKinds(objectTyp, rule.objects))
            continue;
        if (!conditionHolds(rule.when, element, objectTyp))
            continue;
        return rule.target;
    }
    return ElementTarget::Ignored;
}

bool symbib_type_carries_pictures(qint32 t)
{
    return inKinds(t, kSymbolTypesWithPictures);
}

bool symbib_text_has_description(qint32 kind)
{
    // Kinds 90 to 93 are the connection points symbib_element_to_object makes from elements 120 to
    // 123 with a ref_ID of 1 or more.
    return kind == 108 || kind == 110 || kind == 114 || kind == 146 || (kind >= 90 && kind <= 93);
}

int symbib_element_to_object(const symbolFil& e, qint32 dx, qint32 dy)
{
    OpenPageState& page = doc().openPage;
    // The index the next appended object gets. It is noted before the append so that the label can
    // name its owner and the object can be reached again to receive the label's index.
    const int o = page.objektNasta;
    objektRecord g;
    g.aktiv = true;
    g.typ = e.typ;
    g.x1 = e.x1 + dx;
    g.y1 = e.y1 + dy;
    if (inKinds(e.typ, kGraphicKinds)) {
        g.x2 = e.x2 + dx;
        g.y2 = e.y2 + dy;
        // A graphic owned by a function text keeps its owner in the store-row field.
        if (e.textH >= 1 && e.textJust >= 1) {
            // Graphics have no text, so textH and textJust carry the two owner numbers. Both must
            // be at least 1; otherwise the element's ref_ID is kept in refID.
            g.filID = e.textH;
            g.refID = e.textJust;
        } else {
            g.refID = e.ref_ID;
        }
        if (e.typ == 18) {
            g.x3 = e.x3 + dx;
            g.y3 = e.y3 + dy;
        }
        // Lines of kinds 1 and 2 reuse textRot as line type: 3 becomes lineType 103, and 0 leaves
        // the default.
        if ((e.typ == 1 || e.typ == 2) && e.textRot >= 1)
            g.lineType = e.textRot + 100;
        return append_objektRecord(g);
    }
    if (e.typ == 400) {
        // The component symbol area: direction, spacing and test rows.
        g.typ = 128;
        // These are values and not points, so the origin is not added. The element's y2 goes to
        // filID because the object's y2 is taken by the spacing from textH.
        g.x2 = e.x2;
        g.y2 = e.textH;
        g.filID = e.y2;
        return append_objektRecord(g);
    }
    if (e.typ >= 80 && e.typ <= 83) {
        // Elements 80 to 83 become connection points 120 to 123. Object and label then point at
        // each other: the text's FilID is the object index and the object's filID the text index.
        // No description record is added.
        g.typ = e.typ + 40;
        if (append_objektRecord(g) < 0)
            return -1;
        textRecord t = textOf(e, g.typ, e.x2 + dx, e.y2 + dy);
        t.FilID = o;
        const int label = append_textRecord(t);
        if (label < 0)
            return -1;
        page.e_gfx[o].filID = label;
        return o;
    }
    if (e.typ >= 120 && e.typ <= 123) {
        // A negative ref_ID asks for a point without label, marked by filID -1.
        // symbib_place_elements uses this for elements 150 to 157, whose text it has already
        // placed.
        if (e.ref_ID < 0) {
            g.filID = -1;
            return append_objektRecord(g);
        }
        // Moves the kind down by 30, so 121 becomes 91. It has to happen before the append and the
        // label, since both take their kind from g.typ.
        if (e.ref_ID >= 1)
            g.typ = e.typ - 30;
        if (append_objektRecord(g) < 0)
            return -1;
        const int label = appendLabel(e, g.typ, o, dx, dy);
        if (label < 0)
            return -1;
        page.e_gfx[o].filID = label;
        return o;
    }
    // Remaining kinds have one point and no label, such as the 124 to 127 that
    // symbib_place_elements makes for terminal connections.
    return append_objektRecord(g);
}

bool symbib_is_anchored_text(qint32 kind)
{
    // These are the text kinds of page types 15 and 73, the two for which applyDrawingHeader fills
    // ritHuvud_frame.
    return inKinds(kind, { { 1500, 1599 }, { 7300, 7399 } });
}

QPoint symbib_frame_anchor(const HeaderCellFrame& frame, qint32 anchor)
{
    // How much of the width and of the height lies between the corner and the anchor: none,
    // half or whole (the halves rounded as the list filling rounds them on the sheet).
    static constexpr struct {
        int w, h; // 0 none, 1 half, 2 whole
    } kParts[8] = { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 }, { 1, 0 }, { 2, 1 }, { 1, 2 }, { 0, 1 } };
    // Keeps the index within kParts; any other number gives the corner.
    if (anchor < 0 || anchor > 7)
        return { frame.x, frame.y };
    // Dividing by 2.0L keeps the half for the rounding, which goes to the even number: a width of
    // 5 gives 2 and a width of 7 gives 4.
    const auto part = [](int k, qint32 whole) {
        return k == 2 ? qint64(whole) : (k == 1 ? qint64(round_half_even(whole / 2.0L)) : 0);
    };
    // With corner (1000, 2000) and size 400 by 300, anchor 5 takes the whole width and half the
    // height: (1400, 2150).
    return { int(frame.x + part(kParts[anchor].w, frame.w)), int(frame.y + part(kParts[anchor].h, frame.h)) };
}

int symbib_element_to_text_placed(const symbolFil& e, qint32 dx, qint32 dy, qint32 symbolKind)
{
    // Kind 142 uses its second point only inside symbol kind 142; in other objects it stands at
    // its first point.
    const bool atSecondPoint = e.typ == 141 || e.typ == 145 || (e.typ >= 150 && e.typ <= 157) || e.typ == 160
        || e.typ == 162 || (e.typ == 142 && symbolKind == 142);
    const bool anchored = symbolKind == symbibTyp_drawingHeader && symbib_is_anchored_text(e.typ);
    QPoint at(e.x1 + dx, e.y1 + dy);
    if (atSecondPoint)
        at = QPoint(e.x2 + dx, e.y2 + dy);
    else if (anchored)
        at = symbib_frame_anchor(symbolEditor().ritHuvud_frame, e.x2) + QPoint(e.x1, e.y1);
    textRecord t = textOf(e, 1, at.x(), at.y());
    t.RefID = e.typ;
    t.FilID = e.ref_ID;
    // The anchor goes back into the element when the header is stored.
    if (anchored)
        t.refSida = e.x2;
    const int index = append_textRecord(t);
    if (index < 0)
        return -1;
    // The description must follow its text at once. Kinds 90 to 93 are absent because their labels
    // come from appendLabel.
    if ((e.typ == 108 || e.typ == 110 || e.typ == 114 || e.typ == 146) && appendDescription(e) < 0)
        return -1;
    return index;
}

int symbib_element_to_bitmap(const symbolFil& e, qint32 dx, qint32 dy, bool isBitmap)
{
    bmpRecord b;
    b.aktiv = true;
    b.typ = 12;
    b.x1 = e.x1 + dx;
    b.y1 = e.y1 + dy;
    b.xSize = e.x2;
    b.ySize = e.y2;
    b.filID = e.ref_ID;
    b.rot = e.textRot;
    // The library lookup is skipped when the caller already knows it is a bitmap.
    // symbib_place_elements ignores the -1, so a reference to something other than a picture drops
    // the picture without stopping the object from opening.
    if (!isBitmap && symbib_get_index_typ(1, e.ref_ID) != symbibTyp_picture)
        return -1;
    return append_bmpRecord(b);
}

int symbib_check_kind_allowed(int mode, qint32 kind, int index, qint32 symbolTyp, qint32 headerPageType)
{
    const OpenPageState& page = doc().openPage;
    switch (mode) {
    case 1:
        for (int i = 0; i < page.objektInserted; ++i) {
            if (kind == 128 && page.e_gfx[i].typ == 128)
                return 0;
        }
        return 1;
    case 2:
        for (int i = 0; i < page.textInserted; ++i) {
            const textRecord& t = page.e_txt[i];
            // RefID holds the element kind of a placed text, whereas its typ is 1. Inactive
            // records do not block a kind.
            if (!t.Aktiv || t.RefID != kind)
                continue;
            if (kind == 113 || kind == 128 || kind == 141 || kind == 142)
                return 0;
            // In type 200 these kinds may occur once. The record at index is left out of the
            // comparison, so a text does not conflict with itself.
            if (symbolTyp == 200 && inKinds(kind, { { 130, 136 }, { 142, 142 }, { 204, 204 } }) && i != index)
                return 0;
        }
        return 1;
    case 3:
        for (const TextKindRule& rule : kObjectKindRules) {
            if (inKinds(kind, rule.texts))
                return inKinds(symbolTyp, rule.symbols) ? 1 : 0;
        }
        // Object kinds that no rule names are allowed, the opposite of mode 4, where an unlisted
        // text kind is refused.
        return 1;
    case 4:
        // Has to come before the table, which does not list these kinds and would refuse them.
        // With headerPageType left at 0, kinds of 1000 and above are refused.
        if (kind == 66 || (kind >= 1000 && kind <= 1999) || (kind >= 7000 && kind <= 7999))
            return headerTextAllowed(kind, symbolTyp, headerPageType);
        for (const TextKindRule& rule : kTextKindRules) {
            if (inKinds(kind, rule.texts))
                return inKinds(symbolTyp, rule.symbols) ? 1 : 0;
        }
        return 0;
    default:
        return 1;
    }
}
