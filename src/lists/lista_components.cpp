// The component lists: one row per component slot of a placed symbol (13), one row per
// component with spares (74) and a head row per component followed by its placements (75).
// The rows a later add joins are found through hashes, so that a generation stays n log n.
#include "lists/lista_components.h"

#include "lists/lista_cell_rules.h"
#include "lists/lista_component_columns.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "lists/lista_walk.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "model/store_rows.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// Check-log codes of symbols that add nothing to a list.
constexpr qint32 kLogNoComponent = 2300;
constexpr qint32 kLogNoSpare = 2302;
constexpr qint32 kLogNotInstalled = 2303;

// Where a row's object lies: the placement columns of the component list and of the bill of
// materials by placement.
struct Placement {
    QString inst, loc, id, address;
    qint32 pageNo = 0, page = 0, x = 0, y = 0;
    QString designation;
};

Placement symbolPlacement(const pageSymbol_Memory& s, ListaPageAddresses& pages)
{
    Placement p;
    p.inst = get_instSummary_name(s.inst_Ref);
    p.loc = get_locSummary_name(s.loc_Ref);
    p.id = s.symbolID;
    p.address = pages.address(s.page_Ref, s.x1, s.y1);
    p.pageNo = pages.pageNumber(s.page_Ref);
    p.page = s.page_Ref;
    p.x = s.x1;
    p.y = s.y1;
    p.designation = get_place_designation(s.inst_Ref, s.loc_Ref, s.symbolID, pages.listPage(), false);
    return p;
}

Placement layoutPlacement(int row, const pageMacroLayoutTyp& l, qint32 listPage)
{
    const pageSummary page = get_pageSummary(l.page_Ref);
    Placement p;
    p.inst = get_instSummary_name(page.inst_Ref);
    p.loc = get_locSummary_name(page.loc_Ref);
    p.id = doc().projectSetting.layoutListnamn + QString::number(page.sidnummer);
    p.address = get_crossRef_address(0, l.page_Ref, listPage, -1, -1, 0);
    p.pageNo = page.sidnummer;
    p.page = l.page_Ref;
    p.x = l.x1;
    p.y = l.y1;
    p.designation = get_objekt_designation(0, 0, row, listPage, false);
    return p;
}

void logSymbol(qint32 code, int row, const pageSymbol_Memory& s)
{
    logg_add(code, s.page_Ref, s.x1, s.y1, get_objekt_designation(row, 0, 0, 0, false),
        lista_position_text(s.x1, s.y1));
}

// ---- List 13 ----

class Lista13
{
public:
    Lista13(qint32 projID)
        : m_projID(projID)
    {
    }
    // Sets every field of the next rows but their component columns, quantity and total.
    void setPlacement(const Placement& p)
    {
        m_row.projID = m_projID;
        m_row.t1300 = p.inst;
        m_row.t1301 = p.loc;
        m_row.t1302 = p.id;
        m_row.t1303 = p.address;
        m_row.t1303_pageNo = p.pageNo;
        m_row.t1303_ref_EDP = p.page;
        m_row.t1303_x = p.x;
        m_row.t1303_y = p.y;
        m_row.t1305 = p.designation;
        const Place place { { p.inst, p.loc }, p.id };
        auto it = m_places.constFind(place);
        if (it == m_places.cend())
            it = m_places.insert(place, qint32(m_places.size()));
        m_place = *it;
    }
    // Adds to the row of the same installation, location, symbol ID and component; false when
    // there is none. The row's quantity is counted here and written with its total at the end.
    bool addToRow(qint32 component, qint32 quantity)
    {
        const auto it = m_rows.constFind(keyOf(component));
        if (it == m_rows.cend())
            return false;
        const int row = *it;
        if (!m_joined[size_t(row)]) {
            m_joined[size_t(row)] = true;
            m_joinedRows.push_back(row);
        }
        m_quantities[size_t(row)] += quantity;
        return true;
    }
    void newRow(const ListaComponent& c, qint32 quantity)
    {
        m_row.t1310 = quantity;
        m_row.t28 = totalText(c.columns, quantity);
        const int index = listaTable().rowCount();
        append_type1300_row(m_row, c.cells);
        m_rows.insert(keyOf(c.columns.komp_bibID), index);
        m_quantities.push_back(quantity);
        m_joined.push_back(false);
    }
    // Writes the quantity and total of each row that later slots joined, once.
    void writeJoined()
    {
        for (const int r : m_joinedRows) {
            // The total is that of the unit price as the row keeps it, in hundredths.
            type1300 row;
            get_type1300_fields(r, row, { &row.komp_bibID, &row.t27_real, &row.t28_valuta });
            row.t1310 = m_quantities[size_t(r)];
            row.t28 = totalText(row, row.t1310);
            put_type1300_fields(r, row, { &row.t1310, &row.t28 });
        }
    }
    qint32 added = 0;

private:
    // The total text of `quantity` pieces at the unit price of `columns`, made once for each
    // component, price and quantity: most rows share them with others. (A joined row's price is
    // the one read back from the table, in hundredths, so the price is part of the key.)
    const QString& totalText(const listaComponentFields& columns, qint64 quantity)
    {
        const TotalKey key { { columns.komp_bibID, quantity }, std::bit_cast<quint64>(columns.t27_real) };
        auto it = m_totalTexts.constFind(key);
        if (it == m_totalTexts.cend())
            it = m_totalTexts.insert(key, lista_component_total_text(columns, quantity));
        return *it;
    }
    using TotalKey = std::pair<std::pair<qint32, qint64>, quint64>;
    QHash<TotalKey, QString> m_totalTexts;
    // Installation, location and symbol ID: the places met so far are numbered, each once, and
    // a row is found by its place's number and its component. A place's names are hashed once
    // per placement, not once per slot.
    using Place = std::pair<std::pair<QString, QString>, QString>;
    using Key = std::pair<qint32, qint32>;
    Key keyOf(qint32 component) const { return { m_place, component }; }
    qint32 m_projID;
    // The next row's fields; its component columns are taken from the component as it is written.
    type1300 m_row;
    QHash<Place, qint32> m_places;
    qint32 m_place = 0;
    QHash<Key, int> m_rows;
    // By row: its quantity, and whether a later slot joined it; the joined rows in join order.
    std::vector<qint32> m_quantities;
    std::vector<bool> m_joined;
    std::vector<int> m_joinedRows;
};

} // namespace

ListaOutcome generate_lista13(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const int layouts = familyRowCount<pageMacroLayoutTyp>();
    ListaWalkProgress walk(progress, symbols + layouts - 2);
    clear_listaTable();
    ListaPageScope scope(inst, loc);
    ListaComponentReader components;
    ListaPageAddresses pages(pageRow);
    Lista13 list(doc().projectSetting.projID);
    const auto addSlots = [&](int row, const pageSymbol_Memory& s) {
        const int slots = lista_component_slots(s);
        if (checkMode && slots == 0)
            logSymbol(kLogNoComponent, row, s);
        if (slots == 0)
            return;
        if (checkMode) {
            // The check makes no rows; it reads the components as the rows would.
            for (int k = 0; k < slots; ++k)
                components.read(s.kompLista[size_t(k)]);
            return;
        }
        list.setPlacement(symbolPlacement(s, pages));
        const bool joins = s.typ == 142 || s.typ == 143;
        for (int k = 0; k < slots; ++k) {
            const qint32 component = s.kompLista[size_t(k)];
            const qint32 quantity = s.kompAntal[size_t(k)];
            if (joins && list.addToRow(component, quantity))
                continue;
            if (const ListaComponent* c = components.read(component)) {
                list.newRow(*c, quantity);
                ++list.added;
            }
        }
    };
    // Pass 1: black boxes, terminals and IO symbols, then the layout symbols; pass 2 the
    // symbols of kind 143.
    lista_walk_symbols(
        walk, scope, [](qint32 typ) { return typ != 143 && lista_carries_components(typ); }, addSlots);
    for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
        const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
        if (l.komp_till_lista && scope.containsLayoutComponent(l)) {
            if (checkMode) {
                components.read(l.komp_Ref);
            } else {
                list.setPlacement(layoutPlacement(row, l, pageRow));
                if (!list.addToRow(l.komp_Ref, 1)) {
                    if (const ListaComponent* c = components.read(l.komp_Ref)) {
                        list.newRow(*c, 1);
                        ++list.added;
                    }
                }
            }
        }
        walk.step();
    }
    // The bar's maximum counts pass 1's rows only: pass 2 repaints the bar where it stands.
    lista_walk_symbols(
        walk, scope, [](qint32 typ) { return typ == 143; }, addSlots, true);
    if (checkMode)
        return walk.cancelled() ? ListaOutcome::cancelled : ListaOutcome::done;
    list.writeJoined();
    return lista_finish_generation(pageRow, 13, list.added, 0, walk.cancelled());
}

namespace
{

// ---- List 74 ----

class Lista74
{
public:
    explicit Lista74(qint32 projID)
        : m_projID(projID)
    {
    }
    bool addToRow(qint32 component, qint32 spare, qint32 installed, bool addSpare)
    {
        const auto it = m_rows.constFind(component);
        if (it == m_rows.cend())
            return false;
        type7400 row = get_type7400_row(*it);
        row.t7401 += installed;
        if (addSpare) {
            row.t7400 += spare;
            row.t28 = lista_component_total_text(row, row.t7400);
        }
        put_type7400_row(*it, row);
        return true;
    }
    void newRow(const ListaComponent& c, qint32 spare, qint32 installed)
    {
        type7400 row;
        static_cast<listaComponentFields&>(row) = c.columns;
        row.projID = m_projID;
        row.t7400 = spare;
        row.t7401 = installed;
        row.t28 = lista_component_total_text(c.columns, spare);
        m_rows.insert(c.columns.komp_bibID, listaTable().rowCount());
        append_type7400_row(row);
    }
    void addOrNew(ListaComponentReader& components, qint32 component, qint32 spare, qint32 installed)
    {
        if (addToRow(component, spare, installed, true))
            return;
        if (const ListaComponent* c = components.read(component))
            newRow(*c, spare, installed);
    }
    qint32 count() const { return qint32(m_rows.size()); }

private:
    qint32 m_projID;
    QHash<qint32, int> m_rows;
};

} // namespace

ListaOutcome generate_lista74(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const int layouts = familyRowCount<pageMacroLayoutTyp>();
    ListaWalkProgress walk(progress, 2 * (symbols + layouts - 2));
    clear_listaTable();
    ListaPageScope scope(inst, loc);
    ListaComponentReader components;
    Lista74 list(doc().projectSetting.projID);
    // Pass A: the slots with spares; pass B: layout symbols counted as one spare.
    lista_walk_symbols(walk, scope, lista_carries_components, [&](int row, const pageSymbol_Memory& s) {
        const int slots = lista_component_slots(s);
        bool anySpare = false;
        for (int k = 0; k < slots; ++k) {
            if (s.spareAntal[size_t(k)] <= 0)
                continue;
            anySpare = true;
            // The check makes no rows; it reads the components as the rows would.
            if (checkMode)
                components.read(s.kompLista[size_t(k)]);
            else
                list.addOrNew(
                    components, s.kompLista[size_t(k)], s.spareAntal[size_t(k)], s.kompAntal[size_t(k)]);
        }
        if (checkMode && !anySpare)
            logSymbol(kLogNoSpare, row, s);
    });
    for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
        const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
        if (l.komp_till_spare2 && scope.containsLayoutComponent(l)) {
            if (checkMode)
                components.read(l.komp_Ref);
            else
                list.addOrNew(components, l.komp_Ref, 1, l.komp_till_lista ? 1 : 0);
        }
        walk.step();
    }
    // Passes C and D only add to rows.
    if (checkMode)
        return walk.cancelled() ? ListaOutcome::cancelled : ListaOutcome::done;
    // Pass C: the installed quantities of slots without spares; pass D: layout symbols
    // installed without a spare. Neither creates a row.
    lista_walk_symbols(walk, scope, lista_carries_components, [&](int, const pageSymbol_Memory& s) {
        const int slots = lista_component_slots(s);
        for (int k = 0; k < slots; ++k) {
            if (s.spareAntal[size_t(k)] <= 0)
                list.addToRow(s.kompLista[size_t(k)], 0, s.kompAntal[size_t(k)], false);
        }
    });
    for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
        const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
        if (!l.komp_till_spare2 && l.komp_till_lista && scope.containsLayoutComponent(l))
            list.addToRow(l.komp_Ref, 0, 1, false);
        walk.step();
    }
    return lista_finish_generation(pageRow, 74, list.count(), 0, walk.cancelled());
}

namespace
{

// ---- List 75 ----

// The installed and spare totals of one component over the list.
struct ComponentTotals {
    qint32 installed = 0, spare = 0;
};

// A placed component slot of the bill by placement: one row of the list.
struct PlacedSlot {
    const ListaComponent* component = nullptr;
    qint32 installed = 0, spare = 0;
    // The index of the slot's placement in the list's placements.
    qint32 placement = 0;
};

class Lista75
{
public:
    explicit Lista75(qint32 projID)
        : m_projID(projID)
    {
    }
    // Adds to the totals of a component that has rows; false when it has none.
    bool addToTotals(qint32 component, qint32 spare, qint32 installed)
    {
        const auto it = m_totals.find(component);
        if (it == m_totals.end())
            return false;
        it->installed += installed;
        it->spare += spare;
        return true;
    }
    // The placement of the slots added next.
    void setPlacement(Placement p) { m_placements.push_back(std::move(p)); }
    void add(ListaComponentReader& components, qint32 component, qint32 spare, qint32 installed)
    {
        const ListaComponent* c = components.read(component);
        if (!c)
            return;
        if (!addToTotals(component, spare, installed))
            m_totals.insert(component, ComponentTotals { installed, spare });
        m_slots.push_back({ c, installed, spare, qint32(m_placements.size()) - 1 });
    }
    // Writes the rows into listaTable, each once: grouped by component (by bibID), a group's rows
    // by their designations and else in the order they were added. A group's first row is its
    // head row, with the component's columns, totals and total price; the others are its
    // placement rows, which keep of the component columns only the component.
    void write()
    {
        std::vector<QString> designations;
        designations.reserve(m_placements.size());
        for (const Placement& p : m_placements)
            designations.push_back(p.designation);
        const std::vector<qint32> rank = lista_text_ranks(designations);
        std::vector<int> order(m_slots.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const PlacedSlot& x = m_slots[size_t(a)];
            const PlacedSlot& y = m_slots[size_t(b)];
            if (x.component->columns.komp_bibID != y.component->columns.komp_bibID)
                return x.component->columns.komp_bibID < y.component->columns.komp_bibID;
            return rank[size_t(x.placement)] < rank[size_t(y.placement)];
        });
        type7500 row;
        row.projID = m_projID;
        // A placement row keeps of the component columns only the component.
        listaComponentFields blank;
        ListaComponentCells blankCells;
        const ListaComponent* previous = nullptr;
        for (const int i : order) {
            const PlacedSlot& slot = m_slots[size_t(i)];
            const Placement& p = m_placements[size_t(slot.placement)];
            row.t7502 = p.inst;
            row.t7503 = p.loc;
            row.t7504 = p.id;
            row.t7505 = p.address;
            row.t7505_pageNo = p.pageNo;
            row.t7505_ref_EDP = p.page;
            row.t7505_x = p.x;
            row.t7505_y = p.y;
            row.t7507 = p.designation;
            row.t7508 = slot.installed;
            row.t7509 = slot.spare;
            if (slot.component == previous) {
                row.t7500 = -1;
                row.t7501 = 0;
                append_type7500_row(row, blankCells);
                continue;
            }
            previous = slot.component;
            blank.komp_bibID = slot.component->columns.komp_bibID;
            blankCells = lista_component_cells(blank);
            const ComponentTotals t = m_totals.value(slot.component->columns.komp_bibID);
            row.t7500 = t.installed;
            row.t7501 = t.spare;
            append_type7500_row(row, slot.component->cells);
            // The total price is that of the unit price as the row keeps it, in hundredths.
            const int r = listaTable().rowCount() - 1;
            type7500 head;
            get_type7500_fields(r, head, { &head.t27_real, &head.t28_valuta });
            head.t28 = lista_component_total_text(head, t.installed);
            put_type7500_fields(r, head, { &head.t28 });
        }
    }
    qint32 components() const { return qint32(m_totals.size()); }

private:
    qint32 m_projID;
    QHash<qint32, ComponentTotals> m_totals;
    std::vector<Placement> m_placements;
    std::vector<PlacedSlot> m_slots;
};

// Numbers the head rows 1, 2, ... in `order` (the rows in the order they count in) and gives
// every row of a component its component's number.
void numberPositions(const std::vector<int>& order)
{
    ListaTable& table = listaTable();
    QHash<qint32, qint32> positions;
    type7500 row;
    for (const int r : order) {
        get_type7500_fields(r, row, { &row.t7500, &row.komp_bibID });
        if (row.t7500 < 0)
            break;
        if (!positions.contains(row.komp_bibID))
            positions.insert(row.komp_bibID, qint32(positions.size()) + 1);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        get_type7500_fields(r, row, { &row.komp_bibID });
        table.num(14, r) = positions.value(row.komp_bibID);
    }
}

std::vector<int> rowsInTableOrder()
{
    std::vector<int> rows(size_t(listaTable().rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Sorts by a fixed key; false when the user cancelled through the shown progress window.
bool sortFixed(qint32 id, bool pollCancel)
{
    bool cancelled = false;
    sort_lista(id, 75, cancelled, pollCancel);
    return !cancelled;
}

// Puts the rows of a bill by placement in the order its sheets show: the head rows by the sort
// keys of page `pageRow` (none for 0), each followed by its placement rows, and the positions
// numbered in that order. The page's keys compare head rows only, so the head rows are first
// gathered ahead of the placement rows. False when the user cancelled.
bool placeInOrder(qint32 pageRow, bool showSort)
{
    if (pageRow > 0 && get_pageSummary(pageRow).lista_Sort_1 > 0) {
        if (!sortFixed(kListaSortPlacementByKind, showSort))
            return false;
        set_lista_loaded(pageRow, 75);
        bool pageSortCancelled = false;
        sort_lista(pageRow, 75, pageSortCancelled, showSort);
        if (pageSortCancelled)
            return false;
        numberPositions(rowsInTableOrder());
        return sortFixed(kListaSortPlacementByPosition, showSort);
    }
    if (pageRow > 0)
        set_lista_loaded(pageRow, 75);
    // Without page keys the rows are put in the order the two fixed sorts give, by kind and
    // then by position, at once: the rows are numbered in the order by kind without standing in
    // it, and the table is reordered only where that order differs from the rows' own (a
    // generated list's rows stand in it already).
    ListaTable& table = listaTable();
    std::vector<int> order = rowsInTableOrder();
    const auto sortBy = [&](auto value) {
        std::vector<qint32> values(order.size());
        for (size_t r = 0; r < values.size(); ++r)
            values[r] = value(int(r));
        std::stable_sort(
            order.begin(), order.end(), [&](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
    };
    sortBy([&](int r) { return table.key(1, r); });
    numberPositions(order);
    sortBy([&](int r) { return table.num(14, r); });
    if (!std::is_sorted(order.begin(), order.end()))
        table.permuteRows(order);
    return true;
}

} // namespace

bool resort_lista75(qint32 pageRow, bool showProgress)
{
    qint32 magic = 0;
    if (read_lista_file(pageRow, 75, magic) <= 0)
        return true;
    return placeInOrder(pageRow, showProgress);
}

ListaOutcome generate_lista75(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const int layouts = familyRowCount<pageMacroLayoutTyp>();
    bool cancelled = false;
    // The list's rows point at the components read until they are written.
    ListaComponentReader components;
    Lista75 list(doc().projectSetting.projID);
    {
        ListaWalkProgress walk(progress, 2 * (symbols + layouts - 2));
        clear_listaTable();
        ListaPageScope scope(inst, loc);
        ListaPageAddresses pages(pageRow);
        // Pass A: the installed slots, each a placement row; pass B: the installed layout symbols.
        lista_walk_symbols(walk, scope, lista_carries_components, [&](int row, const pageSymbol_Memory& s) {
            const int slots = lista_component_slots(s);
            bool anyInstalled = false;
            for (int k = 0; k < slots; ++k) {
                if (s.kompAntal[size_t(k)] <= 0)
                    continue;
                // Every slot's row gives the symbol's placement: it is worked out once. The
                // check makes no rows; it reads the components as the rows would.
                if (!anyInstalled && !checkMode)
                    list.setPlacement(symbolPlacement(s, pages));
                anyInstalled = true;
                if (checkMode)
                    components.read(s.kompLista[size_t(k)]);
                else
                    list.add(
                        components, s.kompLista[size_t(k)], s.spareAntal[size_t(k)], s.kompAntal[size_t(k)]);
            }
            if (checkMode && !anyInstalled)
                logSymbol(kLogNotInstalled, row, s);
        });
        for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
            const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
            if (l.komp_till_lista && scope.containsLayoutComponent(l)) {
                if (checkMode) {
                    components.read(l.komp_Ref);
                } else {
                    list.setPlacement(layoutPlacement(row, l, pageRow));
                    list.add(components, l.komp_Ref, l.komp_till_spare2 ? 1 : 0, 1);
                }
            }
            walk.step();
        }
        // Passes C and D only add to the totals.
        if (checkMode)
            return walk.cancelled() ? ListaOutcome::cancelled : ListaOutcome::done;
        // Pass C: spares of slots not installed; pass D: layout symbols only as spares. Neither
        // creates a row.
        lista_walk_symbols(walk, scope, lista_carries_components, [&](int, const pageSymbol_Memory& s) {
            const int slots = lista_component_slots(s);
            for (int k = 0; k < slots; ++k) {
                if (s.kompAntal[size_t(k)] == 0 && s.spareAntal[size_t(k)] > 0)
                    list.addToTotals(s.kompLista[size_t(k)], s.spareAntal[size_t(k)], 0);
            }
        });
        for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
            const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
            if (!l.komp_till_lista && l.komp_till_spare2 && scope.containsLayoutComponent(l))
                list.addToTotals(l.komp_Ref, 1, 0);
            walk.step();
        }
        cancelled = walk.cancelled();
    }
    if (cancelled)
        return ListaOutcome::cancelled;
    list.write();
    if (!placeInOrder(pageRow, progress))
        return ListaOutcome::cancelled;
    return lista_finish_generation(pageRow, 75, listaTable().rowCount(), list.components(), false);
}

QString lista13_cellText(qint32 code, const type1300& r)
{
    if (code >= 1311 && code <= 1333)
        return lista_component_cellText(code - 1300, r);
    switch (code) {
    case 1300:
        return r.t1300;
    case 1301:
        return r.t1301;
    case 1302:
        return r.t1302;
    case 1303:
        return r.t1303;
    case 1304:
        return lista_designation_text(r.t1300, r.t1301, r.t1302, false, nullptr);
    case 1305:
        return r.t1305;
    case 1310:
        return QString::number(r.t1310);
    }
    return QString();
}

QString lista74_cellText(qint32 code, const type7400& r)
{
    if (code >= 7411 && code <= 7433)
        return lista_component_cellText(code - 7400, r);
    switch (code) {
    case 7400:
        return QString::number(r.t7400);
    case 7401:
        return QString::number(r.t7401);
    }
    return QString();
}

QString lista75_cellText(qint32 code, const type7500& r)
{
    if (code >= 7511 && code <= 7533)
        return lista_component_cellText(code - 7500, r);
    switch (code) {
    case 7500:
        return r.t7500 >= 0 ? QString::number(r.t7500) : QString();
    case 7501:
        return QString::number(r.t7501);
    case 7502:
        return r.t7502;
    case 7503:
        return r.t7503;
    case 7504:
        return r.t7504;
    case 7505:
        return r.t7505;
    case 7506:
        return lista_designation_text(r.t7502, r.t7503, r.t7504, false, nullptr);
    case 7507:
        return r.t7507;
    case 7508:
        return QString::number(r.t7508);
    case 7509:
        return QString::number(r.t7509);
    }
    return QString();
}

namespace
{

std::optional<ReferenceCell> lista13Reference(qint32 code, const type1300& r)
{
    if (code != 1303)
        return std::nullopt;
    return ReferenceCell { r.t1303, 12, r.t1303_ref_EDP, r.t1303_x, r.t1303_y, false };
}

} // namespace

bool fill_lista13_page(qint32 sheetIndex)
{
    return lista_fill_common<type1300>(
        13, sheetIndex, &get_type1300_row, &lista13_cellText, &lista13Reference);
}

bool fill_lista74_page(qint32 sheetIndex)
{
    return lista_fill_common<type7400>(74, sheetIndex, &get_type7400_row, &lista74_cellText, nullptr);
}

bool fill_lista75_page(qint32 sheetIndex)
{
    const std::vector<textRecord> cells = lista_frame_cells(75);
    bool detail = false;
    for (const textRecord& cell : cells)
        detail = detail || (cell.typ >= 7504 && cell.typ <= 7509);
    if (detail)
        return lista_fill_common<type7500>(75, sheetIndex, &get_type7500_row, &lista75_cellText, nullptr);
    // Summary: the head rows alone, counted into sheets.
    const pageSetting_Memory& p = doc().pageSetting;
    qint32 magic = 0;
    const qint32 count = read_lista_file(p.ref_nuSida, 75, magic);
    if (p.listRaderMax == 0)
        return false;
    qint32 y = 0, filled = 0, inGroup = 0, heads = 0;
    for (qint32 row = 0; row < count && filled < p.listRaderMax; ++row) {
        const type7500 record = get_type7500_row(row);
        if (record.t7500 < 0)
            continue;
        const qint32 sheet = heads / p.listRaderMax;
        ++heads;
        if (sheet != sheetIndex)
            continue;
        if (!lista_append_row_cells(
                cells, record, y, &lista75_cellText, ReferenceOf<type7500>(), [](qint32) { return true; }))
            return false;
        ++filled;
        lista_next_row_offset(y, inGroup);
    }
    return true;
}
