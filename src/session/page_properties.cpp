// Creating and changing drawing pages and their grid in the project store.
#include "session/page_properties.h"

#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

#include <QDateTime>
#include <cmath>

namespace
{

// The row of the active designation with exactly this name, created when there is none; 0 for
// an empty name.
int designation_by_name(const QString& name, int (*find)(const QString&), int (*create)(const QString&))
{
    if (name.isEmpty())
        return 0;
    // Both callbacks work with store rows above 0, so a result of 0 or less from the lookup means
    // no match, and the row made by `create` is returned instead.
    const int found = find(name);
    return found > 0 ? found : create(name);
}

} // namespace

// Lengths are stored in ten-thousandths of a millimetre: 2.5 mm becomes 25000. Rounding, not
// truncating, keeps a product that lands just below a whole number from losing a unit. The result
// must fit 32 bits, so lengths stay below about 214748 mm.
qint32 page_length_to_store(double millimetres)
{
    return static_cast<qint32>(std::nearbyint(millimetres * 10000.0));
}

// A `row` of 0 or less creates a page; otherwise that row is edited. The changes are gathered in a
// local copy and reach the page's row only after the number check. Returns the page's row, or 0
// when the number is taken.
int apply_newEditPage(int row, int type, const NewEditPageFields& fields, const PastePageTexts* pasted)
{
    const int slot = projectTranslationSlot();
    const computerSettingRecord_Memory& computer = programSettings().computerSetting;
    pageSummary page = row > 0 ? get_pageSummary(row) : pageSummary();
    // Kept because `page` is overwritten step by step, while the placement test needs the stored
    // values.
    const pageSummary old = page;

    const int inst = designation_by_name(fields.installation, find_instSummary, create_installation_by_name);
    const int loc = designation_by_name(fields.location, find_locSummary, create_location_by_name);
    const int func = designation_by_name(fields.func, find_funcSummary, create_function_by_name);
    const QDateTime now = QDateTime::currentDateTime();
    const qint32 number = static_cast<qint32>(std::nearbyint(fields.pageNumber));

    bool placementChanged = true;
    if (row <= 0) {
        page = pageSummary();
        page.created = now;
        page.created_anvandare_initialer = computer.anvandare_initialer;
        page.modified_anvandare_initialer = computer.anvandare_initialer;
        page.guid = new_guid_text();
        if (pasted) {
            page.beskrivning1 = pasted->beskrivning1;
            page.beskrivning2 = pasted->beskrivning2;
            page.sidTexter = pasted->sidTexter;
        }
    } else {
        // The description counts as placement only while `show_PageDesc` is on, and only in the
        // current translation slot.
        placementChanged = inst != old.inst_Ref || loc != old.loc_Ref || func != old.func_Ref
            || number != old.sidnummer
            || (computer.show_PageDesc && fields.description1 != old.beskrivning1[slot]);
    }
    page.modified = now;
    page.header_bibID = fields.ph_bibID;

    // The page's own row never counts as a clash, so keeping the number passes.
    if (find_page_by_sidnummer(inst, loc, func, number, row > 0 ? row : 0) > 0) {
        errorMsg().visa(26);
        return 0;
    }

    page.aktiv = true;
    page.inst_Ref = inst;
    page.loc_Ref = loc;
    page.func_Ref = func;
    page.sidnummer = number;
    page.typ = type;
    if (type == 2) {
        page.layoutX = page_length_to_store(fields.layoutX);
        page.layoutY = page_length_to_store(fields.layoutY);
        // An edit that leaves the placement alone keeps the four sort values.
        if (placementChanged) {
            page.lista_Sort_1 = page.lista_Sort_2 = page.lista_Sort_3 = page.lista_Sort_4 = 0;
        }
    } else {
        page.layoutX = page.layoutY = 0;
    }
    // Pasted texts fill a new page above in all their slots; the typed fields must not overwrite
    // the current one.
    if (!pasted) {
        page.beskrivning1[slot] = fields.description1;
        page.beskrivning2[slot] = fields.description2;
        for (int k = 0; k < kPageOwnTexts; ++k)
            page.sidTexter[k][slot] = fields.egnaTexter[k].trimmed();
    }
    // Type 3 pages store no grid, whatever the fields say.
    if (type == 3) {
        page.gridSettingOn = false;
        page.gridSetting = 0;
    } else {
        page.gridSettingOn = fields.gridSettingOn;
        page.gridSetting = page_length_to_store(fields.gridSet);
    }

    if (row > 0)
        put_pageSummary(row, page, true);
    else
        row = add_pageSummary(page);
    if (placementChanged)
        doc().announcePagesChanged();
    return row;
}

// Flips only the switch; the stored grid size survives being off and applies again when switched
// on.
void toggle_page_grid(int row)
{
    pageSummary page = get_pageSummary(row);
    if (!page.aktiv)
        return;
    page.gridSettingOn = !page.gridSettingOn;
    put_pageSummary(row, page, true);
}

// The size is stored even when `on` is false. An inactive row is left untouched.
void store_page_grid(int row, bool on, double sizeMillimetres)
{
    pageSummary page = get_pageSummary(row);
    if (!page.aktiv)
        return;
    page.gridSettingOn = on;
    page.gridSetting = page_length_to_store(sizeMillimetres);
    put_pageSummary(row, page, true);
}
