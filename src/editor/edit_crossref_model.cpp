// The cross-reference dialog's model: the arrow choice by library symbol, the designation check of
// one page, the store of the cross reference and its logic row, and the edit of a placed one.
#include "editor/edit_crossref_model.h"

#include "editor/edit_symbol_properties.h"
#include "editor/grips.h"
#include "editor/object_dialog_common.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "model/designation_links.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/next_identifiers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "render/page_open.h"

#include <limits>

namespace
{

// The designation row of a name; 0 for an empty one, -1 for a name that does not exist.
qint32 existingRow(const QString& name, bool installation)
{
    if (name.isEmpty())
        return 0;
    const int row = installation ? find_instSummary(name) : find_locSummary(name);
    // A name that is not found becomes -1, so callers can tell it from an empty name, whose row 0
    // is valid.
    return row > 0 ? row : -1;
}

bool outgoing(qint32 kind)
{
    return kind >= 150 && kind <= 153;
}

bool incoming(qint32 kind)
{
    return kind >= 154 && kind <= 157;
}

} // namespace

TeditCrossRefModel& editCrossRef()
{
    static TeditCrossRefModel model;
    return model;
}

// Both directions share four logic types: 150 to 153 give 120 to 123, and 154 to 157 give 120 to
// 123 as well. The generic kind 158 must be replaced by the checked arrow first, since it would
// come out as 124.
qint32 crossRef_logic_typ(qint32 kind)
{
    return outgoing(kind) ? kind - 30 : kind - 34;
}

bool TeditCrossRefModel::usesInstLoc()
{
    return doc().projectSetting.useInstLocCrossRef;
}

// Fills the fields from a stored row and remembers that row in filID_EDV, which makes the next
// store an edit. The arrow button is not set here; on_Activate derives it from symbolNummer and
// the library symbol.
void TeditCrossRefModel::load_crossRef(const crossRefSymbol& c, qint32 row)
{
    x1 = c.x1;
    y1 = c.y1;
    symbolTyp = c.typ;
    filID_EDV = row;
    symbolUndoID = c.symbolUndoID;
    symbol_bibID = c.symbol_bibID;
    symbolNummer = c.symbol_bibID_ID;
    installation = designation_name(c.inst_Ref_not_used, true);
    location = designation_name(c.loc_Ref_not_used, false);
    symbolID = c.symbolID;
}

void TeditCrossRefModel::on_Activate()
{
    // Both flags are cleared on each activation, so a caller that needs one set must do it after
    // this call.
    force_skapa150relationer = false;
    offline_edit_crossRef = false;
    aktivera();
}

void TeditCrossRefModel::aktivera()
{
    apply_library_symbol(symbolNummer);
    symBibEdit = symbib_get_objekt_name(programSettings().computerSetting.showSID, symbol_bibID);
}

void TeditCrossRefModel::apply_library_symbol(qint32 n)
{
    const symbolBib_v200 h = symbib_get_header_by_id(symbol_bibID);
    // Without a library header the prefix, the checked arrow and arrowsEnabled stay as they were.
    if (h.typ == -1)
        return;
    crossRef_prefix = h.info_symbolID;
    // A kind outside 150 to 157 falls back to arrow 155.
    const auto select = [this](qint32 kind) { checkedArrow = outgoing(kind) || incoming(kind) ? kind : 155; };
    if (h.typ == 158) {
        arrowsEnabled = true;
        // For a generic symbol, n is the stored arrow number from 1 to 8, the reverse of the kind
        // - 149 in store_crossRef: 6 selects arrow 155. With 0 the arrow already checked stays.
        if (n != 0) {
            select(n + 149);
            // A placed cross reference is loaded with its final kind, such as 152. Setting 158
            // again makes the store read the checked arrow; otherwise a changed arrow would be
            // ignored and the arrow number stored as 0.
            symbolTyp = 158;
        }
    } else {
        select(h.typ);
        arrowsEnabled = false;
    }
}

// True when the designation is free on the current page for the direction of `kind`. Passing -1
// for inst or loc looks up the row from the dialog's own text, and a name without a row gives
// false.
bool TeditCrossRefModel::kontrolleraCrossID(qint32 inst, qint32 loc, qint32 kind) const
{
    if (inst == -1)
        inst = existingRow(installation, true);
    if (loc == -1)
        loc = existingRow(location, false);
    if (inst < 0 || loc < 0)
        return false;
    const qint32 page = doc().pageSetting.ref_nuSida;
    const int count = familyRowCount<crossRefSymbol>();
    // Row 0 is the header that holds the undo ID counter, so the search starts at 1.
    for (int r = 1; r < count; ++r) {
        // The row being edited must not collide with itself.
        if (r == filID_EDV)
            continue;
        const crossRefSymbol c = get_crossRefSymbol(r);
        if (!c.aktiv || c.offline || c.page_Ref != page || c.inst_Ref_not_used != inst
            || c.loc_Ref_not_used != loc || c.symbolID != symbolID)
            continue;
        // Only the same direction collides, as an outgoing and an incoming end may share a
        // designation: an existing 150 blocks a 153 with the same ID, but not a 154.
        if ((outgoing(kind) && outgoing(c.typ)) || (incoming(kind) && incoming(c.typ)))
            return false;
    }
    return true;
}

bool TeditCrossRefModel::tryckOK(bool make_offline)
{
    return store_crossRef(make_offline);
}

bool TeditCrossRefModel::store_crossRef(bool make_offline)
{
    // 1.
    if (usesInstLoc()) {
        installation = installation.trimmed();
        location = location.trimmed();
    } else {
        // Cleared names give row 0 in the lookups, so leftover text cannot affect the designation.
        installation.clear();
        location.clear();
    }
    symbolID = symbolID.trimmed();
    // 2., 3.
    if (symbolID.isEmpty()) {
        errorMsg().visa(711);
        return false;
    }
    if (checkedArrow < 150 || checkedArrow > 157) {
        errorMsg().visa(710);
        return false;
    }
    // 4.
    if (symbib_get_objekt_name_of_typ(0, symbol_bibID, 150, 610).isEmpty())
        return false;
    // 5.
    crossRefSymbol header = get_crossRefSymbol(0);
    qint32 undoId = symbolUndoID;
    const bool newUndoId = undoId == 0;
    if (newUndoId) {
        // The next ID is the header's counter plus one; a negative or full counter refuses the
        // store before the addition can overflow.
        if (header.symbolUndoID < 0 || header.symbolUndoID == std::numeric_limits<qint32>::max())
            return false;
        undoId = header.symbolUndoID + 1;
    }
    // 6. The checked button decides the kind of a generic symbol.
    qint32 kind = symbolTyp;
    qint32 arrow = 0;
    if (symbolTyp == 158) {
        kind = checkedArrow;
        arrow = kind - 149;
    }
    // 7.
    const qint32 inst = designation_row_created(installation, true);
    const qint32 loc = designation_row_created(location, false);
    // 8. A designation taken in the same direction stores it offline (an error while the window
    // shows it); undo and redo keep the state the cross reference had.
    if (!asItStood && !kontrolleraCrossID(inst, loc, kind)) {
        // Without a visible window nobody could answer the error, so the store goes through as
        // offline.
        if (make_offline || offline_edit_crossRef || !visible) {
            make_offline = true;
        } else {
            errorMsg().visa(201);
            return false;
        }
    } else if (offline_edit_crossRef) {
        // The designation may be unchanged while the row comes back from offline, so this flag
        // makes edit_crossRef_properties link the partners anyway.
        force_skapa150relationer = true;
    }
    // 9.
    instRef = inst;
    locRef = loc;
    // 10.
    const bool edit = filID_EDV > 0;
    pageLogic logic;
    qint32 logicRow = 0;
    if (edit) {
        // An edit reuses the logic row it already has. A row number out of range becomes 0, which
        // makes step 12 add a new one.
        logicRow = get_crossRefSymbol(filID_EDV).logicStart;
        if (logicRow > 0 && logicRow < familyRowCount<pageLogic>())
            logic = get_pageLogic(logicRow);
        else
            logicRow = 0;
    } else {
        logicRow = next_free_pageLogic_run(1, recreate_logicRow);
    }
    // 11.
    crossRefSymbol c;
    c.aktiv = true;
    c.offline = make_offline;
    c.inst_Ref_not_used = inst;
    c.loc_Ref_not_used = loc;
    c.page_Ref = doc().pageSetting.ref_nuSida;
    c.symbolID = symbolID;
    c.typ = kind;
    c.x1 = x1;
    c.y1 = y1;
    c.symbol_bibID = symbol_bibID;
    c.symbol_bibID_ID = arrow;
    c.logicStart = logicRow;
    c.symbolUndoID = undoId;
    qint32 row = filID_EDV;
    // The cross reference is stored before its logic row because the logic row needs this row
    // number in symbol_Ref.
    if (edit)
        put_crossRefSymbol(row, c);
    else
        row = add_crossRefSymbol(c, recreate_row);
    // 12.
    const qint32 infoRefId = logic.info_RefID;
    const qint32 connectionRef = logic.connectionRef;
    // A new logic row starts from defaults, while an edited one keeps the fields not set below.
    if (!edit)
        logic = pageLogic {};
    logic.aktiv = true;
    logic.symbol_Ref = row;
    logic.typ = crossRef_logic_typ(kind);
    logic.group = pageLogic_group_crossRef;
    logic.text.clear();
    logic.info_RefID = infoRefId;
    logic.connectionRef = connectionRef;
    if (logicRow > 0) {
        put_pageLogic(logicRow, logic);
    } else {
        logicRow = add_pageLogic(logic);
        // The cross reference was stored with logicStart 0, so it is written again now that the
        // logic row has a number.
        c.logicStart = logicRow;
        put_crossRefSymbol(row, c);
    }
    // 13.
    if (newUndoId) {
        // The counter moves only after the rows are stored, so a refused store uses up no ID. The
        // header is read again so that the copy from step 5 does not overwrite later changes to
        // it.
        header = get_crossRefSymbol(0);
        header.symbolUndoID = undoId;
        put_crossRefSymbol(0, header);
    }
    // 14.
    filID_EDV = row;
    // The generic 158 gives way to the stored kind, which the edit compares with the old one to
    // see whether the arrow changed.
    symbolTyp = kind;
    last_crossRef_installation = installation;
    last_crossRef_location = location;
    last_crossRef_ID = symbolID;
    modalResult = 1;
    return true;
}

void TeditCrossRefModel::hamtaNastaNummer()
{
    // The prefix comes from apply_library_symbol, so the dialog must have been activated for the
    // current symbol first.
    symbolID = usesInstLoc() ? next_crossRef_symbolID(installation, location, crossRef_prefix)
                             : next_crossRef_symbolID_anyPlace(crossRef_prefix);
}

void TeditCrossRefModel::nastaLediga()
{
    symbolID = usesInstLoc() ? next_crossRef_symbolID_lowest(installation, location, crossRef_prefix)
                             : next_crossRef_symbolID_lowest_anyPlace(crossRef_prefix);
}

void TeditCrossRefModel::lastID()
{
    // Brings back the designation of the last successful store; refused ones are not remembered.
    installation = last_crossRef_installation;
    location = last_crossRef_location;
    symbolID = last_crossRef_ID;
}

void TeditCrossRefModel::clearSymbolID()
{
    installation.clear();
    location.clear();
    symbolID.clear();
}

bool TeditCrossRefModel::takeLibrarySymbol(qint32 bibID)
{
    // An empty name refuses the pick and leaves the current symbol. A successful pick changes only
    // the number and the shown name; prefix and arrow follow when apply_library_symbol runs.
    const QString name = picked_symbol_name(symbol_bibID, bibID);
    if (name.isEmpty())
        return false;
    symbol_bibID = bibID;
    symBibEdit = name;
    return true;
}

bool edit_crossRef_properties(int row, bool reopen)
{
    if (row <= 0 || row >= familyRowCount<crossRefSymbol>())
        return false;
    // 1.
    const crossRefSymbol c = get_crossRefSymbol(row);
    if (!c.aktiv)
        return false;
    TeditCrossRefModel& d = editCrossRef();
    const int language = programSettings().languageIndex;
    // 2., 3.
    d.caption = lang_get_text_params(1202, language, lang_get_text(211, language));
    d.load_crossRef(c, row);
    d.modalResult = 0;
    // Taken before the dialog opens, because the store overwrites these fields and step 10 needs
    // the old values.
    const QString oldInstallation = d.installation, oldLocation = d.location, oldId = d.symbolID;
    // 4. to 9.
    ObjectDialogView& view = objectDialogView();
    const PropertyEdit edit = run_property_edit(
        [row](const QString& undoFile, qint32 undoTyp) { copy_crossRefSymbol(undoFile, row, 0, 0, undoTyp); },
        [&] {
            view.showEditPointer(d.x1, d.y1);
            view.refillDesignationCombos();
            d.helpContext = 5030;
            view.hideLibrarySearch();
            d.on_Activate();
            // Must come after on_Activate, which clears this flag.
            d.offline_edit_crossRef = c.offline;
            const int result = view.showEditCrossRef();
            // The picked symbol becomes the default only when the dialog was confirmed.
            if (result == 1)
                store_default_symbol_bibID(150, d.symbol_bibID);
            return result;
        });
    if (edit != PropertyEdit::Confirmed)
        return false;
    // 10.
    if (d.installation != oldInstallation || d.location != oldLocation || d.symbolID != oldId) {
        // Changing ID 5 to 7 affects two groups: the partners of 7 gain this end and those of 5
        // lose it, so both are linked again. The old group is found through `c`, the copy read
        // before the edit.
        link_crossRef_partners(d.instRef, d.locRef, d.symbolID);
        link_crossRef_partners(c.inst_Ref_not_used, c.loc_Ref_not_used, oldId);
    } else if (d.symbolTyp != c.typ || d.force_skapa150relationer) {
        link_crossRef_partners(d.instRef, d.locRef, d.symbolID);
    }
    // 11.
    if (reopen)
        oppnaSidaIgen(true);
    else
        redraw_screen();
    return true;
}
