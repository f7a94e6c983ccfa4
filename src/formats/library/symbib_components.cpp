// Load, store, copy and paste of library components.
#include "formats/library/symbib_components.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"

#include <algorithm>

// The component borrows general header fields for its own values, such as info_connections for the
// supplier and info_groupAntal[1] to [7] for the numbers. komponent_spara writes the same mapping
// in reverse, so a change here needs the matching change there. The id stays 0 because the header
// does not carry it.
komponentRecord komponent_record_of_header(const symbolBib_v200& h, const symbibObjectTexts& t)
{
    komponentRecord r;
    r.orderNumber = h.symbolNamn;
    r.description = h.beskrivning;
    r.partNumber = t.komponentText_partNummer;
    // The part number and the technical texts are not header fields; they come from the object
    // texts read along with the header.
    r.tech1 = t.komponentText_tech1;
    r.tech2 = t.komponentText_tech2;
    r.maker = h.info_symID;
    r.supplier = h.info_connections;
    r.symbol = h.info_groups;
    r.currency = h.info_editable;
    r.group = h.info_ioPunkter2;
    r.price = h.info_groupAntal[1];
    r.discount = h.info_groupAntal[2];
    r.pack = h.info_groupAntal[3];
    r.weight = h.info_groupAntal[4];
    r.sizeX = h.info_groupAntal[5];
    r.sizeY = h.info_groupAntal[6];
    r.layoutSymbol = h.info_groupAntal[7];
    r.status = h.status;
    r.alternative = h.alternativ;
    r.created = h.created;
    r.modified = h.modified;
    r.extra_datum = h.extra_datum;
    return r;
}

// The record is assigned only after every check has passed, so on false it keeps what the caller
// had in it.
bool komponent_load(int slot, qint32 id, komponentRecord& r)
{
    if (id < 2 || !symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_component)
        return false;
    // The shared texts belong to the object read last, so no other object may be read between
    // fetching the header and this line.
    r = komponent_record_of_header(h, symbibState().texts);
    r.id = id;
    return true;
}

qint32 komponent_spara(
    int slot, qint32 id, const komponentRecord& r, bool priceChanged, bool setDatesNow, const QDateTime& now)
{
    if (!symbib_valid_slot(slot) || id < 0)
        return 0;
    // One time value serves every date set below, so a new component's created, modified and price
    // dates are exactly equal.
    const double t = symbib_dayCount(now);
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    if (id > 0) {
        // Loaded only to prove that the number holds a component; the values in it are not used.
        komponentRecord stored;
        if (!komponent_load(slot, id, stored))
            return 0;
        // Starting from the stored header keeps what the record does not set, such as the revision
        // and the created date. The record's own dates are ignored on this path.
        h = symbib_get_symbolBib(slot, id);
        h.modified = t;
        if (priceChanged)
            h.extra_datum = t;
    } else {
        h.typ = symbibTyp_component;
        h.revision = -1;
        h.created = setDatesNow ? t : r.created;
        h.modified = setDatesNow ? t : r.modified;
        h.extra_datum = setDatesNow ? t : r.extra_datum;
    }
    h.symbolNamn = r.orderNumber;
    h.beskrivning = r.description;
    h.status = r.status;
    h.alternativ = r.alternative;
    h.info_symID = r.maker;
    h.info_connections = r.supplier;
    h.info_groups = r.symbol;
    h.info_editable = r.currency;
    h.info_ioPunkter2 = r.group;
    h.info_groupAntal[1] = r.price;
    h.info_groupAntal[2] = r.discount;
    h.info_groupAntal[3] = r.pack;
    h.info_groupAntal[4] = r.weight;
    h.info_groupAntal[5] = r.sizeX;
    h.info_groupAntal[6] = r.sizeY;
    h.info_groupAntal[7] = r.layoutSymbol;
    h.edit_changed = true;

    symbibObjectExtras extras;
    extras.texts.komponentText_partNummer = r.partNumber;
    extras.texts.komponentText_tech1 = r.tech1;
    extras.texts.komponentText_tech2 = r.tech2;
    if (id > 0)
        return symbib_replace_object(slot, id, h, extras) ? id : 0;
    return symbib_add_new_object(slot, h, extras);
}

namespace
{

constexpr qint32 kLanguageBlockTyp = 1911;

// The reference when `slot` has an object of kind `typ` (any symbol kind for 0) under that
// number with a name, else 0.
qint32 keptReference(int slot, qint32 id, qint32 typ)
{
    // Numbers 0 and 1 never name an object, so "no reference" ends here as well.
    if (id < 2 || !symbibSlot(slot).hasEntry(id))
        return 0;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    const bool fits = typ == 0 ? symbib_is_symbol_kind(h.typ) : h.typ == typ;
    // A company carries its name in the first description, other kinds in symbolNamn. An object
    // whose name is empty counts as absent.
    const QString& name = typ == symbibTyp_company ? h.beskrivning[0] : h.symbolNamn;
    return fits && !name.isEmpty() ? id : 0;
}

} // namespace

int komponent_copy(int slot, qint32 id)
{
    constexpr int kCannotCopy = 921;
    komponentRecord r;
    // Loading comes before the buffer is cleared, so a failed copy leaves the earlier buffer
    // contents alone.
    if (!komponent_load(slot, id, r))
        return kCannotCopy;
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    clear_copyTarget(true);
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    const std::vector<int> slots = symbib_language_slots(slot);
    auto put = [](qint32 typ, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 objektNr, qint32 specialInfo,
                   const QString& text) {
        copyRecord_Memory c;
        c.typ = typ;
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
        c.objektNr = objektNr;
        c.specialInfo = specialInfo;
        c.text = text;
        put_copyRecord_A(-1, c);
    };
    // komponent_paste_read finds values by record order and field, so both functions must change
    // together. The alternative component is not copied, and the status written here is not taken
    // over when pasting.
    put(symbibTyp_component, r.status, r.maker, r.supplier, r.symbol, r.layoutSymbol, r.currency,
        r.orderNumber);
    put(symbibTyp_component, r.group, r.price, r.discount, r.pack, r.weight, r.currency, r.description[0]);
    // The type of this third record tells the reader that language blocks follow; another type
    // there means the older layout.
    put(kLanguageBlockTyp, r.sizeX, r.sizeY, r.discount, r.pack, r.weight, r.currency, r.partNumber);
    // With n = 2 the buffer holds 3 fixed records, 2 records of slot 0 texts and 2 blocks of 3, so
    // 11 in all.
    const qint32 n = qint32(slots.size());
    put(kLanguageBlockTyp, 0, n, languages[0], 0, r.weight, r.currency, r.tech1[0]);
    put(kLanguageBlockTyp, 0, n, languages[0], 0, r.weight, r.currency, r.tech2[0]);
    for (int k : slots) {
        const size_t p = size_t(k);
        put(kLanguageBlockTyp, 0, n, languages[p], 0, r.weight, r.currency, r.description[p]);
        put(kLanguageBlockTyp, 0, n, languages[p], 0, r.weight, r.currency, r.tech1[p]);
        put(kLanguageBlockTyp, 0, n, languages[p], 0, r.weight, r.currency, r.tech2[p]);
    }
    return 0;
}

bool komponent_paste_read(int slot, komponentRecord& r)
{
    copyRecord_Memory c[5];
    for (int i = 0; i < 3; ++i)
        if (!get_copyRecord_A(i, c[i]))
            return false;
    if (c[0].typ != symbibTyp_component || !symbib_valid_slot(slot))
        return false;
    // From here on the record is overwritten, so a later false can leave it partly filled.
    r = komponentRecord {};
    r.orderNumber = c[0].text;
    r.status = 0;
    r.maker = keptReference(slot, c[0].y1, symbibTyp_company);
    r.supplier = keptReference(slot, c[0].x2, symbibTyp_company);
    r.symbol = keptReference(slot, c[0].y2, 0);
    r.layoutSymbol = keptReference(slot, c[0].objektNr, symbibTyp_layoutSymbol);
    r.currency = keptReference(slot, c[0].specialInfo, symbibTyp_currency);
    r.description[0] = c[1].text;
    r.group = keptReference(slot, c[1].x1, symbibTyp_componentGroup);
    r.price = c[1].y1;
    r.discount = c[1].x2;
    r.pack = c[1].y2;
    r.weight = c[1].objektNr;
    r.sizeX = c[2].x1;
    r.sizeY = c[2].y1;
    r.partNumber = c[2].text;
    // Record 3 is the next one unread. The older layout skips it and takes 4 and 5; the newer one
    // takes 3 and 4 and starts its blocks at 5.
    int index = 3;
    if (c[2].typ != kLanguageBlockTyp) {
        // An older buffer: one record passed over, then the two technical texts.
        if (!get_copyRecord_A(index + 1, c[3]) || !get_copyRecord_A(index + 2, c[4]))
            return false;
        r.tech1[0] = c[3].text;
        r.tech2[0] = c[4].text;
        return true;
    }
    if (!get_copyRecord_A(index++, c[3]) || !get_copyRecord_A(index++, c[4]))
        return false;
    r.tech1[0] = c[3].text;
    r.tech2[0] = c[4].text;
    // The source's first language may sit in another slot here, so its technical texts are put
    // there too. Slot 0 is already filled, and a negative result means the language is missing.
    const int base = symbib_find_translation_slot(slot, c[3].x2);
    if (base > 0) {
        r.tech1[size_t(base)] = c[3].text;
        r.tech2[size_t(base)] = c[4].text;
    }
    // The count comes from the buffer, so it is held between 0 and the number of translation
    // slots.
    const int blocks = std::clamp(c[3].y1, 0, symbib_translation_slots);
    for (int b = 0; b < blocks; ++b) {
        copyRecord_Memory d, t1, t2;
        // All three records are read before the language is checked, so a dropped language still
        // moves the index on. Block b starts at record 5 + 3 * b, the second one at 8.
        if (!get_copyRecord_A(index++, d) || !get_copyRecord_A(index++, t1) || !get_copyRecord_A(index++, t2))
            return false;
        const int k = symbib_find_translation_slot(slot, d.x2);
        if (k < 0)
            continue; // the pasting library lacks the language
        // When the language is the one in this library's slot 0, the block replaces the texts put
        // there earlier from the source's slot 0.
        r.description[size_t(k)] = d.text;
        r.tech1[size_t(k)] = t1.text;
        r.tech2[size_t(k)] = t2.text;
    }
    return true;
}

QString komponent_tree_text(const komponentRecord& r, int displaySlot)
{
    // The separator is added even when the order number is empty, so such a node starts with the
    // comma.
    return r.orderNumber + QStringLiteral(", ") + translation_get_text(1, displaySlot, r.description);
}
