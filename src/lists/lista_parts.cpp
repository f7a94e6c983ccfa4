// The parts list: one item row per component with its summed quantity, under one head row per
// supplier, priced in the default currency of the component's library through the rate of the
// component's own currency; and the cells of the three supplier lists.
#include "lists/lista_parts.h"

#include "analysis/logic_follow.h"
#include "formats/library/lista_templates.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_type_caches.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_component_columns.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "lists/lista_walk.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_types.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "render/page_frame.h"

#include <QHash>
#include <QPair>
#include <algorithm>
#include <functional>

namespace
{

// Check-log code of a symbol without a component slot.
constexpr qint32 kLogNoComponentSlot = 2301;
// The placed-symbol kind of a wire specification.
constexpr qint32 kWireSpecSymbol = 162;
// A bill counts lengths in tenths of the unit its types are priced in.
constexpr qint32 kLengthPerPriceUnit = 10;

// The head rows of one supplier list: each list's get, put and append of its supplier rows.
struct HeadAccess {
    // The value that head rows carry in key 1 of the list table. Pricing uses it to tell heads
    // from items, and the page's supplier count is the number of rows of this kind.
    qint32 kind;
    // All three functions work on the shared list table, and the int is a row number there. A row
    // number stays good only until the table is sorted.
    listaSupplierRow (*get)(int);
    void (*put)(int, const listaSupplierRow&);
    void (*append)(const listaSupplierRow&);
};

// What the first item of a supplier gives its head row: the price date and the default
// currency of the item's library.
struct HeadDefaults {
    // They go into t15, t18 and t19 of the head row. A later item of the same supplier can replace
    // the date but not the two currency texts.
    QString priceStamp, currencyName, currencyText;
};

// Whether a price stamp holds a date: neither invalid nor the no-date stamp.
bool isPriceDate(const QString& stamp)
{
    // The no-date stamp is ruled out by comparing the text itself, before the stamp is parsed.
    return stamp != lista_no_date_stamp() && parse_time_stamp_text(stamp).isValid();
}

// The supplier head row of company `bibID`: its texts when it is a company, else empty ones.
listaSupplierRow supplierRow(qint32 projID, qint32 bibID, const HeadDefaults& first)
{
    // The id is stored even when it names no company, because items find their head through the
    // same id. Items without a supplier thus gather under a head with id 0 and empty texts.
    listaSupplierRow head;
    head.projID = projID;
    head.foretag_bibID = bibID;
    int library = 0;
    qint32 record = 0;
    if (bibID > 0 && bibID_valid(bibID, library, record)) {
        const symbolBib_v200 company = symbib_get_symbolBib(library, record);
        if (company.typ == symbibTyp_company) {
            // The texts come partly from the local record and partly from the shared library
            // state, so they are copied while both hold this company.
            const symbibObjectTexts& t = symbibState().texts;
            // The order is fixed by the cell codes: entry 0 answers code base + 0, entry 1 code
            // base + 1 and so on up to base + 10. Moving an entry puts the wrong text in the
            // templates' cells.
            const symbibTexts16* texts[] = { &company.beskrivning, &t.foretagText_telefon, &t.foretagText_fax,
                &t.foretagText_webAdress, &t.foretagText_kontakt, &t.foretagText_email,
                &t.foretagText_telefonPers, &t.foretagText_adress1, &t.foretagText_adress2,
                &t.foretagText_adress3, &t.foretagText_ovrigt };
            // The loop is bounded by the head's array, so the pointer list above needs at least as
            // many entries as t00_10 has.
            for (size_t c = 0; c < head.t00_10.size(); ++c)
                for (int k = 0; k < kTranslationSlots; ++k)
                    head.t00_10[c][size_t(k)] = translation_get_text(library, k, (*texts[c]));
        }
    }
    // Outside the company test on purpose of the values: a head without a company still shows the
    // date and currency of its first item.
    head.t15 = first.priceStamp;
    head.t18 = first.currencyName;
    head.t19 = first.currencyText;
    return head;
}

// The supplier rows of a list being built, one per company, found through a hash.
class SupplierHeads
{
public:
    SupplierHeads(qint32 projID, const HeadAccess& access)
        : m_projID(projID)
        , m_access(access)
    {
    }
    // Adds the head row of `supplier`, or keeps in the existing one the earlier price date.
    void add(qint32 supplier, const HeadDefaults& item)
    {
        // The hash gives the head's row directly, so adding an item needs no search through the
        // table.
        const auto head = m_rows.constFind(supplier);
        if (head == m_rows.cend()) {
            // The row number is the table's size before the append. Swapping this line with the
            // next would make each entry point one row too far.
            m_rows.insert(supplier, listaTable().rowCount());
            m_access.append(supplierRow(m_projID, supplier, item));
            return;
        }
        // The row is a copy; a change reaches the table only through the put below.
        listaSupplierRow row = m_access.get(*head);
        // An item without a price date tells nothing about the earliest one.
        if (isPriceDate(item.priceStamp)
            && (!isPriceDate(row.t15)
                || parse_time_stamp_text(item.priceStamp) < parse_time_stamp_text(row.t15))) {
            // A dated item replaces a missing date or a later one. With a head dated 5 March, an
            // item of 2 March moves it to 2 March, and one of 9 March leaves it alone.
            row.t15 = item.priceStamp;
            m_access.put(*head, row);
        }
    }

private:
    qint32 m_projID;
    HeadAccess m_access;
    // Company id to table row, for use while rows are being appended. The sort in
    // priceSupplierList moves rows, so that function builds its own map afterwards.
    QHash<qint32, int> m_rows;
};

// What the pricing reads and writes of an item row type.
template <class Item> struct ItemAccess {
    // The value of key 1 that marks this type's item rows.
    qint32 kind;
    qint32 unitsPerPack; // quantity units in one priced unit of a pack
    Item (*get)(int);
    void (*put)(int, const Item&);
    // The member pointers let one pricing routine serve three row types whose fields have
    // different names. The first four are inputs; packs, neededPrice and orderedPrice are written
    // by the pricing.
    qint32 Item::*quantity;
    qint32 Item::*price;
    qint32 Item::*discount;
    qint32 Item::*pack;
    qint32 Item::*packs;
    QString Item::*neededPrice;
    QString Item::*orderedPrice;
};

// The default currency an item is priced in, and the exact rate of the item's own currency to
// it. The item row keeps the rate only to four decimals, too coarse to price a quantity with:
// 1/11.5 kept as 0.087 makes 1245.50 SEK 108.36 EUR where the unit price shows 108.30.
struct ItemCurrency {
    QString name;
    // With the default of 1 a price passes through unconverted.
    double factor = 1;
};

// Sorts the head rows before the item rows, then prices each item's needed quantity and the
// whole packs ordered, adding both to its supplier's sums, in the default currency and at the
// rate that `currencyOf` gives for the item. False when the user cancelled the sort.
template <class Item>
bool priceSupplierList(qint32 listType, const HeadAccess& heads, const ItemAccess<Item>& a,
    const std::function<ItemCurrency(const Item&)>& currencyOf, bool pollCancel)
{
    // The row kind is the sole sort key; the unused places are 0.
    const qint32 keys[4] = { kListaSortKeyRowKind, 0, 0, 0 };
    // A cancelled sort returns before any row is priced or any head sum is stored.
    if (!sort_lista_rows(listType, keys, pollCancel))
        return false;
    ListaTable& table = listaTable();
    const int n = table.rowCount();
    // Working copies of the heads by company id. They collect the sums during the item pass and go
    // back to the table at the end.
    QHash<qint32, listaSupplierRow> sums;
    QHash<qint32, int> headRows;
    // The loop stops at the first row that is not a head, so it finds them all just because the
    // sort has put the heads in front.
    for (int r = 0; r < n && table.key(1, r) == heads.kind; ++r) {
        const listaSupplierRow head = heads.get(r);
        // Should a company have two heads, the first one receives the sums.
        if (!headRows.contains(head.foretag_bibID)) {
            headRows.insert(head.foretag_bibID, r);
            sums.insert(head.foretag_bibID, head);
        }
    }
    for (int r = 0; r < n; ++r) {
        if (table.key(1, r) != a.kind)
            continue;
        Item item = a.get(r);
        const ItemCurrency itemCurrency = currencyOf(item);
        const QString currency = QLatin1Char(' ') + itemCurrency.name;
        // The arrow-like form reads the field that the member pointer in `a` names, for example
        // t1720 for the parts list and t7120 for the wire bill.
        const qint32 quantity = item.*a.quantity;
        const qint32 pack = item.*a.pack;
        const qint32 price = item.*a.price;
        const qint32 discount = item.*a.discount;
        // Converts the quantity to priced units and then to the default currency. A wire length of
        // 125 tenths at rate 0.5 gives 125 / 10 * 0.5 = 6.25. Dividing as double keeps the
        // fraction.
        const double neededFactor = double(quantity) / a.unitsPerPack * itemCurrency.factor;
        // Integer division rounded up to whole packs. With packs of 100 pieces, 250 pieces give
        // 249 / 100 + 1 = 3, and exactly 200 give 199 / 100 + 1 = 2. For lengths the pack is
        // scaled to tenths as well: 1001 tenths give 1000 / 1000 + 1 = 2. Without a pack size the
        // count is 0.
        item.*a.packs = pack > 0 ? (quantity - 1) / (pack * a.unitsPerPack) + 1 : 0;
        // The units in the packs ordered, times the rate: 3 packs of 100 count as 300 units. A
        // pack size of 0 makes the factor 0.
        const double orderedFactor = double(item.*a.packs) * double(pack) * itemCurrency.factor;
        item.*a.orderedPrice = price_per_unit_text(pack, price, discount, orderedFactor) + currency;
        item.*a.neededPrice = price_per_unit_text(pack, price, discount, neededFactor) + currency;
        const auto head = sums.find(item.foretag_bibID);
        // An item whose supplier has no head keeps its own prices but enters no sum.
        if (head != sums.end()) {
            // t11 counts the supplier's item rows. The number of sheets the supplier needs is
            // later worked out from it, so it must match the rows that exist.
            ++head->t11;
            // The sums add the numeric prices rather than the formatted texts, so rounding for
            // display does not build up over many items.
            head->t12_real += price_per_unit(pack, price, discount, neededFactor);
            head->t13_real += price_per_unit(pack, price, discount, orderedFactor);
        }
        // The item is a copy, so the prices and the pack count are lost without this put.
        a.put(r, item);
    }
    for (auto it = sums.begin(); it != sums.end(); ++it) {
        listaSupplierRow& head = *it;
        head.t12 = price_amount_text(head.t12_real);
        head.t13 = price_amount_text(head.t13_real);
        // What buying whole packs costs beyond the need: with 250 pieces needed and 300 ordered,
        // the price of the 50 extra. It is taken from the unrounded sums, so it can differ in the
        // last digit from subtracting the two texts.
        head.t14 = price_amount_text(head.t13_real - head.t12_real);
        // headRows and sums were filled together, so each key here has a row.
        heads.put(headRows.value(it.key()), head);
    }
    return true;
}

// Ends a supplier list's generation: prices it unless cancelled, and stores the number of
// suppliers as the page's count.
template <class Item>
ListaOutcome finishSupplierList(qint32 pageRow, qint32 listType, const HeadAccess& heads,
    const ItemAccess<Item>& a, const std::function<ItemCurrency(const Item&)>& currencyOf, bool progress,
    bool cancelled)
{
    // A cancel keeps the page's previous list: nothing is priced, stored or written.
    if (cancelled || !priceSupplierList(listType, heads, a, currencyOf, progress))
        return ListaOutcome::cancelled;
    // The count covers the heads alone. fillSupplierSheet gets it back when it reads the list and
    // takes it as the row where the items begin.
    return lista_finish_generation(pageRow, listType, count_lista_rows_of_kind(heads.kind), 0, false);
}

// ---- The parts list ----

const HeadAccess kPartsHeads { kListaKindPartsSupplier, &get_type1700a_row, &put_type1700a_row,
    &append_type1700a_row };
// The initialisers are positional: units per pack, get, put, then quantity, price, discount, pack,
// packs, needed price and ordered price. The five number fields share one type, so exchanging two
// of them still compiles and gives wrong prices.
const ItemAccess<type1700b> kPartsItems { kListaKindPartsItem, 1, &get_type1700b_row, &put_type1700b_row,
    &type1700b::t1720, &type1700b::t1732, &type1700b::t1733, &type1700b::t1734, &type1700b::t1744,
    &type1700b::t1738, &type1700b::t1745 };

// Copies the component's columns with a shift of ten: column t11 goes to t1721, t33 to t1743. The
// codes 1738, 1744 and 1745 are left out because priceSupplierList fills them after the sort.
type1700b itemRow(qint32 projID, const ListaComponent& c, qint32 quantity)
{
    const listaComponentFields& f = c.columns;
    type1700b r;
    r.projID = projID;
    r.komp_bibID = f.komp_bibID;
    r.foretag_bibID = c.supplierBibID;
    // Also the fallback rate in Lista17::currencyOf when the component cannot be read again.
    r.valuta_faktor = c.currencyFactor;
    r.t1720 = quantity;
    r.t1721 = f.t11;
    r.t1722 = f.t12;
    r.t1723 = f.t13;
    r.t1724 = f.t14;
    r.t1725 = f.t15;
    r.t1726 = f.t16;
    r.t1727 = f.t17;
    r.t1728 = f.t18;
    r.t1728_enhet = f.t18_enhet;
    r.t1729 = f.t19;
    r.t1730 = f.t20;
    r.t1731 = f.t21;
    r.t1732 = f.t22;
    r.t1733 = f.t23;
    r.t1734 = f.t24;
    r.t1735 = f.t25;
    r.t1736 = f.t26;
    r.t1737 = f.t27;
    r.t1739 = f.t29;
    r.t1740 = f.t30;
    r.t1741 = f.t31;
    r.t1742 = f.t32;
    r.t1742_enhet = f.t32_enhet;
    r.t1743 = f.t33;
    return r;
}

// Collects the parts list: one item row per component, found again through a hash, and one head
// per supplier. Use it in two steps: add() while the table is in building order, then currencyOf()
// during pricing, which goes by component id and so does not depend on row numbers.
class Lista17
{
public:
    // `checkMode`: the list is only checked, and nothing counts the quantities of its rows.
    Lista17(qint32 projID, bool checkMode)
        : m_projID(projID)
        , m_checkMode(checkMode)
        , m_heads(projID, kPartsHeads)
    {
    }
    void add(qint32 component, qint32 quantity)
    {
        const auto item = m_items.constFind(component);
        // A repeated component would change nothing but the quantity, so a check skips it.
        if (item != m_items.cend() && m_checkMode)
            return;
        if (item != m_items.cend()) {
            type1700b row = get_type1700b_row(*item);
            // The first use decides the other columns; later uses just raise the quantity. Uses of
            // 2, 3 and 1 pieces end as one row with 6.
            row.t1720 += quantity;
            put_type1700b_row(*item, row);
            return;
        }
        const ListaComponent* c = m_components.read(component);
        // An unreadable component gets neither a head nor an item, and it is not entered in
        // m_items, so its next use tries the read again.
        if (!c)
            return;
        // Must come before the item's row number is taken, since a new supplier appends a head row
        // first. For a first component the head gets row 0 and the item row 1.
        m_heads.add(c->supplierBibID, { c->priceStamp, c->columns.t28_valuta, c->defaultCurrencyText });
        m_items.insert(component, listaTable().rowCount());
        append_type1700b_row(itemRow(m_projID, *c, quantity));
    }
    ItemCurrency currencyOf(const type1700b& item)
    {
        // The rate is fetched from the reader rather than from the row, to price with its full
        // precision. If the read fails, the row's own rate is used and the price shows no currency
        // name.
        const ListaComponent* c = m_components.read(item.komp_bibID);
        return c ? ItemCurrency { c->columns.t28_valuta, c->currencyFactor }
                 : ItemCurrency { QString(), item.valuta_faktor };
    }

private:
    qint32 m_projID;
    bool m_checkMode;
    SupplierHeads m_heads;
    ListaComponentReader m_components;
    // Holds row numbers of the unsorted table, so add() must not be called once the pricing has
    // sorted it.
    QHash<qint32, int> m_items; // component → item row
};

} // namespace

// Walks the placed symbols and then the layout components, and feeds both into one Lista17, so a
// component used in both places still gets a single row. A check makes the same walk but returns
// before anything is priced or saved.
ListaOutcome generate_lista17(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const int layouts = familyRowCount<pageMacroLayoutTyp>();
    bool cancelled = false;
    Lista17 list(doc().projectSetting.projID, checkMode);
    {
        // Row 0 of each family is not visited, hence the 2 subtracted: 101 symbol rows and 21
        // layout rows give 120 steps.
        ListaWalkProgress walk(progress, symbols + layouts - 2);
        // The table is shared by the lists, so rows of an earlier one must go before the first
        // add() takes a row number.
        clear_listaTable();
        ListaPageScope scope(inst, loc);
        lista_walk_symbols(walk, scope, lista_carries_components, [&](int row, const pageSymbol_Memory& s) {
            const int slots = lista_component_slots(s);
            // A symbol of a component-carrying kind without a slot would silently be missing from
            // the list; a check logs it with its page, position and designation.
            if (checkMode && slots == 0)
                logg_add(kLogNoComponentSlot, s.page_Ref, s.x1, s.y1,
                    get_objekt_designation(row, 0, 0, 0, false), lista_position_text(s.x1, s.y1));
            // The two arrays run in parallel: entry k of one is the component, entry k of the
            // other its quantity.
            for (int k = 0; k < slots; ++k)
                list.add(s.kompLista[size_t(k)], s.kompAntal[size_t(k)]);
        });
        for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
            // A layout component counts as one piece, and only when it is flagged for the list and
            // lies in the scope.
            const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
            if (l.komp_till_lista && scope.containsLayoutComponent(l))
                list.add(l.komp_Ref, 1);
            walk.step();
        }
        // Copied out because the walk object ends with this block, before pricing starts.
        cancelled = walk.cancelled();
    }
    // A check ends with its rows still in the shared table, unpriced; the page's stored count and
    // file are untouched.
    if (checkMode)
        return cancelled ? ListaOutcome::cancelled : ListaOutcome::done;
    // The rate lookup captures `list` by reference, which works because the pricing is finished
    // before this function returns.
    return finishSupplierList<type1700b>(
        pageRow, 17, kPartsHeads, kPartsItems, [&](const type1700b& item) { return list.currencyOf(item); },
        progress, cancelled);
}

namespace
{

// ---- The wire and cable bills ----

const HeadAccess kWireHeads { kListaKindWireSupplier, &get_type7100a_row, &put_type7100a_row,
    &append_type7100a_row };
// The same positional order as kPartsItems, but with lengths in tenths: a quantity of 125 is
// priced as 12.5 units.
const ItemAccess<type7100b> kWireItems { kListaKindWireItem, kLengthPerPriceUnit, &get_type7100b_row,
    &put_type7100b_row, &type7100b::t7120, &type7100b::t7129, &type7100b::t7130, &type7100b::t7131,
    &type7100b::t7137, &type7100b::t7135, &type7100b::t7138 };
const HeadAccess kCableHeads { kListaKindCableSupplier, &get_type7200a_row, &put_type7200a_row,
    &append_type7200a_row };
// The cable fields sit at other numbers than the wire fields, so the pointers cannot be derived
// from the wire table by changing the prefix.
const ItemAccess<type7200b> kCableItems { kListaKindCableItem, kLengthPerPriceUnit, &get_type7200b_row,
    &put_type7200b_row, &type7200b::t7220, &type7200b::t7232, &type7200b::t7233, &type7200b::t7234,
    &type7200b::t7241, &type7200b::t7238, &type7200b::t7242 };

// The price date of a type row as a time stamp; the no-date stamp when the stored date is no date.
QString rowDateStamp(const symbibDateFields& d)
{
    // Qt has no year, month or day 0, so a record whose date was never filled in counts as invalid
    // here.
    const QDateTime at(QDate(d.year, d.month, d.day), QTime(d.hour, d.minute, d.second));
    if (!at.isValid())
        return lista_no_date_stamp();
    return time_stamp_text_of_fields(d.year, d.month, d.day, d.hour, d.minute, d.second);
}

translationArray15 librarySlots(int library, const symbibTexts16& texts)
{
    // All translation slots are copied, so the language can be chosen when the cell is drawn and
    // not when the list is generated.
    translationArray15 out;
    for (int k = 0; k < kTranslationSlots; ++k)
        out[size_t(k)] = translation_get_text(library, k, texts);
    return out;
}

// The cached slot of a wire or cable type and its row, loaded when needed; nullptr when the type
// or its row cannot be read.
template <class Slot>
const Slot* cachedType(TypeCache<Slot>& cache, int (*find)(qint32, qint32), bool (*load)(qint32, qint32, int),
    qint32 bibID, qint32 row)
{
    // The find function answers 0 for a type row that is not in the cache.
    int slot = find(bibID, row);
    if (slot == 0) {
        // An id of 0 or less is refused without trying the library.
        if (bibID <= 0 || !load(bibID, row, 0))
            return nullptr;
        // After a load the cache's `current` names the slot that was filled.
        slot = cache.current;
    }
    // Keeps the index within the usable slots, 1 to typeCache_scratch.
    if (slot <= 0 || slot > typeCache_scratch)
        return nullptr;
    const Slot& s = cache.slots[size_t(slot)];
    // A slot with row 0 means the type was found but the requested row was not, so it counts as
    // unreadable unless row 0 itself was asked for. The pointer leads into the cache, where a
    // later load may reuse the slot, so callers copy what they need at once.
    return s.row == 0 && row != 0 ? nullptr : &s;
}

// The company a wire or cable type is bought from, as a bibID of its library; 0 for none.
qint32 typeSupplier(const typeCacheSlotCommon& t, int library)
{
    // The header holds a record number within the type's own library; it is joined with the
    // library to make an id that the head rows can use.
    return t.header.info_connections > 0 ? bibID_make(library, t.header.info_connections) : 0;
}

// Fills the columns that depend on the type alone. The caller adds the length and the two wire
// ends, and priceSupplierList adds the packs and both prices.
type7100b wireItem(qint32 projID, const wireDBCacheSlot& w, qint32 bibID, qint32 row)
{
    const int library = bibID_get_library(bibID);
    const wireRowRecord& d = w.currentRow;
    type7100b r;
    r.projID = projID;
    r.wire_bibID = bibID;
    r.wire_bibID_ID = row;
    r.foretag_bibID = typeSupplier(w, library);
    // The header field info_editable is used here as the currency reference within the library.
    r.valuta_faktor = valuta_get_rate(library, w.header.info_editable);
    r.t7121 = w.header.symbolNamn;
    r.t7122 = d.c3_text;
    r.t7123 = d.c4_text;
    r.t7124 = d.c5_text;
    r.t7125 = enhet_get_text(false, library, d.c2_unit);
    // The text is for display, with a stored 150 standing for 1.5; the raw number is kept beside
    // it in t7126_int.
    r.t7126 = lista_decimal_text(d.c1_x100, 100);
    r.t7126_int = d.c1_x100;
    r.t7128 = enhet_get_text(false, library, d.c7_unit);
    r.t7129 = d.c8_x100;
    r.t7130 = d.c9_x100;
    r.t7131 = d.c6_value;
    r.t7132 = w.valutaNamn;
    r.t7133 = w.valutaText;
    // The price of a single unit: the factor is the bare rate, with no quantity in it. It reads
    // t7129 to t7131 and the rate, so it must follow their assignment. The name after it is the
    // default currency, whereas t7132 names the type's own.
    r.t7134 = price_per_unit_text(r.t7131, r.t7129, r.t7130, r.valuta_faktor) + QLatin1Char(' ')
        + w.defaultValutaNamn;
    // The same stamp is handed to the supplier's head, where the earliest one is kept.
    r.t7136 = rowDateStamp(d.c11_date);
    r.t7140 = librarySlots(library, w.header.beskrivning);
    r.t7141
        = lista_decimal_text(d.c12_x100, 100) + QLatin1Char(' ') + enhet_get_text(false, library, d.c13_unit);
    return r;
}

// The cable counterpart of wireItem, with the same fields left open for the caller and the
// pricing.
type7200b cableItem(qint32 projID, const kabelDBCacheSlot& c, qint32 bibID, qint32 row)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const int library = bibID_get_library(bibID);
    const cableRowRecord& d = c.currentRow;
    type7200b r;
    r.projID = projID;
    r.kabel_bibID = bibID;
    r.kabel_bibID_ID = row;
    r.foretag_bibID = typeSupplier(c, library);
    r.valuta_faktor = valuta_get_rate(library, c.header.info_editable);
    r.t7221 = c.header.symbolNamn;
    r.t7222 = d.c1_text;
    r.t7223 = d.c2_text;
    r.t7224 = lista_decimal_text(d.c3_x100, 100);
    r.t7224_int = d.c3_x100;
    r.t7225 = d.c5_value;
    // The wording for a cable with or without the part comes from the project settings, so it is
    // fixed in the row when the list is generated.
    r.t7226 = d.c6_flag ? ps.finnsJordpart : ps.finnsEjJordpart;
    r.t7227 = d.c7_flag ? ps.finnsSkarmpart : ps.finnsEjSkarmpart;
    r.t7229 = librarySlots(library, c.header.beskrivning);
    r.t7230 = librarySlots(library, c.tillverkare);
    r.t7231 = enhet_get_text(false, library, d.c9_unit);
    r.t7232 = d.c10_x100;
    r.t7233 = d.c11_x100;
    r.t7234 = d.c8_value;
    r.t7235 = c.valutaNamn;
    // As for wires, the unit price at the bare rate, followed by the default currency's name.
    r.t7236 = c.valutaText;
    r.t7237 = price_per_unit_text(r.t7234, r.t7232, r.t7233, r.valuta_faktor) + QLatin1Char(' ')
        + c.defaultValutaNamn;
    r.t7239 = rowDateStamp(d.c13_date);
    r.t7240 = enhet_get_text(false, library, d.c4_unit);
    r.t7244
        = lista_decimal_text(d.c14_x100, 100) + QLatin1Char(' ') + enhet_get_text(false, library, d.c15_unit);
    return r;
}

// The item rows of a bill by their type and type row, and the default currency and rate each is
// priced in.
class BillItems
{
public:
    using Key = QPair<qint32, qint32>;
    // The item row of the key, or -1.
    int find(const Key& key) const { return m_rows.value(key, -1); }
    // Call it before the row is appended, with the table's current size as `row`.
    void added(const Key& key, int row, const ItemCurrency& currency)
    {
        m_rows.insert(key, row);
        // Stored by key rather than by row, so the pricing can still find it after the sort has
        // moved the rows.
        m_currencies.insert(key, currency);
    }
    // An unknown key gives an empty name and a rate of 1.
    ItemCurrency currencyOf(const Key& key) const { return m_currencies.value(key); }

private:
    QHash<Key, int> m_rows;
    QHash<Key, ItemCurrency> m_currencies;
};

// Whether a wire end found by the walk lies in the list page's installation and location.
bool endInScope(const help1000& end, qint32 inst, qint32 loc)
{
    // An end that was not found is out of scope whatever its other fields hold. The function is
    // passed as 0 on both sides, so it does not restrict the result.
    return end.hittat && lista_row_filter(inst, loc, 0, end.till_installation, end.till_location, 0);
}

} // namespace

// Each wire specification is followed to both ends of its wire, and its length is added to the row
// of its wire type. The bill has nothing to check, so a check returns before the shared table is
// cleared.
ListaOutcome generate_lista71(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    if (checkMode)
        return ListaOutcome::done;
    const qint32 projID = doc().projectSetting.projID;
    const int specs = familyRowCount<pageWireSpec>();
    SupplierHeads heads(projID, kWireHeads);
    BillItems items;
    bool cancelled = false;
    {
        ListaWalkProgress walk(progress, specs - 1);
        clear_listaTable();
        for (int row = 1; row < specs && !walk.cancelled(); ++row) {
            const pageWireSpec s = get_pageWireSpec(row);
            // Both logic references must be set because each is the start of one of the two
            // searches below.
            if (s.aktiv && s.typ == kWireSpecSymbol && s.wireNumberChange > 0 && s.logic_forw > 0
                && s.logic_back > 0 && s.wireLength > 0) {
                help1000 back, forw;
                // The second search is skipped when this one is faulted, since the wire is then
                // left out anyway.
                follow_logic_to_endpoint(s.logic_back, false, false, pageRow, 0, back);
                if (!back.faulted)
                    follow_logic_to_endpoint(s.logic_forw, false, false, pageRow, 0, forw);
                // A wire with several specifications counts once: for the highest of them.
                if (!back.faulted && !forw.faulted && endInScope(back, inst, loc)
                    && endInScope(forw, inst, loc)
                    && row == std::max(back.wireSpec_FilID, forw.wireSpec_FilID)) {
                    // A wire needs both ends in scope, unlike a cable, which needs one. If the
                    // searches report specifications 12 and 30, row 12 is passed over and row 30
                    // supplies both the type and the length.
                    const BillItems::Key key(s.wire_bibID, s.wire_bibID_ID);
                    const int item = items.find(key);
                    if (item >= 0) {
                        type7100b r = get_type7100b_row(item);
                        // The row keeps the ends of the first wire of its type; later wires add
                        // their length alone.
                        r.t7120 += s.wireLength;
                        put_type7100b_row(item, r);
                    } else if (const wireDBCacheSlot* w = cachedType(wireDBCache(), &wireDB_cache_find,
                                   &wireDB_cache_load, key.first, key.second)) {
                        type7100b r = wireItem(projID, *w, key.first, key.second);
                        r.logic_from = back.till_logic_filID;
                        r.logic_to = forw.till_logic_filID;
                        r.t7120 = s.wireLength;
                        // Before rowCount() is read, because a new supplier's head takes a row of
                        // its own ahead of the item.
                        heads.add(r.foretag_bibID, { r.t7136, w->defaultValutaNamn, w->defaultValutaText });
                        // The rate is taken from `r` before the row goes into the table, and the
                        // pricing uses this one.
                        items.added(key, listaTable().rowCount(), { w->defaultValutaNamn, r.valuta_faktor });
                        append_type7100b_row(r);
                    }
                }
            }
            // Skipped specifications step too, so the bar reaches its total of specs - 1.
            walk.step();
        }
        cancelled = walk.cancelled();
    }
    return finishSupplierList<type7100b>(
        pageRow, 71, kWireHeads, kWireItems,
        [&](const type7100b& r) {
            return items.currencyOf({ r.wire_bibID, r.wire_bibID_ID });
        },
        progress, cancelled);
}

// Works from the cables rather than from their parts: a cable's length is stored once, while the
// cable may be placed in several parts.
ListaOutcome generate_lista72(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    if (checkMode)
        return ListaOutcome::done;
    const qint32 projID = doc().projectSetting.projID;
    const int cables = familyRowCount<daraCable>();
    SupplierHeads heads(projID, kCableHeads);
    BillItems items;
    // The placed parts of every cable, in row order.
    QHash<qint32, std::vector<int>> parts;
    // One pass sorts the parts by cable, so the main loop does not search all parts again for each
    // cable.
    const int partRows = familyRowCount<pageKabelPart>();
    for (int i = 1; i < partRows; ++i) {
        const pageKabelPart p = get_pageKabelPart(i);
        // Both ends must be given, as the loop below follows each of them.
        if (p.aktiv && !p.offline && p.cable_Ref > 0 && p.value1 > 0 && p.value2 > 0)
            parts[p.cable_Ref].push_back(i);
    }
    bool cancelled = false;
    {
        ListaWalkProgress walk(progress, cables - 1);
        clear_listaTable();
        for (int row = 1; row < cables && !walk.cancelled(); ++row) {
            const daraCable cable = get_daraCable(row);
            // The cable counts once, through its first part whose two ends are found without
            // fault and one of them in scope.
            bool counts = false;
            if (cable.aktiv && cable.length > 0) {
                // A cable without usable parts gets an empty list here and is not counted.
                for (const int partRow : parts.value(row)) {
                    const pageKabelPart p = get_pageKabelPart(partRow);
                    help1000 end1, end2;
                    follow_logic_to_endpoint(p.value1, false, false, pageRow, 0, end1);
                    // A failed first end moves on to the next part without following the second.
                    if (end1.faulted || !end1.hittat)
                        continue;
                    follow_logic_to_endpoint(p.value2, false, false, pageRow, 0, end2);
                    if (end2.faulted || !end2.hittat)
                        continue;
                    if (endInScope(end1, inst, loc) || endInScope(end2, inst, loc)) {
                        // Stopping at the first match keeps a cable with, say, three matching
                        // parts from being billed for three times its length.
                        counts = true;
                        break;
                    }
                }
            }
            if (counts) {
                // Cables of the same type and type row share one item, whatever their length.
                const BillItems::Key key(cable.kabel_bibID, cable.kabel_bibID_ID);
                const int item = items.find(key);
                if (item >= 0) {
                    type7200b r = get_type7200b_row(item);
                    r.t7220 += cable.length;
                    put_type7200b_row(item, r);
                } else if (const kabelDBCacheSlot* c = cachedType(kabelDBCache(), &kabelDB_cache_find,
                               &kabelDB_cache_load, key.first, key.second)) {
                    type7200b r = cableItem(projID, *c, key.first, key.second);
                    r.t7220 = cable.length;
                    // The head comes first here too, so that the item's row number below is right.
                    heads.add(r.foretag_bibID, { r.t7239, c->defaultValutaNamn, c->defaultValutaText });
                    items.added(key, listaTable().rowCount(), { c->defaultValutaNamn, r.valuta_faktor });
                    append_type7200b_row(r);
                }
            }
            walk.step();
        }
        cancelled = walk.cancelled();
    }
    return finishSupplierList<type7200b>(
        pageRow, 72, kCableHeads, kCableItems,
        [&](const type7200b& r) {
            return items.currencyOf({ r.kabel_bibID, r.kabel_bibID_ID });
        },
        progress, cancelled);
}

namespace
{

// The head cells of the three supplier lists, codes base + 0 to base + 19.
QString supplierCellText(qint32 code, qint32 base, qint32 k, const listaSupplierRow& r)
{
    // The codes of the three lists differ just by their base: 1712, 7112 and 7212 all give 12 and
    // show the needed sum.
    const qint32 n = code - base;
    if (n >= 0 && n <= 10)
        return lista_slot_in_use(r.t00_10[size_t(n)]);
    switch (n) {
    case 11:
        return QString::number(r.t11);
    case 12:
        return r.t12;
    case 13:
        return r.t13;
    case 14:
        return r.t14;
    case 15:
        return lista_stamp_date_text(r.t15);
    case 16:
        return QString::number(k);
    case 17: {
        // Code 17 shows how many sheets the supplier takes. It uses the paging of the frame last
        // read, the same source from which fillSupplierSheet works out its first item.
        const ListaSheetPaging paging = lista_header_paging(pageFrameState().lastFrameHeader.header);
        return QString::number(
            lista_count_pages(r.t11, paging.rowsPerSheet, paging.firstSheetRows, paging.firstSheetFlag));
    }
    case 18:
        return r.t18;
    case 19:
        return r.t19;
    }
    return QString();
}

QString positiveInt(qint32 value)
{
    // Zero and negative values give an empty text, which the sheet filling skips, so the cell
    // stays blank.
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

QString lista17a_cellText(qint32 code, qint32 k, const type1700a& row)
{
    return supplierCellText(code, 1700, k, row);
}

QString lista71a_cellText(qint32 code, qint32 k, const type7100a& row)
{
    return supplierCellText(code, 7100, k, row);
}

QString lista72a_cellText(qint32 code, qint32 k, const type7200a& row)
{
    return supplierCellText(code, 7200, k, row);
}

// `s` is the item's place among its supplier's items, from 0 and running on across sheets. The
// codes 1738, 1744 and 1745 show what the pricing wrote.
QString lista17b_cellText(qint32 code, qint32 s, const type1700b& r)
{
    switch (code) {
    case 1720:
        return QString::number(r.t1720);
    case 1721:
        return lista_slot_in_use(r.t1721);
    case 1722:
        return r.t1722;
    case 1723:
        return r.t1723;
    case 1724:
        return lista_slot_in_use(r.t1724);
    case 1725:
        return lista_slot_in_use(r.t1725);
    case 1726:
        return lista_slot_in_use(r.t1726);
    case 1727:
        return lista_slot_in_use(r.t1727);
    case 1728:
        return lista_positive_amount_text(r.t1728, 10000, r.t1728_enhet);
    case 1729:
        return lista_stamp_date_text(r.t1729);
    case 1730:
        return lista_stamp_date_text(r.t1730);
    case 1731:
        return lista_stamp_date_text(r.t1731);
    case 1732:
        return lista_positive_number_text(r.t1732, 100);
    case 1733:
        return lista_positive_number_text(r.t1733, 100);
    case 1734:
        return positiveInt(r.t1734);
    case 1735:
        return r.t1735;
    case 1736:
        return r.t1736;
    case 1737:
        return r.t1737;
    case 1738:
        return r.t1738;
    case 1739:
        return r.t1739;
    case 1740:
        return r.t1740;
    case 1741:
        // Codes 1741 and 1742 share one unit, t1742_enhet.
        return lista_positive_amount_text(r.t1741, 10000, r.t1742_enhet);
    case 1742:
        return lista_positive_amount_text(r.t1742, 10000, r.t1742_enhet);
    case 1743:
        return r.t1743;
    case 1744:
        return QString::number(r.t1744);
    case 1745:
        return r.t1745;
    case 1746:
        // Turns the index from 0 into a position from 1: the supplier's first item shows 1.
        return QString::number(s + 1);
    }
    return QString();
}

QString lista71b_cellText(qint32 code, qint32 s, const type7100b& r)
{
    switch (code) {
    case 7120:
        // The length is kept in tenths and divided for display, so 125 stands for 12.5.
        return lista_positive_number_text(r.t7120, 10);
    case 7121:
        return r.t7121;
    case 7122:
        return r.t7122;
    case 7123:
        return r.t7123;
    case 7124:
        return r.t7124;
    case 7125:
        return r.t7125;
    case 7126:
        return r.t7126;
    case 7127:
        // Number and unit are joined without a space, while 7141 was stored with one.
        return r.t7126 + r.t7125;
    case 7128:
        return r.t7128;
    case 7129:
        return lista_positive_number_text(r.t7129, 100);
    case 7130:
        return lista_positive_number_text(r.t7130, 100);
    case 7131:
        return positiveInt(r.t7131);
    case 7132:
        return r.t7132;
    case 7133:
        return r.t7133;
    case 7134:
        return r.t7134;
    case 7135:
        return r.t7135;
    case 7136:
        return lista_stamp_date_text(r.t7136);
    case 7137:
        return QString::number(r.t7137);
    case 7138:
        return r.t7138;
    case 7139:
        return QString::number(s + 1);
    case 7140:
        return lista_slot_in_use(r.t7140);
    case 7141:
        return r.t7141;
    }
    return QString();
}

QString lista72b_cellText(qint32 code, qint32 s, const type7200b& r)
{
    switch (code) {
    case 7220:
        return lista_positive_number_text(r.t7220, 10);
    case 7221:
        return r.t7221;
    case 7222:
        return r.t7222;
    case 7223:
        return r.t7223;
    case 7224:
        return r.t7224;
    case 7225:
        // Shown through plain number formatting, so a 0 appears as 0 and not as a blank.
        return QString::number(r.t7225);
    case 7226:
        return r.t7226;
    case 7227:
        return r.t7227;
    case 7228:
        // Number and unit in one cell, without a space; 7224 and 7240 show them separately.
        return r.t7224 + r.t7240;
    case 7229:
        return lista_slot_in_use(r.t7229);
    case 7230:
        return lista_slot_in_use(r.t7230);
    case 7231:
        return r.t7231;
    case 7232:
        return lista_positive_number_text(r.t7232, 100);
    case 7233:
        return lista_positive_number_text(r.t7233, 100);
    case 7234:
        return positiveInt(r.t7234);
    case 7235:
        return r.t7235;
    case 7236:
        return r.t7236;
    case 7237:
        return r.t7237;
    case 7238:
        return r.t7238;
    case 7239:
        return lista_stamp_date_text(r.t7239);
    case 7240:
        return r.t7240;
    case 7241:
        return QString::number(r.t7241);
    case 7242:
        return r.t7242;
    case 7243:
        return QString::number(s + 1);
    case 7244:
        return r.t7244;
    }
    return QString();
}

namespace
{

// One supplier on its sheets: the head cells written into the template's own cell objects, the
// supplier's items of the sheet listed below.
template <class Head, class Item>
bool fillSupplierSheet(qint32 listType, qint32 supplierIndex, qint32 k, Head (*getHead)(int),
    QString (*headText)(qint32, qint32, const Head&), Item (*getItem)(int),
    QString (*itemText)(qint32, qint32, const Item&))
{
    // `supplierIndex` counts head rows from 0, and `k` counts the supplier's sheets from 1. The
    // function picks the first item of the sheet, fills the head cells and then lists items until
    // the sheet is full.
    pageSetting_Memory& p = doc().pageSetting;
    qint32 magic = 0;
    // The number of suppliers, which is also the table row where the item rows start.
    const qint32 count = read_lista_file(p.ref_nuSida, listType, magic);
    // A template without item rows is accepted only for a first page, which may carry head cells
    // alone.
    if (p.listRaderMax == 0 && !p.listfirstPage)
        return false;
    // The template's paging, read as the drawing-header dialog stores it.
    const ListaSheetPaging paging = lista_header_paging(pageFrameState().lastFrameHeader.header);
    qint32 s = supplierIndex;
    qint64 itemFirst = 0;
    if (paging.firstSheetFlag) {
        // A first page without item rows is filled with an empty head; s = -1 also keeps the item
        // loop below from running.
        if (k == 1 && p.listfirstPage && p.listRaderMax == 0)
            s = -1;
        else if (k >= 2)
            itemFirst = qint64(paging.rowsPerSheet) * (k - 2) + paging.firstSheetRows;
    } else {
        // Equal sheets: with 20 rows each, sheet 3 starts at item 40.
        itemFirst = qint64(paging.rowsPerSheet) * (k - 1);
    }
    // An empty list is no failure; the sheet just stays as the template made it.
    if (count <= 0)
        return true;
    Head none;
    none.projID = -1;
    const Head head = s >= 0 ? getHead(s) : none;
    // For list 17 this is 1799, the code of a cell whose own template text is repeated on each
    // item row.
    const qint32 repeatCode = listType * 100 + 99;
    // For list 17 this is 17002. It must equal the kind the item rows were appended with, or the
    // sheet stays without items.
    const qint32 itemKind = listType * 1000 + 2;
    OpenPageState& open = doc().openPage;
    // Stops at textStart, so the loop changes the template's texts and not those appended to the
    // page.
    for (int i = 0; i < open.textStart; ++i) {
        textRecord& cell = open.e_txt[i];
        // Integer division keeps the codes of this list, 1700 to 1799 for list 17. Item codes
        // among them get an empty text from the head function and are left alone.
        if (cell.typ / 100 != listType)
            continue;
        const QString text = headText(cell.typ, k, head);
        // An empty text leaves the template's cell as it is instead of clearing it.
        if (!text.isEmpty()) {
            cell.Aktiv = true;
            cell.Text[0] = text;
        }
    }
    const std::vector<textRecord> cells = lista_frame_cells(listType);
    const ListaTable& table = listaTable();
    const int rows = table.rowCount();
    qint32 y = 0, filled = 0, inGroup = 0;
    // Starts at -1 so that the supplier's first item becomes number 0.
    qint64 seen = -1;
    // Items follow the head rows, so the search starts at `count`. With s = -1 it starts at the
    // end of the table and lists nothing.
    for (int r = s >= 0 ? count : rows; r < rows && filled < p.listRaderMax; ++r) {
        // Key 2 of an item row is compared with the supplier's id, so items of different suppliers
        // may stand mixed in the table.
        if (table.key(1, r) != itemKind || table.key(2, r) != head.foretag_bibID)
            continue;
        // Counted before the test below, so items of earlier sheets count too and the item numbers
        // continue from sheet to sheet.
        ++seen;
        if (seen < itemFirst)
            continue;
        const Item item = getItem(r);
        for (const textRecord& cell : cells) {
            const QString text
                = cell.typ == repeatCode ? cell.Text[0] : itemText(cell.typ, qint32(seen), item);
            // A cell that cannot be appended ends the filling and makes it fail; the cells
            // appended before it stay.
            if (!text.isEmpty() && !lista_append_cell(cell, y, text, nullptr))
                return false;
        }
        ++filled;
        // Moves `y` on for the next item; both variables carry over from row to row, so they are
        // declared outside the loop.
        lista_next_row_offset(y, inGroup);
    }
    return true;
}

} // namespace

bool fill_lista17_page(qint32 supplierIndex, qint32 sheet)
{
    // The head and item types are named explicitly, and the head text function must belong to the
    // same list number that is passed first.
    return fillSupplierSheet<type1700a, type1700b>(17, supplierIndex, sheet, &get_type1700a_row,
        &lista17a_cellText, &get_type1700b_row, &lista17b_cellText);
}

bool fill_lista71_page(qint32 supplierIndex, qint32 sheet)
{
    return fillSupplierSheet<type7100a, type7100b>(71, supplierIndex, sheet, &get_type7100a_row,
        &lista71a_cellText, &get_type7100b_row, &lista71b_cellText);
}

bool fill_lista72_page(qint32 supplierIndex, qint32 sheet)
{
    return fillSupplierSheet<type7200a, type7200b>(72, supplierIndex, sheet, &get_type7200a_row,
        &lista72a_cellText, &get_type7200b_row, &lista72b_cellText);
}
