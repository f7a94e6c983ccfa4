// The wire name and wire specification dialog's model: both sides prepared from what the caller
// hands over, the wire type's texts, and the store of the specification and of an edited wire
// name together with the wire names of its group.
#include "editor/wire_edit_spec_model.h"

#include "editor/object_at_point.h"
#include "editor/object_dialog_common.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/designation_lookups.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "model/wire_numbers.h"

#include <cmath>

namespace
{

// The values go in by position, so their order has to follow the members of TypeRowValues. Both
// the type texts and the total price are fed from here, which keeps the two on the same figures.
TypeRowValues rowValues(const wireRowRecord& r)
{
    return { r.c1_x100, r.c2_unit, r.c12_x100, r.c13_unit, r.c6_value, r.c7_unit, r.c8_x100, r.c9_x100 };
}

// Gives nullptr for an id or row below 1, and also when the cache answers with a slot of another
// row, so callers have a single test for "no wire type chosen".
const wireDBCacheSlot* chosenType(qint32 bibID, qint32 row)
{
    if (bibID < 1 || row < 1)
        return nullptr;
    const wireDBCacheSlot* type = wireDB_cached_type(bibID, row);
    return type && type->row == row ? type : nullptr;
}

} // namespace

TwireEditSpecModel& wireEditSpec()
{
    // One instance lives for the whole run and its fields keep their values between uses, so a
    // caller has to set the row ids and the two Ny flags before each FormShow.
    static TwireEditSpecModel model;
    return model;
}

bool TwireEditSpecModel::usesInstLoc()
{
    return doc().projectSetting.useInstLocWirename;
}

void TwireEditSpecModel::reset_wireKommentar_texter()
{
    wireKommentar_texter = translationArray15 {};
}

void TwireEditSpecModel::FormShow()
{
    modalResult = 0;
    const size_t slot = size_t(projectTranslationSlot());
    // 3. The specification side.
    if (wireSpecNy) {
        // A row left from an earlier use would make the store overwrite that specification; 0
        // sends it down the branch that takes a new row.
        wireSpecFilID = 0;
        vald_wire_bibID = vald_wire_bibID_ID = 0;
        clear_wire_type_info();
        wireLengthEdit = 0;
        descriptionEdit1.clear();
        specTabsVisible = true;
    } else if (wireSpecFilID < 1 || wireSpecFilID >= familyRowCount<pageWireSpec>()) {
        specTabsVisible = false;
    } else {
        specTabsVisible = true;
        const pageWireSpec s = get_pageWireSpec(wireSpecFilID);
        if (s.aktiv) {
            // Lengths are stored in tenths: 125 in the row shows as 12.5 here, and the store
            // multiplies by 10 again.
            wireLengthEdit = s.wireLength / 10.0;
            descriptionEdit1 = s.wireKommentar[slot];
        }
        // The type is shown after the length has been set, because show_wire_type also works out
        // the total price from wireLengthEdit.
        vald_wire_bibID = s.wire_bibID;
        vald_wire_bibID_ID = s.wire_bibID_ID;
        show_wire_type();
    }
    // 4. The name side.
    if (wireNameFilID == 0 && wireNameNy) {
        nameTabVisible = true;
        wireNameDefEdit = doc().projectSetting.wireNameDef;
        // The name has no store row yet, so 0 is passed as its row; wireNameDefEditChange passes
        // wireNameFilID instead.
        wireNameEdit = make_wireNumber(wireNameDefEdit, wireName_pos_x, wireName_pos_y, 0);
    } else if (wireNameFilID < 1 || wireNameFilID >= familyRowCount<pageWire>()) {
        nameTabVisible = false;
    } else {
        nameTabVisible = true;
        const pageWire w = get_pageWire(wireNameFilID);
        wireNameEdit = w.wireNumber;
        wireNameDefEdit = w.wireNameDef;
        // The position comes from the stored wire, so a numbering mode chosen later proposes a
        // number for where the wire stands and not for a point the caller left here.
        wireName_pos_x = w.x1;
        wireName_pos_y = w.y1;
    }
    // 5.
    symBibEdit = symbol_bibID < 1
        ? QString()
        : symbib_get_objekt_name(programSettings().computerSetting.showSID, symbol_bibID);
    // 6.
    specTabActive = (symbol_bibID_typ == 162 && specTabsVisible) || !nameTabVisible;
    // 7. The group of the wire name being edited.
    editorState().collectedWireNames.clear();
    // The group is collected now, while the number and the references are still the ones before
    // the edit. A new name or an empty number has no group, and the list was emptied above so that
    // none from an earlier dialog remains.
    if (wireNameFilID > 0 && !wireNameNy && !wireNameEdit.isEmpty())
        collect_pageWires_by_number(wire_inst_Ref, wire_loc_Ref, wireNameEdit);
}

void TwireEditSpecModel::wireNumberTyped()
{
    wireNameDefEdit = 0;
}

void TwireEditSpecModel::wireNameDefEditChange(int mode)
{
    wireNameDefEdit = mode;
    // Mode 0 leaves the number in the field as it is.
    if (mode > 0)
        wireNameEdit = make_wireNumber(mode, wireName_pos_x, wireName_pos_y, wireNameFilID);
}

// The closing price update looks the type up by vald_wire_bibID and vald_wire_bibID_ID, which are
// not cleared here; FormShow sets them to 0 before calling this.
void TwireEditSpecModel::clear_wire_type_info()
{
    info = TypeInfoTexts {};
    info.name = QString(); // the window shows "(none)"
    valuta_faktor = 0;
    update_wire_total_price();
}

void TwireEditSpecModel::show_wire_type()
{
    const wireDBCacheSlot* type = chosenType(vald_wire_bibID, vald_wire_bibID_ID);
    if (!type) {
        clear_wire_type_info();
        return;
    }
    const wireRowRecord& row = type->currentRow;
    info = TypeInfoTexts {};
    info.name = bibID_prefix_name(
        programSettings().computerSetting.showSID, vald_wire_bibID, type->header.symbolNamn);
    info.order = row.c5_text;
    info.colour1 = row.c3_text;
    info.colour2 = row.c4_text;
    // This text is always taken from slot 0, unlike the specification's own comment, which follows
    // the project's translation slot.
    info.description = type->header.beskrivning[0];
    // The factor is kept in the model so that a changed length needs only update_wire_total_price
    // and not a refill of all the texts.
    valuta_faktor = fill_type_info(info, *type, vald_wire_bibID, rowValues(row));
    update_wire_total_price();
}

void TwireEditSpecModel::update_wire_total_price()
{
    const wireDBCacheSlot* type = chosenType(vald_wire_bibID, vald_wire_bibID_ID);
    info.total = type_total_text(
        info, type, type ? rowValues(type->currentRow) : TypeRowValues {}, valuta_faktor, wireLengthEdit);
}

bool TwireEditSpecModel::takeWireType(qint32 bibID, qint32 row)
{
    // Checked before anything is assigned, so a pick that cannot be found leaves the earlier type
    // and its texts in place.
    if (!chosenType(bibID, row))
        return false;
    vald_wire_bibID = bibID;
    vald_wire_bibID_ID = row;
    show_wire_type();
    return true;
}

bool TwireEditSpecModel::takeLibrarySymbol(qint32 bibID)
{
    const QString name = picked_symbol_name(symbol_bibID, bibID, symbol_bibID_typ);
    // An empty name means the pick was refused; the earlier symbol and its shown name stay.
    if (name.isEmpty())
        return false;
    symbol_bibID = bibID;
    symBibEdit = name;
    return true;
}

bool TwireEditSpecModel::store_wireNameSpec()
{
    bool ok = true;
    // The two modes are independent: a dialog may carry a specification, a name or both, and each
    // is checked only when it is in use.
    const bool specMode = wireSpecNy || wireSpecFilID > 0;
    const bool nameMode = wireNameNy || wireNameFilID > 0;
    // 1.
    if (specMode && (vald_wire_bibID < 1 || vald_wire_bibID_ID < 1)) {
        // No return here: the name check below still runs, so one press of OK can report both
        // problems.
        errorMsg().visa(264);
        ok = false;
    }
    // 2.
    if (!usesInstLoc()) {
        installation.clear();
        location.clear();
    }
    installation = installation.trimmed();
    location = location.trimmed();
    // Trimmed before the search for a used number, so that "W1 " and "W1" count as the same name
    // and the stored text is the one that was checked.
    wireNameEdit = wireNameEdit.trimmed();
    // 3.
    const qint32 inst = designation_row_created(installation, true);
    const qint32 loc = designation_row_created(location, false);
    // 4.
    if (nameMode) {
        QString address;
        if (wireNameEdit.isEmpty()) {
            ok = false;
        } else if (find_wireNumber_used(-1, inst, loc, wireNameEdit, address)) {
            errorMsg().text1 = wireNameEdit;
            errorMsg().text2 = address;
            errorMsg().visa(203);
            ok = false;
        }
    }
    if (!ok)
        return false;
    // 5.
    if (symbib_get_header_by_id(symbol_bibID).typ != symbol_bibID_typ) {
        // The symbol has to be of the kind the dialog was opened for, since the kind decides below
        // whether it goes to the specification (162) or to the wire name (160).
        errorMsg().text1 = symbib_get_objekt_name(false, symbol_bibID);
        errorMsg().visa(610);
        return false;
    }
    // 6.
    if (specMode) {
        const size_t slot = size_t(projectTranslationSlot());
        pageWireSpec s;
        qint32 row = wireSpecFilID;
        if (row > 0 && row < familyRowCount<pageWireSpec>()) {
            // Starting from the stored record keeps the fields that the dialog does not set.
            s = get_pageWireSpec(row);
        } else {
            // A new specification starts from the dialog's comments in every language; one
            // brought back by undo or redo keeps its GUID.
            row = next_free_pageWireSpec();
            s.guid = recreate_guid.isEmpty() ? new_guid_text() : recreate_guid;
            s.wireKommentar = wireKommentar_texter;
        }
        s.aktiv = true;
        s.wire_bibID = vald_wire_bibID;
        s.wire_bibID_ID = vald_wire_bibID_ID;
        // Rounded to whole tenths: 12.34 becomes 123 and shows as 12.3 the next time.
        s.wireLength = qint32(std::nearbyint(wireLengthEdit * 10));
        // Has to follow the copy of wireKommentar_texter, which would otherwise overwrite the
        // description typed for this language.
        s.wireKommentar[slot] = descriptionEdit1;
        if (symbol_bibID_typ == 162)
            s.symbol_bibID = symbol_bibID;
        // A row above 0 is an existing or free one and is written in place; otherwise the record
        // is appended. Either way wireSpecFilID then tells the caller where it is.
        if (row > 0)
            put_pageWireSpec(row, s);
        else
            row = add_pageWireSpec(s);
        wireSpecFilID = row;
    }
    // 7.
    wire_inst_Ref = inst;
    wire_loc_Ref = loc;
    // 8.
    if (wireNameFilID > 0 && wireNameFilID < familyRowCount<pageWire>()) {
        // Only a name that already has a row is written here; for a new one the caller finds the
        // checked values in the model's fields.
        pageWire w = get_pageWire(wireNameFilID);
        bool switchedOnline = false;
        // An offline name goes online as soon as its installation, location or number changes.
        if (w.offline && (w.inst_Ref != inst || w.loc_Ref != loc || w.wireNumber != wireNameEdit)) {
            w.offline = false;
            switchedOnline = true;
        }
        w.inst_Ref = inst;
        w.loc_Ref = loc;
        w.wireNumber = wireNameEdit;
        w.wireNameDef = wireNameDefEdit;
        if (symbol_bibID_typ == 160)
            w.symbol_bibID = symbol_bibID;
        put_pageWire(wireNameFilID, w);
        // The group follows only a name that was online before the edit. An offline "5" changed to
        // "7" goes online alone, and the other wires named "5" keep their number.
        if (!w.offline && !switchedOnline)
            rename_collected_pageWires(inst, loc, wireNameEdit);
    }
    // 9.
    modalResult = 1;
    return true;
}
