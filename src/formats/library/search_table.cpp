// The search table and the component rows of the component database editor.
#include "formats/library/search_table.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/filters.h"
#include "model/number_helpers.h"
#include "model/symbib_state.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"

#include <algorithm>

SearchTable& searchTable()
{
    // Created on the first call and then shared by all callers, so a change made through one
    // reference is seen through the others.
    static SearchTable table;
    return table;
}

void searchTable_delete_kind(qint32 kind)
{
    auto& rows = searchTable().rows;
    if (kind == -1) {
        rows.clear();
        return;
    }
    // The kept rows move up to close the gaps, so row numbers taken before this call may point at
    // other rows afterwards.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [kind](const SearchTableRow& r) { return r.kind == kind; }),
        rows.end());
}

void SearchFilterValues::add(qint32 id, const QString& name)
{
    // Once 20 ids are listed, further ones are dropped silently, so the order of the calls decides
    // which values are offered.
    if (id <= 0 || ids.size() >= kLimit || std::find(ids.begin(), ids.end(), id) != ids.end())
        return;
    ids.push_back(id);
    names.push_back(name);
}

void SearchFilterValues::sortByName()
{
    // Positions are sorted instead of the names, so that ids and names can be rearranged alike.
    // Names C, A, B give the order 1, 2, 0.
    std::vector<size_t> order(ids.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // text_sorts_before(false, a, b): a sorts after b.
    std::stable_sort(order.begin(), order.end(),
        [this](size_t a, size_t b) { return text_sorts_before(false, names[b], names[a]); });
    std::vector<qint32> sortedIds;
    std::vector<QString> sortedNames;
    for (size_t i : order) {
        sortedIds.push_back(ids[i]);
        sortedNames.push_back(names[i]);
    }
    ids = std::move(sortedIds);
    names = std::move(sortedNames);
}

void SearchFilterValues::clear()
{
    ids.clear();
    names.clear();
}

ExtDBcompFilterValues& extDBcomp_filter_values()
{
    static ExtDBcompFilterValues values;
    return values;
}

void extDBcomp_clear_filter_values()
{
    // The object is emptied by assignment and stays where it is, so references to it remain valid.
    extDBcomp_filter_values() = ExtDBcompFilterValues {};
}

namespace
{

constexpr int kLibrary = 1;
constexpr qint32 kComponentTyp = 191;

// A component of library slot 1 with its reference names, when it is one of status 0 or 1.
bool readComponent(qint32 id, symbolBib_v200& k)
{
    // The index is asked first, so that the whole object is read only for entries that can pass.
    // The object's own type and status are then tested again below.
    if (symbib_get_index_typ(kLibrary, id) != kComponentTyp)
        return false;
    const qint32 status = symbib_get_index_status(kLibrary, id);
    if (status != 0 && status != 1)
        return false;
    // `fillColumns` takes the reference names from `componentRefs()` and not from `k`, so it has
    // to run before another component is read.
    k = komponent_get_refs(kLibrary, id);
    return k.typ == kComponentTyp && (k.status == 0 || k.status == 1);
}

// The 23 columns of a component row; the fill lets maker and supplier fall back to slot 0.
void fillColumns(SearchTableRow& row, const symbolBib_v200& k, bool namesFallBack)
{
    const ComponentRefs& refs = componentRefs();
    const int slot = symbib_useTranslation;
    // A name missing in the current language becomes the text of slot 0 when the caller allows it,
    // and stays empty otherwise.
    auto name = [&](const symbibTexts16& texts) {
        QString text = translation_get_text(kLibrary, slot, texts);
        if (text.isEmpty() && namesFallBack)
            text = texts[0];
        return text;
    };
    auto& c = row.col;
    c[1] = refs.komponentRef_gruppNamn;
    c[2] = QString::number(k.info_ioPunkter2);
    c[3] = translation_get_text(kLibrary, slot, k.beskrivning);
    c[4] = k.symbolNamn;
    c[5] = symbibState().texts.komponentText_partNummer;
    c[6] = name(refs.komponentRef_tillverkare);
    c[7] = QString::number(k.info_symID);
    c[8] = name(refs.komponentRef_leverantor);
    c[9] = QString::number(k.info_connections);
    c[10] = QString::number(k.info_groupAntal[3]);
    // Stored in hundredths: 1250 is shown as the number 12.5.
    c[11] = shown_decimal_text(k.info_groupAntal[1] / 100.0);
    c[12] = shown_decimal_text(k.info_groupAntal[2] / 100.0);
    c[13] = refs.komponentRef_valutaText;
    c[14] = QString::number(k.info_editable);
    // Stored in ten-thousandths: 25000 is shown as the number 2.5.
    c[15] = shown_decimal_text(k.info_groupAntal[5] / 10000.0);
    c[16] = shown_decimal_text(k.info_groupAntal[6] / 10000.0);
    c[17] = shown_decimal_text(k.info_groupAntal[4] / 10000.0);
    c[18] = refs.komponentRef_symbolNamn;
    c[19] = QString::number(k.info_groups);
    c[20] = refs.komponentRef_layoutSymbolNamn;
    c[21] = QString::number(k.info_groupAntal[7]);
    c[22] = date_time_text(symbib_dateTime(k.extra_datum));
    c[23] = shown_decimal_text(k.extra_datum);
}

// Pairs the ids in `k` with the names already put in the row, so it must follow `fillColumns`. An
// id of 0 is turned away by `add`, so a component without a maker adds none.
void collectRowValues(const SearchTableRow& row, const symbolBib_v200& k)
{
    ExtDBcompFilterValues& v = extDBcomp_filter_values();
    v.groups.add(k.info_ioPunkter2, row.col[1]);
    v.makers.add(k.info_symID, row.col[6]);
    v.suppliers.add(k.info_connections, row.col[8]);
    v.currencies.add(k.info_editable, row.col[13]);
    v.symbols.add(k.info_groups, row.col[18]);
    v.layouts.add(k.info_groupAntal[7], row.col[20]);
}

bool isListedSymbolTyp(qint32 typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149 || typ == 160
        || typ == 162;
}

// Every group, company, currency, symbol and layout symbol of the library as a filter value.
void collectLibraryValues(int last)
{
    ExtDBcompFilterValues& v = extDBcomp_filter_values();
    for (qint32 e = 2; e <= last; ++e) {
        const qint32 typ = symbib_get_index_typ(kLibrary, e);
        const qint32 status = symbib_get_index_status(kLibrary, e);
        const bool wanted = typ == 193 || typ == 190 || typ == 192 || typ == 200 || isListedSymbolTyp(typ);
        // Decided from the index alone, which spares reading the header of every other object in
        // the library.
        if (!wanted || (status != 0 && status != 1))
            continue;
        const symbolBib_v200 h = symbib_get_symbolBib(kLibrary, e);
        if (h.typ == 193) {
            v.groups.add(e, h.symbolNamn);
        } else if (h.typ == 190) {
            // An object of type 190 can be either, so it is offered in both lists.
            v.makers.add(e, h.beskrivning[0]);
            v.suppliers.add(e, h.beskrivning[0]);
        } else if (h.typ == 192) {
            v.currencies.add(e, h.symbolNamn + QStringLiteral(", ") + h.beskrivning[0]);
        } else if (h.typ == 200) {
            v.layouts.add(e, h.symbolNamn);
        } else if (isListedSymbolTyp(h.typ)) {
            v.symbols.add(e, h.symbolNamn);
        }
    }
    // Sorting waits until all values are in, because `add` appends at the end.
    for (SearchFilterValues* list :
        { &v.groups, &v.makers, &v.suppliers, &v.currencies, &v.symbols, &v.layouts })
        list->sortByName();
}

} // namespace

void extDBcomp_fill_rows(qint32 bibID, bool clearFirst)
{
    if (clearFirst)
        searchTable_delete_kind(-1);
    if (!symbib_valid_slot(kLibrary))
        return;
    const int last = symbibSlot(kLibrary).entryCount() - 1;
    qint32 first = 2;
    qint32 end = last;
    // One object: the range shrinks to a single entry. Only the record part of `bibID` is used,
    // the library being slot 1, and the loop's test against `last` keeps out a record beyond the
    // end.
    if (bibID > 0) {
        first = bibID_get_record(bibID);
        end = first;
    }
    for (qint32 e = first; e <= end && e <= last; ++e) {
        symbolBib_v200 k;
        if (!readComponent(e, k))
            continue;
        SearchTableRow row;
        row.kind = 7;
        row.index = e;
        fillColumns(row, k, true);
        collectRowValues(row, k);
        searchTable().rows.push_back(std::move(row));
    }
    // Runs after the rows on purpose of order: values used by components take the 20 places first,
    // and the rest of the library fills what is left.
    if (bibID <= 0)
        collectLibraryValues(last);
}

bool extDBcomp_update_row(qint32 bibID, int row)
{
    auto& rows = searchTable().rows;
    symbolBib_v200 k;
    // The negative test has to come before the conversion to `size_t`, and the component is read
    // last. Nothing is written until all tests have passed.
    if (row < 0 || size_t(row) >= rows.size() || !symbib_valid_slot(kLibrary)
        || !readComponent(bibID_get_record(bibID), k))
        return false;
    // Only the texts change; the row keeps its `kind` and `index`, and the filter lists are not
    // touched. Names do not fall back to slot 0 here, unlike in a fill.
    fillColumns(rows[size_t(row)], k, false);
    return true;
}
