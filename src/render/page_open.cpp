// Page open and reload: the guards, the page record into pageSetting, the frame, the page's own
// objects, the per-type work, the view and the drawing, repeated while a pass changed something.
#include "render/page_open.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/page_undo_file.h"
#include "model/annotation_service.h"
#include "model/batch_errors.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/layout_service.h"
#include "model/list_service.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/question_service.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "model/undo_list.h"
#include "render/border_zones.h"
#include "render/check_display.h"
#include "render/edit_pointer.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open_steps.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/picture_cache.h"
#include "session/project_session.h"
#include "session/symbib_session.h"

#include <QElapsedTimer>
#include <cmath>

namespace
{

// The frame could not be read, or no drawing header is chosen for the page's type; the project
// settings' tab of the drawing headers, which the second message names.
constexpr int kDrawingHeaderUnreadableError = 543;
constexpr int kNoDrawingHeaderError = 1160;
constexpr int kDrawingHeadersTabText = 2132;
// What a print run's counting pass records where the open would ask the user (texts naming
// the cause in the print run's stop message).
constexpr int kCauseLayoutToUpdate = 13707;
constexpr int kCauseEngravingListToGenerate = 13708;
constexpr int kCauseObjectOutsidePage = 13709;

// Records in a print run's counting pass the question the open would have asked, by its cause.
void recordPageQuestion(int cause)
{
    recordBatchError(lang_get_text(cause, programSettings().languageIndex));
}

bool isDrawingType(int type)
{
    return type >= 1 && type <= 9;
}

// The page number as shown: list pages add their list number (and sheet, for lists with
// sub-sheets) after the page number.
QString pageNumberShown(int type, qint32 number, int lista, int listaID)
{
    const projectSetting_Memory& s = doc().projectSetting;
    const QString page = pageNumberText(number);
    if (type == 17 || type == 71 || type == 72)
        return page + s.sign_listPage1 + QString::number(lista) + s.sign_listPage2 + QString::number(listaID);
    if (is_lista_type(type))
        return page + s.sign_listPage1 + QString::number(lista);
    return page;
}

// The page record's identity, designations, texts and dates into pageSetting.
void fillPageIdentity(const pageSummary& page, int pageRow, int lista, int listaID)
{
    pageSetting_Memory& p = doc().pageSetting;
    const projectSetting_Memory& s = doc().projectSetting;
    // 3.
    const instSummary inst = page.inst_Ref > 0 ? get_instSummary(page.inst_Ref) : instSummary {};
    const locSummary loc = page.loc_Ref > 0 ? get_locSummary(page.loc_Ref) : locSummary {};
    const funcSummary func = page.func_Ref > 0 ? get_funcSummary(page.func_Ref) : funcSummary {};
    p.nuInstallation = inst.installation;
    p.nuLocation = loc.location;
    p.nuFunction = func.func;
    p.nuInstallation_desc = translation_get_current_text(inst.beskrivning1, false);
    p.nuLocation_desc = translation_get_current_text(loc.beskrivning1, false);
    p.nuFunction_desc = translation_get_current_text(func.beskrivning1, false);
    p.ref_nuInstallation = page.inst_Ref;
    p.ref_nuLocation = page.loc_Ref;
    p.ref_nuFunction = page.func_Ref;
    // 5.
    p.nuSida = page.sidnummer;
    p.ref_nuSida = pageRow;
    p.nuSidaTyp = page.typ;
    p.ref_NuLista = is_lista_type(page.typ) ? lista : -1;
    p.ref_NuListaID = is_lista_type(page.typ) ? listaID : -1;
    // 6.
    p.nuSidnummer = pageNumberShown(page.typ, page.sidnummer, p.ref_NuLista, p.ref_NuListaID);
    // 7.
    p.layoutX = page.layoutX;
    p.layoutY = page.layoutY;
    p.nuPageBeskrivning1 = translation_get_current_text(page.beskrivning1, false);
    p.nuPageBeskrivning2 = translation_get_current_text(page.beskrivning2, false);
    for (int k = 1; k <= kPageOwnTexts; ++k)
        p.sidTexter[size_t(k)] = translation_get_current_text(page.sidTexter[size_t(k - 1)], false);
    // 8.
    p.nuInstLoc = p.nuInstallation.isEmpty() ? QString() : s.sign_inst + p.nuInstallation;
    if (!p.nuLocation.isEmpty())
        p.nuInstLoc += s.sign_loc + p.nuLocation;
    p.nuInstLocFunc = p.nuInstLoc;
    if (!p.nuFunction.isEmpty())
        p.nuInstLocFunc += s.sign_func + p.nuFunction;
    p.nuInstLocFuncSida = p.nuSidnummer.isEmpty() ? QString()
        : p.nuInstLocFunc.isEmpty()               ? p.nuSidnummer
                                                  : p.nuInstLocFunc + s.sign_page + p.nuSidnummer;
    // 11.
    p.nuSidaSkapad = date_text(page.created);
    p.nuSidaAndrad = date_text(page.modified);
    p.nuListaSkapad = is_lista_type(page.typ) ? date_text(page.list_created) : QString();
    p.nu_created_anvandare_initialer = page.created_anvandare_initialer;
    p.nu_modified_anvandare_initialer = page.modified_anvandare_initialer;
    p.nu_list_created_anvandare_initialer
        = is_lista_type(page.typ) ? page.list_created_anvandare_initialer : QString();
}

// The drawing header of a page: its own, or the project's default of its type (always the
// default on circuit and layout pages).
qint32 pageHeader(const pageSummary& page)
{
    const auto& defaults = doc().projectSetting.pageHeaderFil;
    const bool useDefault = page.typ == 1 || page.typ == 2 || page.header_bibID == 0;
    if (!useDefault)
        return page.header_bibID;
    return page.typ >= 1 && size_t(page.typ) < defaults.size() ? defaults[size_t(page.typ)] : 0;
}

QString libraryObjectName(qint32 bibID)
{
    const qint32 id = bibID_get_record(bibID);
    return id >= 2 ? symbib_get_symbolBib(bibID_get_library(bibID), id).symbolNamn : QString();
}

// Why the open page has no frame: no drawing header is chosen for its page type (the message
// names the type and the project settings' tab where one is chosen), or the header chosen
// could not be read.
void reportMissingFrame(qint32 header, int type)
{
    TerrorMsg& error = errorMsg();
    const QString page = doc().pageSetting.nuInstLocFuncSida;
    if (header <= 0) {
        error.text1 = page_type_name(type);
        error.text2 = page;
        error.text3 = lang_get_text(kDrawingHeadersTabText, programSettings().languageIndex);
        error.visa(kNoDrawingHeaderError);
        return;
    }
    error.text1 = libraryObjectName(header);
    error.text2 = page;
    error.visa(kDrawingHeaderUnreadableError);
}

// The layout symbols of the open layout page, built by the installed annotation service; false
// when one differs from its placed symbol or component. Without a service none are built.
bool layoutSymbolsPass(bool checkMode)
{
    AnnotationService* layout = annotationService();
    return layout == nullptr || layout->drawPageMacroLayout(checkMode);
}

// The cable ducts, then the DIN rails of the open layout page, built by the annotation service;
// false when one of them was given a pending question. Without a service none are built.
bool ductsAndRailsPass(bool checkMode)
{
    AnnotationService* layout = annotationService();
    if (layout == nullptr)
        return true;
    const bool ducts = layout->checkPageKabelkanal(checkMode);
    const bool rails = layout->checkPageSkena(checkMode);
    return ducts && rails;
}

// The engravings of the open layout page, built by the annotation service; false when they
// could not be built. Without a service none are built.
bool engravingsPass(bool checkMode)
{
    AnnotationService* layout = annotationService();
    return layout == nullptr || layout->drawPageGravyr(checkMode);
}

// Asks the questions of the layout objects that differ from the library; true when a record
// changed, so that the page is loaded again.
bool compareLayoutWithLibrary()
{
    LayoutService* layout = layoutService();
    return layout != nullptr && layout->updateLayoutObjectsFromLibrary();
}

// Whether the template just loaded lays out the list otherwise than the page was generated.
bool listPageOutOfDate(const pageSummary& page)
{
    const pageSetting_Memory& p = doc().pageSetting;
    switch (page.typ) {
    case 15:
        return false;
    case 12:
        return p.list_infoMisc != page.list_infoMisc
            || (p.list_infoMisc == 1 && p.listRaderMax != page.lista_Max);
    case 17:
    case 71:
    case 72:
        return p.listRaderMax != (p.listfirstPage ? page.lista_Max_ForstaSida : page.lista_Max);
    case 73:
        return p.labelRowsColumns[0] * p.labelRowsColumns[1] != page.lista_Max;
    default:
        return p.listRaderMax != page.lista_Max;
    }
}

// The layout scale of a layout page: the frame, loaded in its own units, is enlarged to cover
// the page's layout area by the larger of the two factors, and the layout area is widened on
// the other axis to the frame's proportions.
// A page without a layout size (or a frame without a size) keeps scale 1.
void setLayoutScale(const pageSummary& page)
{
    pageSetting_Memory& p = doc().pageSetting;
    RenderState& r = renderState();
    r.layoutScale = 1;
    p.layoutX = page.layoutX;
    p.layoutY = page.layoutY;
    if (p.layoutX <= 0 || p.layoutY <= 0 || p.headerX <= 0 || p.headerY <= 0) {
        p.layoutX = p.headerX;
        p.layoutY = p.headerY;
        return;
    }
    const long double sx = (long double)p.layoutX / p.headerX;
    const long double sy = (long double)p.layoutY / p.headerY;
    if (p.layoutY / sx > p.headerY) {
        p.layoutX = qint32(std::llround(p.headerX * sy));
        r.layoutScale = sy;
    } else {
        p.layoutY = qint32(std::llround(p.headerY * sx));
        r.layoutScale = sx;
    }
    // Only the frame is on the page yet: its entries are scaled.
    const long double scale = r.layoutScale;
    const auto scaled = [scale](qint32 v) { return qint32(std::llround(v * scale)); };
    OpenPageState& open = doc().openPage;
    for (int i = 0; i < open.objektNasta; ++i) {
        objektRecord& e = open.e_gfx[i];
        e.x1 = scaled(e.x1);
        e.y1 = scaled(e.y1);
        e.x2 = scaled(e.x2);
        e.y2 = scaled(e.y2);
        e.x3 = scaled(e.x3);
        e.y3 = scaled(e.y3);
    }
    for (int i = 0; i < open.textNasta; ++i) {
        textRecord& t = open.e_txt[i];
        t.X1 = scaled(t.X1);
        t.Y1 = scaled(t.Y1);
        if (t.typ != 66)
            t.Size = scaled(t.Size);
    }
    for (int i = 0; i < open.bmpNasta; ++i) {
        bmpRecord& b = open.e_bmp[i];
        b.x1 = scaled(b.x1);
        b.y1 = scaled(b.y1);
        b.xSize = scaled(b.xSize);
        b.ySize = scaled(b.ySize);
    }
}

// The undo list of the page: its own file with per-page undo, else the shared list, emptied
// when another drawing page used it last. False when it could not be emptied.
bool selectUndoList(int type, int pageRow)
{
    pageSetting_Memory& p = doc().pageSetting;
    p.undoFile = programSettings().undoFileName;
    if (!isDrawingType(type))
        return true;
    UndoListOwner& state = undoListOwner();
    if (doc().projectSetting.undoRedoPerSida) {
        p.undoFile = doc().pageFilePrefix + QString::number(pageRow) + QStringLiteral(".qlp20");
        if (state.pageUndoFile == p.undoFile)
            return true;
        // The steps of the page being left go into its file; the page opened takes up its own.
        save_page_undoFile(state.pageUndoFile);
        state.pageUndoFile = p.undoFile;
        state.sharedUndoPage = 0;
        load_page_undoFile(p.undoFile);
        return true;
    }
    state.pageUndoFile.clear();
    if (state.sharedUndoPage == pageRow)
        return true;
    state.sharedUndoPage = pageRow;
    return clear_copyTarget(false);
}

// Offers every object the analysis flagged in its properties dialog; the number confirmed.
int editFlaggedObjects()
{
    const OpenPageState& open = doc().openPage;
    int confirmed = 0;
    for (int i = open.objektStart; i < open.objektNasta; ++i) {
        const objektRecord& e = open.e_gfx[i];
        if (!e.aktiv || !e.move)
            continue;
        bool ok = false;
        if ((e.typ >= 140 && e.typ <= 143) || e.typ == 145 || e.typ == 148 || e.typ == 149)
            ok = edit_symbol_properties(i);
        else if (e.typ >= 150 && e.typ <= 157)
            ok = edit_crossRef_properties(i);
        else if (e.typ == 144)
            ok = edit_cablePart_properties(i);
        confirmed += ok ? 1 : 0;
    }
    return confirmed;
}

struct PageOpenArguments {
    bool interactive = false;
    bool checkMode = false;
    bool withWireSpecs = false;
    bool syncWires = false;
    int pageRow = 0;
    int lista = -1;
    int listaID = -1;
};

// One pass of the page build. Gives what its follow-up changed; `opened` tells whether the
// page is open afterwards.
PageBuildFollowUp buildPage(const PageOpenArguments& a, bool& opened)
{
    pageSetting_Memory& p = doc().pageSetting;
    OpenPageState& open = doc().openPage;
    PageBuildFollowUp followUp;
    bool failed = false;
    bool analysisOk = true;
    bool layoutChanged = false;
    bool engravingCheck = false;
    int lista = a.lista;
    // 1-2.
    const pageSummary page = get_pageSummary(a.pageRow);
    const int type = page.typ;
    if (!page.aktiv)
        failed = true;
    if (!failed) {
        // 3-8, 11.
        fillPageIdentity(page, a.pageRow, a.lista, a.listaID);
        // 9.
        set_page_grid(page.gridSettingOn, page.gridSetting);
        // 10.
        if (a.interactive)
            select_page_node();
        // 12.
        clear_open_page_arrays();
        clear_listPage_extras();
        renderState().viewLeftX = 0;
        renderState().viewTopY = 0;
        // 13. The frame.
        const qint32 header = pageHeader(page);
        const int variant = (type == 17 || type == 71 || type == 72) && a.listaID >= 2 ? 2 : 1;
        if (!load_libSymbol_graphics(a.checkMode, header, variant, true, type)) {
            failed = true;
            if (!a.checkMode)
                reportMissingFrame(header, type);
        }
    }
    if (!failed) {
        // 14. The page size.
        if (type == 2) {
            setLayoutScale(page);
            p.ritningsHuvudX = p.layoutX;
            p.ritningsHuvudY = p.layoutY;
        } else {
            p.ritningsHuvudX = p.headerX;
            p.ritningsHuvudY = p.headerY;
        }
        renderState().viewRightX = p.ritningsHuvudX;
        renderState().viewBottomY = p.ritningsHuvudY;
        // 15.
        draw_page_zones(true);
        // 16.
        if (is_lista_type(type) && listPageOutOfDate(page)) {
            errorMsg().text1 = p.nuInstLocFuncSida;
            errorMsg().visa(306);
            add_page_node(0);
            lista = 0;
        }
        // 17.
        if (!selectUndoList(type, a.pageRow))
            failed = true;
    }
    if (!failed) {
        // 18. Text 0 is never a real text.
        if (open.textNasta == 0) {
            textRecord empty;
            empty.Lock = true;
            append_textRecord(empty);
        }
        open.objektStart = open.objektNasta;
        open.textStart = open.textNasta;
        open.bmpStart = open.bmpNasta;
        p.tomSidaVidLadda = false;
        // 19. The page's own objects and what each page type adds.
        if (isDrawingType(type)) {
            load_page_objects();
            if (!draw_page_revisions(a.checkMode))
                failed = true;
        } else if (is_lista_type(type) && page.lista_Antal > 0) {
            fill_lista_page(type, lista, a.listaID, a.checkMode, engravingCheck, failed);
        }
        if (type == 1) {
            analysisOk = oppnaKretsschema(a.checkMode, a.withWireSpecs, a.syncWires);
        } else if (type == 2) {
            layoutChanged = !layoutSymbolsPass(a.checkMode);
            layoutChanged = !ductsAndRailsPass(a.checkMode) || layoutChanged;
            rebuild_mattsattning_objects(false);
            if (!engravingsPass(a.checkMode))
                failed = true;
        }
        // 20.
        p.tomSidaVidLadda = open.objektNasta == open.objektStart && open.textNasta == open.textStart
            && open.bmpNasta == open.bmpStart;
    }
    // 21. The view and the drawing.
    // Only a page opened for the user becomes the page the project opens on: the jobs that open
    // pages on their way (lists, the check, printing and exports, page copies) leave it alone,
    // or a save on their return would store the last page they passed.
    if (!failed && p.ref_nuSida > 0 && a.interactive) {
        setup_page_view(type);
        ritaOm(outputMode_screen, false);
        projectSetting_Memory& s = doc().projectSetting;
        if (s.last_page_page_Ref != p.ref_nuSida || s.last_page_list != p.ref_NuLista
            || s.last_page_listID != p.ref_NuListaID) {
            s.last_page_page_Ref = p.ref_nuSida;
            s.last_page_list = p.ref_NuLista;
            s.last_page_listID = p.ref_NuListaID;
        }
    }
    // 22. Objects the analysis flagged.
    if (!failed && !analysisOk && type == 1) {
        if (a.interactive) {
            followUp.dialogsConfirmed = editFlaggedObjects();
        } else {
            if (!a.checkMode) {
                errorMsg().text1 = p.nuInstLocFuncSida;
                errorMsg().visa(27);
            }
            failed = true;
        }
    }
    // 23. Layout objects that differ from the library.
    if (!failed && layoutChanged && type == 2 && !a.checkMode) {
        if (printBatchMode)
            recordPageQuestion(kCauseLayoutToUpdate);
        else
            followUp.layoutUpdated = compareLayoutWithLibrary();
    }
    // 24. An engraving list that no longer matches the project. The check run asks nothing: its
    // plate check only logs.
    if (!failed && engravingCheck && type == 15) {
        if (a.checkMode) {
            check_gravyr_lista_page(true);
        } else if (printBatchMode) {
            recordPageQuestion(kCauseEngravingListToGenerate);
        } else if (check_gravyr_lista_page(false)) {
            // The regenerated list may have other sheets: its node is made again with them.
            delete_page_node(a.pageRow);
            followUp.listRegenerated = generate_lista(15, a.pageRow) != 0;
            add_page_node(a.pageRow);
            sort_projektMMTree();
        }
    }
    // 25.
    if (failed) {
        close_page_view();
        followUp = {};
    }
    opened = !failed;
    return followUp;
}

// Steps 5.1 to 5.9 of a page open, inside the guard.
void openPage(PageOpenArguments a)
{
    pageSetting_Memory& p = doc().pageSetting;
    PageOpenState& state = pageOpenState();
    // 1. No list sheet is -1.
    if (a.lista <= 0)
        a.lista = -1;
    if (a.listaID <= 0)
        a.listaID = -1;
    // 2. The page left behind gets its modified stamp once.
    if (doc().pageModified && p.ref_nuSida > 0 && a.pageRow != p.ref_nuSida) {
        stamp_page_modified(p.ref_nuSida);
        doc().pageModified = false;
    }
    // 3.
    const bool projectOpen = !doc().projectFolder.isEmpty();
    if (projectOpen && a.interactive && doc().projectSetting.save_option == 1 && doc().modified)
        save_projekt(false);
    // 4. The drawing state of the page left behind.
    RenderState& render = renderState();
    render.layoutScale = 1;
    render.hitTestOn = false;
    render.coordOriginX = 0;
    render.coordOriginY = 0;
    // No tool, drag or cable placement of the page left behind goes on into the new one.
    EditorState& editor = editorState();
    editor.toolMode = 0;
    editor.dragStart = QPoint(-1, -1);
    editor.editCable_nextFreePart = false;
    state.objectOutsidePage = 0;
    pageView().rememberedView = ViewRect();
    // 5.
    if (a.pageRow != p.ref_nuSida || a.lista != p.ref_NuLista || a.listaID != p.ref_NuListaID) {
        doc().lastOpenedPageRef = p.ref_nuSida;
        state.lastOpenedList = p.ref_NuLista;
        state.lastOpenedListID = p.ref_NuListaID;
    }
    // 6.
    if (projectOpen)
        symbib_check_symbib_revision();
    // 7. The build, again only while a pass changed something, and at most a few times.
    bool opened = false;
    state.passCount = 0;
    for (;;) {
        ++state.passCount;
        const PageBuildFollowUp followUp = buildPage(a, opened);
        if (!page_build_repeats(followUp, state.passCount))
            break;
    }
    // 8. An object the analysis found outside the page is picked up for moving back.
    if (opened && !a.checkMode && state.objectOutsidePage > 0) {
        if (printBatchMode) {
            recordPageQuestion(kCauseObjectOutsidePage);
        } else {
            errorMsg().visa(640);
            const int index = state.objectOutsidePage;
            state.objectOutsidePage = 0;
            start_move_selection(1, index, true);
        }
    }
    // 9. Two connection ends on one point, reported in the check's log.
    if (opened && a.checkMode) {
        const OpenPageState& page = doc().openPage;
        for (const int end : check_double_connections())
            logg_add(kDoubleConnectionLog, doc().pageSetting.ref_nuSida, page.e_conn[end].x, page.e_conn[end].y);
    }
}

} // namespace

PageOpenState& pageOpenState()
{
    static PageOpenState state;
    return state;
}

bool page_build_repeats(const PageBuildFollowUp& followUp, int passesDone)
{
    const bool changed = followUp.dialogsConfirmed > 0 || followUp.layoutUpdated || followUp.listRegenerated;
    return changed && passesDone < kMaxPageBuildPasses;
}

void oppnaSida(
    int interactive, int checkMode, int withWireSpecs, int lista, int listaID, int pageRow, int syncWires)
{
    // 1-2.
    editPointer().hide();
    if (pageRow < 1)
        return;
    PageOpenState& state = pageOpenState();
    if (state.oppnaSidaLaddaInProgress || doc().saveInProgress) {
        ++state.blockCount;
        return;
    }
    // 3.
    state.oppnaSidaLaddaInProgress = true;
    QElapsedTimer timer;
    timer.start();
    // 4-5.
    if (!doc().libraryLoaded) {
        errorMsg().visa(55);
    } else {
        try {
            openPage({ interactive != 0, checkMode != 0, withWireSpecs != 0, syncWires != 0, pageRow, lista,
                listaID });
        } catch (...) {
            // A failing step ends the open; the flag below is cleared all the same.
        }
    }
    // 7.
    ++state.loadCount;
    state.lastOpenMs = double(timer.nsecsElapsed()) / 1e6;
    state.oppnaSidaLaddaInProgress = false;
}

void reopen_open_page()
{
    const pageSetting_Memory& page = doc().pageSetting;
    if (page.ref_nuSida >= 1)
        oppnaSida(1, 0, 1, page.ref_NuLista, page.ref_NuListaID, page.ref_nuSida, 1);
}

void oppnaSidaIgen(bool redraw)
{
    QElapsedTimer timer;
    timer.start();
    const int type = doc().pageSetting.nuSidaTyp;
    for (int pass = 1;; ++pass) {
        // 1.
        renderState().hitTestOn = false;
        // 2.
        bool layoutChanged = false;
        if (type == 1) {
            load_page_objects();
            draw_page_revisions(false);
            oppnaKretsschema(false, true, true);
        } else if (type == 2) {
            load_page_objects();
            draw_page_revisions(false);
            layoutChanged = !layoutSymbolsPass(false);
            layoutChanged = !ductsAndRailsPass(false) || layoutChanged;
            rebuild_mattsattning_objects(false);
            engravingsPass(false); // a reload keeps the page whatever the engravings give
        }
        // 3.
        if (redraw)
            ritaOm(outputMode_screen, false);
        // 4.
        PageBuildFollowUp followUp;
        if (layoutChanged && type == 2 && !printBatchMode)
            followUp.layoutUpdated = compareLayoutWithLibrary();
        if (!page_build_repeats(followUp, pass))
            break;
    }
    pageOpenState().lastReloadMs = double(timer.nsecsElapsed()) / 1e6;
}

bool load_page_objects()
{
    OpenPageState& open = doc().openPage;
    const pageSetting_Memory& p = doc().pageSetting;
    const qint32 pageRef = p.ref_nuSida;
    // 1.
    open.objektNasta = open.objektStart;
    open.textNasta = open.textStart;
    open.bmpNasta = open.bmpStart;
    // 2. Free graphics: the page column picks the rows, so the whole project is not decoded.
    const columnTable& graphics = doc().store.table(StoreFamily::pageGrafik);
    const std::vector<qint32>& graphicPage = graphics.ints(graphics.columnIndex("page_Ref"));
    for (int i = 1; i < graphics.rowCount(); ++i) {
        if (graphicPage[size_t(i)] != pageRef || !graphics.isActiveRecord(i))
            continue;
        const pageGrafik row = get_pageGrafik(i);
        if (row.typ >= 200)
            continue;
        objektRecord e = graphic_entry_of(row);
        e.filID = i;
        e.lineType = row.rot;
        append_objektRecord(e);
    }
    // 3. Free texts and pictures.
    const columnTable& texts = doc().store.table(StoreFamily::pageText);
    const std::vector<qint32>& textPage = texts.ints(texts.columnIndex("page_Ref"));
    const int slot = projectTranslationSlot();
    bool pictureRefusalShown = false;
    for (int i = 1; i < texts.rowCount(); ++i) {
        if (textPage[size_t(i)] != pageRef || !texts.isActiveRecord(i))
            continue;
        const pageText row = get_pageText(i);
        if (row.symbol_Ref != 0)
            continue;
        if (row.typ == 1) {
            textRecord t;
            t.Aktiv = true;
            t.typ = p.nuSidaTyp == 2 ? 5 : 1;
            t.X1 = row.x1;
            t.Y1 = row.y1;
            t.Text[0] = !row.text[slot].isEmpty() ? row.text[slot] : select_missing_translation(row.text[0]);
            t.Size = row.textH;
            t.Rot = row.textRot;
            t.Just = row.textJust;
            t.FilID = i;
            t.guid = row.guid;
            append_textRecord(t);
        } else if (row.typ == 11) {
            bmpRecord b;
            b.aktiv = true;
            b.typ = 11;
            b.x1 = row.x1;
            b.y1 = row.y1;
            b.xSize = b.xVerkligSize = row.textH;
            b.ySize = b.yVerkligSize = row.textRot;
            b.filnamn = row.text[0];
            b.filID = i;
            const int index = append_bmpRecord(b);
            // The open only learns whether the picture can be shown, from its smallest share: the
            // view the page opens at is not set yet, the drawing decodes the share it shows.
            if (index < 0 || find_bitmap_in_cache(b.filnamn) != 0
                || load_project_bitmap_to_cache(index, QSize(1, 1)) != 0)
                continue;
            // A picture refused for its size is named once, one message for the page.
            const QString refused = bitmap_cache_take_refusal(b.filnamn);
            if (!refused.isEmpty() && !pictureRefusalShown) {
                pictureRefusalShown = true;
                errorMsg().text1 = refused;
                errorMsg().text2 = QString::number(kPictureMaxBytes >> 20);
                errorMsg().visa(kPictureTooLargeError);
            }
            // A picture whose file is missing shows a locked frame with its label and key.
            objektRecord frame;
            frame.aktiv = true;
            frame.lock = true;
            frame.typ = 11;
            frame.x1 = b.x1;
            frame.y1 = b.y1;
            frame.x2 = b.x1 + b.xSize;
            frame.y2 = b.y1 + b.ySize;
            frame.refID = index;
            frame.filID = i;
            append_objektRecord(frame);
            auto label = [&](const QString& text, int size, int dy) {
                textRecord t;
                t.Aktiv = true;
                t.Lock = true;
                t.typ = 17;
                t.RefID = index;
                t.Just = 1;
                t.Text[0] = text;
                t.Size = size;
                t.X1 = b.x1 + 10;
                t.Y1 = b.y1 + dy;
                append_textRecord(t);
            };
            label(lang_get_text(38, programSettings().languageIndex), 15, 10);
            label(b.filnamn, 10, 30);
        }
    }
    // The grip points of the loaded objects are collected by the editor after each redraw.
    return true;
}

bool oppnaKretsschema(bool log, bool withWireSpecs, bool syncWires)
{
    // 1-2. The analysis appends its display objects after the page's own objects and fills
    // the connection ends from 1.
    OpenPageState& open = doc().openPage;
    const qint32 objects = open.objektNasta;
    const qint32 texts = open.textNasta;
    open.connEndNasta = 1;
    open.objektNasta = objects;
    open.textNasta = texts;
    // 3-6.
    return analyse_circuit_page(log, withWireSpecs, syncWires);
}

void clear_listPage_extras()
{
    listPageExtras() = {};
}
