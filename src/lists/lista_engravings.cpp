// The engraving list: one row per engraving plate of the project, laid out in columns on the
// list's sheets, and the texts of its template cells.
#include "lists/lista_engravings.h"

#include "analysis/library_texts.h"
#include "editor/object_dialog_view.h"
#include "editor/undo_recreate.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/list_page_file.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "lists/lista_walk.h"
#include "model/annotation_service.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_types.h"
#include "model/translation_slots.h"
#include "render/page_frame.h"
#include "render/page_redraw.h"

namespace
{

// The progress window's job kind of the engraving list: three stages, two bars.
constexpr qint32 kEngravingListJob = 10;

constexpr qint32 kErrorNoTemplate = 42;
constexpr qint32 kErrorPlateTooLarge = 20;
constexpr qint32 kEngravingList = 15;
constexpr qint32 kDrawingHeader = 198;
constexpr qint32 kLayoutHeader = 2;
// The marker of an obsolete plate, never drawn: its refID holds the plate check's question.
constexpr qint32 kPlateMarker = -50;
constexpr int kTextNoDefinition = 5291;
// A template cell whose text has no translation into the language in use.
constexpr qint32 kLogCellWithoutTranslation = 2130;
// A plate whose definition the library withdraws, logged by the plate check of the check run.
constexpr qint32 kLogPlateWithdrawn = 2122;
// The plate check's questions: a symbol's engraving withdrawn (33) or replaced (34), an
// engraving on a layout page withdrawn (44) or replaced (45).
constexpr qint32 kSymbolPlateWithdrawn = 33;
constexpr qint32 kSymbolPlateReplaced = 34;
constexpr qint32 kLayoutPlateWithdrawn = 44;
constexpr qint32 kLayoutPlateReplaced = 45;
constexpr qint32 kEngravingPlacement = 253;

// The symbol kinds that carry engravings.
bool carriesEngravings(qint32 typ)
{
    return typ == 10 || typ == 140 || typ == 142 || typ == 148;
}

translationArray15 libraryTexts(qint32 library, const symbibTexts16& texts)
{
    translationArray15 stored;
    for (size_t i = 0; i < stored.size() && i < texts.size(); ++i)
        stored[i] = texts[i];
    translationArray15 shown;
    for (int slot = 0; slot < int(shown.size()); ++slot)
        shown[size_t(slot)] = translation_get_text(library, slot, stored);
    return shown;
}

// The row of one plate: the engraving's own texts and its definition from the library. The
// designation and address fields are the caller's.
type1500 plateRow(const symbolGravyrTyp_v2& engraving)
{
    type1500 r;
    r.projID = doc().projectSetting.projID;
    r.tSida = -1;
    r.bibID = engraving.gravyrID;
    r.t1505 = engraving.gravyrKommentar;
    r.t1506 = engraving.antal2;
    for (size_t k = 0; k < r.t1507.size() && k < engraving.textRad.size(); ++k)
        r.t1507[k] = engraving.textRad[k];
    const qint32 library = bibID_get_library(engraving.gravyrID);
    const symbolBib_v200 d = symbib_get_symbolBib(library, bibID_get_record(engraving.gravyrID));
    if (d.typ < 0)
        return r;
    const symbibObjectTexts& texts = symbibState().texts;
    r.startX = d.info_DIPswitchar;
    r.startY = d.info_ioPunkter2;
    r.editX = d.edit_XSize;
    r.editY = d.edit_ySize;
    r.visaRektangel = d.start_E1[2] == 0;
    r.t1520 = d.symbolNamn;
    r.t1521 = libraryTexts(library, d.beskrivning);
    r.t1522 = libraryTexts(library, texts.gravyrText_skyltFarg);
    r.t1523 = d.info_symID;
    r.t1524 = d.info_connections;
    r.t1523_enhet = symbib_get_default_enhet_name(library);
    r.t1525 = libraryTexts(library, texts.gravyrText_textFarg);
    r.t1526 = libraryTexts(library, texts.gravyrText_textFont);
    return r;
}

// The drawing area of the template's sheets and the plates' gaps, world units.
struct PlateArea {
    qint32 right = 0, bottom = 0, left = 0, top = 0, gapX = 0, gapY = 0;
};

// Lays the rows out in columns from the top left, a new column when a plate's height no longer
// fits, a new sheet when its width no longer does. A plate larger than a whole sheet keeps
// tSida -1 and is reported. Gives the number of sheets, 0 after a cancel. The generation's
// third stage: it steps the job's second bar.
qint32 layOutPlates(const PlateArea& a, ListaWalkProgress& walk)
{
    walk.nextStage(ProgressBar::progress2, listaTable().rowCount());
    qint32 x = a.left, y = a.top, columnWidth = 0, sheets = 1;
    const auto fits = [&a](qint32 px, qint32 py, qint32 w, qint32 h) {
        return px + w + a.gapX < a.right && py + h + a.gapY < a.bottom;
    };
    for (int i = 0; i < listaTable().rowCount(); ++i) {
        type1500 r = get_type1500_row(i);
        const qint32 w = r.editX, h = r.editY;
        const qint32 keepX = x, keepY = y, keepWidth = columnWidth, keepSheets = sheets;
        bool placed = fits(x, y, w, h);
        if (!placed && x + w + a.gapX < a.right) {
            x += columnWidth + a.gapX;
            y = a.top;
            columnWidth = 0;
            placed = x + w < a.right && y + h + a.gapY < a.bottom;
        }
        if (!placed) {
            x = a.left;
            y = a.top;
            columnWidth = 0;
            ++sheets;
            placed = fits(x, y, w, h);
        }
        if (placed) {
            r.tSida = sheets - 1;
            r.tX = x;
            r.tY = y;
            put_type1500_row(i, r);
            columnWidth = std::max(columnWidth, w);
            y += h + a.gapY;
        } else {
            x = keepX;
            y = keepY;
            columnWidth = keepWidth;
            sheets = keepSheets;
            const projectSetting_Memory& ps = doc().projectSetting;
            QString where;
            if (!r.t1500.isEmpty())
                where = ps.sign_inst + r.t1500;
            else if (!r.t1501.isEmpty())
                where = ps.sign_loc + r.t1501;
            errorMsg().text1 = where + ps.sign_sID + r.t1502;
            errorMsg().text2 = r.t1504;
            TutskriftProgress& window = utskriftProgress();
            window.pausForm();
            errorMsg().visa(kErrorPlateTooLarge);
            window.reShowForm();
        }
        if (walk.step())
            return 0;
    }
    return sheets;
}

// A stated size of the definition (ten-thousandths) with its unit, no blank between.
QString sizeWithUnit(qint32 value, const QString& unit)
{
    return lista_decimal_text(value, 10000) + unit;
}

// The marker of a plate whose definition is obsolete: the question the plate check asks about it
// (33, 34 for a placed symbol's engraving, 44, 45 for one on a layout page; the second of each
// when the library names a replacement), or 0 for none.
qint32 plateQuestion(const type1500& r, const symbolBib_v200& definition)
{
    if (definition.status != 2)
        return 0;
    const bool replaced = definition.alternativ > 0;
    if (r.filID_EDS > 0)
        return replaced ? 34 : 33;
    if (r.filID_EDS == -1)
        return replaced ? 45 : 44;
    return 0;
}

textRecord plateText(qint32 x, qint32 y, const symbolFil& e, const QString& text)
{
    textRecord t;
    t.Aktiv = true;
    t.Lock = true;
    t.typ = 1;
    t.X1 = x + e.x1;
    t.Y1 = y + e.y1;
    t.Text[0] = text;
    t.Size = e.textH;
    t.Just = e.textJust;
    t.Rot = e.textRot;
    return t;
}

// Appends the dimension of the plate's definition at element i, at (x, y), as fixed parts of the
// sheet; the index of its last element.
int appendPlateDimension(const symbolGraphicsCacheSlot& definition, int i, qint32 x, qint32 y)
{
    AnnotationService* annotations = annotationService();
    const qint32 arrows = definition.elements[size_t(i)].textRot;
    if (annotations == nullptr)
        return std::min(i + 1 + std::clamp(arrows, 0, kDimensionArrows), definition.elementCount - 1);
    OpenPageState& open = doc().openPage;
    open.objektInserted = open.objektNasta;
    open.textInserted = open.textNasta;
    const int last
        = annotations->buildLibraryDimension(definition.elements, definition.elementCount, i, -x, -y);
    for (int k = open.objektNasta; k < open.objektInserted; ++k) {
        open.e_gfx[k].lock = true;
        open.e_gfx[k].refID = 0;
    }
    for (int k = open.textNasta; k < open.textInserted; ++k)
        open.e_txt[k].RefID = 0;
    open.objektNasta = open.objektInserted;
    open.textNasta = open.textInserted;
    return last;
}

// Draws the plate's elements at (x, y): lines and shapes, pictures, fixed texts and the
// engraving's text rows.
void drawPlate(const type1500& r, qint32 x, qint32 y, const symbolGraphicsCacheSlot& definition)
{
    const qint32 library = bibID_get_library(r.bibID);
    int textRow = 0;
    for (int i = 0; i < definition.elementCount && i < int(definition.elements.size()); ++i) {
        const symbolFil& e = definition.elements[size_t(i)];
        if ((e.typ >= 1 && e.typ <= 5) || (e.typ >= 7 && e.typ <= 9) || e.typ == 18) {
            objektRecord g = graphic_entry_of(e);
            g.lock = true;
            g.x1 += x;
            g.y1 += y;
            g.x2 += x;
            g.y2 += y;
            // Only an arc has a third point: a third value of another kind would change it.
            g.x3 = e.typ == 18 ? g.x3 + x : 0;
            g.y3 = e.typ == 18 ? g.y3 + y : 0;
            g.lineType = e.typ == 1 || e.typ == 2 ? e.textRot + library * 100 : 0;
            append_objektRecord(g);
        } else if (e.typ == 12) {
            bmpRecord b;
            b.aktiv = true;
            b.lock = true;
            b.typ = 12;
            b.x1 = x + e.x1;
            b.y1 = y + e.y1;
            b.xSize = e.x2;
            b.ySize = e.y2;
            b.filID = bibID_make(library, e.ref_ID);
            b.rot = e.textRot;
            append_bmpRecord(b);
        } else if (e.typ == 6) {
            // The translation elements (-6) that follow give the text in the language in use;
            // the walk passes over them as elements it does not draw.
            append_textRecord(plateText(x, y, e, library_text_in_use(definition, i, int(library))));
        } else if (e.typ == 146) {
            // The engraving holds 15 text rows: further row elements show nothing.
            ++textRow;
            if (textRow <= int(r.t1507.size()))
                append_textRecord(
                    plateText(x, y, e, translation_get_current_text(r.t1507[size_t(textRow - 1)], true)));
        } else if (e.typ == 221 || e.typ == 224) {
            i = appendPlateDimension(definition, i, x, y);
        }
    }
}

// The frame marks a template cell whose text lacks its translation (Move); in the check run its
// copy on the sheet is reported.
void reportUntranslatedCell()
{
    const OpenPageState& open = doc().openPage;
    const textRecord& copy = open.e_txt[open.textNasta - 1];
    logg_add(kLogCellWithoutTranslation, doc().pageSetting.ref_nuSida, copy.X1, copy.Y1, frame_header_key(),
        projectLanguageInUseName());
}

// The template's cells of one plate, placed in the plate's box.
void addPlateCells(const std::vector<textRecord>& cells, const type1500& r, bool checkLogging)
{
    for (const textRecord& c : cells) {
        QString text = lista15_cellText(c.typ, r);
        if (c.typ == 1504) {
            const ReferenceCell ref { r.t1504, 12, r.t1504_ref_EDP, r.t1504_x, r.t1504_y, true, 0 };
            if (!lista_append_placed_cell(c, r.tX, r.tY, r.editX, r.editY, r.t1504, &ref, 0))
                return;
            text.clear();
        } else if (c.typ == 1599) {
            text = c.Text[0];
        }
        if (text.isEmpty())
            continue;
        if (!lista_append_placed_cell(c, r.tX, r.tY, r.editX, r.editY, text, nullptr, 0))
            return;
        if (c.Move && checkLogging)
            reportUntranslatedCell();
    }
}

// The plate check's inserts of a plate: where its engraving is, and the withdrawn definition.
void setPlateInserts(TeMessage& q, qint32 question, const type1500& r)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    if (question == kSymbolPlateWithdrawn || question == kSymbolPlateReplaced) {
        QString designation;
        if (!r.t1500.isEmpty())
            designation += ps.sign_inst + r.t1500;
        if (!r.t1501.isEmpty())
            designation += ps.sign_loc + r.t1501;
        q.str1 = designation + ps.sign_sID + r.t1502;
        q.str2 = r.t1504;
    } else {
        q.str1 = r.t1504;
    }
    q.str3 = r.t1520;
}

// The replacement the library names for definition `bibID`, as a bibID of the same library (0
// for none), with its name.
qint32 replacementOf(qint32 bibID, QString& name)
{
    const qint32 library = bibID_get_library(bibID);
    const symbolBib_v200 withdrawn = symbib_get_symbolBib(int(library), bibID_get_record(bibID));
    if (withdrawn.typ < 0 || withdrawn.alternativ <= 0)
        return 0;
    const symbolBib_v200 replacement = symbib_get_symbolBib(int(library), withdrawn.alternativ);
    if (replacement.typ < 0)
        return 0;
    name = replacement.symbolNamn;
    return bibID_make(library, withdrawn.alternativ);
}

// The engraving record row of the plate's engraving: a placed symbol's engraving number, or a
// layout page placement's own record; 0 when the plate's owner no longer holds one.
int engravingRecordOf(const type1500& r)
{
    const int records = familyRowCount<symbolGravyrTyp_v2>();
    qint32 row = 0;
    if (r.filID_EDS > 0) {
        if (r.filID_EDS >= familyRowCount<pageSymbol_Memory>() || r.gravyrID < 1 || r.gravyrID > 4)
            return 0;
        row = get_pageSymbol_Memory(r.filID_EDS).gravyrID[size_t(r.gravyrID - 1)];
    } else {
        if (r.gravyrID <= 0 || r.gravyrID >= familyRowCount<pageGravyr>())
            return 0;
        row = get_pageGravyr(r.gravyrID).value1;
    }
    return row > 0 && row < records ? int(row) : 0;
}

// The plate's engraving record `record` with its owner, as the undo entries keep it: the
// placement on a layout page, or the placed symbol and its engraving number.
copiedGravyr plateEngraving(const type1500& r, int record)
{
    copiedGravyr c;
    if (r.filID_EDS > 0) {
        c.placement.typ = kEngravingPlacement;
        c.placement.symbol_Ref = r.filID_EDS;
        c.placement.value1 = r.gravyrID;
    } else {
        c.placement = get_pageGravyr(r.gravyrID);
    }
    c.engraving = get_symbolGravyrTyp_v2(record);
    return c;
}

// The row an undo entry of the plate's engraving names.
int plateEntryRow(const type1500& r, int record)
{
    return r.filID_EDS > 0 ? record : r.gravyrID;
}

// Removes the plate's engraving from the project: its record, and the symbol's link to it or
// the placement on the layout page.
void deletePlateEngraving(const type1500& r, int record)
{
    put_symbolGravyrTyp_v2(record, symbolGravyrTyp_v2 {});
    if (r.filID_EDS > 0) {
        pageSymbol_Memory s = get_pageSymbol_Memory(r.filID_EDS);
        s.gravyrID[size_t(r.gravyrID - 1)] = 0;
        put_pageSymbol_Memory(r.filID_EDS, s);
    } else {
        put_pageGravyr(r.gravyrID, pageGravyr {});
    }
}

// Asks about one plate marker and changes the project by the answer; true when it changed.
bool answerPlate(qint32 question, const type1500& r, const objektRecord& marker, bool recorded)
{
    const int record = engravingRecordOf(r);
    if (record == 0)
        return false;
    TeMessage& q = eMessage();
    setPlateInserts(q, question, r);
    const bool replaced = question == kSymbolPlateReplaced || question == kLayoutPlateReplaced;
    qint32 replacement = 0;
    if (replaced) {
        replacement = replacementOf(get_symbolGravyrTyp_v2(record).gravyrID, q.str4);
        if (replacement == 0)
            return false;
    }
    objectDialogView().showEditPointer(marker.x1, marker.y1);
    q.questionNr = question;
    q.visashowmodal();
    ritaOm(1, false);
    const bool relink = replaced && q.svar == 1;
    const bool remove = (replaced && q.svar == 2) || (!replaced && q.svar == 1);
    if (!relink && !remove)
        return false;
    // The change is recorded before and after in the open list page's undo step.
    copiedGravyr c = plateEngraving(r, record);
    const int entry = plateEntryRow(r, record);
    if (recorded)
        undo_save_gravyr_record(c, entry, undoTyp_gravyr_record);
    if (relink) {
        c.engraving.gravyrID = replacement;
        put_symbolGravyrTyp_v2(record, c.engraving);
    } else {
        deletePlateEngraving(r, record);
        c.engraving = symbolGravyrTyp_v2 {};
    }
    if (recorded)
        undo_save_gravyr_record(c, entry, undoTyp_gravyr_record + kUndoAfterChange);
    return true;
}

// Whether graphic entry `marker` is a plate marker of one of the `count` rows with a question.
bool isPlateMarker(const objektRecord& marker, qint32 count)
{
    const qint32 question = marker.refID;
    return marker.typ == kPlateMarker && marker.filID >= 0 && marker.filID < count
        && (question == kSymbolPlateWithdrawn || question == kSymbolPlateReplaced
            || question == kLayoutPlateWithdrawn || question == kLayoutPlateReplaced);
}

// The check run's plate check: every plate of a withdrawn definition is logged at its marker,
// named as its question would name it.
void logWithdrawnPlates(qint32 count)
{
    const OpenPageState& open = doc().openPage;
    for (int i = 0; i < open.objektNasta; ++i) {
        const objektRecord& marker = open.e_gfx[i];
        if (!isPlateMarker(marker, count))
            continue;
        TeMessage inserts;
        setPlateInserts(inserts, marker.refID, get_type1500_row(marker.filID));
        logg_add(kLogPlateWithdrawn, doc().pageSetting.ref_nuSida, marker.x1, marker.y1, inserts.str1);
    }
}

} // namespace

bool lista15_plate_check(bool checkMode)
{
    // 1.
    qint32 magic = 0;
    const qint32 count = read_lista_file(doc().pageSetting.ref_nuSida, kEngravingList, magic);
    if (count <= 0)
        return false;
    if (checkMode) {
        logWithdrawnPlates(count);
        return false;
    }
    // 2-4. The markers the filling left for the plates of withdrawn definitions. Every change
    // is one undo step.
    pageSetting_Memory& settings = doc().pageSetting;
    settings.loggNr = begin_undoStep();
    const bool recorded = settings.loggNr >= 1;
    bool changed = false;
    const OpenPageState& open = doc().openPage;
    for (int i = 0; i < open.objektNasta; ++i) {
        const objektRecord marker = open.e_gfx[i];
        if (isPlateMarker(marker, count))
            changed = answerPlate(marker.refID, get_type1500_row(marker.filID), marker, recorded) || changed;
    }
    if (recorded)
        commit_undoStep();
    // 5.
    return changed;
}

bool fill_lista15_page(qint32 sheetIndex, bool checkLogging)
{
    qint32 magic = 0;
    const qint32 count = read_lista_file(doc().pageSetting.ref_nuSida, kEngravingList, magic);
    const std::vector<textRecord> cells = lista_frame_cells(kEngravingList);
    bool placeholder = false;
    for (qint32 i = 0; i < count; ++i) {
        const type1500 r = get_type1500_row(i);
        if (r.tSida != sheetIndex)
            continue;
        const qint32 x = r.tX, y = r.tY;
        if (r.visaRektangel) {
            objektRecord frame;
            frame.aktiv = true;
            frame.lock = true;
            frame.typ = 1;
            frame.x1 = x + r.startX;
            frame.y1 = y + r.startY;
            frame.x2 = x + r.startX + r.t1523;
            frame.y2 = y + r.startY + r.t1524;
            append_objektRecord(frame);
        }
        int slot = symbolGraphicsCache_find(r.bibID, 1);
        if (slot == 0)
            slot = symbolGraphicsCache_load(r.bibID, 1, 0);
        const symbolGraphicsCacheSlot* definition
            = slot > 0 ? &symbolGraphicsCache().slots[size_t(slot)] : nullptr;
        const qint32 status = definition ? definition->header.status : -1;
        if (definition) {
            if (const qint32 question = plateQuestion(r, definition->header)) {
                objektRecord marker;
                marker.aktiv = true;
                marker.lock = true;
                marker.typ = kPlateMarker;
                marker.x1 = x + r.startX;
                marker.y1 = y + r.startY;
                marker.filID = i;
                marker.refID = question;
                append_objektRecord(marker);
            }
        }
        if ((status == 0 || status == 1) && definition->header.start_E1[1] > 0) {
            drawPlate(r, x, y, *definition);
        } else {
            placeholder = true;
            textRecord t;
            t.Aktiv = true;
            t.Lock = true;
            t.typ = 1;
            t.X1 = x + r.startX + r.t1523 / 2;
            t.Y1 = y + r.startY + r.t1524 / 2;
            t.Text[0] = lang_get_text(kTextNoDefinition, programSettings().languageIndex);
            t.Size = 20;
            t.Just = 5;
            append_textRecord(t);
        }
        addPlateCells(cells, r, checkLogging);
    }
    return placeholder;
}

QString lista15_cellText(qint32 code, const type1500& r)
{
    switch (code) {
    case 1500:
        return r.t1500;
    case 1501:
        return r.t1501;
    case 1502:
        return r.t1502;
    case 1503:
        return r.t1503;
    case 1504:
        return r.t1504;
    case 1505:
        return lista_slot_text_or_base(r.t1505);
    case 1506:
        return QString::number(r.t1506);
    case 1507:
        return lista_designation_text(r.t1500, r.t1501, r.t1502, true, nullptr);
    case 1520:
        return r.t1520;
    case 1521:
        return lista_slot_in_use(r.t1521);
    case 1522:
        return lista_slot_in_use(r.t1522);
    case 1523:
        return sizeWithUnit(r.t1523, r.t1523_enhet);
    case 1524:
        return sizeWithUnit(r.t1524, r.t1523_enhet);
    case 1525:
        return lista_slot_in_use(r.t1525);
    case 1526:
        return lista_slot_in_use(r.t1526);
    }
    return QString();
}

ListaOutcome generate_lista15(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    // 1-2.
    if (checkMode)
        return ListaOutcome::done;
    const pageSummary listPage = get_pageSummary(pageRow);
    const projectSetting_Memory& ps = doc().projectSetting;
    const qint32 templateId
        = listPage.header_bibID > 0 ? listPage.header_bibID : ps.pageHeaderFil[kEngravingList];
    if (templateId <= 0) {
        errorMsg().visa(kErrorNoTemplate);
        return ListaOutcome::failed;
    }
    const symbolBib_v200 t
        = symbib_get_symbolBib(bibID_get_library(templateId), bibID_get_record(templateId));
    if (t.typ != kDrawingHeader || t.info_symID != kEngravingList)
        return ListaOutcome::failed;
    // As the header stores them: the right and bottom limits, the start and the gaps.
    const auto& g = t.info_groupAntal;
    const PlateArea area { g[10], g[11], g[12], g[13], g[16], g[17] };
    // 3-4. The engravings of the placed symbols, slot by slot.
    clear_listaTable();
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const int engravings = familyRowCount<symbolGravyrTyp_v2>();
    const int placements = familyRowCount<pageGravyr>();
    bool cancelled = false;
    // One job of three stages: the plates are collected (the first bar), sorted and laid out on
    // the sheets (the second bar).
    ListaWalkProgress walk(progress, symbols + placements - 2, kEngravingListJob);
    {
        ListaPageScope scope(inst, loc);
        for (int row = 1; row < symbols && !cancelled; ++row) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(row);
            if (s.aktiv && carriesEngravings(s.typ) && scope.containsSymbol(s)) {
                for (size_t slot = 0; slot < s.gravyrID.size(); ++slot) {
                    const qint32 e = s.gravyrID[slot];
                    if (e <= 0 || e >= engravings)
                        continue;
                    type1500 r = plateRow(get_symbolGravyrTyp_v2(e));
                    r.filID_EDS = row;
                    r.gravyrID = qint32(slot) + 1;
                    r.t1500 = get_instSummary_name(s.inst_Ref);
                    r.t1501 = get_locSummary_name(s.loc_Ref);
                    r.t1502 = s.symbolID;
                    r.t1503 = get_objekt_designation(row, 0, 0, pageRow, false);
                    r.t1504 = get_crossRef_address(0, s.page_Ref, pageRow, s.x1, s.y1, 0);
                    r.t1504_ref_EDP = s.page_Ref;
                    r.t1504_x = s.x1;
                    r.t1504_y = s.y1;
                    append_type1500_row(r);
                }
            }
            cancelled = walk.step();
        }
        // 5. The engravings placed on layout pages, when the project has layout pages' header.
        for (int row = 1; row < placements && !cancelled && ps.pageHeaderFil[kLayoutHeader] != 0; ++row) {
            const pageGravyr placed = get_pageGravyr(row);
            cancelled = walk.step();
            if (!placed.aktiv || placed.symbol_Ref > 0 || placed.value1 <= 0 || placed.value1 >= engravings
                || placed.page_Ref <= 0 || !scope.contains(placed.page_Ref))
                continue;
            const pageSummary page = get_pageSummary(placed.page_Ref);
            type1500 r = plateRow(get_symbolGravyrTyp_v2(placed.value1));
            r.filID_EDS = -1;
            r.gravyrID = row;
            r.t1500 = get_instSummary_name(page.inst_Ref);
            r.t1501 = get_locSummary_name(page.loc_Ref);
            r.t1502 = ps.layoutListnamn + QString::number(page.sidnummer);
            r.t1503 = lista_designation_text(r.t1500, r.t1501, r.t1502, true, nullptr);
            r.t1504 = get_crossRef_address(0, placed.page_Ref, pageRow, placed.x1, placed.y1, 0);
            r.t1504_ref_EDP = placed.page_Ref;
            r.t1504_x = placed.x1;
            r.t1504_y = placed.y1;
            append_type1500_row(r);
        }
    }
    if (cancelled) {
        clear_listaTable();
        return ListaOutcome::cancelled;
    }
    // The plates are collected: the first stage is ticked off.
    walk.stageDone(1);
    // 6.
    set_lista_loaded(pageRow, kEngravingList);
    bool sortCancelled = false;
    sort_lista(pageRow, kEngravingList, sortCancelled, progress);
    if (sortCancelled)
        return ListaOutcome::cancelled;
    walk.showAgain();
    walk.stageDone(2);
    // 7-8. The sheets: the list page counts them.
    const qint32 sheets = layOutPlates(area, walk);
    if (sheets == 0 && listaTable().rowCount() > 0)
        return ListaOutcome::cancelled;
    walk.stageDone(3);
    if (!set_lista_count(pageRow, listaTable().rowCount() > 0 ? sheets : 0, 0))
        return ListaOutcome::failed;
    set_lista_loaded(pageRow, kEngravingList);
    return write_lista_file(pageRow, kEngravingList, -1) ? ListaOutcome::done : ListaOutcome::failed;
}
