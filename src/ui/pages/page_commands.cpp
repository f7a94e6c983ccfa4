// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
#include "ui/pages/page_commands.h"

#include "editor/editor_commands.h"
#include "editor/page_copy.h"
#include "editor/page_erase_objects.h"
#include "model/copy_buffer_a.h"
#include "model/designation_links.h"
#include "model/error_service.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "session/page_properties.h"
#include "ui/main_window_widget.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/pages/page_dialogs.h"
#include "ui/pages/page_list_editor.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_commands.h"

#include <QCursor>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

// Carries out the main window's page commands: moving between pages, zooming, setting the origin,
// and creating, copying, erasing and editing pages. The open page is known from doc().pageSetting,
// where ref_nuSida is its row and nuSidaTyp its type. Commands that need a project or an open page
// return silently without one, except sb_openSida, which calls projekt_formOpen when there is no
// project. Changes are stored first and the view is reopened or closed afterwards, so that the
// screen follows the stored pages.
void openLastPage()
{
    const pageSetting_Memory& page = doc().pageSetting;
    if (!doc().projectFolder.isEmpty() && page.pageUpSida_ID > 0)
        open_tree_page(page.pageUpSida_ID, page.pageUpSida_Lista, page.pageUpSida_ListaID);
}

void openNextPage()
{
    const pageSetting_Memory& page = doc().pageSetting;
    if (!doc().projectFolder.isEmpty() && page.pageDownSida_ID > 0)
        open_tree_page(page.pageDownSida_ID, page.pageDownSida_Lista, page.pageDownSida_ListaID);
}

void openlastOpenedPage()
{
    const int row = doc().lastOpenedPageRef;
    const PageOpenState& opened = pageOpenState();
    const pageSetting_Memory& page = doc().pageSetting;
    if (doc().projectFolder.isEmpty() || row <= 0)
        return;
    // A list page opens again at the sheet (and company entry) it showed.
    if (opened.lastOpenedList > 0) {
        // Row, sheet and entry are compared together, because two sheets of one list share a row:
        // with row 12 open at sheet 3, a last view of row 12 at sheet 1 is still another place to
        // go.
        if (row != page.ref_nuSida || opened.lastOpenedList != page.ref_NuLista
            || opened.lastOpenedListID != page.ref_NuListaID)
            open_tree_page(row, opened.lastOpenedList, opened.lastOpenedListID);
        // Leaves even when nothing had to be opened, so a list page never reaches the node lookup
        // below.
        return;
    }
    if (row == page.ref_nuSida)
        return;
    // Otherwise the node of the page itself decides where it opens.
    const int index = find_page_node_index(row);
    // Index 0 counts as not found; pagesTakingPart likewise begins at node 1.
    if (index <= 0)
        return;
    // Has to run first: the target is worked out from projectTree().sel, which this call fills
    // from the node.
    decode_tree_node(projectTree().nodesInOrder()[size_t(index)]);
    const TreePageTarget target = tree_selection_target(projectTree().sel);
    if (target.row > 0)
        open_tree_page(target.row, target.lista, target.listaID);
}

void zoom_w()
{
    set_zoom_window_tool();
}

void zoom_in_step()
{
    zoom_in();
}

void zoom_out_step()
{
    zoom_out();
}

void mnu_origoSet()
{
    const pageSetting_Memory& page = doc().pageSetting;
    // The origin can be set only on a page of type 1 or 2 whose view is ready.
    if (!renderState().zoomReady || doc().projectFolder.isEmpty()
        || (page.nuSidaTyp != 1 && page.nuSidaTyp != 2))
        return;
    auto* form = qobject_cast<TMain_form*>(mainWindowWidget());
    if (!form)
        return;
    // The position can lie outside the area: with the area's top at screen y 200 and the pointer
    // at 80 on the ribbon, y becomes -120.
    const QPoint pixel = form->drawingArea()->mapFromGlobal(QCursor::pos());
    // Chosen from the ribbon or a menu the pointer is off the page: the pick tool takes the
    // next click on the page instead.
    if (!set_coordOrigin_at_pixel(pixel.x(), pixel.y()))
        menu_newGraphics(19);
}

void mnu_newKrets()
{
    // false tells new_page_dialog to take the designation from the open page instead of the tree
    // selection. With no page open, the boxes keep what they held.
    new_page_dialog(1, false);
}

void mnu_newLayout()
{
    new_page_dialog(2, false);
}

void sb_openSida()
{
    if (doc().projectFolder.isEmpty()) {
        projekt_formOpen();
        return;
    }
    auto* form = qobject_cast<TMain_form*>(mainWindowWidget());
    if (!form || !form->treeForm())
        return;
    TpTree* treeWindow = form->treeForm();
    ProjectTreeView* view = active_project_tree_view();
    // A docked tree counts as shown without asking whether its window is visible.
    const bool treeShown = form->treeDocked() || treeWindow->isVisible();
    if (treeShown && view) {
        // The tree is in view: the page button opens what is selected in it.
        treeWindow->treeOpenedByPageButton = false;
        // click_oppnaSida takes no argument, so the current item must be decoded into the tree's
        // selection before it is called.
        decode_tree_node(ProjectTreeView::nodeOf(view->tree()->currentItem()));
        click_oppnaSida();
        view->tree()->setFocus();
        return;
    }
    // Show the tree for a pick; opening a page closes it again.
    treeWindow->treeOpenedByPageButton = true;
    form->tbW_setExtraWindowsVisible(1);
    form->show_pTree_form(false);
}

void sb_EgenskaperSida()
{
    const pageSetting_Memory& page = doc().pageSetting;
    if (page.nuSidaTyp <= 0 || page.ref_nuSida <= 0)
        return;
    // Type 5 gets the page dialog, types 12 and 74 the list dialog; types 20 to 69 and those from
    // 80 up have no properties here.
    if (page.nuSidaTyp <= 9)
        edit_page_properties(page.ref_nuSida);
    else if (page.nuSidaTyp <= 19 || (page.nuSidaTyp >= 70 && page.nuSidaTyp <= 79))
        lista_properties_dialog(page.ref_nuSida, page.nuSidaTyp);
}

namespace
{

constexpr qint32 kNothingFoundError = 204;

// The pages of the tree that a page command takes, in tree order: page `row`, or with row 0
// every marked page; the entries below a company list are no pages of their own.
std::vector<int> pagesTakingPart(int row)
{
    // Several nodes can carry the same row, and each row is kept once so that no page is copied or
    // erased twice: nodes with rows 5, 8, 5 give 5, 8. Rows rather than node pointers are
    // returned, so the result stays valid if erasing changes the tree.
    std::vector<int> rows;
    const std::vector<ProjectTreeNode*> nodes = projectTree().nodesInOrder();
    for (size_t i = 1; i < nodes.size(); ++i) {
        const ProjectTreeNode* node = nodes[i];
        if (!isPageImage(node->image) || isCompanyEntryNode(node))
            continue;
        const bool takes = row > 0 ? node->data == row : isMarkedImage(node->image);
        if (takes && std::find(rows.begin(), rows.end(), node->data) == rows.end())
            rows.push_back(node->data);
    }
    return rows;
}

bool userConfirmsErase(int count)
{
    TeMessage& question = eMessage();
    // Question 7 is put for a single page, 6 for several, with the count in tal1. Any answer but 1
    // leaves the pages alone.
    question.questionNr = count == 1 ? 7 : 6;
    question.tal1 = count;
    question.visashowmodal();
    return question.svar == 1;
}

} // namespace

void copy_erase_pages(int row, bool copy, bool erase)
{
    if (doc().projectFolder.isEmpty() || (!copy && !erase))
        return;
    // Noted before any page is touched, as the view is restored from these values at the end.
    // openRow drops to 0 if the open page is erased.
    int openRow = doc().pageSetting.ref_nuSida;
    const int openLista = doc().pageSetting.ref_NuLista;
    const int openListaID = doc().pageSetting.ref_NuListaID;
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    // A plain erase skips the clearing and leaves the buffer's content. If clearing fails, nothing
    // is erased either, so a cut cannot lose pages that were not copied.
    if (copy && !clear_copyTarget()) {
        errorMsg().text1 = programSettings().copyBufferAFileName;
        errorMsg().visa(9);
    } else {
        const std::vector<int> rows = pagesTakingPart(row);
        if (rows.empty()) {
            errorMsg().visa(kNothingFoundError);
        } else if (!erase || userConfirmsErase(static_cast<int>(rows.size()))) {
            if (copy)
                append_page_copy_header();
            TutskriftProgress& progress = utskriftProgress();
            // The progress window gets 4 for a copy, 6 for a cut and 7 for an erase.
            progress.utskriftTyp = !erase ? 4 : copy ? 6 : 7;
            progress.visaForm();
            progress.setMaximum(ProgressBar::progress1, static_cast<qint32>(rows.size()));
            bool circuitPagesErased = false;
            for (const int page : rows) {
                // With marked pages the cancel button ends the run; the pages done so far stay.
                if (row == 0 && progress.isCancelled())
                    break;
                progress.progress1_new_stepIt(1);
                // Copied before it is erased, while its content can still be read. Cancelling is
                // tested only between pages, so a cut page is never left half done.
                if (copy)
                    copy_page_to_bufferA(page);
                if (!erase)
                    continue;
                // The type is read before the erase, which may leave the row without it.
                const bool circuit = get_pageSummary(page).typ == 1;
                if (erase_page_with_objects(page, true) > 0 && circuit)
                    circuitPagesErased = true;
                // Asks whether the row is still active instead of assuming success, so an open
                // page that could not be erased is reopened below.
                if (!get_pageSummary(page).aktiv && page == openRow)
                    openRow = 0;
            }
            // Done once after the loop, also after a cancelled run, if at least one circuit page
            // went.
            if (circuitPagesErased)
                finish_erased_circuit_pages();
            progress.taBortForm();
        }
    }
    // Reached after an error or a refused question too, so the open page is reopened even when
    // nothing changed.
    if (openRow <= 0 || !get_pageSummary(openRow).aktiv)
        close_page_view();
    else
        oppnaSida(1, 0, 1, openLista, openListaID, openRow, 1);
}

void copy_erase_pages(int mode)
{
    // Mode 0 gives copy alone, 1 both, 2 erase alone. Any other mode gives neither, and the call
    // returns at once.
    copy_erase_pages(0, mode == 0 || mode == 1, mode == 1 || mode == 2);
}

void editPages_dialog(bool fromSelection)
{
    if (doc().projectFolder.isEmpty())
        return;
    if (fromSelection && count_marked_pages() == 0)
        return;
    TeditPages& form = editPages();
    form.only_selected = fromSelection;
    form.FormShow();
    if (form.showCentred() != 1)
        return;
    add_page_node(0);
    projektChanged(true);
    if (doc().pageSetting.ref_nuSida > 0) {
        select_page_node();
        reopen_page_keep_view();
    }
}

void edit_page_properties(int pageRow)
{
    // A copy from before the write, needed below to see whether the designation or number changed.
    const pageSummary old = get_pageSummary(pageRow);
    if (pageRow <= 0 || !old.aktiv)
        return;
    // Holds what the controls show after rounding and clamping, not the stored values.
    // newEditPage_fields_to_store compares against it to recognise a layout size the user left
    // alone.
    const NewEditPageFields shown = fill_newEditPage_from_page(pageRow);
    TnewEditPage& form = newEditPage();
    fill_instLocFunc_combos();
    form.helpContext = 250;
    // Must be set before FormShow: a row above 0 keeps the page's number from being replaced by a
    // proposal, and okClick uses it to leave the page itself out of the clash check.
    form.filID_EDP = pageRow;
    form.FormShow();
    if (form.showCentred() != 1)
        return;
    if (apply_newEditPage(pageRow, old.typ, newEditPage_fields_to_store(pageRow, shown)) <= 0)
        return;
    const pageSummary now = get_pageSummary(pageRow);
    // A circuit page moved from number 12 to 13 is linked again; a changed description alone is
    // not.
    if (old.typ == 1
        && (now.inst_Ref != old.inst_Ref || now.loc_Ref != old.loc_Ref || now.sidnummer != old.sidnummer)) {
        // The partners of cross references are chosen by page designation and number.
        link_crossRef_partners(0, 0, QString());
    }
    if (doc().pageSetting.ref_nuSida > 0)
        reopen_page_keep_view();
}
