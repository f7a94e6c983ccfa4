// The cable core list and the cable list: every cable of the project that takes part in the
// cable lists, with its cable type's data and the two ends of each placed core, found by
// walking from the two logic rows of the core's cable part.
#include "lists/lista_cables.h"

#include "formats/library/lista_templates.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_type_caches.h"
#include "formats/list_page_file.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "lists/lista_walk.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <vector>

namespace
{

constexpr qint32 kSortJob = 9;
constexpr qint32 kLogCoreWithoutEnd = 1051;
constexpr qint32 kCoreEarth = 101;
constexpr qint32 kCoreScreen = 102;
// Stands for a line break inside a description, so that the text stays on one line in the list
// row.
const QChar kLineBreakSign(0x00A4); // "¤"

// What the lists need of a cable type: the type part of the cable block, its cores, earth
// conductor, screen and core names.
struct CableType {
    // While this is false the cable list takes its core numbers from the placed parts, and
    // coreName falls back to project names and plain numbers.
    bool known = false;
    qint32 cores = -1;
    bool earth = false, screen = false;
    std::vector<QString> coreNames; // cores 1 to m when the type names them
    QString earthName, screenName;
    listaCableFields fields;
};

// Finds the type in the cache, loads it when it is absent, and turns the cached row into the texts
// of the cable block. `length` is the cable's own and affects only the price in t27, so the result
// belongs to one cable and not to the type alone.
CableType readCableType(qint32 bibID, qint32 row, qint32 length)
{
    CableType t;
    listaCableFields& f = t.fields;
    int slot = kabelDB_cache_find(bibID, row);
    if (slot == 0 && bibID > 0 && kabelDB_cache_load(bibID, row, 0))
        slot = kabelDBCache().current;
    // The slot number is checked against the cache's range before it is used as an index. A slot
    // whose row is 0 counts as an unknown type as well.
    const bool cached = slot > 0 && slot <= typeCache_scratch;
    const kabelDBCacheSlot* c = cached ? &kabelDBCache().slots[size_t(slot)] : nullptr;
    if (!c || c->row == 0) {
        const QString unknown = QStringLiteral("?");
        for (QString* text : { &f.t10, &f.t11, &f.t12, &f.t13, &f.t15, &f.t16, &f.t20, &f.t21, &f.t22, &f.t23,
                 &f.t24, &f.t25, &f.t26, &f.t27, &f.t28, &f.t32, &f.t33 })
            *text = unknown;
        f.t17.fill(unknown);
        f.t18.fill(unknown);
        f.t19.fill(unknown);
        // An unknown type shows question marks in its text fields and has -1 cores, while `known`
        // stays false.
        f.t14 = -1;
        return t;
    }
    const projectSetting_Memory& ps = doc().projectSetting;
    const cableRowRecord& r = c->currentRow;
    const int library = bibID_get_library(bibID);
    t.known = true;
    t.cores = r.c5_value;
    t.earth = r.c6_flag;
    t.screen = r.c7_flag;
    t.coreNames = c->conductors.kabelFarger;
    t.earthName = c->conductors.kabelFarger_jord;
    t.screenName = c->conductors.kabelFarger_skarm;
    f.t10 = c->header.symbolNamn;
    f.t11 = r.c1_text;
    f.t12 = r.c2_text;
    // The unit must be fetched before the next line, which appends it to the value. The value is
    // held in hundredths, so 250 stands for 2.5.
    f.t32 = enhet_get_text(false, library, r.c4_unit);
    f.t13 = lista_decimal_text(r.c3_x100, 100) + f.t32;
    f.t14 = t.cores;
    f.t15 = t.earth ? ps.finnsJordpart : ps.finnsEjJordpart;
    f.t16 = t.screen ? ps.finnsSkarmpart : ps.finnsEjSkarmpart;
    for (int k = 0; k < kTranslationSlots; ++k) {
        f.t17[size_t(k)] = c->tillverkare[size_t(k)];
        f.t18[size_t(k)] = c->leverantor[size_t(k)];
        // The pair of carriage return and line feed is replaced first. If the single line feed
        // went first, the carriage return would be left in the text.
        f.t19[size_t(k)] = QString(c->header.beskrivning[size_t(k)])
                               .replace(QLatin1String("\r\n"), QString(kLineBreakSign))
                               .replace(QLatin1Char('\n'), kLineBreakSign);
    }
    f.t20 = enhet_get_text(false, library, r.c9_unit);
    f.t21 = QString::number(r.c8_value);
    f.t22 = lista_decimal_text(r.c10_x100, 100);
    f.t23 = lista_decimal_text(r.c11_x100, 100);
    f.t24 = c->valutaNamn;
    f.t25 = c->valutaText;
    // In the library's default currency, which the prices are named in, as the parts lists do.
    const QString currency = QLatin1Char(' ') + c->defaultValutaNamn;
    const double rate = valuta_get_rate(library, c->header.info_editable);
    f.t26 = price_per_unit_text(r.c8_value, r.c10_x100, r.c11_x100, rate) + currency;
    // The length is held in tenths, as the division by 10 shows: a length of 125 multiplies the
    // rate by 12.5, which gives the price of the whole cable instead of one unit.
    f.t27 = price_per_unit_text(r.c8_value, r.c10_x100, r.c11_x100, rate * length / 10.0) + currency;
    f.t28 = c->rowDateText;
    f.t33
        = lista_decimal_text(r.c14_x100, 100) + QLatin1Char(' ') + enhet_get_text(false, library, r.c15_unit);
    return t;
}

// The cable block of a row: the cable's own fields and its type's.
listaCableFields cableBlock(qint32 cableRow, const daraCable& cable, const CableType& type, qint32 listPage)
{
    // Starts from the type's fields and sets the cable's own on top. t04 is left alone because
    // cableCellText composes it from t00 to t02, and t29 to t31 come later from PlacedCounts.
    listaCableFields f = type.fields;
    f.t00 = cable.symbolID;
    f.t01 = get_instSummary_name(cable.inst_Ref);
    f.t02 = get_locSummary_name(cable.loc_Ref);
    f.t03 = get_objekt_designation(0, cableRow, 0, listPage, false);
    f.t05 = cable.kommentar;
    f.t06 = cable.length;
    return f;
}

// One placed core of a cable and its two ends.
struct PlacedCore {
    qint32 partRow = 0;
    pageKabelPart part;
    help1000 end1, end2;
    bool walked = false; // both logic rows were set
    bool inScope = false;
};

// The active cable parts of every cable, in row order.
QHash<qint32, std::vector<qint32>> cablePartsByCable()
{
    // One pass over all parts groups them, so the generators need not search the whole family
    // again for each cable. Offline parts and parts without a cable are left out, and a cable
    // without an entry gets no row in either list.
    QHash<qint32, std::vector<qint32>> parts;
    const int n = familyRowCount<pageKabelPart>();
    for (int i = 1; i < n; ++i) {
        const pageKabelPart p = get_pageKabelPart(i);
        if (p.aktiv && !p.offline && p.cable_Ref > 0)
            parts[p.cable_Ref].push_back(i);
    }
    return parts;
}

// Walks from the part's two logic rows; false when an end's connection graphic is inactive.
bool walkCore(PlacedCore& core, qint32 listPage, qint32 inst, qint32 loc, bool screenCounts)
{
    const pageKabelPart& p = core.part;
    // A core without both logic rows is no error. It stays unwalked and out of scope, but it still
    // counts as placed.
    if (p.value1 <= 0 || p.value2 <= 0)
        return true;
    core.walked = true;
    follow_logic_to_endpoint(p.value1, false, false, listPage, 0, core.end1);
    // A screen may be connected at one end only. The cable list accepts that through
    // `screenCounts`, while the cable summary of generate_lista11 asks for both ends.
    const bool screen = screenCounts && p.core == kCoreScreen;
    // The second end is walked only when the first one was found, since an ordinary core needs
    // both. A screen is walked anyway because either end is enough.
    if (core.end1.hittat || screen)
        follow_logic_to_endpoint(p.value2, false, false, listPage, 0, core.end2);
    if (core.end1.faulted || core.end2.faulted)
        return false;
    const bool found = core.end2.hittat || (screen && core.end1.hittat);
    const auto inFilter = [&](const help1000& e) {
        return e.hittat && lista_row_filter(inst, loc, 0, e.till_installation, e.till_location, 0);
    };
    // One end inside the page's installation and location filter is enough, so a cable between two
    // locations appears in the lists of both.
    core.inScope = found && (inFilter(core.end1) || inFilter(core.end2));
    return true;
}

// Compares installation and location only; two different symbols at the same location count as the
// same place.
bool samePlace(const help1000& a, const help1000& b)
{
    return a.till_installation == b.till_installation && a.till_location == b.till_location;
}

bool endsShouldSwap(const help1000& a, const help1000& b)
{
    // The pages are compared by their page numbers and not by their rows in the store, so the
    // order of the ends follows the numbering of the project.
    return lista_ends_should_swap(a.till_anslutTyp, get_page_sidnummer(a.till_pageRef), a.till_x, a.till_y,
        b.till_anslutTyp, get_page_sidnummer(b.till_pageRef), b.till_x, b.till_y);
}

// The core part of a cable list row from one core and its ends.
void fillCoreBlock(listaCableCoreFields& r, const PlacedCore& core, qint32 listPage)
{
    const QString& term = doc().projectSetting.sign_term;
    const auto end = [&](const help1000& e, QString& inst, QString& loc, QString& id, QString& connection,
                         QString& designation, QString& withConnection, QString& ref, qint32& page, qint32& x,
                         qint32& y) {
        // An end that was not found leaves its columns as they were in the row.
        if (!e.hittat)
            return;
        inst = get_instSummary_name(e.till_installation);
        loc = get_locSummary_name(e.till_location);
        id = e.till_symbolID;
        connection = lista_spaced_text(e.till_anslutning);
        // The designation is fetched before the next line, which joins it with the terminal sign
        // and the connection.
        designation = get_objekt_designation(e.till_filID_EDS, 0, 0, listPage, false);
        withConnection = designation + term + connection;
        ref = e.till_referens;
        page = e.till_pageRef;
        x = e.till_x;
        y = e.till_y;
    };
    end(core.end1, r.t1240, r.t1241, r.t1242, r.t1243, r.t1248, r.t1245, r.t1246, r.t1246_ref_EDP, r.t1246_x,
        r.t1246_y);
    end(core.end2, r.t1250, r.t1251, r.t1252, r.t1253, r.t1258, r.t1255, r.t1256, r.t1256_ref_EDP, r.t1256_x,
        r.t1256_y);
    // Either end may know the wire; end 1 is asked first. The row is checked against the family's
    // count before the wire is read.
    const qint32 wire = core.end1.wireNamn_FilID > 0 ? core.end1.wireNamn_FilID : core.end2.wireNamn_FilID;
    if (wire > 0 && wire < familyRowCount<pageWire>())
        r.t1261 = get_pageWire(wire).wireNumber;
    // This address is that of the core's own symbol on its page, unlike t1246 and t1256, which
    // point to the two ends.
    r.t1262 = get_crossRef_address(0, core.part.page_Ref, listPage, core.part.x1, core.part.y1, 0);
    r.t1262_ref_EDP = core.part.page_Ref;
    r.t1262_x = core.part.x1;
    r.t1262_y = core.part.y1;
}

QString coreName(qint32 number, const CableType& type)
{
    // A name from the cable type goes first, then the project's name for earth and screen, then
    // the bare number. Core n is at index n - 1, so with two names given core 2 uses index 1 and
    // core 3 is shown as "3".
    const projectSetting_Memory& ps = doc().projectSetting;
    if (number == kCoreEarth)
        return type.known && !type.earthName.isEmpty() ? type.earthName : ps.namn_Proj_Ground;
    if (number == kCoreScreen)
        return type.known && !type.screenName.isEmpty() ? type.screenName : ps.namn_Proj_Shield;
    if (type.known && number >= 1 && number <= int(type.coreNames.size())
        && !type.coreNames[size_t(number - 1)].isEmpty())
        return type.coreNames[size_t(number - 1)];
    return QString::number(number);
}

// The counts of a cable's placed parts: conductor cores, earth conductor and screen.
struct PlacedCounts {
    qint32 conductors = 0;
    bool earth = false, screen = false;
    void add(qint32 core)
    {
        // Numbers 1 to 100 are conductors, 101 is the earth conductor and 102 the screen. Other
        // numbers are not counted.
        if (core >= 1 && core <= 100)
            ++conductors;
        else if (core == kCoreEarth)
            earth = true;
        else if (core == kCoreScreen)
            screen = true;
    }
    // Fills t29 to t31 with what is placed in the project, beside t14 to t16, which tell what the
    // cable type has.
    void apply(listaCableFields& f) const
    {
        const projectSetting_Memory& ps = doc().projectSetting;
        f.t29 = conductors;
        f.t30 = earth ? ps.finnsJordpart : ps.finnsEjJordpart;
        f.t31 = screen ? ps.finnsSkarmpart : ps.finnsEjSkarmpart;
    }
};

// Where each cable stands in the project's cable list: its page, and the sheet per cable key.
struct CableListSheets {
    qint32 page = 0;
    QHash<QString, qint32> sheetOf;
};

QString cableKey(const QString& id, const QString& inst, const QString& loc)
{
    // The separator keeps neighbouring parts from running together: without it id "A" with
    // installation "BC" and id "AB" with installation "C" would give the same key.
    return id + QChar(0x1F) + inst + QChar(0x1F) + loc;
}

// Reads the stored list of the first active cable list page to learn on which sheet each cable
// begins. It uses the shared list table and clears it before and after, so it must run before a
// generator puts its own rows there.
CableListSheets readCableListSheets()
{
    CableListSheets sheets;
    const int pages = familyRowCount<pageSummary>();
    for (int i = 1; i < pages; ++i) {
        const pageSummary p = get_pageSummary(i);
        if (p.aktiv && p.typ == 12) {
            sheets.page = i;
            break;
        }
    }
    if (sheets.page == 0)
        return sheets;
    const pageSummary page = get_pageSummary(sheets.page);
    clear_listaTable();
    qint32 magic = 0;
    // A value other than 0 means one running table of rows; 0 means head rows with separate core
    // rows. fill_lista12_page and sort_lista12 choose by the same field.
    if (page.list_infoMisc != 0) {
        qint32 firstRows = 0;
        bool firstFlag = false;
        const qint32 perSheet
            = lista_template_rows_per_page(lista_template_of_page(sheets.page), firstRows, firstFlag);
        const qint32 n = read_lista_file(sheets.page, 12, magic);
        for (qint32 row = 0; row < n; ++row) {
            const type1200 r = get_type1200_row(row);
            // With 30 rows per sheet, rows 0 to 29 lie on sheet 1 and row 30 begins sheet 2.
            const qint32 sheet = perSheet > 0 ? row / perSheet + 1 : 1;
            const QString key = cableKey(r.t00, r.t01, r.t02);
            // Blank rows are not entered but still count in the row number, because they take up
            // space on the sheet. For a cable with several rows the first one decides.
            if (r.kabel_bibID != 0 && !sheets.sheetOf.contains(key))
                sheets.sheetOf.insert(key, sheet);
        }
    } else {
        const qint32 n = read_lista_file(sheets.page, kListaIdCableA, magic);
        for (qint32 row = 0; row < n; ++row) {
            const type1200a r = get_type1200a_row(row);
            const QString key = cableKey(r.t00, r.t01, r.t02);
            // Each head row is one sheet here, so the row number plus 1 is the sheet number.
            if (!sheets.sheetOf.contains(key))
                sheets.sheetOf.insert(key, row + 1);
        }
    }
    clear_listaTable();
    return sheets;
}

// The placed cores of a cable, walked; false when an end was faulted.
bool placedCores(const std::vector<qint32>& partRows, qint32 listPage, qint32 inst, qint32 loc,
    bool screenCounts, std::vector<PlacedCore>& cores)
{
    for (const qint32 row : partRows) {
        PlacedCore core;
        core.partRow = row;
        core.part = get_pageKabelPart(row);
        // Stops at the first faulted end and leaves `cores` half filled; both callers then give up
        // the whole list.
        if (!walkCore(core, listPage, inst, loc, screenCounts))
            return false;
        cores.push_back(core);
    }
    return true;
}

// With `main` each core is a full row that repeats the cable's data. Without it the cable's data
// is a head row per sheet, and the cores are rows that refer to that head.
struct CableListForm {
    bool main = true;
    qint32 rowsPerSheet = 0;
};

// The cable list's rows of every cable in scope, main form or sub-tables.
ListaOutcome generateCableList(
    bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress, const CableListForm& form)
{
    const int cables = familyRowCount<daraCable>();
    ListaWalkProgress window(progress, cables - 1);
    clear_listaTable();
    const QHash<qint32, std::vector<qint32>> parts = cablePartsByCable();
    const qint32 projID = doc().projectSetting.projID;
    qint32 countA = 0, countB = 0, rows = 0;
    bool cancelled = false;
    // For each cable the cores are walked, the core numbers to list are gathered, and one row per
    // number is added. Whether the cable is in scope is known only after its last core, so its
    // rows are completed or withdrawn afterwards.
    for (qint32 cableRow = 1; cableRow < cables && !cancelled; ++cableRow) {
        const daraCable cable = get_daraCable(cableRow);
        const auto partsIt = parts.find(cableRow);
        if (cable.aktiv && cable.kabellista && partsIt != parts.end()) {
            std::vector<PlacedCore> cores;
            if (!placedCores(*partsIt, pageRow, inst, loc, true, cores))
                return ListaOutcome::failed;
            const CableType type = readCableType(cable.kabel_bibID, cable.kabel_bibID_ID, cable.length);
            type1200 head;
            // The cast assigns only the cable block shared by the row types and leaves the core
            // part of the row untouched.
            static_cast<listaCableFields&>(head) = cableBlock(cableRow, cable, type, pageRow);
            head.projID = projID;
            head.kabel_bibID = cable.kabel_bibID;
            head.kabel_bibID_ID = cable.kabel_bibID_ID;
            // The rows of one cable share this value in the running form, and
            // lista12_layout_sheets groups them by it.
            head.EC1_ref = cableRow;
            // The core numbers the cable type has; a cable whose type cannot be read lists its
            // placed cores.
            std::vector<qint32> numbers;
            if (type.known) {
                for (qint32 n = 1; n <= type.cores; ++n)
                    numbers.push_back(n);
                if (type.earth)
                    numbers.push_back(kCoreEarth);
                if (type.screen)
                    numbers.push_back(kCoreScreen);
            } else {
                // Sorting brings equal numbers together so that unique can remove them; a core
                // number placed twice gives one row.
                for (const PlacedCore& c : cores)
                    numbers.push_back(c.part.core);
                std::sort(numbers.begin(), numbers.end());
                numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
            }
            bool inScope = false;
            PlacedCounts counts;
            const help1000* firstEnd1 = nullptr;
            PlacedCore firstOriented;
            // Remembers where this cable's rows begin, for the pass that completes or withdraws
            // them.
            const int firstRow = listaTable().rowCount();
            // Sub-table form: the head of the cable's current sheet and its B rows so far.
            type1200a a = head;
            // The head's number replaces the cable row copied from `head`. Core rows store it in
            // refFilID, and that is how fillCablePage finds them.
            a.EC1_ref = countA;
            qint32 onSheet = 0;
            for (const qint32 number : numbers) {
                type1200 r = reset_type1200(head);
                // The first placed part with this number is used. A number with no part still gets
                // a row, with the core's name but without ends.
                auto found = std::find_if(
                    cores.begin(), cores.end(), [&](const PlacedCore& c) { return c.part.core == number; });
                if (found != cores.end()) {
                    PlacedCore core = *found;
                    counts.add(number);
                    // The check reports a core whose logic was walked without reaching a second
                    // end. A screen is exempt because it may end at one side.
                    if (checkMode && number != kCoreScreen && core.walked && !core.end2.hittat)
                        logg_add(kLogCoreWithoutEnd, core.part.page_Ref, core.part.x1, core.part.y1);
                    if (core.inScope) {
                        const bool onlyEnd1 = number == kCoreScreen && !core.end2.hittat;
                        if (onlyEnd1) {
                            // A screen with only its first end found is shown in the columns of
                            // end 2, and the columns of end 1 stay empty.
                            std::swap(core.end1, core.end2);
                        } else if (!firstEnd1) {
                            // The first core decides the direction of the cable. If it reads from
                            // place A to place B and the next core was walked from B to A, that
                            // core is turned, so both rows read from A to B.
                            if (endsShouldSwap(core.end1, core.end2))
                                std::swap(core.end1, core.end2);
                        } else if (samePlace(core.end1, *firstEnd1) != samePlace(core.end2, *firstEnd1)) {
                            // The end at the place of the first core's end 1 goes first.
                            if (samePlace(core.end2, *firstEnd1))
                                std::swap(core.end1, core.end2);
                        } else if (endsShouldSwap(core.end1, core.end2)) {
                            // Both ends (or neither) lie at that place: the core is turned by the
                            // rule that turned the first one, so all cores read the same way.
                            std::swap(core.end1, core.end2);
                        }
                        if (!firstEnd1 && !onlyEnd1) {
                            // The core is copied to a variable outside the loop because `core`
                            // ends with this pass while firstEnd1 is still used for the later
                            // cores. A screen with one end is not taken, since its end 1 is empty.
                            firstOriented = core;
                            firstEnd1 = &firstOriented.end1;
                        }
                        inScope = true;
                        fillCoreBlock(r, core, pageRow);
                    }
                }
                r.t1260 = coreName(number, type);
                r.t1260_partNr = number;
                r.projID = projID;
                if (form.main) {
                    append_type1200_row(r);
                    continue;
                }
                type1200b b;
                static_cast<listaCableCoreFields&>(b) = r;
                b.projID = projID;
                b.refFilID = a.EC1_ref;
                append_type1200b_row(b);
                ++countB;
                // A full sheet closes its head and starts the next one. With 10 rows per sheet, 23
                // cores close heads after 10 and 20 rows, and the last 3 rows are left for the
                // head added after the loop.
                if (++onSheet >= form.rowsPerSheet) {
                    append_type1200a_row(a);
                    ++countA;
                    a.EC1_ref = countA;
                    onSheet = 0;
                }
            }
            if (form.main) {
                const int end = listaTable().rowCount();
                if (inScope) {
                    // The counts of placed cores are complete only now, so they are written back
                    // into every row of the cable.
                    for (int row = firstRow; row < end; ++row) {
                        type1200 r = get_type1200_row(row);
                        counts.apply(r);
                        put_type1200_row(row, r);
                    }
                } else {
                    listaTable().truncate(firstRow);
                }
            } else {
                // Only a sheet that has been started needs a head here; when the cores filled the
                // last sheet exactly, its head was already added in the loop.
                if (inScope && onSheet > 0) {
                    counts.apply(a);
                    append_type1200a_row(a);
                    ++countA;
                }
                if (!inScope) {
                    // Rows of a cable outside the page's scope stay, marked as belonging to no sheet.
                    for (int row = firstRow; row < listaTable().rowCount(); ++row)
                        listaTable().key(4, row) = -1;
                }
            }
            rows = listaTable().rowCount();
        }
        cancelled = window.step();
    }
    // Nothing has been written to file or counted yet, so a cancelled run leaves the page's stored
    // list as it was. The check ends just below for the same reason: its rows served only to find
    // faults.
    if (cancelled)
        return ListaOutcome::cancelled;
    if (checkMode)
        return ListaOutcome::done;
    if (form.main) {
        if (!write_lista_file(pageRow, 12, -1))
            return ListaOutcome::failed;
        set_lista_loaded(pageRow, 12);
        return set_lista_count(pageRow, rows, 1) ? ListaOutcome::done : ListaOutcome::failed;
    }
    // Heads and core rows go to separate lists under their own ids. The table is then emptied and
    // the count stored is that of the heads, one for each sheet.
    if (!write_lista_file(pageRow, kListaIdCableA, countA)
        || !write_lista_file(pageRow, kListaIdCableB, countB))
        return ListaOutcome::failed;
    clear_listaTable();
    listaTables().lista_rowCountA = 0;
    listaTables().lista_rowCountB = 0;
    return set_lista_count(pageRow, countA, 0) ? ListaOutcome::done : ListaOutcome::failed;
}

bool isBlankMainRow(int row)
{
    // Recognises the rows that insertBlankRows adds. sort_lista12_main removes them by this test
    // before it sorts.
    const ListaTable& t = listaTable();
    return t.key(2, row) == 0 && t.key(3, row) == 0 && t.key(4, row) == 0;
}

void insertBlankRows(int at, int count)
{
    for (int k = 0; k < count; ++k) {
        // Each blank row goes in at the same index and pushes the cable's rows down, so the caller
        // must move its own position on by `count`.
        insert_lista_row(at);
        put_type1200_row(at, type1200 {});
    }
}

// The cable part of lists 11 and 12 (codes with the last two digits 00 to 33).
QString cableCellText(int code, const listaCableFields& f, bool runningList)
{
    // The codes are the last two digits, so 1105 and 1205 both arrive here as 5. Code 4 is
    // composed when shown; most other codes return a stored text.
    switch (code) {
    case 0:
        return f.t00;
    case 1:
        return f.t01;
    case 2:
        return f.t02;
    case 3:
        return f.t03;
    case 4:
        return lista_designation_text(f.t01, f.t02, f.t00, true, nullptr);
    case 5:
        return translation_get_current_text(f.t05, true);
    case 6:
        // The length is held in tenths, so 125 is shown as 12.5; a length of 0 or less gives an
        // empty cell.
        return f.t06 > 0 ? lista_decimal_text(f.t06, 10) : QString();
    case 10:
        return f.t10;
    case 11:
        return f.t11;
    case 12:
        return f.t12;
    case 13:
        return f.t13;
    case 14:
        return QString::number(f.t14);
    case 15:
        return f.t15;
    case 16:
        return f.t16;
    case 17:
        return lista_slot_in_use(f.t17);
    case 18:
        return lista_slot_in_use(f.t18);
    case 19:
        return lista_slot_in_use(f.t19);
    case 20:
        return f.t20;
    case 21:
        return f.t21;
    case 22:
        return f.t22;
    case 23:
        return f.t23;
    case 24:
        return f.t24;
    case 25:
        return f.t25;
    case 26:
        return f.t26;
    case 27:
        return f.t27;
    case 28:
        return f.t28;
    case 29:
        return QString::number(f.t29);
    case 30:
        // In the running form a text that is just one zero character is shown as empty. The head
        // rows of the sub-table form show the text as stored.
        return runningList && f.t30 == QString(QChar(0)) ? QString() : f.t30;
    case 31:
        return runningList && f.t31 == QString(QChar(0)) ? QString() : f.t31;
    case 32:
        return f.t32;
    case 33:
        return f.t33;
    }
    return QString();
}

// The core part of list 12 (codes 1240 to 1262).
QString coreCellText(qint32 code, const listaCableCoreFields& r)
{
    switch (code) {
    case 1240:
        return r.t1240;
    case 1241:
        return r.t1241;
    case 1242:
        return r.t1242;
    case 1243:
        return r.t1243;
    case 1244:
        // Codes 1244 and 1254 include the connection, while 1247 and 1257 pass none. They are
        // composed here from the stored parts and are not fields of the row.
        return lista_designation_text(r.t1240, r.t1241, r.t1242, false, &r.t1243);
    case 1245:
        return r.t1245;
    case 1246:
        return r.t1246;
    case 1247:
        return lista_designation_text(r.t1240, r.t1241, r.t1242, false, nullptr);
    case 1248:
        return r.t1248;
    case 1250:
        return r.t1250;
    case 1251:
        return r.t1251;
    case 1252:
        return r.t1252;
    case 1253:
        return r.t1253;
    case 1254:
        return lista_designation_text(r.t1250, r.t1251, r.t1252, false, &r.t1253);
    case 1255:
        return r.t1255;
    case 1256:
        return r.t1256;
    case 1257:
        return lista_designation_text(r.t1250, r.t1251, r.t1252, false, nullptr);
    case 1258:
        return r.t1258;
    case 1260:
        return r.t1260;
    case 1261:
        return r.t1261;
    case 1262:
        return r.t1262;
    }
    return QString();
}

std::optional<ReferenceCell> coreReference(qint32 code, const listaCableCoreFields& r)
{
    // Only these three codes are addresses. Each carries the page and point it refers to; every
    // other code gives no reference.
    switch (code) {
    case 1246:
        return ReferenceCell { r.t1246, 12, r.t1246_ref_EDP, r.t1246_x, r.t1246_y, false };
    case 1256:
        return ReferenceCell { r.t1256, 12, r.t1256_ref_EDP, r.t1256_x, r.t1256_y, false };
    case 1262:
        return ReferenceCell { r.t1262, 12, r.t1262_ref_EDP, r.t1262_x, r.t1262_y, false };
    }
    return std::nullopt;
}

std::optional<ReferenceCell> lista11Reference(qint32 code, const type1100& r)
{
    switch (code) {
    case 1107:
        // The cable list address refers to a whole sheet and not to a point, so the coordinates
        // are -1 and the sheet number is passed along.
        return ReferenceCell { r.t1107, 15, r.t1107_page_Ref, -1, -1, false, r.tll07_page_Lista };
    case 1144:
        return ReferenceCell { r.t1144, 15, r.t1144_ref_EDP, r.t1144_x, r.t1144_y, false };
    case 1154:
        return ReferenceCell { r.t1154, 15, r.t1154_ref_EDP, r.t1154_x, r.t1154_y, false };
    }
    return std::nullopt;
}

std::optional<ReferenceCell> lista12Reference(qint32 code, const type1200& r)
{
    return coreReference(code, r);
}

std::optional<ReferenceCell> lista12bReference(qint32 code, const type1200b& r)
{
    return coreReference(code, r);
}

std::optional<ReferenceCell> noReference(qint32, const type1200a&)
{
    return std::nullopt;
}

bool fillRowsPage(qint32 sheetIndex)
{
    pageSetting_Memory& p = doc().pageSetting;
    qint32 magic = 0;
    const qint32 count = read_lista_file(p.ref_nuSida, 12, magic);
    if (p.listRaderMax == 0)
        return false;
    // The product is formed in 64 bits so that a large sheet number cannot overflow. With 30 rows
    // per sheet, sheet index 2 starts at row 60.
    qint64 first = qint64(p.listRaderMax) * sheetIndex;
    // A sheet that now lies past the end, for instance after the list became shorter, falls back
    // to the first one, and the selected page node is moved to match.
    if (first > count) {
        first = 0;
        p.ref_NuLista = 1;
        select_page_node(true, false, p.ref_nuSida, 1, 0);
    } else if (first < 0) {
        first = 0;
    }
    if (count <= 0)
        return true;
    const bool cableDataOnFirstRow
        = lista12_template_cableDataOnFirstRow(lista_template_of_page(p.ref_nuSida));
    const std::vector<textRecord> cells = lista_frame_cells(12);
    qint32 y = 0, filled = 0, inGroup = 0;
    bool firstExamined = true;
    for (qint32 row = qint32(first); row < count && filled < p.listRaderMax; ++row) {
        const type1200 r = get_type1200_row(row);
        const bool top = firstExamined;
        firstExamined = false;
        // Rows marked this way are passed over without using a line on the sheet.
        if (r.kabel_bibID < 0 || r.t1260_partNr == 255)
            continue;
        // A blank row, with id 0, draws no cells but still takes its line below, which gives the
        // gap between cables and the padding at the end of a sheet.
        if (r.kabel_bibID > 0) {
            // With this template setting a cable of 5 cores shows its data beside core 1 only, and
            // cores 2 to 5 fill just the codes 1240 to 1299. The top row of a sheet shows the data
            // again, so a cable continued from the sheet before can still be identified.
            const bool coreOnly = cableDataOnFirstRow && r.t1260_partNr != 1 && !top;
            const auto keep = [coreOnly](qint32 code) { return !coreOnly || (code >= 1240 && code <= 1299); };
            if (!lista_append_row_cells(
                    cells, r, y, &lista12_cellText, ReferenceOf<type1200>(&lista12Reference), keep))
                return false;
        }
        ++filled;
        lista_next_row_offset(y, inGroup);
    }
    return true;
}

bool fillCablePage(qint32 sheetIndex)
{
    const pageSetting_Memory& p = doc().pageSetting;
    qint32 magic = 0;
    // Heads must be read before core rows: the second read adds its rows after the first, and the
    // loop below starts at countA for that reason.
    const qint32 countA = read_lista_file(p.ref_nuSida, kListaIdCableA, magic);
    const qint32 countB = read_lista_file(p.ref_nuSida, kListaIdCableB, magic);
    const qint32 sheet = std::max(sheetIndex, 0);
    // Each head is one sheet, so a sheet index at or past the number of heads has nothing to show
    // and gives false.
    if (p.listRaderMax == 0 || countA <= 0 || sheet >= countA)
        return false;
    const type1200a a = get_type1200a_row(sheet);
    if (a.kabel_bibID <= 0)
        return true;
    const std::vector<textRecord> cells = lista_frame_cells(12);
    const auto all = [](qint32) { return true; };
    if (!lista_append_row_cells(cells, a, 0, &lista12a_cellText, ReferenceOf<type1200a>(&noReference), all))
        return false;
    qint32 y = 0;
    for (qint32 r = countA; r < countA + countB && r < listaTable().rowCount(); ++r) {
        // Rows of other heads are skipped until the sheet's own begin. The rows of one head lie
        // together, so the first foreign row after them, when y is above 0, ends the search.
        if (listaTable().key(4, r) != a.EC1_ref) {
            if (y > 0)
                break;
            continue;
        }
        const type1200b b = get_type1200b_row(r);
        if (!lista_append_row_cells(
                cells, b, y, &lista12b_cellText, ReferenceOf<type1200b>(&lista12bReference), all))
            return false;
        y += p.listRaderPosPlus;
    }
    return true;
}

} // namespace

ListaOutcome generate_lista11(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    if (checkMode)
        return ListaOutcome::done;
    // Must come before the table is cleared and filled below, because it reads the cable list
    // through the same shared table.
    const CableListSheets sheets = readCableListSheets();
    const QString cableListAddress
        = sheets.page > 0 ? get_crossRef_address(0, sheets.page, pageRow, -1, -1, 0) : QString();
    const int cables = familyRowCount<daraCable>();
    ListaWalkProgress window(progress, cables - 1);
    clear_listaTable();
    const QHash<qint32, std::vector<qint32>> parts = cablePartsByCable();
    const qint32 projID = doc().projectSetting.projID;
    qint32 rows = 0;
    bool cancelled = false;
    for (qint32 cableRow = 1; cableRow < cables && !cancelled; ++cableRow) {
        const daraCable cable = get_daraCable(cableRow);
        const auto partsIt = parts.find(cableRow);
        if (cable.aktiv && cable.kabellista && partsIt != parts.end()) {
            std::vector<PlacedCore> cores;
            if (!placedCores(*partsIt, pageRow, inst, loc, false, cores))
                return ListaOutcome::failed;
            PlacedCounts counts;
            // The cable's row shows the ends of its lowest numbered core in scope. If core 1 is
            // out of scope and cores 2 and 3 are in, core 2 is used. The pointer stays valid
            // because `cores` is not changed after this.
            const PlacedCore* lowest = nullptr;
            for (const PlacedCore& c : cores) {
                counts.add(c.part.core);
                if (c.inScope && (!lowest || c.part.core < lowest->part.core))
                    lowest = &c;
            }
            const CableType type = readCableType(cable.kabel_bibID, cable.kabel_bibID_ID, cable.length);
            type1100 r;
            static_cast<listaCableFields&>(r) = cableBlock(cableRow, cable, type, pageRow);
            counts.apply(r);
            // A cable without any core in scope gets no row. The two ends are copied before they
            // are turned, so the walked core itself stays as it was.
            if (lowest) {
                help1000 e1 = lowest->end1, e2 = lowest->end2;
                if (endsShouldSwap(e1, e2))
                    std::swap(e1, e2);
                const auto end = [](const help1000& e, QString& inst, QString& loc, QString& id, QString& ref,
                                     qint32& page, qint32& x, qint32& y) {
                    inst = get_instSummary_name(e.till_installation);
                    loc = get_locSummary_name(e.till_location);
                    id = e.till_symbolID;
                    ref = e.till_referens;
                    page = e.till_pageRef;
                    x = e.till_x;
                    y = e.till_y;
                };
                end(e1, r.t1140, r.t1141, r.t1143, r.t1144, r.t1144_ref_EDP, r.t1144_x, r.t1144_y);
                end(e2, r.t1150, r.t1151, r.t1153, r.t1154, r.t1154_ref_EDP, r.t1154_x, r.t1154_y);
                const auto sheet = sheets.sheetOf.constFind(cableKey(r.t00, r.t01, r.t02));
                // A cable that is not in the stored cable list leaves code 1107 without an
                // address. Otherwise the sheet is appended to the page's address, so sheet 3 ends
                // in "-3".
                if (sheet != sheets.sheetOf.constEnd()) {
                    r.t1107 = cableListAddress + QLatin1Char('-') + QString::number(*sheet);
                    r.t1107_page_Ref = sheets.page;
                    r.tll07_page_Lista = *sheet;
                }
                r.projID = projID;
                append_type1100_row(r);
                ++rows;
            }
        }
        cancelled = window.step();
    }
    if (cancelled)
        return ListaOutcome::cancelled;
    if (!set_lista_count(pageRow, rows, 0))
        return ListaOutcome::failed;
    set_lista_loaded(pageRow, 11);
    return ListaOutcome::done;
}

ListaOutcome generate_lista12(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    const qint32 templateId = lista_template_of_page(pageRow);
    // A negative value means that no form could be had from the template; the list then fails
    // before the shared table is cleared.
    const qint32 formValue = lista12_template_form(templateId);
    if (formValue < 0)
        return ListaOutcome::failed;
    CableListForm form;
    form.main = formValue != 0;
    qint32 firstRows = 0;
    bool firstFlag = false;
    form.rowsPerSheet = lista_template_rows_per_page(templateId, firstRows, firstFlag);
    // A template without rows per sheet cannot lay out the cable list.
    if (form.rowsPerSheet < 1)
        return ListaOutcome::failed;
    return generateCableList(checkMode, pageRow, inst, loc, progress, form);
}

// Reads the stored rows, inserts blank rows where the template asks for them, and writes the list
// back with its new count. It expects rows without earlier padding; sort_lista12_main removes that
// first.
bool lista12_layout_sheets(qint32 pageRow)
{
    qint32 magic = 0;
    read_lista_file(pageRow, 12, magic);
    const qint32 templateId = lista_template_of_page(pageRow);
    const bool oneSheet = lista12_template_cableOnOneSheet(templateId);
    const bool blankRow = lista12_template_blankRowBetweenCables(templateId);
    qint32 firstRows = 0;
    bool firstFlag = false;
    const qint32 r = lista_template_rows_per_page(templateId, firstRows, firstFlag);
    if (r < 1)
        return true;
    // k is the number of lines already used on the current sheet and n the rows passed in all.
    // Every move of `row` is matched by a call of advance, or the sheet borders would be
    // misjudged.
    qint32 k = 0, n = 0;
    const auto advance = [&](qint32 by) {
        n += by;
        k = (k + by) % r;
    };
    int row = 0;
    while (row < listaTable().rowCount()) {
        const qint32 cable = listaTable().key(4, row);
        int c = 0;
        // Counts the neighbouring rows with the same cable reference; together they form the block
        // that should stay on one sheet.
        while (row + c < listaTable().rowCount() && listaTable().key(4, row + c) == cable)
            ++c;
        // No blank row is added at the start of a sheet, where it would separate nothing. Its line
        // is counted before the next test, since it takes room from the cable.
        if (blankRow && k > 0) {
            insertBlankRows(row, 1);
            ++row;
            advance(1);
        }
        // A cable that does not fit in the rest of the sheet starts the next one; one that
        // starts a sheet already stays there, even when it is longer than a sheet.
        if (oneSheet && k > 0 && c > r - k) {
            // With 30 rows per sheet, 25 used and a cable of 8 rows, only 5 lines remain. Five
            // blank rows fill them, k becomes 0 and the cable begins the next sheet.
            const qint32 pad = r - k;
            insertBlankRows(row, pad);
            row += pad;
            advance(pad);
        }
        row += c;
        advance(c);
    }
    if (!write_lista_file(pageRow, 12, -1))
        return false;
    return set_lista_count(pageRow, n, 1);
}

bool sort_lista12(qint32 pageRow, bool showProgress)
{
    if (pageRow <= 0 || pageRow >= familyRowCount<pageSummary>())
        return false;
    const pageSummary page = get_pageSummary(pageRow);
    if (!page.aktiv || page.typ != 12)
        return false;
    // The two forms are stored differently, so the page's form decides which sort is used; both
    // take their keys from the page's four sort fields.
    return page.list_infoMisc != 0 ? sort_lista12_main(pageRow, showProgress)
                                   : sort_lista12_subtables(pageRow, showProgress);
}

bool sort_lista12_main(qint32 pageRow, bool showProgress)
{
    TutskriftProgress& window = utskriftProgress();
    const bool ownWindow = lista_opens_own_window(showProgress);
    if (ownWindow) {
        window.utskriftTyp = kSortJob;
        window.visaForm();
    }
    qint32 magic = 0;
    qint32 n = read_lista_file(pageRow, 12, magic);
    // Blank rows from an earlier layout must go before sorting, since they fit only the old order.
    // After a deletion the next row has moved to this index, so `row` advances only when nothing
    // was deleted.
    for (int row = 0; row < listaTable().rowCount();) {
        if (isBlankMainRow(row)) {
            delete_lista_row(row);
            --n;
        } else {
            ++row;
        }
    }
    bool layout = false;
    if (n > 1) {
        const pageSummary page = get_pageSummary(pageRow);
        const qint32 templateId = lista_template_of_page(pageRow);
        // A template that asks for either kind of spacing needs a new layout after the sort,
        // because the cables now begin on other lines.
        layout = lista12_template_cableOnOneSheet(templateId)
            || lista12_template_blankRowBetweenCables(templateId);
        const qint32 keys[4] = { page.lista_Sort_1, page.lista_Sort_2, page.lista_Sort_3, page.lista_Sort_4 };
        sort_lista_rows(12, keys, showProgress);
    }
    // The layout stores its own count, blank rows included. Without a layout the number of
    // remaining rows is stored here.
    if (layout)
        lista12_layout_sheets(pageRow);
    else
        set_lista_count(pageRow, listaTable().rowCount(), 1);
    const bool written = write_lista_file(pageRow, 12, -1);
    if (ownWindow)
        window.taBortForm();
    return written;
}

bool sort_lista12_subtables(qint32 pageRow, bool showProgress)
{
    TutskriftProgress& window = utskriftProgress();
    const bool ownWindow = lista_opens_own_window(showProgress);
    if (ownWindow) {
        window.utskriftTyp = kSortJob;
        window.visaForm();
    }
    // Only the head rows move: each core row belongs to its head through the head's EC1_ref,
    // which travels with it, so sub-table B is neither read nor written.
    clear_listaTable();
    qint32 magic = 0;
    const qint32 a = read_lista_file(pageRow, kListaIdCableA, magic);
    // A single head has nothing to sort; it is still written back unchanged below.
    if (a > 1) {
        const pageSummary page = get_pageSummary(pageRow);
        const qint32 keys[4] = { page.lista_Sort_1, page.lista_Sort_2, page.lista_Sort_3, page.lista_Sort_4 };
        sort_lista_rows(12, keys, showProgress);
    }
    const bool written = write_lista_file(pageRow, kListaIdCableA, a);
    clear_listaTable();
    if (ownWindow)
        window.taBortForm();
    return written;
}

QString lista11_cellText(qint32 code, const type1100& r)
{
    // Code 1107 lies inside the range of the cable block but is the address in the cable list, so
    // it is kept out and answered by the switch.
    if (code >= 1100 && code <= 1133 && code != 1107)
        return cableCellText(code - 1100, r, false);
    switch (code) {
    case 1107:
        return r.t1107;
    case 1140:
        return r.t1140;
    case 1141:
        return r.t1141;
    case 1142:
        return lista_designation_text(r.t1140, r.t1141, QString(), false, nullptr);
    case 1143:
        return r.t1143;
    case 1144:
        return r.t1144;
    case 1145:
        return lista_designation_text(r.t1140, r.t1141, r.t1143, true, nullptr);
    case 1150:
        return r.t1150;
    case 1151:
        return r.t1151;
    case 1152:
        return lista_designation_text(r.t1150, r.t1151, QString(), false, nullptr);
    case 1153:
        return r.t1153;
    case 1154:
        return r.t1154;
    case 1155:
        return lista_designation_text(r.t1150, r.t1151, r.t1153, true, nullptr);
    }
    return QString();
}

QString lista12_cellText(qint32 code, const type1200& r)
{
    // Codes 1200 to 1233 are the cable block and the rest belong to the core. `true` selects the
    // running form's handling of codes 30 and 31.
    if (code >= 1200 && code <= 1233)
        return cableCellText(code - 1200, r, true);
    return coreCellText(code, r);
}

QString lista12a_cellText(qint32 code, const type1200a& r)
{
    // A head row has no core part, so codes from 1240 on give an empty text here and are filled by
    // lista12b_cellText on the core rows.
    if (code >= 1200 && code <= 1233)
        return cableCellText(code - 1200, r, false);
    return QString();
}

QString lista12b_cellText(qint32 code, const type1200b& r)
{
    return coreCellText(code, r);
}

bool fill_lista11_page(qint32 sheetIndex)
{
    return lista_fill_common<type1100>(
        11, sheetIndex, &get_type1100_row, &lista11_cellText, &lista11Reference, true);
}

bool fill_lista12_page(qint32 sheetIndex)
{
    // The open page's setting picks the form: 0 shows one head with its core rows per sheet, and
    // other values show a slice of the running rows.
    return doc().pageSetting.list_infoMisc == 0 ? fillCablePage(sheetIndex) : fillRowsPage(sheetIndex);
}
