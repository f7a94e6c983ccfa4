// Load, store, check, copy and paste of the library object kinds, driven by the kind table.
#include "formats/library/symbib_object_family.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_old_format.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

#include <limits>

namespace
{

// Marks the first copy record of an object whose texts follow per language.
constexpr qint32 languageGroupsMark = 1911230;

// Gives one text field as sixteen language slots wherever it is kept. The header's name is a
// single string, so it is laid into slot 0 of `scratch` and that is returned. Such a reference
// holds only until the next call with the same `scratch`, so a caller must copy the texts before
// going on, as symbib_object_load does.
const symbibTexts16& textsOf(
    const symbibTextField& field, const symbolBib_v200& h, const symbibObjectTexts& t, symbibTexts16& scratch)
{
    switch (field.place) {
    case symbibTextPlace::Name:
        scratch = {};
        scratch[0] = h.symbolNamn;
        return scratch;
    case symbibTextPlace::Description:
        return h.beskrivning;
    case symbibTextPlace::ObjectText:
        break;
    }
    return t.*field.objectText;
}

// The reverse of textsOf. A field placed in the header's name keeps slot 0 alone; texts in its
// other slots are not stored.
void putTexts(
    const symbibTextField& field, const symbibTexts16& texts, symbolBib_v200& h, symbibObjectTexts& t)
{
    switch (field.place) {
    case symbibTextPlace::Name:
        h.symbolNamn = texts[0];
        return;
    case symbibTextPlace::Description:
        h.beskrivning = texts;
        return;
    case symbibTextPlace::ObjectText:
        t.*field.objectText = texts;
        return;
    }
}

// Copies the record's texts and numbers into a header and the texts kept beside it.
void fillHeader(
    const symbibObjectKind& kind, const symbibObjectRecord& record, symbolBib_v200& h, symbibObjectTexts& t)
{
    for (size_t f = 0; f < kind.texts.size(); ++f)
        putTexts(kind.texts[f], record.texts[f], h, t);
    // Follows the loop so that the kind's name field decides the header's name, also for a kind
    // whose name is kept in the description or among the object texts.
    h.symbolNamn = record.texts[size_t(kind.nameField)][0];
    for (size_t v = 0; v < kind.values.size(); ++v)
        symbib_set_header_value(kind.values[v], h, record.values[v]);
    h.edit_changed = true;
    h.status = record.status;
    h.alternativ = record.alternativ;
}

// Reads the next group of records (one per text field) from copy buffer A.
bool readGroup(int& index, size_t count, std::vector<copyRecord_Memory>& group)
{
    group.resize(count);
    // `index` moves on even past a record that could not be read, so after false it no longer
    // marks a usable place and the callers give up the paste.
    for (copyRecord_Memory& r : group) {
        if (!get_copyRecord_A(index++, r))
            return false;
    }
    return true;
}

// The error of the first number below its smallest stored value, 0 when none is: a pasted or
// imported object must not bring a size or amount that other code would divide by.
int valueBelowMinimum(const symbibObjectKind& kind, const symbibObjectRecord& record)
{
    for (size_t v = 0; v < kind.values.size() && v < record.values.size(); ++v) {
        const symbibValueField& field = kind.values[v];
        // The minimum itself is allowed: with a minimum of 1, a value of 1 passes and 0 gives the
        // field's error. A field whose `errorTooSmall` is 0 has no lower limit here.
        if (field.errorTooSmall != 0 && record.values[v] < field.minimum)
            return field.errorTooSmall;
    }
    return 0;
}

// The numbers of a kind that its first copy record carries, and the taking of them from it.
void putValues(const symbibObjectKind& kind, const symbibObjectRecord& record, copyRecord_Memory& r)
{
    for (size_t v = 0; v < kind.values.size(); ++v) {
        // `copy` is a pointer to a member of the copy record. A number without one is not put here
        // and needs another way across, or it is not carried.
        if (kind.values[v].copy)
            r.*kind.values[v].copy = record.values[v];
    }
}

// A number without a place in the copy record keeps what `record` held before, so the record has
// to be set up with the kind's number of values first.
void takeValues(const symbibObjectKind& kind, const copyRecord_Memory& r, symbibObjectRecord& record)
{
    for (size_t v = 0; v < kind.values.size(); ++v) {
        if (kind.values[v].copy)
            record.values[v] = r.*kind.values[v].copy;
    }
}

// An engraving's records: the header record with its numbers and name; the mark record with the
// outline and text-line numbers and the base description; then for the base language and each
// language of the library a group (the description, except for the base language, then the
// plate colour, text colour and font), each record carrying its language; then the drawing, two
// records per element, both marked with variant 1. The header record also announces the number
// of elements, so that a paste knows when the buffer was cut short.
void copyEngraving(int slot, const symbibObjectKind& kind, const symbibObjectRecord& record)
{
    namespace F = engravingField;
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    const std::vector<int> slots = symbib_language_slots(slot);
    const qint32 count = qint32(slots.size());
    copyRecord_Memory head;
    head.typ = kind.typ;
    putValues(kind, record, head);
    head.text = record.texts[F::name][0];
    head.x3_symbib = qint32(record.drawing.size());
    put_copyRecord_A(-1, head);
    copyRecord_Memory mark;
    mark.typ = languageGroupsMark;
    mark.x1 = record.values[F::plateOutline];
    mark.y1 = record.values[F::textLines];
    mark.x2 = languages[0];
    mark.y2 = count;
    mark.text = record.texts[F::description][0];
    put_copyRecord_A(-1, mark);
    // Slot 0 leads because pasteEngraving takes three records for the first group and four for
    // each later one. With two further languages that makes 3 + 4 + 4 = 11 records; a second group
    // for slot 0 would lack its description record and shift everything after it.
    std::vector<int> groups = { 0 };
    groups.insert(groups.end(), slots.begin(), slots.end());
    for (int k : groups) {
        for (int f : { int(F::description), int(F::plateColour), int(F::textColour), int(F::textFont) }) {
            // The base description already travels in the mark record.
            if (f == F::description && k == 0)
                continue;
            copyRecord_Memory r;
            // Languages are matched by this number and not by slot, since the pasting library may
            // keep the same language in another slot.
            r.x2 = languages[size_t(k)];
            r.y1 = count;
            r.text = record.texts[size_t(f)][size_t(k)];
            put_copyRecord_A(-1, r);
        }
    }
    for (const symbolFil& e : record.drawing)
        symbib_put_element_records(e, 1);
}

// Reads an engraving's records (copyEngraving) into `record` for the library in `slot`: a
// language the library lacks is dropped, except that the base language's texts always go to the
// base slot. A buffer that announces no elements gives every pair of records that remains as the
// drawing. False when the buffer ends before every announced record was read.
bool pasteEngraving(int slot, const symbibObjectKind& kind, symbibObjectRecord& record)
{
    namespace F = engravingField;
    int index = 0;
    copyRecord_Memory head;
    copyRecord_Memory mark;
    if (!get_copyRecord_A(index++, head) || !get_copyRecord_A(index++, mark))
        return false;
    // The record must already be the kind's empty record, as symbib_object_paste_read makes it:
    // numbers and texts are written by index below without a check of the sizes.
    takeValues(kind, head, record);
    record.texts[F::name][0] = head.text;
    record.texts[F::description][0] = mark.text;
    record.values[F::plateOutline] = mark.x1;
    record.values[F::textLines] = mark.y1;
    const bool groupsFollow = mark.typ == languageGroupsMark;
    // The base group comes on top of the announced languages, so `y2` = 2 means three groups.
    // Without the mark just the base group is read, and its texts go to slot 0 alone.
    const int groups = groupsFollow ? mark.y2 + 1 : 1;
    for (int g = 0; g < groups; ++g) {
        std::vector<copyRecord_Memory> group;
        if (!readGroup(index, g == 0 ? 3 : 4, group))
            return false;
        // The first record speaks for its whole group. A negative result means the pasting library
        // lacks the language; the group has been read by then, so `index` stays in step even when
        // its texts are dropped.
        const int found = groupsFollow ? symbib_find_translation_slot(slot, group[0].x2) : -1;
        const std::vector<int> fields = g == 0
            ? std::vector<int> { F::plateColour, F::textColour, F::textFont }
            : std::vector<int> { F::description, F::plateColour, F::textColour, F::textFont };
        for (size_t r = 0; r < fields.size(); ++r) {
            symbibTexts16& texts = record.texts[size_t(fields[r])];
            if (g == 0)
                texts[0] = group[r].text;
            // Example: the source has base language A and further language B, the pasting library
            // has base B and A in slot 2. Group 0 puts the A texts into slots 0 and 2, then group
            // 1 replaces slot 0 with the B texts. The `g > 0` test merely spares group 0 from
            // writing slot 0 twice.
            if (found > 0 || (found == 0 && g > 0))
                texts[size_t(found)] = group[r].text;
        }
        // Group 0 holds no description, so the one from the mark record is put into the language's
        // own slot here.
        if (g == 0 && found > 0)
            record.texts[F::description][size_t(found)] = mark.text;
    }
    // An engraving copied without a drawing also comes this way: no records remain, the drawing
    // stays empty and the paste succeeds. Variant 0 accepts pairs whatever variant they are marked
    // with.
    if (head.x3_symbib <= 0)
        return symbib_get_variant_records(index, 0, record.drawing);
    for (qint32 n = 0; n < head.x3_symbib; ++n) {
        symbolFil e;
        if (!symbib_get_element_records(index, e))
            return false;
        record.drawing.push_back(e);
    }
    return true;
}

} // namespace

// Writes one drawing element as two consecutive records, because a copy record has one text and an
// element has two. Text height, justification, rotation and reference travel in number fields that
// carry other names, so a change here has to be mirrored in symbib_get_element_records.
void symbib_put_element_records(const symbolFil& e, int variant)
{
    copyRecord_Memory r;
    r.typ = e.typ;
    r.x1 = e.x1;
    r.y1 = e.y1;
    r.x2 = e.x2;
    r.y2 = e.y2;
    r.x3_symbib = e.x3;
    r.y3_symbib = e.y3;
    r.text = e.text;
    r.objektNr = e.textH;
    r.specialInfo = e.textJust;
    r.loggNr = e.textRot;
    r.undoTyp = e.ref_ID;
    r.undoFilID = variant;
    put_copyRecord_A(-1, r);
    copyRecord_Memory second;
    // Both halves carry the variant, so that either record of the pair can be told to belong to
    // it.
    second.undoFilID = variant;
    second.text = e.beskrivning;
    put_copyRecord_A(-1, second);
}

// Rebuilds an element from the two records at `index`. The index moves by two only when both could
// be read; on false it and `e` are left as they were.
bool symbib_get_element_records(int& index, symbolFil& e)
{
    copyRecord_Memory r;
    copyRecord_Memory second;
    if (!get_copyRecord_A(index, r) || !get_copyRecord_A(index + 1, second))
        return false;
    index += 2;
    // Clears what an earlier element left in `e`, so that fields the records do not carry get
    // their default values.
    e = symbolFil {};
    e.typ = r.typ;
    e.x1 = r.x1;
    e.y1 = r.y1;
    e.x2 = r.x2;
    e.y2 = r.y2;
    e.x3 = r.x3_symbib;
    e.y3 = r.y3_symbib;
    e.text = r.text;
    e.textH = r.objektNr;
    e.textJust = r.specialInfo;
    e.textRot = r.loggNr;
    e.ref_ID = r.undoTyp;
    e.beskrivning = second.text;
    return true;
}

// Appends to `elements` without emptying it first. Reading stops at the end of the buffer or at
// the first record of another variant, and `index` then stands on that record, ready for a call
// with the next variant. False means that an element's second record was missing.
bool symbib_get_variant_records(int& index, int variant, std::vector<symbolFil>& elements)
{
    copyRecord_Memory r;
    // This read only looks at the record; symbib_get_element_records reads it again and moves
    // `index`.
    while (get_copyRecord_A(index, r) && (variant == 0 || r.undoFilID == variant)) {
        symbolFil e;
        if (!symbib_get_element_records(index, e))
            return false;
        elements.push_back(e);
    }
    return true;
}

// Fills `record` from a stored object, or returns false with `record` untouched when the id is
// below 2, has no entry or belongs to an object of another kind.
bool symbib_object_load(int slot, qint32 typ, qint32 id, symbibObjectRecord& record)
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind || !symbib_valid_slot(slot) || id < 2 || !symbibSlot(slot).hasEntry(id))
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != typ)
        return false;
    // The texts kept beside the header are taken from shared state, so this must follow the
    // reading of this object's header, with no other object read in between.
    const symbibObjectTexts& t = symbibState().texts;
    record = symbib_object_empty_record(*kind);
    record.id = id;
    record.status = h.status;
    record.alternativ = h.alternativ;
    record.created = h.created;
    record.modified = h.modified;
    record.extra_datum = h.extra_datum;
    symbibTexts16 scratch;
    // The assignment copies the texts before the next round reuses `scratch`.
    for (size_t f = 0; f < kind->texts.size(); ++f)
        record.texts[f] = textsOf(kind->texts[f], h, t, scratch);
    for (size_t v = 0; v < kind->values.size(); ++v)
        record.values[v] = symbib_header_value(kind->values[v], h);
    // A drawing whose block does not read is left out rather than carried half.
    if (typ == symbibTyp_engraving && !symbib_read_variant(slot, id, 1, record.drawing))
        record.drawing.clear();
    return true;
}

// Brings a record of the old format into the form symbib_object_store accepts. Only four kinds are
// taken, those for which the places of the numbers are listed below.
bool symbib_object_load_old(qint32 typ, qint32 r, symbibObjectRecord& record)
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind
        || (typ != symbibTyp_dinRail && typ != symbibTyp_cableDuct && typ != symbibTyp_engraving
            && typ != symbibTyp_pageFormat))
        return false;
    constexpr int library = 1;
    // Files that a caller already holds open stay open; they are closed here only when this call
    // opened them.
    const bool openedHere = !symbibOldState().libraries[size_t(library)].open;
    if (openedHere && !symbib_open_old_files(library))
        return false;
    symbolBib_v200 h;
    const bool read = symbib_read_record_old(library, r, h);
    // Plate colour, text colour and font; empty unless the record is an engraving.
    const std::array<QString, 3> plateTexts = gravyr_get_old_texts();
    // Closing comes before the result is looked at, so a failed read does not leave the files
    // open.
    if (openedHere)
        symbib_close_old_files(library);
    if (!read || h.typ != typ)
        return false;

    // Where each number lies in the old record; lengths there are in 1/10 mm.
    std::vector<qint32> old;
    // Each list must follow the order of the kind's value table and be at least as long, because
    // `old[v]` is read without a check: nine numbers for a DIN rail, two for a page format, seven
    // for a cable duct and ten for an engraving. A value added to the table needs an entry here
    // too.
    if (typ == symbibTyp_dinRail) {
        old = { h.edit_XSize, h.edit_ySize };
        for (int line = 1; line <= 6; ++line)
            old.push_back(h.info_groupAntal[size_t(line)]);
        old.push_back(0);
    } else if (typ == symbibTyp_pageFormat) {
        old = { h.edit_XSize, h.edit_ySize };
    } else if (typ == symbibTyp_cableDuct) {
        old = { h.edit_XSize, h.edit_ySize, h.edit_gridSetting, h.info_symID, 0, h.origoX, h.origoY };
    } else {
        // The old record has no drawing yet: no text lines and the plate at the origin.
        old = { h.info_symID, h.info_connections, h.edit_XSize, h.edit_ySize, h.edit_gridSetting,
            h.edit_gridOn ? 1 : 0, h.start_E1[2] == 0 ? 0 : 1, 0, 0, 0 };
    }
    record = symbib_object_empty_record(*kind);
    for (size_t v = 0; v < kind->values.size(); ++v) {
        if (!symbib_value_scaled(kind->values[v])) {
            record.values[v] = old[v];
            continue;
        }
        // Widened to 64 bits before multiplying so that the range can be tested. An old length of
        // 350 (35 mm) becomes 350000; 2147483 is the largest that still fits, and 2147484 makes
        // the load fail rather than wrap round.
        const qint64 scaled = qint64(old[v]) * 1000;
        if (scaled > std::numeric_limits<qint32>::max() || scaled < std::numeric_limits<qint32>::min())
            return false;
        record.values[v] = qint32(scaled);
    }
    record.texts[size_t(kind->nameField)][0] = h.symbolNamn;
    for (size_t f = 0; f < kind->texts.size(); ++f) {
        if (kind->texts[f].place == symbibTextPlace::Description)
            record.texts[f][0] = h.beskrivning[0];
    }
    if (typ == symbibTyp_engraving) {
        record.texts[engravingField::plateColour][0] = plateTexts[0];
        record.texts[engravingField::textColour][0] = plateTexts[1];
        record.texts[engravingField::textFont][0] = plateTexts[2];
    }
    record.status = h.status;
    record.alternativ = h.alternativ;
    record.created = h.created;
    record.modified = h.modified;
    return true;
}

// Adds a new object when `id` is 0, otherwise rewrites the object with that id. Returns the
// object's id, or 0 on failure. The date choice and the record's dates and drawing matter only for
// a new object; a rewrite always sets the modified date to `now` and does not pass the drawing on.
qint32 symbib_object_store(
    int slot, qint32 id, const symbibObjectRecord& record, bool setDatesNow, const QDateTime& now)
{
    const symbibObjectKind* kind = symbib_object_kind(record.typ);
    // fillHeader indexes texts and values by the kind's tables, so a record of other sizes has to
    // be turned away first.
    if (!kind || !symbib_valid_slot(slot) || record.texts.size() != kind->texts.size()
        || record.values.size() != kind->values.size())
        return 0;
    const double today = symbib_dayCount(now);
    symbibObjectExtras extras;
    if (id != 0) {
        if (id < 2 || !symbibSlot(slot).hasEntry(id))
            return 0;
        symbolBib_v200 h = symbib_get_symbolBib(slot, id);
        if (h.typ != kind->typ)
            return 0;
        // Starting from the texts just read keeps those object texts that this kind has no field
        // for; fillHeader replaces only the listed ones.
        extras.texts = symbibState().texts;
        h.modified = today;
        // Compared while `h` still holds the stored numbers; after fillHeader nothing would
        // differ. Changing a text alone leaves `extra_datum` as it was.
        if (kind->valuesDated) {
            for (size_t v = 0; v < kind->values.size(); ++v) {
                if (symbib_header_value(kind->values[v], h) != record.values[v])
                    h.extra_datum = today;
            }
        }
        fillHeader(*kind, record, h, extras.texts);
        return symbib_replace_object(slot, id, h, extras) ? id : 0;
    }

    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    h.typ = kind->typ;
    h.revision = -1;
    if (setDatesNow) {
        h.created = h.modified = today;
        h.extra_datum = kind->valuesDated ? today : 0;
    } else {
        h.created = record.created;
        h.modified = record.modified;
        h.extra_datum = record.extra_datum;
    }
    fillHeader(*kind, record, h, extras.texts);
    // A drawing becomes variant 1. Without one the shorter overload is used and no graphics block
    // is written.
    if (record.drawing.empty())
        return symbib_add_new_object(slot, h, extras);
    return symbib_add_new_object(slot, h, { record.drawing }, extras);
}

// The index entry comes first because storing needs the new id. Returns that id, or 0 when either
// step fails.
qint32 symbib_add_new_object(int slot, const symbolBib_v200& header, const symbibObjectExtras& extras)
{
    const int newId = add_indexObjekt_v200_Memory(slot, header, 0, 1);
    if (newId < 2)
        return 0;
    if (!store_symbib(slot, newId, header, true, extras)) {
        // The entry stays as a deleted record that points nowhere.
        symbibIndexEntry& e = symbibSlot(slot).index[size_t(newId)];
        e.typ = 0;
        e.streamPosition = 0;
        return 0;
    }
    return newId;
}

// Item v of `variants` belongs to variant v + 1. An item without a value leaves that variant's
// position as it is, while an empty element list still gets a block of its own.
qint32 symbib_add_new_object(int slot, const symbolBib_v200& header,
    const std::vector<std::optional<std::vector<symbolFil>>>& variants, const symbibObjectExtras& extras)
{
    if (!symbib_valid_slot(slot) || variants.size() > 8)
        return 0;
    // The slot's state from before the object was added. If a later variant fails, putting it back
    // removes the new entry together with the positions already set for earlier variants.
    const symbib_slot before = symbibSlot(slot);
    const qint32 newId = symbib_add_new_object(slot, header, extras);
    for (size_t v = 0; newId > 0 && v < variants.size(); ++v) {
        if (!variants[v])
            continue;
        const qint64 position = symbib_append_variant_block(slot, newId, int(v) + 1, header, *variants[v]);
        // The index keeps positions as 32-bit numbers, so a block that starts beyond that range
        // counts as failed, like one that got no position.
        if (position < 1 || position > std::numeric_limits<qint32>::max()) {
            symbibSlot(slot) = before;
            return 0;
        }
        symbibSlot(slot).index[size_t(newId)].start_E1[v + 1] = qint32(position);
    }
    return newId;
}

// Tidies the record in place and gives the first error found, or a question when there is none.
// Only the language slot on display is trimmed and tested; names always use slot 0, and a display
// slot out of range falls back to 0.
symbibObjectCheck symbib_object_check(
    int slot, symbibObjectRecord& record, int displaySlot, qint32 statusBefore)
{
    symbibObjectCheck check;
    const symbibObjectKind* kind = symbib_object_kind(record.typ);
    if (!kind || record.texts.size() != kind->texts.size())
        return check;
    const size_t shown = displaySlot >= 0 && displaySlot < symbib_translation_slots ? size_t(displaySlot) : 0;
    for (size_t f = 0; f < kind->texts.size(); ++f) {
        const size_t k = kind->texts[f].place == symbibTextPlace::Name ? 0 : shown;
        record.texts[f][k] = record.texts[f][k].trimmed();
    }
    const symbibTexts16& key = record.texts[size_t(kind->keyField)];
    const size_t keySlot = kind->texts[size_t(kind->keyField)].place == symbibTextPlace::Name ? 0 : shown;
    // Done before the duplicate search so that the search sees the spelling that will be stored.
    // `key` refers to the record's own texts, so `keyText` below is already in upper case.
    if (kind->upperCaseKey)
        record.texts[size_t(kind->keyField)][keySlot] = key[keySlot].toUpper();
    const QString& keyText = key[keySlot];
    // The order decides which message wins: missing key, new object with a status other than 0,
    // duplicate, number too small. The withdrawal question comes only when none of these applies
    // and the status has just become 2; an object that was already at 2 raises none.
    if (keyText.isEmpty())
        check.error = kind->errorKeyMissing;
    else if (record.id == 0 && record.status != 0 && kind->errorNewNotStatus0 != 0)
        check.error = kind->errorNewNotStatus0;
    else if (finnsSymbibObjekt(keyText, slot, kind->typ, record.id) > 0)
        check.error = kind->errorDuplicate;
    else if (const int valueError = valueBelowMinimum(*kind, record))
        check.error = valueError;
    else if (kind->questionWithdraw != 0 && record.status == 2 && statusBefore != 2)
        check.question = kind->questionWithdraw;
    return check;
}

// Returns 0, or 921 when the object cannot be loaded. Loading comes before the buffer is cleared,
// so a failed copy leaves the earlier contents in place.
int symbib_object_copy(int slot, qint32 typ, qint32 id)
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    symbibObjectRecord record;
    if (!kind || !symbib_object_load(slot, typ, id, record))
        return 921;
    // A library copy always goes to buffer A, whichever target the last copy left current.
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    clear_copyTarget();
    if (typ == symbibTyp_engraving) {
        copyEngraving(slot, *kind, record);
        return 0;
    }
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    const std::vector<int> slots = kind->translated ? symbib_language_slots(slot) : std::vector<int> {};
    // One record per text field, in table order, since the paste tells fields apart by position.
    // With three fields and two further languages the buffer gets 3 + 2 × 3 = 9 records. The
    // numbers are repeated in each base record, but the paste takes them from the first.
    for (size_t f = 0; f < kind->texts.size(); ++f) {
        copyRecord_Memory r;
        r.typ = kind->typ;
        r.x1 = record.status;
        putValues(*kind, record, r);
        r.text = record.texts[f][0];
        if (kind->translated) {
            r.textH = languages[0];
            r.textJust = languageGroupsMark;
            r.textRot = qint32(slots.size());
        }
        put_copyRecord_A(-1, r);
    }
    for (int k : slots) {
        for (size_t f = 0; f < kind->texts.size(); ++f) {
            copyRecord_Memory r;
            r.text = record.texts[f][size_t(k)];
            r.textH = languages[size_t(k)];
            r.textRot = qint32(slots.size());
            put_copyRecord_A(-1, r);
        }
    }
    return 0;
}

// Rebuilds a record from copy buffer A, matching languages by their number. False means an unknown
// kind or a buffer that ended early; `record` may then be partly filled and should not be stored.
bool symbib_object_paste_read(int slot, qint32 typ, symbibObjectRecord& record)
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind)
        return false;
    record = symbib_object_empty_record(*kind);
    if (typ == symbibTyp_engraving)
        return pasteEngraving(slot, *kind, record);
    const size_t fields = kind->texts.size();
    int index = 0;
    std::vector<copyRecord_Memory> group;
    if (!readGroup(index, fields, group))
        return false;
    const copyRecord_Memory& first = group[0];
    takeValues(*kind, first, record);
    const bool groupsFollow = kind->translated && first.textJust == languageGroupsMark;
    const int baseSlot = groupsFollow ? symbib_find_translation_slot(slot, first.textH) : -1;
    for (size_t f = 0; f < fields; ++f) {
        record.texts[f][0] = group[f].text;
        // Base texts always fill slot 0 and, when the pasting library keeps that language in
        // another slot, that slot as well.
        if (baseSlot > 0)
            record.texts[f][size_t(baseSlot)] = group[f].text;
    }
    // Taken out before the loop because `first` refers into `group`, which the next readGroup
    // overwrites.
    const int groups = groupsFollow ? first.textRot : 0;
    for (int g = 0; g < groups; ++g) {
        if (!readGroup(index, fields, group))
            return false;
        const int k = symbib_find_translation_slot(slot, group[0].textH);
        if (k < 0)
            continue; // the pasting library lacks the language
        // `k` may be 0: a further language of the source that is the base language here replaces
        // the base texts set above.
        for (size_t f = 0; f < fields; ++f)
            record.texts[f][size_t(k)] = group[f].text;
    }
    return true;
}

// Fills row 0 of the document's slot map: item i is the slot in `to` that holds the language of
// slot i in `from`. If either library slot is invalid the row stays at -1 throughout, so no
// mapping from an earlier call lingers.
void symbib_fill_slot_map(int from, int to)
{
    LibSlotMapRow& row = doc().libSlotMap[0];
    row.fill(-1);
    if (!symbib_valid_slot(from) || !symbib_valid_slot(to))
        return;
    const auto& languages = symbibSlot(from).symbib_translationLang;
    for (int i = 0; i < symbib_translation_slots; ++i)
        row[size_t(i)] = symbib_find_translation_slot(to, languages[size_t(i)]);
}

void symbib_object_remap_texts(symbibObjectRecord& record)
{
    const symbibObjectKind* kind = symbib_object_kind(record.typ);
    if (!kind || !kind->translated)
        return;
    for (symbibTexts16& texts : record.texts)
        texts = translation_remap_lib_texts(texts);
}

// The dialog edits the record in place, and false from it means nothing is stored. The object goes
// into library slot 1.
qint32 symbib_object_new(qint32 typ, const symbibObjectDialog& dialog, const QDateTime& now)
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind)
        return 0;
    symbibObjectRecord record = symbib_object_empty_record(*kind);
    if (!dialog(record))
        return 0;
    // Whatever the dialog did to the id, 0 makes symbib_object_store add an object instead of
    // rewriting one.
    record.id = 0;
    return symbib_object_store(1, 0, record, true, now);
}

symbibObjectEdit symbib_object_edit(
    qint32 typ, qint32 id, const symbibObjectDialog& dialog, const QDateTime& now)
{
    symbibObjectEdit result;
    const symbibObjectKind* kind = symbib_object_kind(typ);
    symbibObjectRecord record;
    if (!kind || !symbib_object_load(1, typ, id, record))
        return result;
    // Kept for the comparison after storing, since the dialog changes `record` itself.
    const symbibObjectRecord before = record;
    if (!dialog(record))
        return result;
    record.id = id;
    result.id = symbib_object_store(1, id, record, true, now);
    if (result.id > 0) {
        // Worked out only after a successful store. The tree texts are compared in all sixteen
        // language slots, so a change in a language not on display counts too.
        result.treeChanged = record.status != before.status;
        for (int f : kind->treeFields)
            result.treeChanged = result.treeChanged || record.texts[size_t(f)] != before.texts[size_t(f)];
    }
    return result;
}

// The type in the first copy record chooses the kind. Returns the new object's id, or 0 when the
// buffer does not read, the dialog declines or storing fails.
qint32 symbib_object_paste(const symbibObjectDialog& dialog, const QDateTime& now)
{
    copyRecord_Memory first;
    symbibObjectRecord record;
    if (!get_copyRecord_A(0, first) || !symbib_object_paste_read(1, first.typ, record))
        return 0;
    // Set before the dialog so that it is shown a new object with status 0, whatever status the
    // copied one had.
    record.id = 0;
    record.status = 0;
    if (!dialog(record))
        return 0;
    record.id = 0;
    return symbib_object_store(1, 0, record, true, now);
}
