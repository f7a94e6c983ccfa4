// The page-open steps of the subsystems that are not built yet, each with the least behaviour
// a page open can go on with: nothing appended, nothing changed, no dialog.
#include "render/page_open_steps.h"

#include "model/annotation_service.h"
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/list_service.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/placed_object_editing.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/check_display.h"
#include "render/page_frame.h"

#include <algorithm>

bool draw_page_revisions(bool checkMode)
{
    AnnotationService* annotations = annotationService();
    return annotations == nullptr || annotations->drawPageRevisions(checkMode);
}

void rebuild_mattsattning_objects(bool allPages)
{
    if (AnnotationService* annotations = annotationService())
        annotations->rebuildDimensions(allPages);
}

void fill_lista_page(int type, int lista, int listaID, bool checkMode, bool& engravingCheck, bool& failed)
{
    engravingCheck = false;
    failed = false;
    if (ListService* lists = listService())
        lists->fillListaPage(type, lista, listaID, checkMode, engravingCheck, failed);
}

bool check_gravyr_lista_page(bool checkMode)
{
    ListService* lists = listService();
    return lists != nullptr && lists->checkGravyrListaPage(checkMode);
}

int generate_lista(int type, int row)
{
    ListService* lists = listService();
    return lists ? lists->generateLista(type, row) : 0;
}

bool analyse_circuit_page(bool log, bool withWireSpecs, bool syncWires)
{
    // The placed symbols are checked against the library first, so a withdrawn symbol is drawn
    // as its alternative.
    CircuitAnalysis* analysis = circuitAnalysis();
    const bool symbolsAsInLibrary = analysis == nullptr || analysis->checkPlacedSymbols(log);
    // The placed symbols of the page are laid with their library graphics, so the page shows
    // them.
    // Each group goes after the frame and the page's own objects, not over them.
    OpenPageState& open = doc().openPage;
    open.objektInserted = open.objektNasta;
    forEachOnOpenPage<pageSymbol_Memory>([](int row, const pageSymbol_Memory& symbol) {
        // A black box is drawn as its frame, never with a library object's graphics.
        if (symbol.typ != 10)
            add_libSymbol_graphics(
                true, symbol.x1, symbol.y1, std::max(symbol.symbol_bibID_ID, 1), row, symbol.symbol_bibID);
    });
    // The black boxes and the symbols' display objects (designations, terminals, cross
    // references) with their reports, for every symbol; the connection logic, wire names and
    // specifications and the wire objects only when every symbol is as in its library.
    if (analysis != nullptr)
        analysis->addSymbolObjects(log);
    if (!symbolsAsInLibrary) {
        // The connection findings of every symbol are reported also without the logic build.
        if (analysis != nullptr)
            analysis->reportSymbolConnections();
        return false;
    }
    return analysis == nullptr || analysis->analyseOpenCircuitPage(log, withWireSpecs, syncWires);
}

bool edit_symbol_properties(int index)
{
    PlacedObjectEditing* editing = placedObjectEditing();
    const OpenPageState& open = doc().openPage;
    if (!editing || !open.e_gfx.inRange(index))
        return false;
    return editing->editSymbolProperties(open.e_gfx[index].filID, false);
}

bool edit_crossRef_properties(int index)
{
    PlacedObjectEditing* editing = placedObjectEditing();
    const OpenPageState& open = doc().openPage;
    if (!editing || !open.e_gfx.inRange(index))
        return false;
    return editing->editCrossRefProperties(open.e_gfx[index].filID, false);
}

bool edit_cablePart_properties(int index)
{
    PlacedObjectEditing* editing = placedObjectEditing();
    const OpenPageState& open = doc().openPage;
    if (!editing || !open.e_gfx.inRange(index))
        return false;
    return editing->editCablePartProperties(open.e_gfx[index].filID, index, false);
}

void start_move_selection(int kind, int index, bool pickUp)
{
    // Only a graphic object is picked up here, and always by itself.
    PlacedObjectEditing* editing = placedObjectEditing();
    if (!editing || kind != 1 || !pickUp || !doc().openPage.e_gfx.inRange(index))
        return;
    editing->moveObject(index);
}
