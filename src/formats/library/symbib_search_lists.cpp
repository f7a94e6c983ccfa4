// The library search lists: rebuilt from the open library slots only after a change, then
// filtered and sorted per category for the library search window.
#include "formats/library/symbib_search_lists.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/filters.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"

#include <QLocale>
#include <algorithm>
#include <type_traits>

// Turns the objects of the open library slots into one flat list of text rows and answers searches
// on it. A fill compares the remembered id and revision of each slot with its library header and,
// on a difference, reads all slots again; cable and wire types give one entry per row, other
// listed objects one each. Column 0 holds the kind number by which a category picks its entries,
// column 1 the name. The filter returns positions in the entry list and the sort reorders those
// positions, so they hold only until the next rebuild clears the list.
SymbibSearchLists& symbib_search_lists()
{
    static SymbibSearchLists lists = [] {
        SymbibSearchLists l;
        l.libRevision.fill(-1);
        l.libID.fill(-1);
        return l;
    }();
    return lists;
}

void searchSymbib_add_entry(SymbibSearchLists& lists, SymbibSearchEntry entry)
{
    // The key is made once here, from the name without its library prefix, so that a name filter
    // need not allow for the prefix. It has to be made before the entry is moved into the list.
    entry.nameKey = wildcard_text_key(remove_bibPrefix(entry.columns[1]));
    lists.entries.push_back(std::move(entry));
}

void searchSymbib_invalidate_lists()
{
    // The entries stay until the next fill, which then finds the revisions different. The paths
    // are kept because librariesChanged recognises a slot that has been emptied by its remembered
    // path.
    symbib_search_lists().libRevision.fill(-1);
}

void searchSymbib_reset_lists()
{
    SymbibSearchLists& l = symbib_search_lists();
    // With the ids forgotten, a library put in the same slot counts as changed even if its
    // revision equals the remembered one.
    l.libID.fill(-1);
    l.libPath.fill(QString());
}

namespace
{

bool isSymbolTyp(qint32 typ)
{
    // Numbers between the ranges, such as 146, 159 and 161, are no symbols; entryOf has no branch
    // for them either, so they get no entry.
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || (typ >= 148 && typ <= 158) || typ == 160
        || typ == 162 || typ == 164;
}

QString typeName(qint32 typ)
{
    return lang_get_text(get_symbibObjekt_typ_name_textNr(typ), programSettings().languageIndex);
}

QString dateText(double dayCount)
{
    return date_time_text(symbib_dateTime(dayCount));
}

// Whether any slot changed since the last build; remembers the new state.
bool librariesChanged(SymbibSearchLists& l)
{
    // The loop does not stop at the first difference: each slot's new state must be remembered in
    // this pass, or the next call would report a change again and rebuild for nothing.
    bool changed = false;
    const auto& paths = doc().projectSetting.symbolDatabas_A1;
    for (int n = 1; n <= 10; ++n) {
        if (!paths[size_t(n)].isEmpty()) {
            const symbolBib_v200 header = symbib_get_symbolBib(n, 0);
            // A slot whose object 0 is not a library header keeps what was remembered.
            if (header.typ != symbib_header)
                continue;
            const qint32 id = header.start_E1[5];
            // The revision alone is not enough. If a library with id 7 at revision 3 gives way to
            // one with id 9 at revision 3, only the id shows it.
            if (l.libID[size_t(n)] != id || l.libRevision[size_t(n)] != header.revision) {
                l.libID[size_t(n)] = id;
                l.libRevision[size_t(n)] = header.revision;
                l.libPath[size_t(n)] = paths[size_t(n)];
                changed = true;
            }
        } else if (!l.libPath[size_t(n)].isEmpty()) {
            // The slot was in use at the last build and is empty now. Clearing the path makes this
            // count as a change once, not at each later call.
            l.libID[size_t(n)] = -1;
            l.libRevision[size_t(n)] = -1;
            l.libPath[size_t(n)].clear();
            changed = true;
        }
    }
    return changed;
}

int languageSlot()
{
    // An open project decides the language before a library opened on its own does; with neither,
    // slot 0 is used.
    if (!doc().projectFolder.isEmpty())
        return doc().projectSetting.useTranslation;
    if (!openSymbibPath.isEmpty())
        return symbib_useTranslation;
    return 0;
}

// The entry of one object, or none (kind 0) for objects that are not listed.
SymbibSearchEntry entryOf(int n, qint32 e, qint32 bibID, const symbolBib_v200& h, int slotL,
    const QString& unit, bool withComponents, bool withBitmaps)
{
    const bool showSID = programSettings().computerSetting.showSID;
    // These texts are shared state filled by the latest object read, so the caller must have read
    // h just before, with no other object read in between.
    const symbibObjectTexts& texts = symbibState().texts;
    auto name = [&](const QString& text) { return bibID_prefix_name(showSID, bibID, text); };
    auto translated = [&](const symbibTexts16& t) { return translation_get_text(n, slotL, t); };
    // Stored lengths are in 1/10000 mm: 25000 becomes 2.5 with the unit directly behind it. The
    // number filter and the sort take the number back out of this text.
    auto size = [&](qint32 value) { return shown_decimal_text(value / 10000.0) + unit; };
    SymbibSearchEntry entry;
    auto& c = entry.columns;
    int kind = 0;
    const qint32 typ = h.typ;
    if (isSymbolTyp(typ)) {
        kind = 11;
        c[1] = name(h.symbolNamn), c[2] = typeName(typ), c[3] = h.beskrivning[0];
    } else if (typ == 200) {
        kind = 12;
        c[1] = name(h.symbolNamn), c[2] = h.beskrivning[0];
    } else if (typ == 210) {
        kind = 13;
        c[1] = name(h.symbolNamn), c[2] = translated(h.beskrivning);
    } else if (typ == 216) {
        kind = 14;
        c[1] = name(h.symbolNamn), c[2] = size(h.edit_gridSetting), c[3] = size(h.edit_ySize);
        c[4] = translated(h.beskrivning);
    } else if (typ == 194) {
        kind = 15;
        // For this typ info_symID and info_connections are lengths, whatever their names say.
        c[1] = name(h.symbolNamn), c[2] = size(h.info_symID), c[3] = size(h.info_connections);
        c[4] = translated(texts.gravyrText_skyltFarg), c[5] = translated(texts.gravyrText_textFarg);
        c[6] = translated(texts.gravyrText_textFont), c[7] = translated(h.beskrivning);
    } else if (typ == 192) {
        kind = 1;
        c[1] = name(h.symbolNamn), c[2] = h.beskrivning[0], c[3] = dateText(h.extra_datum);
    } else if (typ == 193 || typ == 196 || typ == 198) {
        kind = typ == 193 ? 2 : typ == 196 ? 4 : 8;
        c[1] = name(h.symbolNamn), c[2] = h.beskrivning[0], c[3] = dateText(h.modified);
        // For drawing headers info_symID is the page type, kept in extra so that the filter of
        // category 8 can compare it without reading the object again.
        if (typ == 198)
            entry.extra = h.info_symID;
    } else if (typ == 190) {
        kind = 3;
        const QString company = translated(h.beskrivning);
        // Without a project the company name carries no library prefix, so prefixLibrary finds 0
        // for it and the in-use test of the filter does not apply.
        c[1] = doc().projectFolder.isEmpty() ? company : name(company);
        c[2] = translated(texts.foretagText_kontakt), c[3] = translated(texts.foretagText_adress1);
        c[4] = translated(texts.foretagText_adress2), c[5] = translated(texts.foretagText_adress3);
    } else if (typ == 189) {
        kind = 7;
        c[1] = name(h.symbolNamn), c[2] = h.beskrivning[0];
        c[3] = shown_decimal_text(h.edit_XSize / 10000.0), c[4] = shown_decimal_text(h.edit_ySize / 10000.0);
    } else if (typ == 191 && withComponents) {
        // The header alone lacks the part number and the maker; this second read supplies them
        // through shared state, so it must come before the columns are set. If it returns another
        // typ, the component gets no entry.
        const symbolBib_v200 k = komponent_get_refs(n, e);
        if (k.typ == 191) {
            kind = 16;
            // The two name fields change places for components: the first description is the
            // listed name and symbolNamn goes to column 2.
            c[1] = name(k.beskrivning[0]), c[2] = k.symbolNamn;
            c[3] = symbibState().texts.komponentText_partNummer;
            c[4] = componentRefs().komponentRef_tillverkare[0], c[5] = dateText(k.modified);
        }
    } else if (typ == 199 && withBitmaps) {
        kind = 17;
        c[1] = name(h.symbolNamn), c[2] = h.beskrivning[0];
    }
    // An empty column 0 is the sign to the caller that the object is not listed.
    c[0] = kind > 0 ? QString::number(kind) : QString();
    return entry;
}

// The entries of one cable type (kind 5, or 9 for its first row) or wire type (6, or 10), one per
// row. The type is read into the scratch slot of its cache; the row reads start again where
// the last row ended, since the unit look-ups between them move the slot's stream.
template <class Cache>
void addTypeRows(SymbibSearchLists& l, Cache& cache, bool (*readInto)(int, qint32), bool (*readRow)(int),
    int n, qint32 e, qint32 bibID, const QString& currency, int firstKind, int otherKind, int firstRowKind)
{
    if (!readInto(n, e))
        return;
    // The rows start where the type's block ends; the currency look-up below moves the stream.
    qint64 position = symbibSlot(n).position;
    auto& slot = cache.currentSlot();
    const symbolBib_v200& h = slot.header;
    // The rate belongs to the currency of this type, while the text put behind the prices is the
    // library's default currency.
    const double factor = valuta_get_rate(n, h.info_editable);
    const QString name = bibID_prefix_name(programSettings().computerSetting.showSID, bibID, h.symbolNamn);
    const QString maker = translation_get_text(n, -1, slot.tillverkare);
    const QString supplier = translation_get_text(n, -1, slot.leverantor);
    auto unitName = [n](qint32 unit) { return enhet_get_text(false, n, unit); };
    auto priced = [&currency](const QString& price) { return price + QLatin1Char(' ') + currency; };
    // A cable row's earth and screen show as the interface language's yes and no, the words
    // the cable type dialog shows for them.
    const int L = programSettings().languageIndex;
    const QString yes = lang_get_text(1572, L);
    const QString no = lang_get_text(1573, L);
    for (qint32 k = 1; k <= h.info_groups; ++k) {
        symbibSlot(n).position = position;
        // A row that cannot be read ends the type; the rows added before it stay in the list.
        if (!readRow(n))
            break;
        position = symbibSlot(n).position;
        const auto& r = slot.currentRow;
        SymbibSearchEntry entry;
        auto& c = entry.columns;
        // Lets a category list a type once while another lists all its rows. With firstRowKind 9,
        // a cable type of three rows gives kinds 9, 5 and 5: category 9 shows the first, category
        // 5 takes both kinds and shows all three. With another firstRowKind all three are 5.
        c[0] = QString::number(k == 1 && firstRowKind == firstKind ? firstKind : otherKind);
        c[1] = name;
        // The choice is made at compile time because the row types of the two caches have
        // different fields; an ordinary if would have to compile both branches for each cache.
        if constexpr (std::is_same_v<Cache, kabelDBCache_t>) {
            c[2] = r.c1_text, c[3] = r.c2_text;
            // Fields ending in x100 hold hundredths, so 250 is shown as 2.5. The unit look-up
            // moves the stream, which is why the position was saved above.
            c[4] = shown_decimal_text(r.c3_x100 / 100.0) + unitName(r.c4_unit);
            c[5] = QString::number(r.c5_value), c[6] = r.c6_flag ? yes : no, c[7] = r.c7_flag ? yes : no;
            c[8] = maker, c[9] = QString::number(r.c8_value);
            c[10] = priced(price_after_discount_text(r.c10_x100, r.c11_x100, factor));
            c[11] = priced(price_per_unit_text(r.c8_value, r.c10_x100, r.c11_x100, factor));
            c[12] = supplier, c[13] = QString::number(k);
        } else {
            c[2] = shown_decimal_text(r.c1_x100 / 100.0) + unitName(r.c2_unit);
            c[3] = r.c3_text, c[4] = r.c4_text, c[5] = r.c5_text, c[6] = maker;
            c[7] = QString::number(r.c6_value);
            c[8] = priced(price_after_discount_text(r.c8_x100, r.c9_x100, factor));
            c[9] = priced(price_per_unit_text(r.c6_value, r.c8_x100, r.c9_x100, factor));
            c[10] = supplier, c[11] = QString::number(k);
        }
        entry.bibID = bibID;
        // All rows of a type share its bibID, so the row id is what tells them apart.
        entry.extra = r.c0_rowId;
        searchSymbib_add_entry(l, std::move(entry));
    }
}

} // namespace

bool searchSymbib_fill_lists(int firstRowKind, bool withComponents, bool withBitmaps)
{
    // Has to live until the end of the build, since addTypeRows reads type after type into the
    // scratch slots of the cable and wire caches.
    const ScratchTypeCaches scratch;
    SymbibSearchLists& l = symbib_search_lists();
    const int slotL = languageSlot();
    // The three arguments are not part of this comparison: calling with other values alone
    // rebuilds nothing, and searchSymbib_invalidate_lists has to come first. After a true answer
    // the new state is already remembered, so the rebuild must follow.
    if (!librariesChanged(l))
        return false;
    l.entries.clear();
    ++l.builds;
    for (int n = 1; n <= 10; ++n) {
        if (doc().projectSetting.symbolDatabas_A1[size_t(n)].isEmpty() || !symbib_valid_slot(n))
            continue;
        const QString unit = symbib_get_default_enhet_name(n);
        const QString currency = symbib_get_default_valuta_text(false, n);
        // Listed objects start at number 2; object 0 is the library header.
        qint32 bibID = 2;
        bibID_add_library(n, bibID);
        const int last = symbibSlot(n).entryCount() - 1;
        // Both counters step in the loop head, so that a continue for an unlisted object cannot
        // put bibID out of step with e.
        for (qint32 e = 2; e <= last; ++e, ++bibID) {
            const symbolBib_v200 h = symbib_get_symbolBib(n, e);
            // Objects with a status other than 0 stay out of the search, as do entries without a
            // typ.
            if (h.typ <= 0 || h.status != 0)
                continue;
            // Cable and wire types yield several entries each and therefore bypass entryOf, which
            // returns one.
            if (h.typ == 195) {
                addTypeRows(l, kabelDBCache(), kabelDB_read_into_cache, kabelDB_read_row, n, e, bibID,
                    currency, 9, 5, firstRowKind);
                continue;
            }
            if (h.typ == 197) {
                addTypeRows(l, wireDBCache(), wireDB_read_into_cache, wireDB_read_row, n, e, bibID, currency,
                    10, 6, firstRowKind);
                continue;
            }
            SymbibSearchEntry entry = entryOf(n, e, bibID, h, slotL, unit, withComponents, withBitmaps);
            if (entry.columns[0].isEmpty())
                continue;
            entry.bibID = bibID;
            searchSymbib_add_entry(l, std::move(entry));
        }
    }
    return true;
}

// Each line gives the kind, a second kind taken along (0 for none), the caption, the filter
// headers, the list columns and the number filters. Number filters are positions in the list
// columns, not column numbers: in category 6 position 1 means column 2, the size with its unit.
// Categories 9 and 10 show only the first rows of cable and wire types.
const SymbibSearchCategory& searchSymbib_category(int c)
{
    // Caption type name, filter headers, the list columns shown and the number filters.
    static const std::array<SymbibSearchCategory, 16> categories = { {
        {},
        { 1, 0, 219, { 1461, 1460, 1463 }, { 1, 2, 3 }, {} },
        { 2, 0, 220, { 1310, 1311, 1286 }, { 1, 2, 3 }, {} },
        { 3, 0, 217, { 1290, 1294, 1298, 1299, 1300 }, { 1, 2, 3, 4, 5 }, {} },
        { 4, 0, 223, { 1270, 1271, 1286 }, { 1, 2, 3 }, {} },
        { 5, 9, 222, { 1560, 1577, 1578, 1579, 1581, 1582, 1583, 1562, 1584, 1585, 1593 },
            { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, { 3, 4, 8, 9, 10 } },
        { 6, 10, 224, { 2520, 2534, 2536, 2537, 2538, 2522, 2539, 2541, 2549 }, { 1, 2, 3, 4, 5, 6, 7, 8, 9 },
            { 1, 6, 7, 8 } },
        { 7, 0, 216, { 216, 1350, 1351, 1352 }, { 1, 2, 3, 4 }, {} },
        { 8, 0, 225, { 2181, 2182, 1286 }, { 1, 2, 3 }, {} },
        { 9, 0, 222, { 1560, 1562, 1563 }, { 1, 8, 12 }, {} },
        { 10, 0, 224, { 2520, 2522, 2523 }, { 1, 6, 10 }, {} },
        { 11, 0, 200, { 200, 2401, 2403 }, { 1, 2, 3 }, {} },
        { 12, 0, 227, { 227, 2403 }, { 1, 2 }, {} },
        { 13, 0, 228, { 228, 2362 }, { 1, 2 }, {} },
        { 14, 0, 229, { 229, 1603, 1604, 1602 }, { 1, 2, 3, 4 }, { 1, 2 } },
        { 15, 0, 221, { 221, 1523, 1524, 1525, 1526, 1527, 1522 }, { 1, 2, 3, 4, 5, 6, 7 }, { 1, 2 } },
    } };
    // A number outside 1 to 15 gives the empty category, whose kind 0 makes the filter return no
    // rows.
    return categories[size_t(c >= 1 && c <= 15 ? c : 0)];
}

namespace
{

// The library a listed name names by its "[n]" prefix; 0 when it has none.
int prefixLibrary(const QString& name)
{
    // The shortest prefix, such as [3], has three characters, so a shorter name cannot carry one.
    if (name.size() <= 2 || !name.startsWith(QLatin1Char('[')))
        return 0;
    return get_number_value(name);
}

} // namespace

// An entry is listed when it passes all tests: kind, library in use, name, page type and then the
// column filters. The first filter text goes against the prepared name key, text k against the
// category's list column k. The result holds positions in lists.entries, in list order.
std::vector<int> searchSymbib_filter(const SymbibSearchLists& lists, const SymbibSearchFilter& filter)
{
    const SymbibSearchCategory& cat = searchSymbib_category(filter.category);
    std::vector<int> rows;
    if (cat.kind == 0)
        return rows;
    const QString kind = QString::number(cat.kind);
    const QString alsoKind = cat.alsoKind > 0 ? QString::number(cat.alsoKind) : QString();
    const auto& inUse = doc().projectSetting.DB_use;
    // A filter that is "*" (or empty) passes everything: leave it out of the loop.
    struct Test {
        int listColumn;
        QString text;
        bool number;
    };
    std::vector<Test> tests;
    // Filter texts beyond the category's columns are ignored, and columns without a text are not
    // tested.
    const size_t count = std::min(filter.texts.size(), cat.listColumns.size());
    for (size_t k = 1; k < count; ++k) {
        const QString& t = filter.texts[k];
        if (t.isEmpty() || t == QLatin1String("*"))
            continue;
        const bool number = std::find(cat.numberFilters.begin(), cat.numberFilters.end(), int(k))
            != cat.numberFilters.end();
        tests.push_back({ cat.listColumns[k], t, number });
    }
    // match_wildcard_upper is given a prepared key, so the filter is put in upper case once here
    // and not for each entry.
    const QString nameFilter = filter.texts.empty() || filter.texts[0].isEmpty()
        ? QStringLiteral("*")
        : QLocale().toUpper(filter.texts[0]);
    for (size_t i = 0; i < lists.entries.size(); ++i) {
        const SymbibSearchEntry& e = lists.entries[i];
        if (e.columns[0] != kind && (alsoKind.isEmpty() || e.columns[0] != alsoKind))
            continue;
        // Entries of a library switched off in the project are left out; a name without a prefix
        // gives 0 and stays.
        const int library = prefixLibrary(e.columns[1]);
        if (library >= 1 && library <= 10 && !inUse[size_t(library)])
            continue;
        if (nameFilter != QLatin1String("*") && !match_wildcard_upper(e.nameKey, nameFilter))
            continue;
        // A negative page type stands for any.
        if (filter.category == 8 && filter.ritningsHuvudTyp >= 0 && e.extra != filter.ritningsHuvudTyp)
            continue;
        bool shown = true;
        for (const Test& t : tests) {
            const QString& text = e.columns[size_t(t.listColumn)];
            if (t.number) {
                // A copy is handed over so that the filter text is unchanged for the next entry.
                QString f = t.text;
                bool passes = true;
                match_number_filter(f, passes, parse_decimal_text(get_number_text(text)));
                shown = passes;
            } else {
                shown = match_wildcard(text, t.text);
            }
            if (!shown)
                break;
        }
        if (shown)
            rows.push_back(int(i));
    }
    return rows;
}

SymbibSearchNothing searchSymbib_nothing_to_offer(
    const SymbibSearchLists& lists, int category, qint32 ritningsHuvudTyp, const QString& symbolType)
{
    // The questions go from wide to narrow, so the answer names the broadest reason for an empty
    // window. The -1 leaves the page type out of this first one.
    if (searchSymbib_filter(lists, { category, {}, -1 }).empty())
        return SymbibSearchNothing::NoObjectOfKind;
    if (category == 8 && searchSymbib_filter(lists, { category, {}, ritningsHuvudTyp }).empty())
        return SymbibSearchNothing::NoHeaderOfPageType;
    // The second filter text falls on list column 2, which for symbols is the type name. The page
    // type 0 has no effect here, since it is tested in category 8 alone.
    if (category == 11 && !symbolType.isEmpty()
        && searchSymbib_filter(lists, { category, { QStringLiteral("*"), symbolType }, 0 }).empty())
        return SymbibSearchNothing::NoSymbolOfType;
    return SymbibSearchNothing::No;
}

void searchSymbib_sort(const SymbibSearchLists& lists, std::vector<int>& rows, int column, bool ascending)
{
    // A column the entries do not have leaves the rows in the order they came.
    if (column < 0 || column > 13)
        return;
    // The keys once per row, not once per comparison.
    struct Key {
        int row;
        bool number;
        double value;
        QString text;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (int r : rows) {
        const QString& text = lists.entries[size_t(r)].columns[size_t(column)];
        // A text counts as a number by its first character, so 2.5 with a unit behind it does,
        // while an empty text or one starting with a minus sign is compared as text.
        const bool number = !text.isEmpty() && text.at(0).isDigit();
        keys.push_back(
            { r, number, number ? parse_decimal_text(get_number_text(text)) : 0.0, text.toCaseFolded() });
    }
    auto less = [](const Key& a, const Key& b) {
        // Two different numbers compare by value, which puts 9 before 10 where text order would
        // not. Equal numbers, and pairs where one is no number, go by the case-folded text.
        if (a.number && b.number && a.value != b.value)
            return a.value < b.value;
        return a.text < b.text;
    };
    // Descending order swaps the arguments and does not reverse the result, so rows with equal
    // keys keep their incoming order both ways.
    if (ascending)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) { return less(b, a); });
    for (size_t i = 0; i < keys.size(); ++i)
        rows[i] = keys[i].row;
}
