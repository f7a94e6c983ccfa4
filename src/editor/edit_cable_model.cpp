// The cable dialog's model: the cable type's texts and core grid, the cable found by its
// designation, the editable texts of the cable symbol, the store of cable, part and texts, and
// the edit of a placed cable part.
#include "editor/edit_cable_model.h"

#include "editor/edit_symbol_properties.h"
#include "editor/grips.h"
#include "editor/object_dialog_common.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/next_identifiers.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/page_open.h"

#include <cmath>

namespace
{

// The first active cable with the designation; 0 when none.
qint32 findCable(qint32 inst, qint32 loc, const QString& id)
{
    // The search starts at row 1 because 0 is the answer for no match. With several matches the
    // lowest row wins.
    const int count = familyRowCount<daraCable>();
    for (int r = 1; r < count; ++r) {
        const daraCable c = get_daraCable(r);
        if (c.aktiv && c.inst_Ref == inst && c.loc_Ref == loc && c.symbolID == id)
            return r;
    }
    return 0;
}

// The first active, online part of cable `cable` on core `core`; 0 when none.
qint32 partOnCore(qint32 cable, qint32 core)
{
    // Lets the result of findCable() be passed straight in: a cable that was not found has no
    // parts, so its cores come out as free.
    if (cable <= 0)
        return 0;
    const int count = familyRowCount<pageKabelPart>();
    for (int r = 1; r < count; ++r) {
        const pageKabelPart p = get_pageKabelPart(r);
        if (p.aktiv && !p.offline && p.cable_Ref == cable && p.core == core)
            return r;
    }
    return 0;
}

QString partAddress(qint32 row)
{
    const pageKabelPart p = get_pageKabelPart(row);
    // The address is built from the part's page and position, as seen from the page that is open
    // now.
    return get_crossRef_address(0, p.page_Ref, doc().pageSetting.ref_nuSida, p.x1, p.y1, 0);
}

qint32 roundEven(double v)
{
    // In the default rounding mode a half goes to the even neighbour: 122.5 becomes 122 and 123.5
    // becomes 124.
    return qint32(std::nearbyint(v));
}

QString hundredths(qint32 v)
{
    // Prices and discounts are stored as whole hundredths, so 1250 is shown as the amount 12.5.
    return price_amount_text(v / 100.0);
}

TypeRowValues rowValues(const cableRowRecord& r)
{
    // The values are matched by position, so their order has to follow the members of
    // TypeRowValues.
    return { r.c3_x100, r.c4_unit, r.c14_x100, r.c15_unit, r.c8_value, r.c9_unit, r.c10_x100, r.c11_x100 };
}

} // namespace

// Fills the size, maker, pack and price texts from the library type and returns the currency rate,
// which the caller keeps for the total. Name, type text, order text and description are left to
// the caller.
double fill_type_info(
    TypeInfoTexts& info, const typeCacheSlotCommon& type, qint32 bibID, const TypeRowValues& r)
{
    const int library = bibID_get_library(bibID);
    const size_t slot = size_t(projectTranslationSlot());
    const auto withUnit = [library](qint32 x100, qint32 unit) {
        // Sizes are held times 100: 250 is shown as 2.5 followed by the unit's text.
        return shown_decimal_text(x100 / 100.0) + QLatin1Char(' ')
            + enhet_get_text(false, library, unit);
    };
    info.size = withUnit(r.size, r.sizeUnit);
    info.outer = withUnit(r.outer, r.outerUnit);
    info.maker = type.tillverkare[slot];
    info.supplier = type.leverantor[slot];
    info.lengthUnit = enhet_get_text(false, library, r.packUnit);
    info.pack = QString::number(r.pack) + QLatin1Char(' ') + info.lengthUnit;
    info.currency = type.valutaNamn;
    info.defaultCurrency = type.defaultValutaNamn;
    info.price = hundredths(r.price) + QLatin1Char(' ') + type.valutaNamn;
    info.discount = hundredths(r.discount);
    // A pack of zero or less gives no price per unit, so a question mark stands in its place. The
    // rate 1 keeps this price in the type's own currency.
    info.unitPrice = r.pack <= 0
        ? QStringLiteral("?")
        : price_per_unit_text(r.pack, r.price, r.discount, 1) + QLatin1Char(' ') + type.valutaNamn;
    const double rate = valuta_get_rate(library, type.header.info_editable);
    // The second price is shown only when the two currency names differ; otherwise its text stays
    // empty.
    info.convertedShown = type.valutaNamn != type.defaultValutaNamn;
    info.unitPriceConverted = info.convertedShown
        ? price_per_unit_text(r.pack, r.price, r.discount, rate) + QLatin1Char(' ') + type.defaultValutaNamn
        : QString();
    info.priceDate = type.rowDateText;
    return rate;
}

QString type_total_text(const TypeInfoTexts& info, const typeCacheSlotCommon* type, const TypeRowValues& r,
    double rate, double length)
{
    // Without a type the unit price is 0, and the total is a plain zero amount with no currency.
    const double unit = type ? price_per_unit(r.pack, r.price, r.discount, rate) : 0;
    QString total = price_amount_text(unit * length);
    // The currency name follows convertedShown, the same test that decides whether the converted
    // unit price is shown.
    const QString currency = info.convertedShown ? info.defaultCurrency : info.currency;
    if (type && !currency.isEmpty())
        total += QLatin1Char(' ') + currency;
    return total;
}

std::vector<symbolFil> editableElements(qint32 bibID, qint32 variant)
{
    // Collects the elements of kinds 146 and 147 in the order of the symbol's graphics. That order
    // fixes which grid row and which stored text row belong to an element. A variant below 1 is
    // read as 1.
    std::vector<symbolFil> found;
    // The cache is asked first and the graphics are loaded only on a miss; if that gives no slot
    // either, the list is empty.
    int slot = symbolGraphicsCache_find(bibID, std::max(variant, 1));
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, std::max(variant, 1), 0);
    if (slot <= 0)
        return found;
    const symbolGraphicsCacheSlot& g = symbolGraphicsCache().slots[size_t(slot)];
    // Bounded by both the stated count and the real length of the vector, so a count that is too
    // large cannot read past the end.
    for (int i = 0; i < g.elementCount && size_t(i) < g.elements.size(); ++i)
        if (g.elements[size_t(i)].typ == 146 || g.elements[size_t(i)].typ == 147)
            found.push_back(g.elements[size_t(i)]);
    return found;
}

TeditCableModel& editCable()
{
    // One model serves the whole run. Values from the previous use survive in it, which lets
    // lastIDClick() bring back the last designation and is why edit_cablePart_properties() resets
    // fields before it opens the dialog.
    static TeditCableModel model;
    return model;
}

TeditCableModel::TeditCableModel()
    : partSelekt(kCoreShield + 1)
    , stGrid(kSymbolEditableTexts)
{
    // Three columns are used in both grids. In the core grid they are label, marking and the
    // address of the part on the core; in the text grid number, description and text. Row 0 is not
    // used for data.
    partSelekt.reset(3);
    stGrid.reset(3);
}

qint32 TeditCableModel::refOf(const QString& name, bool inst) const
{
    // Three answers have to be kept apart: 0 for an empty name, a row above 0 for a known one and
    // -1 for a name that is not in the project. Callers treat -1 as no possible match, whereas 0
    // is a valid part of a designation.
    if (name.isEmpty())
        return 0;
    const int row = inst ? find_instSummary(name) : find_locSummary(name);
    return row > 0 ? row : -1;
}

void TeditCableModel::FormShow()
{
    // A placed part is read back from the store; a new one gets a proposed name, and the cable is
    // looked up under it.
    if (kabelPartID != 0) {
        load_kabelPart(kabelPartID);
        // Comes before the stored texts are loaded, because it resets the text grid and fills it
        // with the library's texts, which the stored ones then replace.
        on_Activate();
        if (symbol_Header.info_editable > 0)
            load_editable_texts();
    } else {
        kabelID = make_symbolID_name(symbol_bibID, kabelPartX);
        kabelNamnAndrat(false);
    }
    fill_kabelID_list();
    symBibEdit = symbol_bibID < 1
        ? QString()
        : symbib_get_objekt_name(programSettings().computerSetting.showSID, symbol_bibID);
}

// Copies a placed part and its cable into the dialog fields. The part's symbol and position are
// taken before the cable reference is checked, so they are filled even when the part has no cable.
// A bad or inactive row changes nothing.
void TeditCableModel::load_kabelPart(qint32 row)
{
    if (row <= 0 || row >= familyRowCount<pageKabelPart>())
        return;
    const pageKabelPart p = get_pageKabelPart(row);
    if (!p.aktiv)
        return;
    visaKabelnamn = p.visaKabelnamn;
    symbol_bibID = p.symbol_bibID;
    symbol_bibID_ID = p.symbol_bibID_ID;
    symbol_editable_antal = p.editableAntal;
    symbol_editable_EDT = p.editableStart;
    kabelPartX = p.x1;
    kabelPartY = p.y1;
    if (p.cable_Ref <= 0 || p.cable_Ref >= familyRowCount<daraCable>())
        return;
    const daraCable c = get_daraCable(p.cable_Ref);
    // The length is stored in tenths: 125 is shown as 12.5, and tryckOK() multiplies by 10 again.
    cabLength = c.length / 10.0;
    beskrivning = c.kommentar[size_t(projectTranslationSlot())];
    kLista = c.kabellista;
    filID_EC1 = p.cable_Ref;
    // Length, comment and list setting are taken from the record in either case; type, designation
    // and core come only from a cable in use.
    if (c.aktiv) {
        vald_kabel_bibID = c.kabel_bibID;
        vald_kabel_bibID_ID = c.kabel_bibID_ID;
        installation = designation_name(c.inst_Ref, true);
        location = designation_name(c.loc_Ref, false);
        kabelID = c.symbolID;
        kabelPartSelect = p.core;
    }
}

// Reads the variant from symbol_bibID_ID, so that has to be set before the call. A typ of -1 means
// the library gave no header.
bool TeditCableModel::load_symbol_header(qint32 bibID)
{
    symbol_Header = symbib_get_header_by_id(bibID);
    if (symbol_Header.typ == -1)
        return false;
    // A cable symbol's library header does not carry its number of editable texts: they are
    // counted in its graphics.
    symbol_Header.info_editable
        = std::min(int(editableElements(bibID, symbol_bibID_ID).size()), kSymbolEditableTexts);
    return true;
}

void TeditCableModel::on_Activate()
{
    bool headerRead = false;
    if (symbol_bibID > 0)
        headerRead = load_symbol_header(symbol_bibID);
    // The reset stands before the early return, so no texts of an earlier symbol remain when the
    // header cannot be read.
    stGrid.reset(3);
    if (!headerRead)
        return;
    textsTabVisible = symbol_Header.info_editable > 0;
    if (textsTabVisible)
        fill_editable_text_rows();
    if (vald_kabel_bibID > 0 && vald_kabel_bibID_ID > 0) {
        show_cable_type();
        // Looks the cable up again by its designation and redraws the type, so the address column
        // belongs to the cable that the designation leads to.
        load_cable_by_designation();
    }
}

void TeditCableModel::fill_editable_text_rows()
{
    int row = 1;
    for (const symbolFil& e : editableElements(symbol_bibID, symbol_bibID_ID)) {
        // A full grid ends the loop; the remaining elements get no row.
        if (row >= stGrid.rowCount() && !stGrid.addRow())
            break;
        // The sign tells the kinds apart: an element with x2 of 7 is shown as 7 for kind 146 and
        // as -7 for kind 147.
        stGrid.setCell(row, 0, QString::number(e.typ == 147 ? -e.x2 : e.x2));
        stGrid.setCell(row, 1, e.beskrivning);
        stGrid.setCell(row, 2, e.text);
        ++row;
    }
}

void TeditCableModel::load_editable_texts()
{
    // The whole run has to exist before any of it is read: a start of 40 with 3 texts needs at
    // least 43 rows, as rows 40 to 42 are read.
    if (familyRowCount<pageText>() < symbol_editable_EDT + symbol_editable_antal || symbol_editable_EDT <= 0)
        return;
    const size_t slot = size_t(projectTranslationSlot());
    for (int i = 0; i < symbol_editable_antal && i + 1 < stGrid.rowCount(); ++i) {
        const pageText t = get_pageText(symbol_editable_EDT + i);
        // A row counts only if it is a text of kind 144 that points back at this part. Otherwise
        // the grid keeps the library's text for that row.
        if (t.typ == 144 && t.symbol_Ref == kabelPartID)
            stGrid.setCell(i + 1, 2, t.text[slot]);
    }
}

void TeditCableModel::load_cable_by_designation()
{
    const qint32 inst = refOf(installation, true);
    const qint32 loc = refOf(location, false);
    // Cleared first, so that a designation without a cable leaves the address column empty and the
    // cores show as free. The chosen type, length and comment stay as they are in that case, ready
    // for a new cable.
    filID_EC1 = 0;
    if (inst >= 0 && loc >= 0) {
        const qint32 row = findCable(inst, loc, kabelID);
        if (row > 0) {
            const daraCable c = get_daraCable(row);
            vald_kabel_bibID = c.kabel_bibID;
            vald_kabel_bibID_ID = c.kabel_bibID_ID;
            filID_EC1 = row;
            cabLength = c.length / 10.0;
            beskrivning = c.kommentar[size_t(projectTranslationSlot())];
            kLista = c.kabellista;
        }
    }
    show_cable_type();
}

void TeditCableModel::fill_kabelID_list()
{
    // Lists the cables under the current installation and location. A name that is not in the
    // project gives an empty list, since no cable can refer to it.
    kabelIDItems.clear();
    const qint32 inst = refOf(installation, true);
    const qint32 loc = refOf(location, false);
    if (inst < 0 || loc < 0)
        return;
    const int count = familyRowCount<daraCable>();
    for (int r = 1; r < count; ++r) {
        const daraCable c = get_daraCable(r);
        if (c.aktiv && c.inst_Ref == inst && c.loc_Ref == loc)
            kabelIDItems << c.symbolID;
    }
    kabelIDItems.sort();
}

// Call this when the designation has changed. The list depends on installation and location but
// not on the cable's own ID, so refill can be false when just the ID is new.
void TeditCableModel::kabelNamnAndrat(bool refill)
{
    if (refill)
        fill_kabelID_list();
    load_cable_by_designation();
}

void TeditCableModel::clear_cable_type_info()
{
    info = TypeInfoTexts {};
    valuta_faktor = 1;
    coreTabsVisible = false;
    vald_kabel_bibID = vald_kabel_bibID_ID = 0;
    vald_kabel_parter = 0;
    vald_kabel_jord = vald_kabel_skarm = false;
    // Leaves one blank row below row 0. Its empty label keeps select_first_free_core() from
    // choosing it.
    partSelekt.setRowCount(2);
    for (int c = 0; c < 3; ++c)
        partSelekt.setCell(1, c, QString());
    partSelektRow = 0;
}

void TeditCableModel::show_cable_type()
{
    // 1.
    const kabelDBCacheSlot* type = vald_kabel_bibID > 0 && vald_kabel_bibID_ID > 0
        ? kabelDB_cached_type(vald_kabel_bibID, vald_kabel_bibID_ID)
        : nullptr;
    // No chosen type, or one the cache cannot give, empties the type fields and the core grid, and
    // also drops the chosen type numbers.
    if (!type) {
        clear_cable_type_info();
        return;
    }
    // 2.
    const cableRowRecord& row = type->currentRow;
    const size_t slot = size_t(projectTranslationSlot());
    // Starts from empty texts so nothing of the previous type remains. fill_type_info() then has
    // to run before the total, which needs its rate and currency names.
    info = TypeInfoTexts {};
    info.name = bibID_prefix_name(
        programSettings().computerSetting.showSID, vald_kabel_bibID, type->header.symbolNamn);
    info.typeText = row.c1_text;
    info.order = row.c2_text;
    info.description = type->header.beskrivning[slot];
    valuta_faktor = fill_type_info(info, *type, vald_kabel_bibID, rowValues(row));
    update_total_price();
    // 3.
    const bool numbered = type->header.edit_gridOn;
    markingColumnVisible = !numbered;
    // Held to between 0 and 100, so a bad library value cannot give a negative or huge row count.
    const int cores = std::clamp(int(row.c5_value), 0, 100);
    const projectSetting_Memory& ps = doc().projectSetting;
    const cableColourList& colours = type->conductors;
    int r = 0;
    // Row 0 plus the cores, then one row each for ground and shield where the type has them: 4
    // cores with ground but no shield make 6 rows.
    partSelekt.setRowCount(1 + cores + (row.c6_flag ? 1 : 0) + (row.c7_flag ? 1 : 0));
    auto addCore = [&](qint32 core, const QString& label, const QString& marking) {
        ++r;
        partSelekt.setCell(r, 0, label);
        partSelekt.setCell(r, 1, numbered ? QString() : marking);
        partSelekt.setCell(r, 2, filID_EC1 < 1 ? QString() : core_user_address(core));
    };
    // The marking of core c is at index c - 1. A colour list shorter than the core count leaves
    // the last markings empty.
    for (int c = 1; c <= cores; ++c)
        addCore(c, QString::number(c),
            size_t(c - 1) < colours.kabelFarger.size() ? colours.kabelFarger[size_t(c - 1)] : QString());
    if (row.c6_flag)
        addCore(kCoreGround, ps.namn_Proj_Ground, colours.kabelFarger_jord);
    if (row.c7_flag)
        addCore(kCoreShield, ps.namn_Proj_Shield, colours.kabelFarger_skarm);
    coreTabsVisible = true;
    // 4.
    vald_kabel_parter = cores;
    // Together with the core count, these flags tell takeCableType() which cores the current type
    // has when another type is chosen.
    vald_kabel_jord = row.c6_flag;
    vald_kabel_skarm = row.c7_flag;
    // 5.
    if (kabelPartSelect > 0)
        select_core_row(kabelPartSelect);
    else
        select_first_free_core();
}

// Gives the text of the address column, where an empty cell means a free core. A taken core whose
// address comes out empty is shown as a question mark, so that it does not pass for a free one.
QString TeditCableModel::core_user_address(qint32 core) const
{
    const qint32 row = partOnCore(filID_EC1, core);
    if (row == 0)
        return QString();
    const QString a = partAddress(row);
    return a.isEmpty() ? QStringLiteral("?") : a;
}

qint32 TeditCableModel::coreOfRow(int row) const
{
    // Works back from the label in the grid to the core number. Ground and shield are recognised
    // by their project names; a label that is not a number gives 0, which tryckOK() treats as no
    // core chosen.
    if (row < 1 || row >= partSelekt.rowCount())
        return 0;
    const QString label = partSelekt.cell(row, 0);
    const projectSetting_Memory& ps = doc().projectSetting;
    if (label == ps.namn_Proj_Ground)
        return kCoreGround;
    if (label == ps.namn_Proj_Shield)
        return kCoreShield;
    return label.toInt();
}

// If the grid has no row for the core, the current selection stays.
void TeditCableModel::select_core_row(qint32 core)
{
    for (int r = 1; r < partSelekt.rowCount(); ++r)
        if (coreOfRow(r) == core) {
            partSelektRow = r;
            return;
        }
}

void TeditCableModel::select_first_free_core()
{
    // A row needs a label as well as an empty address to count as a free core.
    for (int r = 1; r < partSelekt.rowCount(); ++r)
        if (!partSelekt.cell(r, 0).isEmpty() && partSelekt.cell(r, 2).isEmpty()) {
            partSelektRow = r;
            return;
        }
}

void TeditCableModel::update_total_price()
{
    // Uses the currency names and rate left by fill_type_info(), so it can run again for a new
    // length without rebuilding the type's texts.
    const kabelDBCacheSlot* type = vald_kabel_bibID > 0 && vald_kabel_bibID_ID > 0
        ? kabelDB_cached_type(vald_kabel_bibID, vald_kabel_bibID_ID)
        : nullptr;
    info.total = type_total_text(
        info, type, type ? rowValues(type->currentRow) : TypeRowValues {}, valuta_faktor, cabLength);
}

bool TeditCableModel::finnsPart(qint32 inst, qint32 loc, const QString& id, qint32 core) const
{
    // An unknown designation gives cable 0, for which partOnCore() answers 0, so the result is
    // false.
    return partOnCore(findCable(inst, loc, id), core) > 0;
}

bool TeditCableModel::ledigPart() const
{
    return partSelektRow > 0 && partSelekt.cell(partSelektRow, 2).isEmpty();
}

bool TeditCableModel::hittaLedigPart(int start)
{
    // Begins at the given row, or at row 1 for a smaller start, and does not wrap round. On
    // success kabelPartSelect is set along with the row, so a redraw of the type selects the same
    // core again; on failure both stay as they were.
    for (int r = std::max(start, 1); r < partSelekt.rowCount(); ++r)
        if (partSelekt.cell(r, 2).isEmpty()) {
            partSelektRow = r;
            kabelPartSelect = coreOfRow(r);
            return true;
        }
    return false;
}

void TeditCableModel::sistaIDhamta()
{
    // A name not yet in the project (-1) is passed on as 0, because the search for the next ID
    // takes a reference and not an error value.
    kabelID = next_cable_symbolID(
        std::max(refOf(installation, true), 0), std::max(refOf(location, false), 0), kabelID);
}

void TeditCableModel::nastaLediga()
{
    kabelID = next_cable_symbolID_lowest(
        std::max(refOf(installation, true), 0), std::max(refOf(location, false), 0), kabelID);
}

void TeditCableModel::lastIDClick()
{
    // The values come from the last successful tryckOK(). The cable is then looked up under the
    // restored designation, which also brings its type and free cores.
    installation = forra_inst;
    location = forra_loc;
    kabelID = forra_kabelID;
    kabelNamnAndrat(false);
}

void TeditCableModel::clearSymbolIDClick()
{
    kabelID.clear();
}

bool TeditCableModel::takeCableType(qint32 bibID, qint32 row)
{
    const kabelDBCacheSlot* type = kabelDB_cached_type(bibID, row);
    if (!type)
        return false;
    // The new type must still have the cores that are in use on the cable. The tests run against
    // the grid of the old type and before the chosen type changes, so a refusal leaves the dialog
    // as it was.
    const cableRowRecord& r = type->currentRow;
    // Cores in use in the grid of the current type.
    const auto used = [this](qint32 core) {
        for (int g = 1; g < partSelekt.rowCount(); ++g)
            if (coreOfRow(g) == core)
                return !partSelekt.cell(g, 2).isEmpty();
        return false;
    };
    // Tests the cores that would disappear: going from 5 cores to 3 looks at cores 4 and 5, while
    // going to more cores tests none.
    for (qint32 c = r.c5_value + 1; c <= vald_kabel_parter; ++c)
        if (used(c)) {
            errorMsg().visa(236);
            return false;
        }
    // Ground matters only if the old type has it, the new one lacks it and a part uses it; the
    // shield follows the same pattern.
    if (vald_kabel_jord && !r.c6_flag && used(kCoreGround)) {
        errorMsg().visa(36);
        return false;
    }
    if (vald_kabel_skarm && !r.c7_flag && used(kCoreShield)) {
        errorMsg().visa(37);
        return false;
    }
    vald_kabel_bibID = bibID;
    vald_kabel_bibID_ID = row;
    show_cable_type();
    return true;
}

bool TeditCableModel::takeLibrarySymbol(qint32 bibID)
{
    const QString name = picked_symbol_name(symbol_bibID, bibID);
    // An empty name, or the name already shown, means there is no new symbol to take.
    if (name.isEmpty() || name == symBibEdit)
        return false;
    symbol_bibID = bibID;
    if (!load_symbol_header(bibID))
        return false;
    stGrid.reset(3);
    textsTabVisible = symbol_Header.info_editable > 0;
    // The library's texts of the new symbol go in first; the texts stored for the part are then
    // laid over them row by row.
    fill_editable_text_rows();
    load_editable_texts();
    symBibEdit = name;
    return true;
}

// Stores the dialog as cable, part and text rows, and true means they are written. The type, core
// and occupied-core tests come before those writes. With undoRedo set, the caller's undoId is used
// and no new undo record is made.
bool TeditCableModel::tryckOK(qint32 undoId, qint32 core, bool make_offline, bool allSlots)
{
    // 1., 2.
    if (vald_kabel_bibID < 1 || vald_kabel_bibID_ID < 1) {
        errorMsg().visa(233);
        return false;
    }
    // A core handed over by the caller goes before the row selected in the grid.
    if (core == 0)
        core = coreOfRow(partSelektRow);
    if (core == 0) {
        errorMsg().visa(234);
        return false;
    }
    // 3.
    const qint32 inst = designation_row_created(installation, true);
    const qint32 loc = designation_row_created(location, false);
    // 4.
    const bool edit = kabelPartID > 0;
    if (!undoRedo) {
        if (edit) {
            // An edited part keeps its undo number. A new one takes the number waiting in row 0,
            // which is moved on after the store; below 1 there is no number to give and the store
            // stops.
            undoId = get_pageKabelPart(kabelPartID).symbolUndoID;
        } else {
            undoId = get_pageKabelPart(0).symbolUndoID;
            if (undoId < 1)
                return false;
        }
    }
    // 5.
    const qint32 cableRow = findCable(inst, loc, kabelID);
    if (cableRow > 0 && !make_offline) {
        const qint32 other = partOnCore(cableRow, core);
        // A core carries one online part at most. Finding the edited part itself is no conflict.
        if (other > 0 && (!edit || other != kabelPartID)) {
            if (!offline_edit_cable) {
                errorMsg().text1 = partAddress(other);
                errorMsg().visa(235);
                return false;
            }
            // When an offline part is being edited, a taken core is not an error: the part is
            // stored as offline again.
            make_offline = true;
        }
    }
    // 6. The comment changes only in the current slot unless all slots are handed over.
    daraCable cable;
    if (cableRow > 0)
        cable = get_daraCable(cableRow);
    else
        cable.guid = new_guid_text();
    // Copied before the fields change, because the undo record needs the cable as it was found.
    const daraCable cableBefore = cable;
    cable.aktiv = true;
    cable.inst_Ref = inst;
    cable.loc_Ref = loc;
    cable.symbolID = kabelID;
    cable.kabel_bibID = vald_kabel_bibID;
    cable.kabel_bibID_ID = vald_kabel_bibID_ID;
    // Back to whole tenths: a length of 12.34 becomes 123.4 and is stored as 123.
    cable.length = roundEven(cabLength * 10);
    if (allSlots)
        cable.kommentar = beskrivning_text;
    else
        cable.kommentar[size_t(projectTranslationSlot())] = beskrivning.trimmed();
    cable.kabellista = kLista;
    qint32 storedCable = cableRow;
    if (cableRow > 0)
        put_daraCable(cableRow, cable);
    else
        storedCable = add_daraCable(cable);
    // 7.
    const int editable = std::clamp(symbol_Header.info_editable, 0, kSymbolEditableTexts);
    // Stays 0 unless the old run of text rows can be used again, and 0 makes the store look for a
    // new run below.
    qint32 firstText = 0;
    qint32 partRow = kabelPartID;
    if (edit) {
        // The same number of texts reuses the old rows, which keeps their translations. With
        // another number the old run is blanked first, so those rows no longer point at this part.
        if (editable == symbol_editable_antal) {
            firstText = symbol_editable_EDT;
        } else {
            for (int r = symbol_editable_EDT; r > 0 && r < symbol_editable_EDT + symbol_editable_antal; ++r)
                if (r < familyRowCount<pageText>())
                    put_pageText(r, pageText {});
        }
    } else {
        // Undo and redo try to put the part back in its former row, but only if that row is still
        // free. Without a usable row the part is appended further down.
        partRow
            = undoRedo && isFreeRow<pageKabelPart>(recreate_row) ? recreate_row : next_free_pageKabelPart();
    }
    // 9.
    if (editable > 0 && firstText <= 0) {
        // The texts of a part lie in consecutive rows, since the part stores just a start and a
        // count. If there is no free run, the new one begins right after the last row.
        firstText = next_free_pageText_run(editable, undoRedo ? recreate_textRow : 0);
        if (firstText <= 0)
            firstText = familyRowCount<pageText>();
    }
    // 8., 10.
    pageKabelPart part;
    // Starting from the stored record keeps the fields that are not set below.
    if (edit)
        part = get_pageKabelPart(kabelPartID);
    part.aktiv = true;
    part.offline = make_offline;
    part.visaKabelnamn = visaKabelnamn;
    part.page_Ref = kabelPart_SidaFilID;
    part.x1 = kabelPartX;
    part.y1 = kabelPartY;
    part.cable_Ref = storedCable;
    part.core = core;
    part.editableAntal = editable;
    part.editableStart = editable > 0 ? firstText : 0;
    part.symbol_bibID = symbol_bibID;
    part.symbol_bibID_ID = symbol_bibID_ID;
    part.symbolUndoID = undoId;
    if (partRow > 0) {
        put_pageKabelPart(partRow, part);
    } else {
        partRow = add_pageKabelPart(part);
    }
    // Remembered before the texts are written, and it makes a later store from this model an edit
    // of the same part.
    kabelPartID = partRow;
    // One GUID for every text row of this store; a part brought back by undo or redo keeps its own.
    const QString guid = undoRedo && !recreate_guid.isEmpty() ? recreate_guid : new_guid_text();
    const size_t slot = size_t(projectTranslationSlot());
    for (int i = 1; i <= editable; ++i) {
        // Grid row 1 belongs to the first text row: with firstText at 40, rows 1 to 3 go to 40 to
        // 42.
        const int row = firstText + i - 1;
        // A rewritten row keeps its other translations.
        pageText t = edit && row < familyRowCount<pageText>() && firstText == symbol_editable_EDT
            ? get_pageText(row)
            : pageText {};
        t.aktiv = true;
        t.page_Ref = 0;
        t.typ = 144;
        t.x1 = t.y1 = 0;
        t.textH = t.textJust = t.textRot = 0;
        // Points back at the part; load_editable_texts() accepts a text only if this matches.
        t.symbol_Ref = partRow;
        t.guid = guid;
        t.text[slot] = stGrid.cell(i, 2).trimmed();
        writeRecordAt(row, t);
    }
    // Brings the model in line with what was stored, so a further store compares its text count
    // with the new run.
    symbol_editable_antal = editable;
    symbol_editable_EDT = part.editableStart;
    // The step in progress records the cable as the store found and left it; undo and redo,
    // which bring a part back through this store, record nothing.
    if (!undoRedo)
        undo_save_cable_record(partRow, undoId, storedCable, cableRow > 0 ? &cableBefore : nullptr);
    // 11.
    if (!edit && !undoRedo) {
        // Read afresh and moved on by one: if the new part took 7, row 0 now holds 8. Edits and
        // undo steps leave the counter alone.
        pageKabelPart header = get_pageKabelPart(0);
        header.symbolUndoID = undoId + 1;
        put_pageKabelPart(0, header);
    }
    // 12.
    forra_inst = installation;
    forra_loc = location;
    forra_kabelID = kabelID;
    kabelPartSelect = core;
    modalResult = 1;
    return true;
}

// Opens the dialog on a placed part and returns true only after a confirmed edit. The page is
// reopened just in that case, and only if the caller asked for it.
bool edit_cablePart_properties(int row, int graphicIndex, bool reopen)
{
    (void)graphicIndex;
    if (row <= 0 || row >= familyRowCount<pageKabelPart>())
        return false;
    const pageKabelPart p = get_pageKabelPart(row);
    TeditCableModel& d = editCable();
    // 1.
    d.symbol_bibID = 0;
    // load_kabelPart() can return before it has set these fields, so they are cleared here and do
    // not keep values from the part edited before.
    d.symbol_bibID_ID = 0;
    d.kabelPartX = d.kabelPartY = 0;
    d.kabelPart_SidaFilID = doc().pageSetting.ref_nuSida;
    d.kabelPartSelect = 0;
    d.filID_EC1 = 0;
    // Has to be set before FormShow(), which uses it to tell a placed part from a new one.
    d.kabelPartID = row;
    d.installation.clear();
    d.location.clear();
    d.visaKabelnamn = false;
    d.undoRedo = false;
    d.modalResult = 0;
    // 2. to 7.
    ObjectDialogView& view = objectDialogView();
    // The first function saves the part for undo under the file and kind it is given; the second
    // fills and shows the dialog and returns its result.
    const PropertyEdit edit = run_property_edit(
        [row](const QString& undoFile, qint32 undoTyp) { copy_pageKabelPart(undoFile, row, 0, 0, undoTyp); },
        [&] {
            view.refillDesignationCombos();
            view.showEditPointer(p.x1, p.y1);
            const int language = programSettings().languageIndex;
            d.caption = lang_get_text_params(1202, language, lang_get_text(207, language));
            d.helpContext = 5040;
            view.hideLibrarySearch();
            // Lets tryckOK() accept a taken core for a part that was offline when the dialog
            // opened.
            d.offline_edit_cable = p.offline;
            d.FormShow();
            const int result = view.showEditCable();
            // A result of 1 means confirmed, the value tryckOK() puts in modalResult. The symbol
            // then becomes the default for kind 144; a cancelled dialog leaves the default alone.
            if (result == 1)
                store_default_symbol_bibID(144, d.symbol_bibID);
            return result;
        });
    if (edit != PropertyEdit::Confirmed)
        return false;
    if (reopen)
        oppnaSidaIgen(true);
    return true;
}
