// Lookups of library objects by reference.
#include "formats/library/symbib_lookups.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_type_caches.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"
#include "model/library_lookups.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"

#include <optional>
#include <vector>

namespace
{

// Answers questions about library objects from a slot and object number, or from a combined
// library id that bibID_split first takes apart. The typed lookups go through objectOfType, so a
// reference to an object of another kind gives an empty name, 0 or a rate of 1 instead of foreign
// data. Header reads also refill the shared text tables of symbibState, and komponent_get_refs
// leaves names in the shared componentRefs; both must be used before a later lookup replaces them.
// Row searches borrow the scratch slot of the cable and wire caches.
constexpr qint32 kTextLine = 146;

// The header of object id when it is of type `typ`; nothing for id 0 or less or another type.
std::optional<symbolBib_v200> objectOfType(int slot, qint32 id, qint32 typ)
{
    // Object 0 is the library's own header, so a reference of 0 means "none" and must not be read
    // as an object.
    if (id <= 0)
        return std::nullopt;
    symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != typ)
        return std::nullopt;
    return h;
}

QString nameWithDescription(const symbolBib_v200& h, bool withDescription)
{
    if (!withDescription)
        return h.symbolNamn;
    return QLatin1Char('(') + h.symbolNamn + QStringLiteral(") ") + h.beskrivning[0];
}

// The index entry of object 0 keeps the library's default references in start_E1, where graphic
// objects keep their variant positions: 1 is the currency, 2 the unit, 3 the page format, 4 the
// second unit. The number comes back unchecked, so callers still have to test its kind.
qint32 defaultReference(int slot, int k)
{
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(0))
        return 0;
    return symbibSlot(slot).index[0].start_E1[size_t(k)];
}

QString nameOfType(int slot, qint32 id, qint32 typ)
{
    const std::optional<symbolBib_v200> h = objectOfType(slot, id, typ);
    return h ? h->symbolNamn : QString();
}

bool isComponentSymbolType(qint32 typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149 || typ == 160
        || typ == 162;
}

// Reads a cable or wire type into the scratch slot of its cache and gives the first value of the
// first row that `matches`; the cache's current slot is restored in every case. A type that
// names no supplier is searched like any other: its rows are what a project refers to.
template <class Cache, class Matches>
qint32 findRow(
    Cache& cache, int slot, qint32 id, bool (*readInto)(int, qint32), bool (*readRow)(int), Matches matches)
{
    const int remembered = cache.current;
    // The cache readers are given no target and work on the current slot, so scratch must be
    // selected before currentSlot() is bound and before anything is read.
    cache.current = typeCache_scratch;
    qint32 found = 0;
    auto& scratch = cache.currentSlot();
    if (readInto(slot, id)) {
        // The index only counts, up to the row total in info_groups; each readRow call delivers
        // its row in currentRow. With slot 0 the id is a combined one and the library is taken
        // from it. A failed row read ends the search with 0.
        for (qint32 i = 0;
             i < scratch.header.info_groups && readRow(slot == 0 ? bibID_get_library(id) : slot); ++i) {
            if (matches(scratch.currentRow)) {
                found = scratch.currentRow.c0_rowId;
                break;
            }
        }
    }
    cache.current = remembered;
    return found;
}

} // namespace

ComponentRefs& componentRefs()
{
    static ComponentRefs refs;
    return refs;
}

// On false both texts stay as they were, which symbib_read_default_valuta relies on to keep its
// placeholders.
bool symbib_currency_texts(int slot, qint32 id, QString& name, QString& text)
{
    const std::optional<symbolBib_v200> h = objectOfType(slot, id, symbibTyp_currency);
    if (!h)
        return false;
    name = h->symbolNamn;
    text = h->symbolNamn + QStringLiteral(", ") + h->beskrivning[0];
    return true;
}

// The rate is stored as a fraction: 1150 in info_connections over 100 in info_symID gives 11.5,
// where integer division would give 11. Slot 0, an object that is no currency and a zero divisor
// all give 1, so amounts stay unconverted.
double valuta_get_rate(int slot, qint32 id)
{
    if (slot == 0)
        return 1;
    const std::optional<symbolBib_v200> h = objectOfType(slot, id, symbibTyp_currency);
    if (!h || h->info_symID == 0)
        return 1;
    return double(h->info_connections) / double(h->info_symID);
}

double valuta_get_rate_by_ID(qint32 bibID)
{
    int slot = 0;
    bibID_split(slot, bibID);
    return valuta_get_rate(slot, bibID);
}

QString enhet_get_text(bool withDescription, int slot, qint32 id)
{
    // Slot 0 marks id as a combined one; the split overwrites both local parameters with the
    // library and the plain number.
    if (slot == 0)
        bibID_split(slot, id);
    const std::optional<symbolBib_v200> h = objectOfType(slot, id, symbibTyp_unit);
    return h ? nameWithDescription(*h, withDescription) : QString();
}

QString symbib_get_default_enhet_name(int slot)
{
    return nameOfType(slot, defaultReference(slot, 2), symbibTyp_unit);
}

qint32 symbib_get_default_pappersformat(int slot)
{
    const qint32 id = defaultReference(slot, 3);
    return objectOfType(slot, id, symbibTyp_pageFormat) ? id : 0;
}

qint32 symbib_get_default_valuta(int slot)
{
    const qint32 id = defaultReference(slot, 1);
    return objectOfType(slot, id, symbibTyp_currency) ? id : 0;
}

QString symbib_get_default_enhet2_name(int slot)
{
    return nameOfType(slot, defaultReference(slot, 4), symbibTyp_unit);
}

QString symbib_get_default_valuta_text(bool withDescription, int slot)
{
    const std::optional<symbolBib_v200> h = objectOfType(slot, defaultReference(slot, 1), symbibTyp_currency);
    return h ? nameWithDescription(*h, withDescription) : QString();
}

void symbib_read_default_valuta(int slot)
{
    ComponentRefs& refs = componentRefs();
    refs.defaultValuta_namn = QStringLiteral("?");
    refs.defaultValuta_text = QStringLiteral("?");
    symbib_currency_texts(slot, defaultReference(slot, 1), refs.defaultValuta_namn, refs.defaultValuta_text);
}

// A result with typ 0 means the object is no component; componentRefs then still holds the names
// of an earlier call.
symbolBib_v200 komponent_get_refs(int slot, qint32 id)
{
    if (slot == 0)
        bibID_split(slot, id);
    symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_component) {
        h.typ = 0;
        return h;
    }
    // The reads of the referenced objects overwrite the text tables; the component's own texts
    // are what callers read next.
    const symbibObjectTexts componentTexts = symbibState().texts;
    ComponentRefs& refs = componentRefs();
    // Clearing everything keeps a missing reference from showing the previous component's name. It
    // also wipes the default currency, which is why that is read again below.
    refs = ComponentRefs {};
    refs.komponentRef_gruppNamn = nameOfType(slot, h.info_ioPunkter2, symbibTyp_componentGroup);
    if (const auto maker = objectOfType(slot, h.info_symID, symbibTyp_company))
        refs.komponentRef_tillverkare = maker->beskrivning;
    if (const auto supplier = objectOfType(slot, h.info_connections, symbibTyp_company))
        refs.komponentRef_leverantor = supplier->beskrivning;
    if (h.info_groups > 0) {
        // A component's symbol may be of several kinds, so the single-kind test of objectOfType
        // does not fit here.
        const symbolBib_v200 symbol = symbib_get_symbolBib(slot, h.info_groups);
        if (isComponentSymbolType(symbol.typ))
            refs.komponentRef_symbolNamn = symbol.symbolNamn;
    }
    refs.komponentRef_layoutSymbolNamn = nameOfType(slot, h.info_groupAntal[7], symbibTyp_layoutSymbol);
    symbib_currency_texts(slot, h.info_editable, refs.komponentRef_valutaNamn, refs.komponentRef_valutaText);
    symbib_read_default_valuta(slot);
    symbibState().texts = componentTexts;
    return h;
}

qint32 komponent_get_layoutSymbol_ID(qint32 bibID)
{
    const symbolBib_v200 h = komponent_get_refs(0, bibID);
    if (h.typ != symbibTyp_component || h.info_groupAntal[7] <= 0)
        return 0;
    // The component stores a plain number within its own library; the library part is put back so
    // that the result works as a combined id.
    return bibID_make(bibID_get_library(bibID), h.info_groupAntal[7]);
}

// Unlike the layout symbol lookup, this gives the plain number without its library and leaves
// componentRefs untouched.
qint32 komponent_get_symbol_ref(qint32 bibID)
{
    int slot = 0;
    bibID_split(slot, bibID);
    const symbolBib_v200 h = symbib_get_symbolBib(slot, bibID);
    return h.typ == symbibTyp_component && h.info_groups > 0 ? h.info_groups : 0;
}

// All five values must match exactly. The unit is compared by object number, not by name. Slot 0
// tells findRow that the id is a combined one.
qint32 kabelDB_find_row(qint32 bibID, qint32 value6, bool flag7, bool flag8, qint32 value4, qint32 value5)
{
    return findRow(
        kabelDBCache(), 0, bibID, kabelDB_read_into_cache, kabelDB_read_row, [&](const cableRowRecord& r) {
            return r.c5_value == value6 && r.c6_flag == flag7 && r.c7_flag == flag8 && r.c3_x100 == value4
                && r.c4_unit == value5;
        });
}

qint32 wireDB_find_row(int slot, qint32 id, qint32 value2, qint32 value3)
{
    if (!symbib_valid_slot(slot))
        return 0;
    return findRow(wireDBCache(), slot, id, wireDB_read_into_cache, wireDB_read_row,
        [&](const wireRowRecord& r) { return r.c1_x100 == value2 && r.c2_unit == value3; });
}

// Counts in variant 1 only. -1 means no engraving or an unreadable variant, while 0 is an
// engraving without text lines.
int gravyr_count_textLines(qint32 bibID)
{
    int slot = 0;
    bibID_split(slot, bibID);
    if (symbib_get_symbolBib(slot, bibID).typ != symbibTyp_engraving)
        return -1;
    std::vector<symbolFil> elements;
    if (!symbib_read_variant(slot, bibID, 1, elements))
        return -1;
    int count = 0;
    for (const symbolFil& e : elements)
        count += e.typ == kTextLine ? 1 : 0;
    return count;
}

bool gravyr_definition_cells(qint32 bibID, bool showSID, std::array<QString, 6>& cells)
{
    const qint32 library = bibID_get_library(bibID);
    // Read from the slot itself, which leaves the engraving's colour and font texts behind.
    const symbolBib_v200 h = symbib_get_symbolBib(int(library), bibID_get_record(bibID));
    if (h.typ != symbibTyp_engraving)
        return false;
    const auto libraryText = [&](const symbibTexts16& texts) {
        return translation_get_text(int(library), symbib_useTranslation, texts);
    };
    // This refers to the shared tables and is no copy: reading another object before the cells are
    // filled would replace the colour and font texts.
    const symbibObjectTexts& texts = symbibState().texts;
    cells[0] = bibID_prefix_name(showSID, bibID, h.symbolNamn);
    cells[1] = get_size_text(library, h.info_symID, h.info_connections);
    cells[2] = libraryText(texts.gravyrText_skyltFarg);
    cells[3] = libraryText(texts.gravyrText_textFarg);
    cells[4] = libraryText(texts.gravyrText_textFont);
    cells[5] = libraryText(h.beskrivning);
    return true;
}

bool symbib_has_variant(qint32 bibID, int n)
{
    int slot = 0;
    bibID_split(slot, bibID);
    // Must come before the indexing below; entry 0 of start_E1 is no variant.
    if (n < 1 || n > 8)
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, bibID);
    // Only the stored position is tested, not the block itself, so symbib_read_variant can still
    // fail after a true result.
    return h.typ > 0 && h.start_E1[size_t(n)] > 0;
}
