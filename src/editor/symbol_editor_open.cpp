// Opening a library object's variant in the symbol editor: the block is read from slot 1 and
// each element goes through the element dispatch into the open page's arrays.
#include "editor/symbol_editor_open.h"

#include "editor/editor_commands.h"
#include "editor/symbol_editor_elements.h"
#include "editor/symbol_editor_points.h"
#include "editor/undo_steps.h"
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_dimension_elements.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library/symbib_variant_texts.h"
#include "model/annotation_service.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "render/library_tree.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <cmath>

namespace
{

SymbolEditorState editorStateOfSymbols;

constexpr int kErrorCannotOpen = 943;
constexpr int kQuestionCreateVariant = 54;
constexpr int kArrowNameText = 2060;
// The page type of a drawing header that serves other headers as their template.
constexpr int kTemplatePageType = 9;

// The header returned where a reference names no usable object.
symbolBib_v200 noObject()
{
    symbolBib_v200 none;
    none.typ = -1;
    return none;
}

bool isSymbolKind(qint32 t)
{
    return (t >= 140 && t <= 145) || t == 148 || t == 149;
}

// The page arrays of the editor: entry 0 of e_gfx reserved and locked.
void resetArrays()
{
    clear_open_page_arrays();
    clear_listPage_extras();
    objektRecord reserved;
    reserved.lock = true;
    append_objektRecord(reserved);
    doc().openPage.objektStart = 0;
}

// Arrow sizes of the dimension tools of the symbol editor.
void setArrowDefaults()
{
    projectSetting_Memory& s = doc().projectSetting;
    const std::array<std::pair<qint32, qint32>, 3> sizes { { { 25000, 10000 }, { 20000, 8000 },
        { 35000, 15000 } } };
    for (size_t i = 0; i < sizes.size(); ++i) {
        s.pilStorlekX[i] = sizes[i].first;
        s.pilStorlekY[i] = sizes[i].second;
        s.pilNamn[i] = lang_get_text(kArrowNameText + int(i), programSettings().languageIndex);
    }
}

// A dimension from its element, its main-text element and its arrow elements starting at
// `at` goes into the dimension table; the number of elements it took.
size_t readDimension(const std::vector<symbolFil>& elements, size_t at, qint32 ox, qint32 oy)
{
    pageMattsattningTyp m;
    int last = int(at);
    library_dimension_record(elements, int(elements.size()), int(at), ox, oy, m, last);
    // Loading the object's own dimensions changes nothing the user made.
    add_pageMattsattningTyp(m, false);
    return size_t(last) - at + 1;
}

// A text element and, for the kinds that carry them, its translations; the elements taken.
size_t placeTextWithTranslations(
    const std::vector<symbolFil>& elements, size_t at, qint32 typ, qint32 ox, qint32 oy, bool& ok)
{
    const symbolFil& e = elements[at];
    const int index = symbib_element_to_text_placed(e, ox, oy, typ);
    if (index < 0) {
        ok = false;
        return 1;
    }
    if (!(symbib_is_translated_text(e.typ) && symbib_type_carries_translations(typ)))
        return 1;
    symbibTexts16 texts;
    const size_t taken
        = symbib_read_text_translations(elements, at, symbibSlot(1).symbib_translationLang, texts);
    doc().openPage.e_txt[index].Text = texts;
    return taken;
}

// The engraving's plate: e_gfx entry 0 from its corner over its size.
void setEngravingPlate(const symbolBib_v200& h)
{
    objektRecord& plate = doc().openPage.e_gfx[0];
    plate.aktiv = true;
    plate.lock = true;
    plate.typ = h.start_E1[2] == 0 ? 1 : 0;
    plate.x1 = h.info_DIPswitchar;
    plate.y1 = h.info_ioPunkter2;
    plate.x2 = h.info_DIPswitchar + h.info_symID;
    plate.y2 = h.info_ioPunkter2 + h.info_connections;
}

// The page format object that reference `format` names in slot 1; typ -1 when it names none.
symbolBib_v200 pageFormatOf(qint32 format)
{
    const qint32 id = bibID_get_record(format);
    if (format <= 0 || bibID_get_library(format) != 1 || id < 2 || !symbibSlot(1).hasEntry(id))
        return noObject();
    return symbib_get_symbolBib(1, id);
}

// The template header that reference `format` names in slot 1, its graphics laid on the page,
// locked, before the header's own; typ -1 when it names no usable template.
symbolBib_v200 layTemplateHeader(qint32 format)
{
    const qint32 id = bibID_get_record(format);
    if (bibID_get_library(format) < 2 || id < 2 || !symbibSlot(1).hasEntry(id))
        return noObject();
    const symbolBib_v200 t = symbib_get_symbolBib(1, id);
    if (t.typ != symbibTyp_drawingHeader || t.info_symID != kTemplatePageType
        || !load_libSymbol_graphics(false, bibID_make(1, id), 1, true, kTemplatePageType))
        return noObject();
    // What the editor stores starts after the template.
    OpenPageState& open = doc().openPage;
    open.objektStart = open.objektNasta;
    open.textStart = open.textNasta;
    open.bmpStart = open.bmpNasta;
    return t;
}

// The page values of a drawing header; false when it names no usable page format, directly or
// through its template header.
bool applyDrawingHeader(symbolBib_v200 h, int variant)
{
    const qint32 format = h.info_ioPunkter2;
    if (format <= 0)
        return false;
    qint32 pageRef = format;
    if (bibID_get_library(format) != 1) {
        const symbolBib_v200 t = layTemplateHeader(format);
        if (t.typ != symbibTyp_drawingHeader)
            return false;
        pageRef = t.info_ioPunkter2;
    }
    const symbolBib_v200 page = pageFormatOf(pageRef);
    if (page.typ != symbibTyp_pageFormat)
        return false;
    h.edit_XSize = page.edit_XSize;
    h.edit_ySize = page.edit_ySize;
    pageSetting_Memory& p = doc().pageSetting;
    p.ritningsHuvudX = h.edit_XSize;
    p.ritningsHuvudY = h.edit_ySize;
    p.header_FontSize = h.info_editable;
    p.antalKolumnerX = h.origoX;
    p.antalKolumnerY = h.origoY;
    p.ritningsHuvudX_start = h.info_connections;
    p.ritningsHuvudY_start = h.info_groups;
    p.ritningsHuvudX_stopp = h.info_groupAntal[7];
    p.ritningsHuvudY_stopp = h.info_groupAntal[8];
    p.headerX = h.edit_XSize;
    p.headerY = h.edit_ySize;
    const qint32 list = h.info_symID;
    p.listfirstPage = (list == 17 || list == 71 || list == 72) && h.info_groupAntal[10] == 1 && variant == 1;
    const size_t first = p.listfirstPage ? 11 : 1;
    p.listGrupperade = h.info_groupAntal[first];
    p.listRaderMax = h.info_groupAntal[first + 1];
    p.listGruppPosPlus = h.info_groupAntal[first + 2];
    p.listRaderPosPlus = h.info_groupAntal[first + 3];
    p.list_infoMisc = list == 12 ? h.info_groupAntal[10] : 0;
    p.list_showOnlyMainRows = list == 75 && h.start_E1[7] == 1;
    p.kolumnXtext = h.info_groupAntal[5];
    p.kolumnYtext = h.info_groupAntal[6];
    // The margins of a header older than margins are none.
    const bool marked = h.info_groupAntal[21] == kDrawingHeadMarginMark;
    p.marginTop = marked ? h.info_groupAntal[22] : 0;
    p.marginRight = marked ? h.info_groupAntal[23] : 0;
    p.marginBottom = marked ? h.info_groupAntal[24] : 0;
    p.marginLef = marked ? h.info_groupAntal[25] : 0;
    p.marginUse = marked && h.info_groupAntal[26] == 1;
    // The first label cell of the engraving list and the table of pages, where the cell texts
    // stand while the header is edited.
    if (list == 15 || list == 73)
        symbolEditor().ritHuvud_frame
            = { h.info_groupAntal[12], h.info_groupAntal[13], h.info_groupAntal[14], h.info_groupAntal[15] };
    editorState().headerListTyp = list;
    std::copy_n(
        h.info_groupAntal.begin(), editorState().headerValues.size(), editorState().headerValues.begin());
    return true;
}

// Create mode: the default elements of a new variant as page objects.
bool placeDefaultElements(qint32 typ, qint32 ox, qint32 oy)
{
    symbolFil a, b, c;
    symbib_default_variant_elements(typ, a, b, c);
    auto text = [&](const symbolFil& e) { return symbib_element_to_text_placed(e, ox, oy, typ) >= 0; };
    switch (typ) {
    case 141:
    case 145:
        return text(a) && text(b);
    case 142: {
        symbolFil point = c;
        point.typ = 124;
        if (symbib_element_to_object(point, ox, oy) < 0)
            return false;
        symbolFil number = c;
        number.typ = 142;
        return text(number) && text(b);
    }
    case 144:
        return text(b) && text(c);
    default:
        return text(b);
    }
}

} // namespace

bool symbib_forget_undo_steps()
{
    const bool cleared = clear_copyTarget(false);
    // The emptied undo list leaves nothing to undo or redo: the captions must say so.
    set_undo_captions();
    return cleared;
}

void symbib_close_editor()
{
    symbolEditor() = {};
    openSymbibObjectType = 0;
    symbib_forget_undo_steps();
    close_page_view();
}

SymbolEditorState& symbolEditor()
{
    return editorStateOfSymbols;
}

void symbib_default_variant_elements(qint32 kind, symbolFil& a, symbolFil& b, symbolFil& c)
{
    a = symbolFil {};
    b = symbolFil {};
    c = symbolFil {};
    a.typ = kind;
    if (kind == 141 || kind == 145) {
        a.x2 = -100000;
        a.y2 = 100000;
        a.textH = 20000;
        a.textJust = 6;
    }
    b.typ = 133;
    b.x1 = -100000;
    b.textH = 20000;
    b.textJust = 6;
    if (kind == 142) {
        c.typ = 120;
        c.x2 = 50000;
        c.text = QStringLiteral("NR");
        c.textH = 20000;
        c.textJust = 4;
    } else if (kind == 144) {
        c.typ = 113;
        c.x1 = 50000;
        c.y1 = -50000;
        c.textH = 20000;
        c.textJust = 4;
    }
}

bool symbib_place_elements(
    const std::vector<symbolFil>& elements, size_t first, qint32 typ, qint32 ox, qint32 oy)
{
    bool ok = true;
    bool terminalTextPlaced = false;
    bool dimensions = false;
    size_t i = first;
    while (ok && i < elements.size()) {
        const symbolFil& e = elements[i];
        size_t used = 1;
        switch (symbib_element_target(e, typ)) {
        case ElementTarget::Text:
        case ElementTarget::Label:
            ok = symbib_element_to_text_placed(e, ox, oy, typ) >= 0;
            break;
        case ElementTarget::TextWithTranslations:
            used = placeTextWithTranslations(elements, i, typ, ox, oy, ok);
            break;
        case ElementTarget::TextAndCrossReferenceGraphic: {
            ok = symbib_element_to_text_placed(e, ox, oy, typ) >= 0;
            symbolFil point = e;
            point.typ = e.typ <= 153 ? e.typ - 30 : e.typ - 34;
            point.ref_ID = -1;
            ok = ok && symbib_element_to_object(point, ox, oy) >= 0;
            break;
        }
        case ElementTarget::Graphic:
            ok = symbib_element_to_object(e, ox, oy) >= 0;
            if (ok && e.typ == 400) {
                // The area's form offers what the area holds.
                KompSymbolValues& form = kompSymbol_dialogValues();
                form.res_kompRiktning = e.x2;
                form.res_antalTestRader = e.y2;
                form.res_kompAvstand = e.textH;
            }
            break;
        case ElementTarget::TerminalConnection: {
            symbolFil point = e;
            point.typ = e.typ + 4;
            ok = symbib_element_to_object(point, ox, oy) >= 0;
            if (ok && !terminalTextPlaced) {
                symbolFil number = e;
                number.typ = 142;
                number.ref_ID = 0;
                ok = symbib_element_to_text_placed(number, ox, oy, typ) >= 0;
                terminalTextPlaced = true;
            }
            break;
        }
        case ElementTarget::Picture:
            symbib_element_to_bitmap(e, ox, oy, false);
            break;
        case ElementTarget::Dimension:
            used = readDimension(elements, i, ox, oy);
            dimensions = true;
            break;
        case ElementTarget::Ignored:
            break;
        }
        i += used;
    }
    AnnotationService* annotations = annotationService();
    if (dimensions && annotations) {
        // The text positions the builder writes back into the records are no change of the
        // user's: the object opens unchanged.
        const bool modified = doc().modified;
        annotations->rebuildDimensions(true);
        doc().setModified(modified);
    }
    return ok;
}

bool symbib_oppnaSymbol(bool saveFirst, bool quiet, qint32 id, int variant)
{
    SymbolEditorState& s = symbolEditor();
    // 1: the symbol edited before goes into the library first.
    if (saveFirst) {
        cancel_tool();
        if (!symbib_ask_save_changes(false)) {
            // The object still open stays in the editor: the tree shows it selected again.
            symbib_tree_select(s.openSymbibObjekt, s.openSymbibVariant);
            return false;
        }
    }
    // 2.
    if (id <= 0) {
        symbib_close_editor();
        return false;
    }
    // 3.
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    if (h.typ == symbibTyp_picture)
        return false;
    bool failed = h.typ < 1 || variant < 1 || variant > 8;
    bool declined = false;
    // 4.
    resetArrays();
    s.ritHuvud_frame = {};
    // The dimension table holds the dimensions of the object open (library mode has no project
    // whose dimensions it could hold), under an empty header row.
    clear_pageMattsattning_lists();
    add_pageMattsattningTyp(pageMattsattningTyp {}, false);
    s.pageType = h.status == 0 ? 64 : 65;
    s.createMode = false;
    // 5: a variant that does not exist yet.
    const qint32 position = failed ? 0 : h.start_E1[size_t(variant)];
    // A drawing header without its graphics (a withdrawn one keeps none) opens with an empty
    // drawing.
    const bool headerWithoutGraphics = !failed && position == 0 && h.typ == symbibTyp_drawingHeader && !quiet;
    if (!failed && position == 0 && !headerWithoutGraphics) {
        if (h.typ == symbibTyp_engraving && h.start_E1[1] == 0) {
            s.createMode = true;
        } else if (isSymbolKind(h.typ) && !quiet) {
            TeMessage& question = eMessage();
            question.questionNr = kQuestionCreateVariant;
            question.str1 = h.symbolNamn;
            question.str2 = QString::number(variant);
            question.visashowmodal();
            s.createMode = question.svar == 1;
            declined = !s.createMode;
        } else {
            declined = quiet;
        }
        failed = !s.createMode;
    }
    // 6: the block must be the one the index names.
    std::vector<symbolFil> elements;
    if (!failed && !s.createMode && !headerWithoutGraphics)
        failed = !symbib_read_variant(1, id, variant, elements);
    // 7: the origin by type.
    qint32 ox = h.origoX, oy = h.origoY;
    size_t first = 0;
    if (!failed) {
        if (h.typ == symbibTyp_layoutSymbol) {
            ox = oy = 0;
            if (!elements.empty()) {
                ox = elements[0].x1;
                oy = elements[0].y1;
                textRecord own;
                own.Text[0] = elements[0].text;
                append_textRecord(own);
                first = 1;
            }
            doc().pageSetting.ref_nuSida = -1;
        } else if (h.typ == symbibTyp_drawingHeader) {
            ox = oy = 0;
            failed = !applyDrawingHeader(h, variant);
        } else {
            objektRecord mark;
            mark.aktiv = true;
            mark.typ = 16;
            mark.x1 = ox;
            mark.y1 = oy;
            failed = append_objektRecord(mark) < 0;
        }
    }
    // 8, 9.
    setArrowDefaults();
    if (!failed && h.typ == symbibTyp_engraving) {
        ox = oy = 0;
        setEngravingPlate(h);
        // A dimension made in the editor takes this page reference until it is first built, so
        // that a build of the new ones alone finds it (as for layout symbols).
        doc().pageSetting.ref_nuSida = -1;
    }
    // 10, 11.
    if (!failed) {
        failed = s.createMode && h.typ != symbibTyp_engraving
            ? !placeDefaultElements(h.typ, ox, oy)
            : !symbib_place_elements(elements, first, h.typ, ox, oy);
    }
    // 12.
    if (!failed)
        failed = !symbib_forget_undo_steps();
    if (failed) {
        if (!quiet && !declined)
            errorMsg().visa(kErrorCannotOpen);
        symbib_close_editor();
        return false;
    }
    s.openSymbibObjekt = id;
    s.openSymbibVariant = variant;
    s.originX = ox;
    s.originY = oy;
    s.res_symboltyp = h.typ;
    s.res_symbolNamn = h.symbolNamn;
    s.res_beskrivning = h.beskrivning[0];
    s.res_info_symbolID = h.info_symbolID;
    s.xSize = h.edit_XSize / 10000.0;
    s.ySize = h.edit_ySize / 10000.0;
    s.gridS = h.edit_gridSetting / 10000.0;
    s.gridOn = h.edit_gridOn;
    set_page_grid(h.edit_gridOn, h.edit_gridSetting);
    openSymbibObjectType = h.typ;
    if (h.typ != symbibTyp_drawingHeader) {
        doc().pageSetting.ritningsHuvudX = h.edit_XSize;
        doc().pageSetting.ritningsHuvudY = h.edit_ySize;
    }
    doc().pageSetting.nuSidaTyp = 64;
    doc().pageSetting.undoFile = programSettings().programFolder + QStringLiteral("undo.tmp");
    symbib_tree_select(id, variant);
    symbolEditChanged = s.createMode;
    if (s.createMode)
        symbib_set_changed(true);
    // 13.
    if (!quiet) {
        setup_page_view(s.pageType);
        ritaOm(1, false);
    }
    return true;
}

void set_libObject_grid(bool on, double millimetres)
{
    SymbolEditorState& s = symbolEditor();
    const qint32 id = s.openSymbibObjekt;
    if (id <= 0 || !symbibSlot(1).hasEntry(id))
        return;
    s.gridOn = on;
    s.gridS = millimetres;
    const qint32 size = qint32(std::lround(millimetres * 10000));
    symbibIndexEntry& entry = symbibSlot(1).index[size_t(id)];
    entry.edit_gridOn = on ? 1 : 0;
    entry.edit_gridSetting = size;
    set_page_grid(on, size);
    symbib_set_changed(true);
}
