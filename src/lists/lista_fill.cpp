// The list page filler: the common filling of a sheet from the rows of the page's list page
// file, with reference cells that lead to the row's page, and the fillers per list type.
#include "lists/lista_fill.h"

#include "editor/symbol_editor_elements.h"
#include "formats/list_page_file.h"
#include "lists/lista14.h"
#include "lists/lista_cables.h"
#include "lists/lista_components.h"
#include "lists/lista_connections.h"
#include "lists/lista_engravings.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_io_rails.h"
#include "lists/lista_pages.h"
#include "lists/lista_parts.h"
#include "lists/lista_rows.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "render/border_zones.h"
#include "render/list_page_extras.h"
#include "render/project_tree.h"

#include <functional>
#include <optional>
#include <vector>

namespace
{

constexpr qint32 kErrorFill = 23;

std::optional<ReferenceCell> lista14Reference(qint32 code, const type1400& r)
{
    switch (code) {
    case 1406:
        return ReferenceCell { r.t1406, 12, r.t1407_ref_EDP, -1, -1, true };
    case 1407:
        if (r.t1406.isEmpty())
            return std::nullopt;
        return ReferenceCell { r.t1407, 12, r.t1407_ref_EDP, r.t1407_x, r.t1407_y, false };
    case 1408:
        return ReferenceCell { r.t1408, 12, r.t1407_ref_EDP, -1, -1, true };
    }
    return std::nullopt;
}

} // namespace

bool lista_append_cell(const textRecord& cell, qint32 y, const QString& text, const ReferenceCell* ref)
{
    OpenPageState& open = doc().openPage;
    if (!decltype(open.e_txt)::inRange(open.textNasta))
        return false;
    textRecord copy = cell;
    copy.Aktiv = true;
    // The frame marks a cell whose text lacks its translation; a copy on the sheet never moves.
    copy.Move = false;
    copy.Y1 += y;
    copy.Text[0] = text;
    if (ref) {
        copy.typ = ref->typ;
        copy.refSida = ref->page;
        copy.refLista = ref->sheet;
        // A list reference (15) keeps the list ID the template cell gives; a page reference has none.
        copy.refListaID = ref->typ == 15 ? cell.refListaID : 0;
        copy.refX = ref->x;
        copy.refY = ref->y;
    }
    open.e_txt[open.textNasta] = copy;
    // A long text runs on past its column, but is cut short where it would leave the sheet's frame.
    listPageExtras().textCells[open.textNasta] = sheet_frame_box();
    ++open.textNasta;
    return true;
}

bool lista_append_placed_cell(const textRecord& cell, qint32 x, qint32 y, qint32 w, qint32 h,
    const QString& text, const ReferenceCell* ref, qint32 subSheet)
{
    OpenPageState& open = doc().openPage;
    if (!decltype(open.e_txt)::inRange(open.textNasta))
        return false;
    textRecord copy = cell;
    copy.Aktiv = true;
    copy.Move = false;
    copy.Text[0] = text;
    // The cell object keeps the corner or edge middle of the cell it stands at.
    if (cell.FilID >= 0 && cell.FilID < 8) {
        const QPoint anchor = symbib_frame_anchor({ x, y, w, h }, cell.FilID);
        copy.X1 += anchor.x();
        copy.Y1 += anchor.y();
    }
    if (ref) {
        copy.typ = ref->typ;
        copy.refSida = ref->page;
        copy.refLista = ref->sheet;
        copy.refListaID = subSheet;
        copy.refX = ref->x;
        copy.refY = ref->y;
    }
    open.e_txt[open.textNasta] = copy;
    ++open.textNasta;
    return true;
}

std::vector<textRecord> lista_frame_cells(qint32 listType)
{
    const OpenPageState& open = doc().openPage;
    std::vector<textRecord> cells;
    for (int i = 0; i < open.textStart; ++i) {
        const textRecord& t = open.e_txt[i];
        if (lista_is_field_code(t.typ) && t.typ / 100 == listType)
            cells.push_back(t);
    }
    return cells;
}

bool fill_lista14_page(qint32 sheetIndex)
{
    return lista_fill_common<type1400>(
        14, sheetIndex, &get_type1400_row, &lista14_cellText, &lista14Reference);
}

namespace
{

// Names the list page file the filling refused for its size, once.
void reportRefusedListFile()
{
    QString& refused = listaTables().lista_refusedFile;
    if (refused.isEmpty())
        return;
    errorMsg().text1 = refused;
    errorMsg().text2 = QString::number(kListaMaxRows);
    errorMsg().text3 = QString::number(kListaMaxFileBytes >> 20);
    refused.clear();
    errorMsg().visa(kListFileTooLargeError);
}

bool fillListaPage(qint32 listType, qint32 sheet, qint32 sheet2, bool checkMode, bool& failed)
{
    bool ok = true;
    switch (listType) {
    case 10:
        ok = fill_lista10_page(sheet - 1);
        break;
    case 11:
        ok = fill_lista11_page(sheet - 1);
        break;
    case 12:
        ok = fill_lista12_page(sheet - 1);
        break;
    case 13:
        ok = fill_lista13_page(sheet - 1);
        break;
    case 14:
        ok = fill_lista14_page(sheet - 1);
        break;
    case 15:
        // An engraving list never fails to fill; a placeholder plate asks for the plate check.
        return fill_lista15_page(sheet - 1, checkMode);
    case 16:
        ok = fill_lista16_page(sheet - 1);
        break;
    case 17:
        ok = fill_lista17_page(sheet - 1, sheet2);
        break;
    case 18:
        ok = fill_lista18_page(sheet - 1);
        break;
    case 19:
        ok = fill_lista19_page(sheet - 1);
        break;
    case 70:
        ok = fill_lista70_page(sheet - 1);
        break;
    case 71:
        ok = fill_lista71_page(sheet - 1, sheet2);
        break;
    case 72:
        ok = fill_lista72_page(sheet - 1, sheet2);
        break;
    case 73:
        ok = fill_lista73_page(sheet - 1);
        break;
    case 74:
        ok = fill_lista74_page(sheet - 1);
        break;
    case 75:
        ok = fill_lista75_page(sheet - 1);
        break;
    default:
        // Types 76 to 79 have no rows.
        break;
    }
    if (ok)
        return false;
    failed = true;
    const pageSetting_Memory& p = doc().pageSetting;
    errorMsg().text1 = page_type_name(listType);
    errorMsg().text2 = get_page_designation(p.ref_nuSida, sheet, sheet2, false);
    errorMsg().visa(kErrorFill);
    return false;
}

} // namespace

bool fill_lista_page(qint32 listType, qint32 sheet, qint32 sheet2, bool checkMode, bool& failed)
{
    listaTables().lista_refusedFile.clear();
    const bool engravingCheck = fillListaPage(listType, sheet, sheet2, checkMode, failed);
    reportRefusedListFile();
    return engravingCheck;
}
