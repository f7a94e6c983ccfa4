// Storing the symbol editor's drawing into the library: the ordered checks, the variant block in
// its fixed element order, and the object header values the drawing decides.
#include "editor/symbol_editor_store.h"

#include "editor/symbol_editor_elements.h"
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_dimension_elements.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library/symbib_variant_texts.h"
#include "model/error_service.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/page_redraw.h"

#include <QDateTime>
#include <cmath>

namespace
{

constexpr int kErrorNotStored = 922;
constexpr int kMaxGroups = 50;
constexpr int kMaxGroupMembers = 100;
constexpr int kMaxFunctionTexts = 50;
constexpr int kMaxIoPoints = 100;
constexpr int kMaxEngravingLines = 15;

bool isSymbolKind(qint32 t)
{
    return (t >= 140 && t <= 145) || t == 148 || t == 149 || t == 158;
}
bool isIoSymbol(qint32 t)
{
    return t == 148 || t == 149;
}
bool isBlackBox(qint32 t)
{
    return t >= 80 && t <= 83;
}
bool isGraphicKind(qint32 k)
{
    return (k >= 1 && k <= 5) || (k >= 7 && k <= 9) || k == 18;
}

const OpenPageState& page()
{
    return doc().openPage;
}

// The first e_gfx entry of the object's own drawing: entry 0 is reserved, and the graphics of a
// drawing header's template lie below the start, locked, and are never stored with it.
int firstOwnGraphic()
{
    return std::max(1, page().objektStart);
}

// The active texts of the drawing, in e_txt order. The texts a dimension shows are built from
// its record and are no elements: their RefID is the dimension's entry, not a text kind.
std::vector<int> activeTexts()
{
    std::vector<int> texts;
    for (int i = page().textStart; i < page().textNasta; ++i) {
        if (page().e_txt[i].Aktiv && page().e_txt[i].typ != kDimensionTextTyp)
            texts.push_back(i);
    }
    return texts;
}

std::vector<int> textsOfKinds(qint32 from, qint32 to)
{
    std::vector<int> texts;
    for (int i : activeTexts()) {
        if (page().e_txt[i].RefID >= from && page().e_txt[i].RefID <= to)
            texts.push_back(i);
    }
    return texts;
}

// The description a text keeps in the inactive record after it.
QString descriptionOf(int i)
{
    if (i + 1 >= page().textNasta || page().e_txt[i + 1].Aktiv)
        return {};
    return page().e_txt[i + 1].Text[0];
}

// The drawing holds nothing besides the origin mark (and a symbol's own name text). Texts count
// from the first one: e_txt has no reserved entry, so a symbol whose only text is its
// designation is not empty.
bool drawingEmpty()
{
    for (int i = firstOwnGraphic(); i < page().objektNasta; ++i) {
        if (page().e_gfx[i].aktiv && page().e_gfx[i].typ != 16)
            return false;
    }
    for (int i = page().textStart; i < page().textNasta; ++i) {
        const textRecord& t = page().e_txt[i];
        if (t.Aktiv && t.typ != 141 && t.typ != 145)
            return false;
    }
    return true;
}

SymbolCheckFailure failure(int error, const QString& text1 = {}, const QString& text2 = {})
{
    return { error, text1, text2 };
}

} // namespace

std::vector<int> symbol_drawing_graphics(qint32 from, qint32 to)
{
    std::vector<int> entries;
    for (int i = firstOwnGraphic(); i < page().objektNasta; ++i) {
        const objektRecord& g = page().e_gfx[i];
        if (g.aktiv && g.typ >= from && g.typ <= to)
            entries.push_back(i);
    }
    return entries;
}

namespace
{

// A text object as an element: kind, position relative to the origin and its text values.
symbolFil textElement(int i, qint32 kind)
{
    const textRecord& t = page().e_txt[i];
    const SymbolEditorState& s = symbolEditor();
    symbolFil e;
    e.typ = kind;
    e.x1 = t.X1 - s.originX;
    e.y1 = t.Y1 - s.originY;
    e.text = t.Text[0];
    e.textH = t.Size;
    e.textJust = t.Just;
    e.textRot = t.Rot;
    return e;
}

// The same with the position as the element's second point.
symbolFil textElementAtSecondPoint(int i, qint32 kind)
{
    symbolFil e = textElement(i, kind);
    e.x2 = e.x1;
    e.y2 = e.y1;
    e.x1 = e.y1 = 0;
    return e;
}

// The check of a terminal's connection points: none, or two of one kind.
int terminalCheck()
{
    std::array<int, 4> count {};
    for (int i : symbol_drawing_graphics(124, 127))
        ++count[size_t(page().e_gfx[i].typ - 124)];
    if (std::any_of(count.begin(), count.end(), [](int n) { return n > 1; }))
        return 851;
    if (std::all_of(count.begin(), count.end(), [](int n) { return n == 0; }))
        return 856;
    return 0;
}

// Step 1 of the block: the object's own element and its designation texts.
void appendOwnElement(std::vector<symbolFil>& out, qint32 typ)
{
    const SymbolEditorState& s = symbolEditor();
    auto designations = [&](bool withTerminalText) {
        for (int i : activeTexts()) {
            const qint32 k = page().e_txt[i].RefID;
            if ((k >= 130 && k <= 136) || (withTerminalText && k == 142))
                out.push_back(textElement(i, k));
        }
    };
    if ((typ >= 140 && typ <= 143) || typ == 145 || typ == 148 || typ == 149 || typ == 164) {
        symbolFil own;
        own.typ = typ;
        if (typ == 141 || typ == 145) {
            const std::vector<int> texts = textsOfKinds(typ, typ);
            if (!texts.empty()) {
                own = textElementAtSecondPoint(texts.front(), typ);
            } else {
                own.textH = 20000;
                own.textJust = 6;
            }
        }
        out.push_back(own);
        designations(false);
    } else if (typ == symbibTyp_layoutSymbol) {
        symbolFil own;
        own.typ = 200;
        own.x1 = std::max(0, s.originX);
        own.y1 = std::max(0, s.originY);
        own.text = page().e_txt[0].Text[0];
        out.push_back(own);
        designations(true);
    } else if (typ == 144) {
        designations(false);
    } else if (typ == 160 || typ == 162) {
        out.push_back(textElementAtSecondPoint(0, typ));
    } else if (isBlackBox(typ) || typ == 158) {
        const qint32 labelKind = page().e_txt[0].typ;
        symbolFil own = textElementAtSecondPoint(0, typ == 158 ? labelKind : labelKind - 40);
        const std::vector<int> points = symbol_drawing_graphics(120, 123);
        if (!points.empty()) {
            own.x1 = page().e_gfx[points.front()].x1 - s.originX;
            own.y1 = page().e_gfx[points.front()].y1 - s.originY;
        }
        out.push_back(own);
    }
}

// Steps 2 to 4: groups with their members, function texts, IO points and connection labels
// with their dependent texts.
void appendTextFamilies(std::vector<symbolFil>& out)
{
    const std::vector<int> groups = textsOfKinds(110, 110);
    const std::vector<int> members = textsOfKinds(112, 112);
    for (size_t g = 1; g <= groups.size(); ++g) {
        std::vector<int> own;
        for (int m : members) {
            if (page().e_txt[m].FilID == qint32(g))
                own.push_back(m);
        }
        if (own.empty())
            continue;
        symbolFil group = textElement(groups[g - 1], 110);
        group.x2 = qint32(g);
        group.beskrivning = descriptionOf(groups[g - 1]);
        group.ref_ID = qint32(g);
        out.push_back(group);
        for (size_t n = 0; n < own.size(); ++n) {
            symbolFil member = textElement(own[n], 112);
            member.x2 = qint32(n + 1);
            member.ref_ID = qint32(g);
            out.push_back(member);
        }
    }
    const std::vector<int> functions = textsOfKinds(108, 108);
    for (size_t v = 0; v < functions.size(); ++v) {
        symbolFil f = textElement(functions[v], 108);
        f.beskrivning = descriptionOf(functions[v]);
        f.ref_ID = qint32(v + 1);
        out.push_back(f);
    }
    const SymbolEditorState& s = symbolEditor();
    qint32 m = 0;
    for (int i : activeTexts()) {
        const textRecord& t = page().e_txt[i];
        const bool ioPoint = t.RefID == 114;
        const bool label = t.RefID >= 90 && t.RefID <= 93;
        if (!ioPoint && !label)
            continue;
        ++m;
        symbolFil e = textElement(i, t.RefID);
        if (label) {
            e = textElementAtSecondPoint(i, t.RefID + 30);
            const objektRecord& point = page().e_gfx[t.FilID];
            e.x1 = point.x1 - s.originX;
            e.y1 = point.y1 - s.originY;
        }
        e.beskrivning = descriptionOf(i);
        e.ref_ID = m;
        out.push_back(e);
        for (int d : textsOfKinds(115, 118)) {
            if (page().e_txt[d].FilID != m)
                continue;
            symbolFil dependent = textElement(d, page().e_txt[d].RefID);
            dependent.ref_ID = m;
            out.push_back(dependent);
        }
    }
}

// Step 5: connection points with their labels; a terminal's points carry its number text.
void appendConnectionPoints(std::vector<symbolFil>& out, qint32 typ)
{
    if (isBlackBox(typ) || typ == 158)
        return;
    const SymbolEditorState& s = symbolEditor();
    for (int i : symbol_drawing_graphics(120, 123)) {
        const objektRecord& g = page().e_gfx[i];
        // Points without a label of their own belong to a cross reference's text.
        if (g.filID < 0)
            continue;
        symbolFil e = textElementAtSecondPoint(g.filID, g.typ);
        e.x1 = g.x1 - s.originX;
        e.y1 = g.y1 - s.originY;
        e.beskrivning = descriptionOf(g.filID);
        out.push_back(e);
    }
    if (typ != 142)
        return;
    const std::vector<int> number = textsOfKinds(142, 142);
    bool first = true;
    for (int i : symbol_drawing_graphics(124, 127)) {
        const objektRecord& g = page().e_gfx[i];
        symbolFil e;
        if (first && !number.empty())
            e = textElementAtSecondPoint(number.front(), 0);
        first = false;
        e.typ = g.typ - 4;
        e.x1 = g.x1 - s.originX;
        e.y1 = g.y1 - s.originY;
        out.push_back(e);
    }
}

// A graphic object as an element, relative to the origin.
symbolFil graphicElement(const objektRecord& g)
{
    const SymbolEditorState& s = symbolEditor();
    symbolFil e;
    e.typ = g.typ;
    e.x1 = g.x1 - s.originX;
    e.y1 = g.y1 - s.originY;
    e.x2 = g.x2 - s.originX;
    e.y2 = g.y2 - s.originY;
    if (g.typ == 18) {
        e.x3 = g.x3 - s.originX;
        e.y3 = g.y3 - s.originY;
    }
    if (g.typ == 201) {
        if (e.x1 > e.x2)
            std::swap(e.x1, e.x2);
        if (e.y1 > e.y2)
            std::swap(e.y1, e.y2);
    }
    if ((g.typ == 1 || g.typ == 2) && g.lineType > 0)
        e.textRot = g.lineType % 100;
    return e;
}

// Step 6: the component symbol area of a component symbol, its graphics and its texts.
void appendComponentSymbol(std::vector<symbolFil>& out, qint32 typ)
{
    if (typ != 145)
        return;
    const std::vector<int> areas = symbol_drawing_graphics(128, 128);
    if (areas.empty())
        return;
    const SymbolEditorState& s = symbolEditor();
    const objektRecord& area = page().e_gfx[areas.front()];
    // The area holds what its form last chose: the direction, the spacing and, in its store-row
    // field, the number of test rows.
    symbolFil e;
    e.typ = 400;
    e.x1 = area.x1 - s.originX;
    e.y1 = area.y1 - s.originY;
    e.x2 = area.x2;
    e.y2 = area.filID;
    e.textH = area.y2;
    e.ref_ID = 1;
    out.push_back(e);
    for (int i = firstOwnGraphic(); i < page().objektNasta; ++i) {
        const objektRecord& g = page().e_gfx[i];
        if (g.aktiv && g.refID == 1 && isGraphicKind(g.typ)) {
            symbolFil part = graphicElement(g);
            part.ref_ID = 1;
            out.push_back(part);
        }
    }
    for (int i : textsOfKinds(401, 449)) {
        symbolFil text = textElement(i, page().e_txt[i].RefID);
        text.ref_ID = 1;
        out.push_back(text);
    }
}

// Step 7: the free graphics, and those a function text owns.
void appendGraphics(std::vector<symbolFil>& out, qint32 typ)
{
    const bool functionOwners = (typ >= 140 && typ <= 143) || typ == 148 || typ == 149;
    for (int i = firstOwnGraphic(); i < page().objektNasta; ++i) {
        const objektRecord& g = page().e_gfx[i];
        if (!g.aktiv || !(isGraphicKind(g.typ) || g.typ == 201))
            continue;
        if (g.refID == 0) {
            out.push_back(graphicElement(g));
        } else if (functionOwners && g.refID > 0 && g.filID > 0) {
            symbolFil e = graphicElement(g);
            e.textH = g.filID;
            e.textJust = g.refID;
            out.push_back(e);
        }
    }
}

bool isRemainingText(qint32 k, qint32 typ, const textRecord& t)
{
    if (k == 6 || (k >= 10 && k <= 39) || k == 66 || k == 113 || k == 143 || k == 146 || k == 204
        || (k >= 450 && k <= 469))
        return true;
    if (typ == 158 && k >= 130 && k <= 136)
        return true;
    if (typ == 164 && k >= 470 && k <= 489 && t.typ == 1)
        return true;
    return typ == 198 && ((k >= 800 && k <= 1999) || (k >= 7000 && k <= 7999));
}

// Step 8: the remaining texts; texts of kinds 6, 66 and 1599 with their translations.
void appendRemainingTexts(std::vector<symbolFil>& out, qint32 typ, int slot)
{
    const symbib_slot& library = symbibSlot(slot);
    qint32 line = 0;
    for (int i : activeTexts()) {
        const textRecord& t = page().e_txt[i];
        const qint32 k = t.RefID;
        if (!isRemainingText(k, typ, t))
            continue;
        symbolFil e = textElement(i, k);
        e.x2 = typ == 198 ? t.refSida : 0;
        // A cell text keeps its place from the anchor it names, not from the header's corner.
        if (typ == symbibTyp_drawingHeader && symbib_is_anchored_text(k)) {
            const QPoint anchor = symbib_frame_anchor(symbolEditor().ritHuvud_frame, t.refSida);
            e.x1 = t.X1 - anchor.x();
            e.y1 = t.Y1 - anchor.y();
        }
        if (k == 146) {
            e.x2 = ++line;
            e.beskrivning = descriptionOf(i);
        }
        if (!(symbib_is_translated_text(k) && symbib_type_carries_translations(typ))) {
            out.push_back(e);
            continue;
        }
        const std::vector<symbolFil> translations
            = symbib_text_translation_elements(e, t.Text, library.symbib_translationLang);
        out.push_back(e);
        out.insert(out.end(), translations.begin(), translations.end());
    }
}

// Step 9: the pictures.
void appendPictures(std::vector<symbolFil>& out, qint32 typ)
{
    if (!symbib_type_carries_pictures(typ))
        return;
    const SymbolEditorState& s = symbolEditor();
    for (int i = page().bmpStart; i < page().bmpNasta; ++i) {
        const bmpRecord& b = page().e_bmp[i];
        if (!b.aktiv)
            continue;
        symbolFil e;
        e.typ = 12;
        e.x1 = b.x1 - s.originX;
        e.y1 = b.y1 - s.originY;
        e.x2 = b.xSize;
        e.y2 = b.ySize;
        e.ref_ID = b.filID;
        e.textRot = b.rot;
        out.push_back(e);
    }
}

// Step 10: the dimensions of engravings and layout symbols, from the dimension table.
void appendDimensions(std::vector<symbolFil>& out, qint32 typ)
{
    if (typ != symbibTyp_engraving && typ != symbibTyp_layoutSymbol)
        return;
    const SymbolEditorState& s = symbolEditor();
    const int rows = doc().store.table(StoreFamily::pageMattsattningTyp).rowCount();
    for (int row = 1; row < rows; ++row) {
        pageMattsattningTyp m = get_pageMattsattningTyp(row);
        if (!m.aktiv || (m.typ != 221 && m.typ != 224))
            continue;
        clamp_dimension_counts(m);
        library_dimension_elements(m, s.originX, s.originY, out);
    }
}

// The header counts the drawing decides.
void setDrawingCounts(qint32 typ, symbolBib_v200& h)
{
    qint32 connections = 0;
    if (!isBlackBox(typ) && typ != 158) {
        connections = qint32(symbol_drawing_graphics(120, 123).size());
        if (typ == 142)
            connections += qint32(symbol_drawing_graphics(124, 127).size());
    }
    const std::vector<int> groups = textsOfKinds(110, 110);
    h.info_groups = qint32(groups.size());
    h.info_groupAntal.fill(0);
    for (int m : textsOfKinds(112, 112)) {
        const qint32 g = page().e_txt[m].FilID;
        if (g >= 1 && g <= kMaxGroups)
            ++h.info_groupAntal[size_t(g)];
    }
    h.info_ioPunkter2 = qint32(textsOfKinds(114, 114).size());
    h.info_ioAnslutningar = qint32(textsOfKinds(90, 93).size());
    h.info_DIPswitchar = qint32(textsOfKinds(108, 108).size());
    const qint32 lines = qint32(textsOfKinds(146, 146).size());
    if (typ == symbibTyp_engraving) {
        h.start_E1[3] = lines;
        h.info_editable = lines;
        return;
    }
    h.info_connections = connections;
    h.info_editable = lines;
}

// The variant positions as the index holds them after a cut; the object's other values as set.
std::array<qint32, 9> updatedPositions(
    const std::array<qint32, 9>& index, std::array<qint32, 9> values, qint32 typ)
{
    const int variants = symbib_count_variants(typ);
    for (int k = 1; k <= variants && k <= 8; ++k)
        values[size_t(k)] = index[size_t(k)];
    return values;
}

} // namespace

SymbolCheckFailure symbib_check_symbol_drawing(qint32 typ, int variant)
{
    const bool empty = drawingEmpty();
    // 1, 2: a symbol needs a designation text, and variant 1 cannot be empty.
    if (isSymbolKind(typ)) {
        if (!empty && textsOfKinds(132, 136).empty())
            return failure(875);
        if (empty && variant == 1)
            return failure(875);
    }
    // 3: the text limits.
    const std::vector<int> groups = textsOfKinds(110, 110);
    const std::vector<int> members = textsOfKinds(112, 112);
    if (groups.size() > size_t(kMaxGroups))
        return failure(861);
    std::array<int, kMaxGroups + 1> perGroup {};
    for (int m : members) {
        const qint32 g = page().e_txt[m].FilID;
        if (g >= 1 && g <= kMaxGroups)
            ++perGroup[size_t(g)];
    }
    if (std::any_of(perGroup.begin(), perGroup.end(), [](int n) { return n > kMaxGroupMembers; }))
        return failure(862);
    // 4, 5: groups and their members.
    for (size_t g = 1; g <= groups.size(); ++g) {
        if (perGroup[g] == 0)
            return failure(863, descriptionOf(groups[g - 1]));
    }
    for (int m : members) {
        if (page().e_txt[m].FilID > std::min<qint32>(qint32(groups.size()), kMaxGroups))
            return failure(864, page().e_txt[m].Text[0]);
    }
    // 6, 7: function texts each own a graphic.
    const std::vector<int> functions = textsOfKinds(108, 108);
    if (functions.size() > size_t(kMaxFunctionTexts))
        return failure(945, QString::number(functions.size()));
    for (size_t v = 1; v <= functions.size(); ++v) {
        bool owns = false;
        for (int i = firstOwnGraphic(); i < page().objektNasta && !owns; ++i) {
            const objektRecord& g = page().e_gfx[i];
            owns = g.aktiv && isGraphicKind(g.typ) && g.refID > 0 && g.filID == qint32(v);
        }
        if (!owns)
            return failure(946, QString::number(v), descriptionOf(functions[v - 1]));
    }
    // 8, 9: IO symbols.
    if (isIoSymbol(typ)) {
        const qint32 points = qint32(textsOfKinds(114, 114).size() + textsOfKinds(90, 93).size());
        if (points > kMaxIoPoints)
            return failure(920, QString::number(points), QString::number(kMaxIoPoints));
        for (int d : textsOfKinds(115, 118)) {
            const textRecord& t = page().e_txt[d];
            if (t.FilID <= points)
                continue;
            const QString text = t.Text[0].isEmpty()
                ? QStringLiteral("%1 XY(%2,%3)").arg(t.RefID).arg(t.X1).arg(t.Y1)
                : t.Text[0];
            return failure(866, text);
        }
    }
    // 10, 11: a terminal's connection points.
    if (typ == 142 && !empty) {
        if (const int error = terminalCheck())
            return failure(error);
    }
    // 12: a cable symbol's cable text; a default one is added so that the next store passes.
    if (typ == 144 && !empty && textsOfKinds(113, 113).empty()) {
        textRecord t;
        t.Aktiv = true;
        t.typ = 113;
        t.RefID = 113;
        t.Size = 30000;
        t.Just = 1;
        append_textRecord(t);
        return failure(857);
    }
    const bool libraryMode = !openSymbibPath.isEmpty();
    // 13: a layout symbol holds each of its texts once.
    if (typ == symbibTyp_layoutSymbol && libraryMode) {
        std::vector<qint32> seen;
        for (int i : activeTexts()) {
            const qint32 k = page().e_txt[i].RefID;
            if (!((k >= 130 && k <= 136) || k == 142 || k == 204))
                continue;
            if (std::find(seen.begin(), seen.end(), k) != seen.end())
                return failure(877, QString::number(k));
            seen.push_back(k);
        }
    }
    // 14: engraving lines.
    if (typ == symbibTyp_engraving && libraryMode) {
        const qint32 lines = qint32(textsOfKinds(146, 146).size());
        if (lines > kMaxEngravingLines)
            return failure(925, QString::number(lines), QString::number(kMaxEngravingLines));
    }
    return {};
}

std::vector<symbolFil> symbib_drawing_elements(qint32 typ, int slot, symbolBib_v200& header)
{
    std::vector<symbolFil> out;
    appendOwnElement(out, typ);
    appendTextFamilies(out);
    appendConnectionPoints(out, typ);
    appendComponentSymbol(out, typ);
    appendGraphics(out, typ);
    appendRemainingTexts(out, typ, slot);
    appendPictures(out, typ);
    appendDimensions(out, typ);
    setDrawingCounts(typ, header);
    return out;
}

bool symbib_store_symbol(int slot, bool stampModified)
{
    SymbolEditorState& s = symbolEditor();
    const qint32 id = s.openSymbibObjekt;
    const int variant = s.openSymbibVariant;
    // Nothing is open in the editor (a closed library takes its object with it), or a picture,
    // whose viewing page holds nothing of its own to store.
    if (id <= 0 || openSymbibObjectType == 0 || openSymbibObjectType == symbibTyp_picture || variant < 1
        || variant > 8)
        return true;
    const qint32 typ = s.res_symboltyp;
    const SymbolCheckFailure check = symbib_check_symbol_drawing(typ, variant);
    if (check.error != 0) {
        TerrorMsg& error = errorMsg();
        error.text1 = check.text1;
        error.text2 = check.text2;
        error.visa(check.error);
        if (check.error == 857)
            ritaOm(1, false);
        errorMsg().visa(kErrorNotStored);
        return false;
    }
    // 1: the old block goes.
    symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ <= 0)
        return false;
    symbibObjectExtras extras;
    extras.texts = symbibState().texts;
    const symbolBib_v200 before = h;
    const qint32 oldPosition = h.start_E1[size_t(variant)];
    if (oldPosition > 0 && !symbib_delete_block(slot, id, variant, h.typ, oldPosition))
        return false;
    // An empty symbol drops whatever lay beyond the origin mark.
    const bool empty = isSymbolKind(typ) && drawingEmpty();
    if (empty) {
        doc().openPage.objektNasta = std::min(doc().openPage.objektNasta, 1);
        doc().openPage.textNasta = std::min(doc().openPage.textNasta, 1);
    }
    // 2: the values of the symbol dialog and the drawing.
    h.start_E1 = symbibSlot(slot).index[size_t(id)].start_E1;
    h.typ = typ;
    h.symbolNamn = s.res_symbolNamn;
    h.beskrivning[0] = s.res_beskrivning;
    h.info_symbolID = s.res_info_symbolID;
    h.edit_XSize = qint32(std::lround(s.xSize * 10000));
    h.edit_ySize = qint32(std::lround(s.ySize * 10000));
    h.edit_gridSetting = qint32(std::lround(s.gridS * 10000));
    h.edit_gridOn = s.gridOn;
    h.origoX = std::max(0, s.originX);
    h.origoY = std::max(0, s.originY);
    if (typ == symbibTyp_engraving)
        h.origoX = h.origoY = 0;
    if (typ == symbibTyp_drawingHeader) {
        h.origoX = doc().pageSetting.antalKolumnerX;
        h.origoY = doc().pageSetting.antalKolumnerY;
        bool listTexts = false;
        for (int i : textsOfKinds(7504, 7509))
            listTexts = listTexts || page().e_txt[i].Aktiv;
        h.start_E1[7] = listTexts ? 0 : 1;
    }
    std::vector<symbolFil> elements = symbib_drawing_elements(typ, slot, h);
    // 4: the counts come from variant 1.
    if (variant > 1 || typ == symbibTyp_drawingHeader) {
        h.info_connections = before.info_connections;
        h.info_groups = before.info_groups;
        h.info_groupAntal = before.info_groupAntal;
        h.info_editable = before.info_editable;
        h.info_ioPunkter2 = before.info_ioPunkter2;
        h.info_ioAnslutningar = before.info_ioAnslutningar;
        h.info_DIPswitchar = before.info_DIPswitchar;
        if (typ == symbibTyp_engraving)
            h.start_E1[3] = before.start_E1[3];
    }
    h.edit_changed = true;
    if (stampModified)
        h.modified = symbib_dayCount(QDateTime::currentDateTime());
    // 3, 5: the object's block is cut out (moving every later position down), the new variant
    // block appended and the object's block with the header values after it.
    symbib_slot& library = symbibSlot(slot);
    const symbib_slot kept = library;
    const qint64 objectEnd = symbib_object_block_end(slot, id);
    const qint64 objectStart = library.index[size_t(id)].streamPosition;
    bool stored = objectEnd > objectStart && delete_symbolData(slot, objectStart, objectEnd - objectStart);
    if (stored) {
        h.start_E1 = updatedPositions(library.index[size_t(id)].start_E1, h.start_E1, typ);
        h.start_E1[size_t(variant)] = 0;
        if (!(empty && variant > 1)) {
            const qint64 position = symbib_append_variant_block(slot, id, variant, h, elements);
            stored = position > 0;
            h.start_E1[size_t(variant)] = qint32(position);
        }
    }
    stored = stored && store_symbib(slot, id, h, true, extras);
    if (!stored) {
        library = kept;
        return false;
    }
    symbolEditChanged = false;
    return true;
}
