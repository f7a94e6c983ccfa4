// Reading the page frame from the library and laying it and library symbol groups on the open
// page.
#include "render/page_frame.h"

#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/error_service.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "render/check_display.h"
#include "render/output_modes.h"
#include "render/page_open.h"

#include <algorithm>
#include <cmath>

namespace
{

// The header values of a drawing header: `info_groupAntal`[1..30].
qint32 headerValue(const symbolBib_v200& header, int k)
{
    return header.info_groupAntal[size_t(k)];
}

bool isListHeaderWithSheets(qint32 pageType)
{
    return pageType == 17 || pageType == 71 || pageType == 72;
}

// A list header of types 17, 71 and 72 whose first sheet has its own graphics and rows.
bool hasSeparateFirstSheet(const symbolBib_v200& header)
{
    return isListHeaderWithSheets(header.info_symID) && headerValue(header, 10) != 0;
}

// What a read of an entry that does not exist gives.
symbolBib_v200 missingRecord()
{
    symbolBib_v200 record;
    record.typ = -1;
    return record;
}

bool usable(const symbolBib_v200& record, qint32 typ)
{
    return record.typ == typ && record.status < 2;
}

bool projectOpen()
{
    return !doc().projectFolder.isEmpty();
}

bool libraryOpen()
{
    return !openSymbibPath.isEmpty();
}

// The page settings a drawing header and its page format define.
void fillPageSettings(
    const symbolBib_v200& header, const symbolBib_v200& pageFormat, int variant, int pageType)
{
    pageSetting_Memory& p = doc().pageSetting;
    p.headerX = pageFormat.edit_XSize;
    p.headerY = pageFormat.edit_ySize;
    // On a layout page the layout's own size governs the view.
    if (pageType != 2) {
        p.ritningsHuvudX = pageFormat.edit_XSize;
        p.ritningsHuvudY = pageFormat.edit_ySize;
    }
    p.list_showOnlyMainRows = header.info_symID == 75 && header.start_E1[7] == 1;
    p.antalKolumnerX = header.origoX;
    p.antalKolumnerY = header.origoY;
    p.ritningsHuvudX_start = header.info_connections;
    p.ritningsHuvudY_start = header.info_groups;
    p.ritningsHuvudX_stopp = headerValue(header, 7);
    p.ritningsHuvudY_stopp = headerValue(header, 8);
    p.header_FontSize = header.info_editable;
    p.kolumnXtext = headerValue(header, 5);
    p.kolumnYtext = headerValue(header, 6);
    // The first sheet of a list with a separate first sheet has rows of its own (values 11-14).
    p.listfirstPage = hasSeparateFirstSheet(header) && variant == 1;
    const int listBase = p.listfirstPage ? 10 : 0;
    p.listGrupperade = headerValue(header, listBase + 1);
    p.listRaderMax = headerValue(header, listBase + 2);
    p.listGruppPosPlus = headerValue(header, listBase + 3);
    p.listRaderPosPlus = headerValue(header, listBase + 4);
    if (header.info_symID == 12)
        p.list_infoMisc = headerValue(header, 10);
    if (header.info_symID == 15 || header.info_symID == 73)
        for (int k = 0; k < 6; ++k)
            p.labelCellValues[size_t(k)] = headerValue(header, 12 + k);
    p.labelRowsColumns = { headerValue(header, 18), headerValue(header, 19) };
    p.labelCellFrames = headerValue(header, 20) == 0;
    // A header older than margins has no mark and no margins.
    const bool margins = headerValue(header, 21) == kDrawingHeadMarginMark;
    p.marginTop = margins ? headerValue(header, 22) : 0;
    p.marginRight = margins ? headerValue(header, 23) : 0;
    p.marginBottom = margins ? headerValue(header, 24) : 0;
    p.marginLef = margins ? headerValue(header, 25) : 0;
    p.marginUse = margins && headerValue(header, 26) == 1;
}

// The cached frame still holds what the library holds: same header, variant and slot, and no
// new revision of the header, its template header or its page format.
bool frameCacheCurrent(const symbolBib_v200& header, qint32 bibID, int variant, int slot)
{
    const lastFrameHeaderRecord& last = pageFrameState().lastFrameHeader;
    if (last.bibID == 0 || last.bibID != bibID || last.variant != variant || last.slot != slot
        || last.header.revision != header.revision)
        return false;
    auto sameRevision = [slot](qint32 id, qint32 revision) {
        return id == 0 || symbib_get_index_revision(slot, bibID_get_record(id)) == revision;
    };
    return sameRevision(last.templateBibID, last.templateRevision)
        && sameRevision(last.pageFormatBibID, last.pageFormatRevision);
}

void showNamedError(qint32 nr, const QString& name)
{
    errorMsg().text1 = name;
    errorMsg().visa(nr);
}

// How a load with logging reports a missing translation of its header's texts: on the layout
// page (2140) or another page (2130) at the text's point, or (2131) once at (-1, -1) when a text
// has translations but none into the language in use. Each header is reported once per check.
struct FrameTranslationLog {
    bool on = false;
    bool layoutPage = false;
};

constexpr qint32 kLogFrameTextUntranslated = 2130;
constexpr qint32 kLogFrameLanguageMissing = 2131;
constexpr qint32 kLogLayoutFrameTextUntranslated = 2140;

void logFrameTranslation(qint32 code, qint32 x, qint32 y)
{
    const QString key = frame_header_key();
    if (logg_is_reported(key))
        return;
    logg_add(code, doc().pageSetting.ref_nuSida, x, y, key, projectLanguageInUseName());
    logg_mark_reported(key);
}

// A frame text's translation into the project's language in use: the `count` translation
// elements after element i carry a language id (y3) and the text in that language (empty =
// missing). A list template's fixed cell text (1599) whose translation is missing is marked
// (Move) outside the layout page, so that the list's check run reports its copies rather than
// the template. Gives the index of the last element consumed.
size_t translateFrameText(
    textRecord& text, size_t i, int librarySlotForProject, const FrameTranslationLog& log)
{
    const std::vector<symbolFil>& elements = pageFrameState().frameElements;
    const qint32 count = elements[i].x3;
    if (librarySlotForProject < 1 || librarySlotForProject >= kTranslationSlots || count <= 0)
        return i;
    const int projectSlot = projectTranslationSlot();
    const qint32 language = doc().projectSetting.translationLang[size_t(projectSlot)];
    const size_t last = std::min(elements.size() - 1, i + size_t(count));
    bool matched = false;
    for (size_t k = i + 1; k <= last; ++k) {
        if (elements[k].y3 != language)
            continue;
        matched = true;
        if (!elements[k].text.isEmpty()) {
            text.Text[0] = elements[k].text;
            continue;
        }
        text.Text[0] = select_missing_translation(text.Text[0]);
        const bool cellText = text.typ == 1599 && !log.layoutPage;
        text.Move = text.Move || cellText;
        if (log.on && !cellText)
            logFrameTranslation(log.layoutPage ? kLogLayoutFrameTextUntranslated : kLogFrameTextUntranslated,
                elements[i].x1, elements[i].y1);
    }
    if (log.on && !matched)
        logFrameTranslation(kLogFrameLanguageMissing, -1, -1);
    return last;
}

// The page navigation texts 920-923: the previous or next page in the page order or in the
// project, with the page each one leads to.
void fillNavigationText(textRecord& text, int textIndex)
{
    const pageSetting_Memory& p = doc().pageSetting;
    const bool previous = text.typ == 920 || text.typ == 922;
    const QString& shown = text.typ == 920 ? p.previousSida
        : text.typ == 921                  ? p.nextSida
        : text.typ == 922                  ? p.previousSida_inomProjekt
                                           : p.nextSida_inomProjekt;
    text.Text[0] = shown;
    if (shown.isEmpty())
        return;
    text.refSida = previous ? p.pageUpSida_ID : p.pageDownSida_ID;
    text.refLista = previous ? p.pageUpSida_Lista : p.pageDownSida_Lista;
    text.refListaID = previous ? p.pageUpSida_ListaID : p.pageDownSida_ListaID;
    add_refDisplay_item(textIndex);
}

textRecord frameText(const symbolFil& e, qint32 kind)
{
    textRecord t;
    t.Aktiv = true;
    t.Lock = true;
    t.typ = kind;
    t.X1 = e.x1;
    t.Y1 = e.y1;
    t.Text[0] = e.text;
    t.Size = e.textH;
    t.Just = e.textJust;
    t.Rot = e.textRot;
    return t;
}

bool isFrameGraphicKind(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

// Line type of a library line or rectangle: the library's own line types are numbered after
// the library (100 x library number added).
qint32 libraryLineType(const symbolFil& e, int library)
{
    return (e.typ == 1 || e.typ == 2) && e.textRot > 0 ? e.textRot + 100 * library : 0;
}

// Lays the frame elements on the open page, in order.
void layFrame(int library, int pageType, bool checkMode)
{
    const std::vector<symbolFil>& elements = pageFrameState().frameElements;
    const int projectSlot = projectTranslationSlot();
    const int librarySlot = library >= 1 && library <= kLibrarySlots
        ? doc().libSlotMap[size_t(library)][size_t(projectSlot)]
        : -1;
    const bool project = projectOpen();
    for (size_t i = 0; i < elements.size(); ++i) {
        const symbolFil& e = elements[i];
        if (isFrameGraphicKind(e.typ)) {
            objektRecord g = graphic_entry_of(e);
            g.lock = true;
            g.lineType = libraryLineType(e, library);
            append_objektRecord(g);
        } else if (e.typ == 6 || e.typ == 66 || e.typ == 1599) {
            const qint32 kind = e.typ == 1599 ? 1599 : (e.typ == 66 && pageType == 2 ? 66 : 1);
            textRecord t = frameText(e, kind);
            if (kind == 1599) {
                t.Aktiv = false;
                t.FilID = e.x2;
            }
            if (project)
                i = translateFrameText(t, i, librarySlot, { checkMode, pageType == 2 });
            append_textRecord(t);
        } else if (e.typ >= 800 && e.typ <= 999) {
            textRecord t = frameText(e, e.typ);
            const int index = doc().openPage.textNasta;
            if (project && e.typ >= 920 && e.typ <= 923) {
                t.typ = e.typ;
                fillNavigationText(t, index);
            } else if (!project && libraryOpen() && t.Text[0].isEmpty()) {
                // The symbol editor shows the code of a field without text as a plain text.
                for (QString& slot : t.Text)
                    slot = QString::number(e.typ);
                t.typ = 6;
            }
            append_textRecord(t);
        } else if ((e.typ >= 1000 && e.typ <= 1999) || (e.typ >= 7000 && e.typ <= 7999)) {
            // List template definitions: kept on the page for the list filling, never drawn.
            textRecord t = frameText(e, e.typ);
            t.Aktiv = false;
            t.FilID = e.x2;
            append_textRecord(t);
        } else if (e.typ == 12) {
            bmpRecord b;
            b.aktiv = true;
            b.lock = true;
            b.typ = 12;
            b.x1 = e.x1;
            b.y1 = e.y1;
            b.xSize = e.x2;
            b.ySize = e.y2;
            b.filID = e.ref_ID + (library - 1) * bibID_library_step;
            b.rot = e.textRot;
            append_bmpRecord(b);
        }
    }
}

} // namespace

PageFrameState& pageFrameState()
{
    static PageFrameState state;
    return state;
}

QString frame_header_key()
{
    const lastFrameHeaderRecord& frame = pageFrameState().lastFrameHeader;
    return QStringLiteral("[%1]").arg(bibID_get_library(frame.bibID)) + frame.header.symbolNamn;
}

bool read_frame_object(bool checkMode, qint32 header, int variant, qint32& ref, int pageType)
{
    PageFrameState& frame = pageFrameState();
    // 1.
    const bool first = ref == 1;
    ref = 0;
    const int slot = bibID_get_library(header);
    const qint32 id = bibID_get_record(header);
    const symbolBib_v200 record = id >= 2 ? symbib_get_symbolBib(slot, id) : missingRecord();
    auto fail = [&frame]() {
        frame.lastFrameHeader = {};
        return false;
    };
    // 2. A list without a separate first sheet has one graphics block for every sheet.
    if (record.typ == kDrawingHeaderTyp && isListHeaderWithSheets(record.info_symID)
        && !hasSeparateFirstSheet(record))
        variant = 1;
    // 3.
    if (first && frameCacheCurrent(record, header, variant, slot)) {
        fillPageSettings(record, frame.lastFrameHeader.pageFormat, variant, pageType);
        return true;
    }
    // 4. The header's graphics block for the variant.
    symbibBlockHead head;
    ByteReader in(symbibSlot(slot).stream);
    const qint32 position = variant >= 1 && variant <= 8 ? record.start_E1[size_t(variant)] : 0;
    const bool blockOk = usable(record, kDrawingHeaderTyp) && record.info_symID == pageType && position > 0
        && in.seek(position) && symbib_read_block_head(in, head) && head.id == id && head.variant == variant
        && head.typ == kDrawingHeaderTyp;
    if (!blockOk) {
        if (!checkMode)
            showNamedError(917, record.symbolNamn);
        return fail();
    }
    const qint64 elementsStart = in.pos();
    // 5. The page format, directly or through a template header.
    qint32 formatEntry = record.info_ioPunkter2;
    qint32 templateBibID = 0;
    symbolBib_v200 templateHeader;
    if (formatEntry >= kDrawingTemplateReference) {
        const qint32 templateId = formatEntry - kDrawingTemplateReference;
        templateHeader = templateId >= 2 ? symbib_get_symbolBib(slot, templateId) : missingRecord();
        formatEntry = usable(templateHeader, kDrawingHeaderTyp) ? templateHeader.info_ioPunkter2 : 0;
        templateBibID = usable(templateHeader, kDrawingHeaderTyp) ? bibID_make(slot, templateId) : 0;
    }
    const symbolBib_v200 pageFormat
        = formatEntry >= 2 ? symbib_get_symbolBib(slot, formatEntry) : missingRecord();
    if (!usable(pageFormat, kPageFormatTyp)) {
        showNamedError(918, formatEntry > 0 ? pageFormat.symbolNamn : QStringLiteral("()"));
        return fail();
    }
    // 6.
    if (first)
        fillPageSettings(record, pageFormat, variant, pageType);
    // 7. The elements after the block head, up to the end element.
    if (first)
        frame.frameElements.clear();
    std::vector<symbolFil> elements;
    if (!in.seek(elementsStart) || !symbib_read_variant_elements(in, kDrawingHeaderTyp, elements))
        return fail();
    frame.frameElements.insert(frame.frameElements.end(), elements.begin(), elements.end());
    // 8.
    if (first) {
        ref = templateBibID;
        frame.lastFrameHeader = { record, header, variant, slot, templateBibID, templateHeader.revision,
            bibID_make(slot, formatEntry), pageFormat.revision, pageFormat };
    }
    return true;
}

bool load_libSymbol_graphics(bool checkMode, qint32 header, int variant, bool layOnPage, int pageType)
{
    // 1.
    const bool pageTypeOk = (pageType >= 1 && pageType <= 19) || (pageType >= 70 && pageType <= 79);
    if (!pageTypeOk || header == 0)
        return false;
    const int library = bibID_get_library(header);
    // A library open for editing may change any header at any time: nothing is reused.
    if (libraryOpen())
        pageFrameState().lastFrameHeader = {};
    // 2.
    qint32 ref = 1;
    if (!read_frame_object(checkMode, header, variant, ref, pageType))
        return false;
    if (ref != 0) {
        qint32 templateRef = 0;
        if (!read_frame_object(checkMode, ref, 1, templateRef, kTemplatePageType))
            return false;
    }
    // 3.
    if (layOnPage)
        layFrame(library, pageType, checkMode);
    return true;
}

bool add_libSymbol_graphics(bool active, int x, int y, int variant, int row, qint32 symbol)
{
    // 1.
    int slot = symbolGraphicsCache_find(symbol, variant);
    if (slot == 0)
        slot = symbolGraphicsCache_load(symbol, variant, 0);
    if (slot == 0)
        return false;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    OpenPageState& open = doc().openPage;
    // 2. The anchor.
    objektRecord anchor;
    const qint32 typ = cached.header.typ;
    anchor.typ = typ >= 80 && typ <= 83 ? 79 + variant : typ;
    anchor.x1 = x;
    anchor.y1 = y;
    anchor.x2 = variant;
    anchor.refID = open.objektInserted;
    anchor.filID = row;
    anchor.lock = true;
    anchor.aktiv = active;
    if (!open.e_gfx.inRange(open.objektInserted))
        return false;
    open.e_gfx[open.objektInserted++] = anchor;
    // 3. The symbol's lines, rectangles and arcs; revision marks keep their size on a layout
    // page, every other symbol is scaled with its position.
    const long double scale = renderState().layoutScale;
    const int library = bibID_get_library(symbol);
    auto scaled = [scale](long double v) { return qint32(std::nearbyint(v * scale)); };
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        if (!isFrameGraphicKind(e.typ) || e.ref_ID != 0 || e.textH != 0 || e.textJust != 0)
            continue;
        if (!open.e_gfx.inRange(open.objektInserted))
            return false;
        objektRecord g = anchor;
        g.typ = e.typ;
        if (typ == 164) {
            g.x1 = x + scaled(e.x1);
            g.y1 = y + scaled(e.y1);
            g.x2 = x + scaled(e.x2);
            g.y2 = y + scaled(e.y2);
        } else {
            g.x1 = scaled((long double)x + e.x1);
            g.y1 = scaled((long double)y + e.y1);
            g.x2 = scaled((long double)x + e.x2);
            g.y2 = scaled((long double)y + e.y2);
        }
        g.x3 = e.typ == 18 ? scaled((long double)x + e.x3) : 0;
        g.y3 = e.typ == 18 ? scaled((long double)y + e.y3) : 0;
        g.lineType = libraryLineType(e, library);
        open.e_gfx[open.objektInserted++] = g;
    }
    // 4.
    if (active)
        open.objektNasta = open.objektInserted;
    return true;
}

bool build_placement_preview(qint32 symbol)
{
    OpenPageState& open = doc().openPage;
    open.objektInserted = open.objektNasta;
    open.textInserted = open.textNasta;
    open.bmpInserted = open.bmpNasta;
    return add_libSymbol_graphics(false, 0, 0, 1, 0, symbol);
}
