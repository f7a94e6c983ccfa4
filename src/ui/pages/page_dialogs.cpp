// New drawing pages, list page properties and the page grid dialog.
#include "ui/pages/page_dialogs.h"

#include "editor/editor_commands.h"
#include "editor/symbol_editor_open.h"
#include "lists/lista_generate.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "session/page_properties.h"
#include "ui/number_edit.h"
#include "ui/pages/edit_grid_form.h"
#include "ui/pages/list_page_properties_form.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/projectsetup/designation_combos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableWidget>

namespace
{

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// "Create circuit diagram", "New cover sheet", "Edit layout": a caption with the page type's name.
QString page_caption(int captionText, int type)
{
    return lang_get_text_params(captionText, programSettings().languageIndex, text(229 + type));
}

} // namespace

void new_page_dialog(int type, bool fromTree)
{
    if (type < 1 || type > 3 || doc().projectFolder.isEmpty())
        return;
    cancel_tool();
    TnewEditPage& form = newEditPage();
    const pageSetting_Memory& page = doc().pageSetting;
    if (fromTree) {
        // The designation of the group the user right-clicked in the project tree.
        const TreeSelection& sel = projectTree().sel;
        form.installation->setCurrentText(sel.inst > 0 ? get_instSummary_name(sel.inst) : QString());
        form.location->setCurrentText(sel.loc > 0 ? get_locSummary_name(sel.loc) : QString());
        form.func->setCurrentText(sel.func > 0 ? get_funcSummary_name(sel.func) : QString());
    } else if (page.ref_nuSida > 0) {
        form.installation->setCurrentText(page.nuInstallation);
        form.location->setCurrentText(page.nuLocation);
        form.func->setCurrentText(page.nuFunction);
    }
    static const int helpByType[] = { 0, 200, 210, 215 };
    form.setWindowTitle(page_caption(type == 3 ? 1200 : 1203, type));
    form.helpContext = helpByType[type];
    form.gridSettingOn->setChecked(true);
    form.typ = type;
    form.ph_bibID = 0;
    fill_instLocFunc_combos();
    form.filID_EDP = 0;
    form.FormShow();
    if (form.showCentred() != 1)
        return;
    const int row = apply_newEditPage(0, type, form.fields());
    if (row > 0 && programSettings().computerSetting.openNewPage)
        oppnaSida(1, 0, 1, -1, -1, row, 1);
}

NewEditPageFields fill_newEditPage_from_page(int row)
{
    const pageSummary page = get_pageSummary(row);
    const int slot = projectTranslationSlot();
    TnewEditPage& form = newEditPage();
    NewEditPageFields f = form.fields();
    f.installation = get_instSummary_name(page.inst_Ref);
    f.location = get_locSummary_name(page.loc_Ref);
    f.func = get_funcSummary_name(page.func_Ref);
    f.pageNumber = page.sidnummer;
    f.description1 = page.beskrivning1[slot];
    f.description2 = page.beskrivning2[slot];
    f.gridSettingOn = page.gridSettingOn;
    // A grid of 0 is offered as the smallest size the dialog takes.
    f.gridSet = std::max(page.gridSetting, 1) / 10000.0;
    if (page.typ == 2) {
        // A layout page stored without a size opens at the size of its drawing header's sheet:
        // that is the size it shows.
        qint32 width = page.layoutX;
        qint32 height = page.layoutY;
        if (width <= 0 || height <= 0)
            drawing_header_page_size(doc().projectSetting.pageHeaderFil[2], width, height);
        if (width > 0 && height > 0) {
            f.layoutX = width / 10000.0;
            f.layoutY = height / 10000.0;
        }
    }
    f.ph_bibID = page.typ == 3 ? page.header_bibID : 0;
    for (int k = 0; k < kPageOwnTexts; ++k)
        f.egnaTexter[k] = page.sidTexter[k][slot];
    form.setFields(f);
    form.typ = page.typ;
    if (page.typ >= 1 && page.typ <= 3)
        form.setWindowTitle(page_caption(1202, page.typ));
    return form.fields();
}

NewEditPageFields newEditPage_fields_to_store(int row, const NewEditPageFields& shown)
{
    NewEditPageFields f = newEditPage().fields();
    const pageSummary page = get_pageSummary(row);
    // A size shown but not changed is written back as stored: a size of 0, shown as the sheet's
    // size (or at the fields' smallest), stays 0 and keeps following the sheet.
    if (page.typ == 2 && f.layoutX == shown.layoutX && f.layoutY == shown.layoutY) {
        f.layoutX = page.layoutX / 10000.0;
        f.layoutY = page.layoutY / 10000.0;
    }
    return f;
}

void lista_properties_dialog(int row, int type)
{
    if (row <= 0 || doc().projectFolder.isEmpty())
        return;
    TlistaEgenskaper& form = listaEgenskaper();
    form.pageFilID = row;
    form.fillListTypes();
    fill_instLocFunc_combos();
    form.setWindowTitle(text(1202).replace(
        QStringLiteral("##1"), form.listTyp->itemText(TlistaEgenskaper::itemOfListType(type))));
    form.helpContext = 260;
    if (!form.FormShow() || form.showCentred() != 1)
        return;
    if (form.skapaNeed) {
        delete_page_node(row);
        generate_lista(form.list_typ, row, true, false, false, true);
    } else {
        // The page keeps its place in the tree while its rows are sorted: a table of pages
        // orders its own sheets by it.
        // The engraving list is generated again instead, and its generation tells its own
        // failure.
        if (form.sortNeed && !resort_lista_page(row) && get_pageSummary(row).typ != 15)
            show_lista_write_error(row);
        delete_page_node(row);
        ProjectTreeNode* node = add_page_node(row);
        sort_projektMMTree();
        // The page's node stays the one the user works on, open on its sheets.
        if (node) {
            projectTree().selectNode(node);
            projectTree().expandNode(node);
        }
    }
    if (doc().pageSetting.ref_nuSida == row)
        reopen_page_keep_view();
}

void reopen_page_keep_view()
{
    const pageSetting_Memory& page = doc().pageSetting;
    RenderState& view = renderState();
    const int left = view.viewLeftX, right = view.viewRightX, top = view.viewTopY, bottom = view.viewBottomY;
    oppnaSida(0, 0, 1, page.ref_NuLista, page.ref_NuListaID, page.ref_nuSida, 1);
    view.viewLeftX = left;
    view.viewRightX = right;
    view.viewTopY = top;
    view.viewBottomY = bottom;
    ritaOm(outputMode_screen, false);
    // The page's grid may have changed with it: the status bar shows the grid the page opened
    // with, as an open of a page from the tree does.
    update_statusBar(page.nuSidaTyp == 1 || page.nuSidaTyp == 2);
}

bool libObject_grid_dialog()
{
    const SymbolEditorState& editor = symbolEditor();
    if (editor.openSymbibObjekt <= 0)
        return false;
    TeditGrid& form = editGrid();
    form.FormShow();
    form.helpContext = 710;
    form.gridSettingOn->setChecked(editor.gridOn);
    form.gridSet->setValue(editor.gridS);
    if (form.showCentred() != 1)
        return false;
    set_libObject_grid(form.gridSettingOn->isChecked(), form.gridSet->value());
    return true;
}

void page_grid_dialog(int row)
{
    const pageSummary page = get_pageSummary(row);
    if (!page.aktiv)
        return;
    TeditGrid& form = editGrid();
    form.FormShow();
    form.helpContext = 710;
    form.gridSettingOn->setChecked(page.gridSettingOn);
    form.gridSet->setValue(std::max(page.gridSetting, 1) / 10000.0);
    if (form.showCentred() != 1)
        return;
    store_page_grid(row, form.gridSettingOn->isChecked(), form.gridSet->value());
    const pageSummary stored = get_pageSummary(row);
    if (row == doc().pageSetting.ref_nuSida) {
        reopen_page_keep_view();
        // The page open takes the grid from the page as well; set here, the view snaps to
        // it at once whatever the open does.
        set_page_grid(stored.gridSettingOn, stored.gridSetting);
    }
    update_statusBar(true);
}
