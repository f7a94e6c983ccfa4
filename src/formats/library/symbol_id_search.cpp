// The show-mode fills of the search table over the project's store rows; names of library
// objects come from the open libraries, addresses from the cross-reference address rules.
#include "formats/library/symbol_id_search.h"

#include "formats/library/search_table.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"

#include <algorithm>
#include <initializer_list>

namespace
{

// Object types of a component symbol.
constexpr qint32 kComponentTyp = 191;

bool inRange(qint32 v, qint32 lo, qint32 hi)
{
    return v >= lo && v <= hi;
}

SearchTableRow& addRow(qint32 kind, qint32 index)
{
    SearchTableRow row;
    row.kind = kind;
    row.index = index;
    searchTable().rows.push_back(std::move(row));
    return searchTable().rows.back();
}

// The address of (x, y) on a page, "-" when it has none.
QString address(qint32 pageRow, qint32 x, qint32 y, qint32 referencePage)
{
    const QString a = get_crossRef_address(0, pageRow, referencePage, x, y, 0);
    return a.isEmpty() ? QStringLiteral("-") : a;
}

// A terminal's name carries its terminal number after the terminal sign (":" when none is set).
QString withTerminalSuffix(const pageSymbol_Memory& s, const QString& name)
{
    if (s.typ != 142)
        return name;
    const QString& sign = doc().projectSetting.sign_term;
    return name + (sign.isEmpty() ? QStringLiteral(":") : sign) + s.plintNr;
}

// Calls `add` with the row and record of every placed symbol that is online and of one of
// `kinds`.
template <class F> void forEachOnlineSymbol(std::initializer_list<qint32> kinds, F add)
{
    const int count = familyRowCount<pageSymbol_Memory>();
    for (int r = 1; r < count; ++r) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(r);
        if (s.aktiv && !s.offline && std::find(kinds.begin(), kinds.end(), s.typ) != kinds.end())
            add(r, s);
    }
}

// A library text in the translation slot in use: the open project's (through its library's slot
// map), or the library editor's when only a library is open.
QString libraryText(qint32 bibID, const symbibTexts16& texts)
{
    return translation_get_text(bibID_get_library(bibID), -1, texts);
}

// The components of a placed symbol: kompLista[k] up to the first empty entry, each read with
// its reference names; `add` gets k and the component's header for each that is a component.
template <class F> void forEachComponent(const pageSymbol_Memory& s, F add)
{
    for (size_t k = 0; k < s.kompLista.size() && s.kompLista[k] > 0; ++k) {
        const symbolBib_v200 c = komponent_get_refs(0, s.kompLista[k]);
        if (c.typ == kComponentTyp)
            add(k, c);
    }
}

// Calls `visit` with the row number and record of every active row of a store family, from
// row 1 (row 0 is the header row).
template <class R, class F> void forEachActiveRow(R (*get)(int), F visit)
{
    const int count = familyRowCount<R>();
    for (int r = 1; r < count; ++r) {
        const R record = get(r);
        if (record.aktiv)
            visit(r, record);
    }
}

const wireDBCacheSlot* wireType(const pageWireSpec& w)
{
    return wireDB_cached_type(w.wire_bibID, w.wire_bibID_ID);
}

// Row items 2 and 3 of a wire type row: the size (stored x 100) followed by its unit's name,
// looked up in the wire type's library.
QString wireSizeText(qint32 wireBibID, const wireRowRecord& item)
{
    return shown_decimal_text(item.c1_x100 / 100.0)
        + enhet_get_text(false, bibID_get_library(wireBibID), item.c2_unit);
}

} // namespace

bool symbolIDsearch_component_columns(SearchTableRow& row, qint32 bibID)
{
    const symbolBib_v200 c = komponent_get_refs(0, bibID);
    if (c.typ != kComponentTyp)
        return false;
    row.col[3] = libraryText(bibID, c.beskrivning);
    row.col[4] = symbibState().texts.komponentText_partNummer;
    row.col[5] = c.symbolNamn;
    row.col[6] = libraryText(bibID, componentRefs().komponentRef_tillverkare);
    return true;
}

QString symbolIDsearch_type_name(qint32 typ)
{
    const int nr = typ == 10 ? 201 : get_symbibObjekt_typ_name_textNr(typ);
    return nr > 0 ? lang_get_text(nr, programSettings().languageIndex) : QString();
}

void symbolIDsearch_add_symbols(bool withComponents)
{
    searchTable_delete_kind(0);
    const qint32 reference = doc().pageSetting.ref_nuSida;
    forEachOnlineSymbol({ 10, 140, 141, 142, 143, 148, 149 }, [&](int r, const pageSymbol_Memory& s) {
        SearchTableRow& row = addRow(0, r);
        row.col[1] = get_instSummary_name(s.inst_Ref);
        row.col[2] = get_locSummary_name(s.loc_Ref);
        row.col[3] = withTerminalSuffix(s, s.symbolID);
        row.col[4] = symbolIDsearch_type_name(s.typ);
        row.col[5] = address(s.page_Ref, s.x1, s.y1, reference);
        row.col[6] = s.kompLista[0] > 0 ? QStringLiteral("1") : QString();
        row.col[7] = QString::number(s.typ);
        if (!withComponents)
            return;
        forEachComponent(s, [&](size_t k, const symbolBib_v200&) {
            SearchTableRow& part = addRow(6, r);
            symbolIDsearch_component_columns(part, s.kompLista[k]);
            part.col[1] = QString::number(s.kompAntal[k]);
            part.col[2] = QString::number(s.spareAntal[k]);
            part.col[7] = QString::number(k + 1);
        });
    });
}

void symbolIDsearch_add_crossRefs()
{
    clear_crossRefSymbol_analys();
    const int count = familyRowCount<crossRefSymbol>();
    for (int r = 1; r < count; ++r) {
        crossRefSymbol s = get_crossRefSymbol(r);
        if (!s.aktiv || s.offline || s.analys)
            continue;
        // Types 150 to 153 are the first side of a pair, the others the second.
        int firstRow = 0;
        int secondRow = 0;
        QString firstAddress = QStringLiteral("-");
        QString secondAddress = QStringLiteral("-");
        auto place = [&](int row, const crossRefSymbol& side) {
            const QString a = address(side.page_Ref, side.x1, side.y1, 0);
            if (inRange(side.typ, 150, 153)) {
                firstRow = row;
                firstAddress = a;
            } else {
                secondRow = row;
                secondAddress = a;
            }
        };
        place(r, s);
        const qint32 partnerRow = s.logicStart > 0 ? get_pageLogic(s.logicStart).info_RefID : 0;
        if (partnerRow > 0 && partnerRow < count) {
            crossRefSymbol partner = get_crossRefSymbol(partnerRow);
            place(partnerRow, partner);
            partner.analys = true;
            put_crossRefSymbol(partnerRow, partner);
        }
        s.analys = true;
        put_crossRefSymbol(r, s);
        SearchTableRow& row = addRow(1, firstRow);
        row.col[3] = s.symbolID;
        row.col[4] = firstAddress;
        row.col[5] = secondAddress;
        row.col[6] = QString::number(secondRow);
    }
}

void symbolIDsearch_add_pages()
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const size_t slot = size_t(projectTranslationSlot());
    const int count = familyRowCount<pageSummary>();
    for (int r = 1; r < count; ++r) {
        const pageSummary p = get_pageSummary(r);
        if (!p.aktiv)
            continue;
        SearchTableRow& row = addRow(2, r);
        row.col[1] = get_instSummary_name(p.inst_Ref);
        row.col[2] = get_locSummary_name(p.loc_Ref);
        row.col[3] = get_funcSummary_name(p.func_Ref);
        row.col[4] = QString::number(p.sidnummer);
        if (inRange(p.typ, 1, 20))
            row.col[5] = ps.projektPageNameArray[size_t(p.typ)][slot];
        else if (inRange(p.typ, 70, 79))
            row.col[5] = ps.projektExtListNameArray[size_t(p.typ)][slot];
        row.col[6] = p.beskrivning1[slot];
    }
}

void symbolIDsearch_add_wires()
{
    const int count = familyRowCount<pageWire>();
    for (int r = 1; r < count; ++r) {
        const pageWire w = get_pageWire(r);
        if (!w.aktiv || w.offline || w.typ != 160)
            continue;
        SearchTableRow& row = addRow(3, r);
        row.col[1] = get_instSummary_name(w.inst_Ref);
        row.col[2] = get_locSummary_name(w.loc_Ref);
        row.col[3] = w.wireNumber;
        row.col[4] = get_crossRef_address(0, w.page_Ref, 0, w.x1, w.y1, 0);
        row.col[5] = symbolIDsearch_type_name(160);
    }
}

namespace
{

const kabelDBCacheSlot* cableType(const daraCable& cable)
{
    return kabelDB_cached_type(cable.kabel_bibID, cable.kabel_bibID_ID);
}

// The label of conductor `core` (1 to 100, 101 earth, 102 screen): its number, or its colour
// when the type's conductors are not numbered.
QString conductorLabel(const kabelDBCacheSlot& type, int core)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const cableColourList& colours = type.conductors;
    if (type.header.edit_gridOn) {
        if (core == 101)
            return ps.namn_Proj_Ground;
        if (core == 102)
            return ps.namn_Proj_Shield;
        return QString::number(core);
    }
    if (core == 101)
        return colours.kabelFarger_jord;
    if (core == 102)
        return colours.kabelFarger_skarm;
    return size_t(core - 1) < colours.kabelFarger.size() ? colours.kabelFarger[size_t(core - 1)] : QString();
}

} // namespace

void symbolIDsearch_add_cables()
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const int cables = familyRowCount<daraCable>();
    const int parts = familyRowCount<pageKabelPart>();
    for (int i = 1; i < cables; ++i) {
        const daraCable cable = get_daraCable(i);
        if (!cable.aktiv)
            continue;
        // The first table row of the cable's conductors, -1 until its first part is met.
        int first = -1;
        int cores = 0;
        bool earth = false;
        bool screen = false;
        for (int p = 1; p < parts; ++p) {
            const pageKabelPart part = get_pageKabelPart(p);
            if (!part.aktiv || part.offline || part.cable_Ref != i)
                continue;
            if (first < 0) {
                const kabelDBCacheSlot* type = cableType(cable);
                if (!type)
                    break; // a cable whose type is not found gets no rows
                const cableRowRecord& row = type->currentRow;
                cores = row.c5_value;
                earth = row.c6_flag;
                screen = row.c7_flag;
                QString total = QString::number(cores);
                if (earth)
                    total += QLatin1Char('+') + ps.namn_Proj_Ground;
                if (screen)
                    total += QLatin1Char('+') + ps.namn_Proj_Shield;
                first = int(searchTable().rows.size());
                std::vector<int> labels;
                for (int core = 1; core <= cores; ++core)
                    labels.push_back(core);
                if (earth)
                    labels.push_back(101);
                if (screen)
                    labels.push_back(102);
                for (int core : labels) {
                    SearchTableRow& r = addRow(4, 0);
                    r.col[1] = get_instSummary_name(cable.inst_Ref);
                    r.col[2] = get_locSummary_name(cable.loc_Ref);
                    r.col[3] = cable.symbolID;
                    r.col[4] = conductorLabel(*type, core);
                    r.col[6] = type->header.symbolNamn + QLatin1Char(' ') + row.c1_text;
                    r.col[7] = total;
                }
            }
            // The conductor's row: cores 1 to n in order, then the earth, then the screen. A
            // part on a conductor the type does not have is linked to no row.
            int at = -1;
            if (part.core >= 1 && part.core <= cores)
                at = first + part.core - 1;
            else if (part.core == 101 && earth)
                at = first + cores;
            else if (part.core == 102 && screen)
                at = first + cores + (earth ? 1 : 0);
            if (at < 0)
                continue;
            SearchTableRow& r = searchTable().rows[size_t(at)];
            r.index = p;
            r.col[5] = get_crossRef_address(0, part.page_Ref, 0, part.x1, part.y1, 0);
        }
    }
}

void symbolIDsearch_add_wireSpecs()
{
    forEachActiveRow(get_pageWireSpec, [](int r, const pageWireSpec& w) {
        const wireDBCacheSlot* type = w.typ == 162 ? wireType(w) : nullptr;
        if (!type)
            return;
        const wireRowRecord& item = type->currentRow;
        SearchTableRow& row = addRow(5, r);
        row.col[1] = get_crossRef_address(0, w.page_Ref, 0, w.x1, w.y1, 0);
        row.col[2] = type->header.symbolNamn;
        // Row items 4 and 5: the two texts of the row.
        row.col[3] = wireSizeText(w.wire_bibID, item);
        row.col[4] = item.c3_text + QStringLiteral(", ") + item.c4_text;
        row.col[5] = libraryText(w.wire_bibID, type->tillverkare);
    });
}

void symbolIDsearch_add_components()
{
    searchTable_delete_kind(6);
    const qint32 reference = doc().pageSetting.ref_nuSida;
    forEachOnlineSymbol({ 10, 140, 142, 143, 148, 149 }, [&](int r, const pageSymbol_Memory& s) {
        const QString designation = withTerminalSuffix(s, get_objekt_designation(r, 0, 0, reference, false));
        const QString where = address(s.page_Ref, s.x1, s.y1, reference);
        forEachComponent(s, [&](size_t k, const symbolBib_v200& c) {
            SearchTableRow& row = addRow(6, r);
            row.col[1] = designation;
            row.col[2] = where;
            row.col[3] = libraryText(s.kompLista[k], c.beskrivning);
            row.col[4] = symbibState().texts.komponentText_partNummer;
            row.col[5] = c.symbolNamn;
            row.col[6] = libraryText(s.kompLista[k], componentRefs().komponentRef_tillverkare);
        });
    });
}

namespace
{

// One row of show mode 7: the object's name (with its library prefix when the settings show
// it), ", " and the detail when there is one, and the address of the use.
void addLibraryUse(
    qint32 subKind, int row, qint32 bibID, const QString& detail, qint32 page, qint32 x, qint32 y)
{
    SearchTableRow& r = addRow(7, row);
    r.extra = subKind;
    r.col[1] = symbib_get_objekt_name(programSettings().computerSetting.showSID, bibID);
    if (!detail.isEmpty())
        r.col[1] += QStringLiteral(", ") + detail;
    r.col[2] = get_crossRef_address(0, page, 0, x, y, 0);
}

// The detail of a use by its variant: the variant number when above 0.
QString variantDetail(qint32 variant)
{
    return variant > 0 ? QString::number(variant) : QString();
}

// The engraving that a symbolGravyrTyp_v2 row names; 0 for none.
qint32 engravingOf(qint32 engravingRow)
{
    if (engravingRow <= 0 || engravingRow >= familyRowCount<symbolGravyrTyp_v2>())
        return 0;
    const symbolGravyrTyp_v2 e = get_symbolGravyrTyp_v2(engravingRow);
    return e.aktiv ? e.gravyrID : 0;
}

// The part number of a component; false when the object is no component.
bool componentPartNumber(qint32 bibID, QString& partNumber)
{
    if (komponent_get_refs(0, bibID).typ != kComponentTyp)
        return false;
    partNumber = symbibState().texts.komponentText_partNummer;
    return true;
}

void addSymbolUses()
{
    const int count = familyRowCount<pageSymbol_Memory>();
    for (int r = 1; r < count; ++r) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(r);
        if (!s.aktiv)
            continue;
        if (inRange(s.typ, 140, 143) || s.typ == 148 || s.typ == 149)
            addLibraryUse(1, r, s.symbol_bibID, variantDetail(s.symbol_bibID_ID), s.page_Ref, s.x1, s.y1);
        if (s.typ == 10 || s.typ == 140 || s.typ == 142 || s.typ == 148 || s.typ == 149) {
            for (const qint32 engravingRow : s.gravyrID) {
                const qint32 engraving = engravingRow > 0 ? engravingOf(engravingRow) : 0;
                if (engraving > 0)
                    addLibraryUse(10, r, engraving, QString(), s.page_Ref, s.x1, s.y1);
            }
        }
        if (s.typ == 10 || s.typ == 140 || s.typ == 142 || s.typ == 143 || s.typ == 148 || s.typ == 149) {
            for (const qint32 component : s.kompLista) {
                if (component <= 0)
                    break;
                QString partNumber;
                if (componentPartNumber(component, partNumber))
                    addLibraryUse(11, r, component, partNumber, s.page_Ref, s.x1, s.y1);
            }
        }
        if (s.typ == 145)
            addLibraryUse(9, r, s.symbol_bibID, variantDetail(s.symbol_bibID_ID), s.page_Ref, s.x1, s.y1);
    }
}

void addCablePartUses()
{
    std::vector<bool> cableMet(size_t(std::max(familyRowCount<daraCable>(), 0)), false);
    const int count = familyRowCount<pageKabelPart>();
    for (int r = 1; r < count; ++r) {
        const pageKabelPart part = get_pageKabelPart(r);
        if (!part.aktiv)
            continue;
        addLibraryUse(
            7, r, part.symbol_bibID, variantDetail(part.symbol_bibID_ID), part.page_Ref, part.x1, part.y1);
        // The cable's type, once per cable, named with its row.
        if (part.cable_Ref <= 0 || size_t(part.cable_Ref) >= cableMet.size()
            || cableMet[size_t(part.cable_Ref)])
            continue;
        cableMet[size_t(part.cable_Ref)] = true;
        const daraCable cable = get_daraCable(part.cable_Ref);
        if (cable.kabel_bibID <= 0 || cable.kabel_bibID_ID <= 0)
            continue;
        const kabelDBCacheSlot* type = cableType(cable);
        if (type && !type->currentRow.c1_text.isEmpty())
            addLibraryUse(
                12, r, cable.kabel_bibID, type->currentRow.c1_text, part.page_Ref, part.x1, part.y1);
    }
}

void addWireSpecUses()
{
    forEachActiveRow(get_pageWireSpec, [](int r, const pageWireSpec& w) {
        if (w.typ != 162)
            return;
        addLibraryUse(3, r, w.symbol_bibID, variantDetail(w.symbol_bibID_ID), w.page_Ref, w.x1, w.y1);
        const wireDBCacheSlot* type = wireType(w);
        if (!type)
            return;
        const wireRowRecord& item = type->currentRow;
        addLibraryUse(13, r, w.wire_bibID, wireSizeText(w.wire_bibID, item) + QLatin1Char(' ') + item.c3_text,
            w.page_Ref, w.x1, w.y1);
    });
}

} // namespace

void symbolIDsearch_add_libraryUses()
{
    addSymbolUses();
    forEachActiveRow(get_pageWire, [](int r, const pageWire& w) {
        if (w.typ == 160 || w.typ == 161)
            addLibraryUse(2, r, w.symbol_bibID, variantDetail(w.symbol_bibID_ID), w.page_Ref, w.x1, w.y1);
    });
    addWireSpecUses();
    forEachActiveRow(get_revRefSymbol, [](int r, const revRefSymbol& m) {
        addLibraryUse(4, r, m.symbol_bibID, QString(), m.page_Ref, m.x1, m.y1);
    });
    forEachActiveRow(get_pageSummary, [](int r, const pageSummary& p) {
        const bool headed = p.typ == 3 || inRange(p.typ, 10, 19) || inRange(p.typ, 70, 79);
        if (headed && p.header_bibID >= 1)
            addLibraryUse(5, r, p.header_bibID, QString(), r, -1, -1);
    });
    forEachActiveRow(get_crossRefSymbol, [](int r, const crossRefSymbol& c) {
        addLibraryUse(6, r, c.symbol_bibID, variantDetail(c.symbol_bibID_ID), c.page_Ref, c.x1, c.y1);
    });
    addCablePartUses();
    // Black-box connections keep the black box's object and variant in value1 and value2.
    forEachActiveRow(get_pageConnection, [](int r, const pageConnection& c) {
        if (inRange(c.typ, 80, 83))
            addLibraryUse(8, r, c.value1, variantDetail(c.value2), c.page_Ref, c.x1, c.y1);
    });
    // Rails and ducts keep their library object in value1.
    forEachActiveRow(get_pageSkena, [](int r, const pageSkena& rail) {
        addLibraryUse(14, r, rail.value1, QString(), rail.page_Ref, rail.x1, rail.y1);
    });
    forEachActiveRow(get_pageKanal, [](int r, const pageKanal& duct) {
        addLibraryUse(15, r, duct.value1, QString(), duct.page_Ref, duct.x1, duct.y1);
    });
    // A free engraving: no symbol, and value1 names its engraving row.
    forEachActiveRow(get_pageGravyr, [](int r, const pageGravyr& g) {
        const qint32 engraving = g.symbol_Ref == 0 && g.page_Ref > 0 ? engravingOf(g.value1) : 0;
        if (engraving > 0)
            addLibraryUse(16, r, engraving, QString(), g.page_Ref, g.x1, g.y1);
    });
    forEachActiveRow(get_pageMacroLayoutTyp, [](int r, const pageMacroLayoutTyp& m) {
        if ((m.typ != 200 && m.typ != 205) || m.page_Ref <= 0)
            return;
        if (m.bibID > 0 && m.bibID_ID > 0)
            addLibraryUse(17, r, m.bibID, variantDetail(m.bibID_ID), m.page_Ref, m.x1, m.y1);
        QString partNumber;
        if (m.filID_EDS == 0 && m.komp_Ref > 0 && componentPartNumber(m.komp_Ref, partNumber))
            addLibraryUse(18, r, m.komp_Ref, partNumber, m.page_Ref, m.x1, m.y1);
    });
}

namespace
{

// The place of the active object in `row` of its family, when it lies on a page.
template <class R> std::optional<LibraryUsePlace> placeOf(R (*get)(int), int row)
{
    if (row <= 0 || row >= familyRowCount<R>())
        return std::nullopt;
    const R r = get(row);
    if (!r.aktiv || r.page_Ref <= 0)
        return std::nullopt;
    return LibraryUsePlace { r.page_Ref, r.x1, r.y1 };
}

} // namespace

std::optional<LibraryUsePlace> symbolIDsearch_use_place(qint32 subKind, qint32 row)
{
    switch (subKind) {
    case 1:
    case 9:
    case 10:
    case 11:
        return placeOf(get_pageSymbol_Memory, row);
    case 2:
        return placeOf(get_pageWire, row);
    case 3:
    case 13:
        return placeOf(get_pageWireSpec, row);
    case 4:
        return placeOf(get_revRefSymbol, row);
    case 5: {
        if (row <= 0 || row >= familyRowCount<pageSummary>() || !get_pageSummary(row).aktiv)
            return std::nullopt;
        return LibraryUsePlace { row, -1, -1 };
    }
    case 6:
        return placeOf(get_crossRefSymbol, row);
    case 7:
    case 12:
        return placeOf(get_pageKabelPart, row);
    case 8:
        return placeOf(get_pageConnection, row);
    case 14:
        return placeOf(get_pageSkena, row);
    case 15:
        return placeOf(get_pageKanal, row);
    case 16:
        return placeOf(get_pageGravyr, row);
    case 17:
    case 18:
        return placeOf(get_pageMacroLayoutTyp, row);
    default:
        return std::nullopt;
    }
}
