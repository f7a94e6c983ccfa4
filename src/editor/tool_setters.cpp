// The tool setters and insert commands of the drawing area: each ends the running tool, then
// arms its tool mode, after the user picked what to place where a pick is needed.
#include "editor/tool_setters.h"

#include "editor/editor_commands.h"
#include "editor/editor_windows.h"
#include "editor/grips.h"
#include "editor/paste_source.h"
#include "editor/text_properties.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_slot.h"
#include "model/bib_id.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/layout_service.h"
#include "model/library_lookups.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/symbib_state.h"
#include "model/symbib_types.h"
#include "render/open_page_model.h"
#include "render/page_frame.h"
#include "render/page_view_services.h"

namespace
{

// Tool modes armed here.
constexpr int kToolPlaceLibObject = 20;
constexpr int kToolZoomWindow = 100;
constexpr int kToolConnectionPoint = 120;
constexpr int kToolTerminalPoint = 124;
// Library categories of the search window: objects to place, layout symbols.
constexpr int kSearchPlaceObjects = 11;
constexpr int kSearchLayoutSymbols = 12;
constexpr int kHelpComponentSymbol = 431;
constexpr int kHelpInsertMacro = 562;
constexpr int kKindTerminal = 142;
constexpr int kKindRevision = 164;
constexpr int kKindCrossRefFirst = 150;
constexpr int kSpecialSymbolsTabText = 2149;

// Library object `bibID` exists in a linked library with kind `kind` (150 takes every cross
// reference kind). No message when it does not.
bool libraryObjectOfKind(qint32 bibID, qint32 kind)
{
    return bibID > 0 && !symbib_get_objekt_name_of_typ(0, bibID, kind, 0).isEmpty();
}

// The library search window's pick of category 11 for kind `kind` (0 any), or 0.
qint32 pickToPlace(qint32 preselected, qint32 kind)
{
    EditorWindows* windows = editorWindows();
    return windows ? windows->pickLibraryObject(kSearchPlaceObjects, preselected, kind) : 0;
}

// Tells that the project has no usable default library object of `kind`, and where the
// project's default objects are chosen.
void reportNoDefault(qint32 kind)
{
    const int language = programSettings().languageIndex;
    errorMsg().text1 = lang_get_text(get_symbibObjekt_typ_name_textNr(kind), language);
    errorMsg().text2 = lang_get_text(kSpecialSymbolsTabText, language);
    // "No ##1 is chosen for placing", naming the tab ##2 of the project settings where it is.
    errorMsg().visa(617);
}

// Places the project's default library object of `kind` kept in `setting`. The menu and the
// ribbon offer the command only with a setting; a key may still run it without one.
void insertDefault(qint32 setting, qint32 kind)
{
    if (libraryObjectOfKind(setting, kind)) {
        start_libObject_placement(setting, 0);
        return;
    }
    reportNoDefault(kind);
}

// A linked library holds an object of `kind` in use (not withdrawn), which the library search
// offers.
bool linkedLibraryHolds(qint32 kind)
{
    for (int n = 1; n <= 10; ++n) {
        if (doc().projectSetting.symbolDatabas_A1[size_t(n)].isEmpty() || !symbib_valid_slot(n))
            continue;
        for (int e = 2; e < symbibSlot(n).entryCount(); ++e)
            if (symbib_get_index_typ(n, e) == kind && symbib_get_index_status(n, e) == 0)
                return true;
    }
    return false;
}

} // namespace

void empty_placing_template()
{
    OpenPageState& p = doc().openPage;
    p.objektInserted = p.objektNasta;
    p.textInserted = p.textNasta;
    p.bmpInserted = p.bmpNasta;
}

void arm_placing_tool(int toolMode)
{
    EditorState& s = editorState();
    s.grabbedObject = -1;
    s.toolMode = toolMode;
    s.dragStart.setX(0);
    s.dragPoint.setX(-1);
    start_timer_moveOK();
}

void menu_newGraphics(int mode)
{
    cancel_tool();
    editorState().toolMode = mode;
}

void menu_newText()
{
    new_text_from_dialog();
}

void set_zoom_window_tool()
{
    // Without a running tool there is nothing to end and nothing to redraw.
    if (editorState().toolMode != 0)
        cancel_tool();
    editorState().toolMode = kToolZoomWindow;
}

void set_connection_tool(int mode)
{
    cancel_tool();
    editorState().grabbedObject = -1;
    editorState().toolMode = mode;
    start_timer_moveOK();
}

void connection_graphic_dialog()
{
    EditorWindows* windows = editorWindows();
    const int kind = windows ? windows->pickConnectionType(0) : 0;
    if (kind >= 32 && kind <= 52)
        set_connection_tool(kind);
    else
        redraw_screen();
}

void connClick()
{
    cancel_tool();
    editorState().toolMode
        = openSymbibObjectType == kKindTerminal ? kToolTerminalPoint : kToolConnectionPoint;
}

void start_libObject_placement(qint32 bibID, qint32 componentBibID)
{
    if (bibID <= 0 || !pageActive)
        return;
    cancel_tool();
    empty_placing_template();
    if (!add_libSymbol_graphics(false, 0, 0, 1, 0, bibID)) {
        // The message names the library object by its number.
        errorMsg().visa(602, bibID);
        return;
    }
    EditorState& s = editorState();
    s.placingBibID = bibID;
    s.placingComponentBibID = componentBibID;
    s.toolMode = kToolPlaceLibObject;
    s.dragStart.setX(0);
    s.dragPoint.setX(-1);
    start_timer_moveOK();
}

void infoga_user_symbolBibID(qint32 bibID)
{
    start_libObject_placement(bibID, 0);
}

void insert_new_object(int sortSearch, qint32 bibID)
{
    if (sortSearch == kSearchPlaceObjects)
        start_libObject_placement(bibID, 0);
    else if (sortSearch == kSearchLayoutSymbols && bibID > 0) {
        if (LayoutService* layout = layoutService())
            layout->insertLayoutObject(LayoutObjectWay::SearchPick, bibID);
    }
}

void menu_InfogaSymbol()
{
    cancel_tool();
    switch (sidaTyp_kind(doc().pageSetting.nuSidaTyp)) {
    case SidaTypKind::Circuit:
        start_libObject_placement(pickToPlace(0, 0), 0);
        break;
    case SidaTypKind::Layout:
        insert_layout_object(1);
        break;
    default:
        break;
    }
}

void insert_wirename()
{
    insertDefault(doc().projectSetting.wireName_symbol_bibID, 160);
}

void insert_wireSpec()
{
    insertDefault(doc().projectSetting.wireSpec_symbol_bibID, 162);
}

void insert_cable()
{
    insertDefault(doc().projectSetting.cable_symbol_bibID, 144);
}

void insert_terminal()
{
    insertDefault(doc().projectSetting.terminal_symbol_bibID, kKindTerminal);
}

void insert_BBconnection()
{
    insertDefault(doc().projectSetting.blackbox_symbol_bibID, 80);
}

void insert_crossRef()
{
    insertDefault(doc().projectSetting.crossRef_symbol_bibID, kKindCrossRefFirst);
}

void insert_revision()
{
    const qint32 setting = doc().projectSetting.rev_symbol_bibID;
    if (libraryObjectOfKind(setting, kKindRevision)) {
        start_libObject_placement(setting, 0);
        return;
    }
    if (!linkedLibraryHolds(kKindRevision)) {
        reportNoDefault(kKindRevision);
        return;
    }
    // Without a usable default the user picks the revision mark in the library search; a
    // default that names no revision mark is no object to look for there.
    const qint32 picked = pickToPlace(0, kKindRevision);
    if (libraryObjectOfKind(picked, kKindRevision))
        start_libObject_placement(picked, 0);
}

bool revision_mark_to_place()
{
    return libraryObjectOfKind(doc().projectSetting.rev_symbol_bibID, kKindRevision)
        || linkedLibraryHolds(kKindRevision);
}

void insert_Symbolkomp()
{
    cancel_tool();
    EditorWindows* windows = editorWindows();
    const qint32 component = windows ? windows->pickComponent(false, true, 0, kHelpComponentSymbol) : 0;
    if (component <= 0)
        return;
    // The component's symbol is a record of the component's own library.
    const qint32 symbol = komponent_get_symbol_ref(component);
    if (symbol > 0)
        start_libObject_placement(bibID_make(bibID_get_library(component), symbol), component);
}

void insert_makro()
{
    cancel_tool();
    EditorWindows* windows = editorWindows();
    QString file;
    qint32 slot = 0;
    if (!windows || !windows->pickMacro(kHelpInsertMacro, file, slot))
        return;
    // The macro's objects follow the pointer relative to the macro's origin.
    editorState().dragPoint = QPoint(0, 0);
    paste_from_source(PasteSource::MacroFile, file, slot);
}

void insert_layout_object(int way)
{
    cancel_tool();
    if (way < int(LayoutObjectWay::FromPlacedSymbol) || way > int(LayoutObjectWay::WithoutComponent))
        return;
    if (LayoutService* layout = layoutService())
        layout->insertLayoutObject(LayoutObjectWay(way), 0);
}

void infoga_gravyrKretsschema()
{
    cancel_tool();
    if (LayoutService* layout = layoutService())
        layout->insertSymbolGravyr();
}

void infoga_gravyrDatabas()
{
    cancel_tool();
    if (LayoutService* layout = layoutService())
        layout->insertGravyr();
}

void infoga_skena()
{
    cancel_tool();
    if (LayoutService* layout = layoutService())
        layout->insertSkena();
}

void infoga_kabelkanal()
{
    cancel_tool();
    if (LayoutService* layout = layoutService())
        layout->insertKabelkanal();
}
