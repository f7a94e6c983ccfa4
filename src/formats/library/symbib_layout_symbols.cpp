// Layout symbols, their variants, and their copy and paste.
#include "formats/library/symbib_layout_symbols.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/copy_buffer_a.h"
#include "model/language_texts.h"
#include "model/program_settings.h"

#include <algorithm>
#include <limits>

namespace
{

// Creates, changes, copies and pastes layout symbols, objects with up to eight graphics variants.
// A variant number is free while its position in `start_E1` is 0. Changes to a library run inside
// symbib_all_or_nothing, and positions are taken from the slot's index after blocks were added or
// removed, because the header in hand goes stale then. A copy puts a head record and a size record
// into buffer A, for a whole symbol also a text of present variants, then the elements; the two
// paste functions rely on that order and write to slot 1.
constexpr int kVariants = 8;

// A layout symbol's header; `typ` is not 200 for anything else.
symbolBib_v200 layoutHeader(int slot, qint32 id)
{
    // The header returned here has no layout symbol type, so callers need only test `typ` to catch
    // a bad slot, a bad number or a missing object.
    if (!symbib_valid_slot(slot) || id < 2 || !symbibSlot(slot).hasEntry(id))
        return {};
    return symbib_get_symbolBib(slot, id);
}

// The first variant number without graphics; 0 when all eight have them.
int freeVariant(const symbolBib_v200& h)
{
    for (int v = 1; v <= kVariants; ++v) {
        if (h.start_E1[size_t(v)] == 0)
            return v;
    }
    return 0;
}

} // namespace

std::vector<symbolFil> layoutSym_default_variant(qint32 xSize, qint32 ySize, const QString& headText)
{
    // The head element must stay first, because layoutSym_variant_text looks for the variant's
    // text only in element 0. For a size of 100000 by 60000 the head lies at 25000, 15000 and the
    // area's second point at 50000, 30000.
    symbolFil head;
    head.typ = 200;
    head.x1 = xSize / 4;
    head.y1 = ySize / 4;
    head.text = headText;
    symbolFil area;
    area.typ = 201;
    area.x2 = xSize / 2;
    area.y2 = ySize / 2;
    symbolFil text;
    text.typ = 133;
    text.x1 = 50000;
    text.y1 = 50000;
    text.textH = 20000;
    text.textJust = 4;
    return { head, area, text };
}

qint32 layoutSym_spara(int slot, qint32 id, int variant, const layoutSymHeader& dialog, bool setDatesNow,
    const QDateTime& now, double created, double modified)
{
    // With id 0 a new symbol is made and `variant` is ignored, since its first variant is always
    // 1. With another id the variant must be 1 to 8, as it indexes `start_E1`.
    if (!symbib_valid_slot(slot) || (id != 0 && (variant < 1 || variant > kVariants)))
        return 0;
    const double today = symbib_dayCount(now);
    qint32 result = 0;
    symbib_all_or_nothing(slot, [&] {
        symbolBib_v200 h;
        bool newObject = id == 0;
        qint32 status = dialog.status;
        if (!newObject) {
            h = layoutHeader(slot, id);
            // A variant that already has graphics is refused, so this function does not overwrite
            // a drawing.
            if (h.typ != symbibTyp_layoutSymbol || h.start_E1[size_t(variant)] != 0)
                return false;
            h.modified = today;
            // For an existing symbol the stored status counts and `dialog` is not used at all,
            // which is why layoutSym_add_variant can pass an empty one.
            status = h.status;
        } else {
            tom_cacheSymbolBib(h);
            h.typ = symbibTyp_layoutSymbol;
            h.symbolNamn = dialog.name;
            h.beskrivning[0] = dialog.description;
            h.edit_XSize = dialog.xSize;
            h.edit_ySize = dialog.ySize;
            h.edit_gridSetting = dialog.grid;
            h.edit_gridOn = dialog.gridOn;
            h.status = status;
            // An alternative is kept only with status 1 or 2; with any other status it is cleared.
            h.alternativ = status == 1 || status == 2 ? dialog.alternative : 0;
            h.revision = -1;
            h.created = setDatesNow ? today : created;
            h.modified = setDatesNow ? today : modified;
            // The object needs its number before graphics can be appended under it. If a later
            // step fails, the false result lets the enclosing call undo this entry too.
            id = add_indexObjekt_v200_Memory(slot, h, 0, 1);
            if (id < 2)
                return false;
            variant = 1;
        }
        h.edit_changed = true;
        // Only status 0 and 1 get the default graphics; with any other status just the header is
        // stored.
        if (status == 0 || status == 1) {
            const std::vector<symbolFil> elements = layoutSym_default_variant(
                h.edit_XSize, h.edit_ySize, lang_get_text(2410, programSettings().languageIndex));
            if (!symbib_append_variant_indexed(slot, id, variant, h, elements))
                return false;
            // The append recorded the block's position in the index; the header stored below must
            // name the same place.
            h.start_E1[size_t(variant)] = symbibSlot(slot).index[size_t(id)].start_E1[size_t(variant)];
        }
        if (!store_symbib(slot, id, h, newObject))
            return false;
        // Set only after the last step, so that any failure above leaves the result 0.
        result = id;
        return true;
    });
    return result;
}

std::vector<int> layoutSym_variants(int slot, qint32 id)
{
    std::vector<int> variants;
    std::vector<symbolFil> elements;
    for (int v = 1; v <= kVariants; ++v) {
        // A variant counts as present when its block can be read, not merely because a position is
        // set, as in freeVariant.
        if (symbib_read_variant(slot, id, v, elements))
            variants.push_back(v);
    }
    return variants;
}

int layoutSym_add_variant(int slot, qint32 id, const QDateTime& now, int& variant)
{
    // Gives 0 on success, 882 when all eight variants are taken, and 883 when the object is no
    // layout symbol or the save failed. `variant` stays 0 on failure.
    variant = 0;
    const symbolBib_v200 h = layoutHeader(slot, id);
    if (h.typ != symbibTyp_layoutSymbol)
        return 883;
    const int free = freeVariant(h);
    if (free == 0)
        return 882;
    if (layoutSym_spara(slot, id, free, {}, true, now) <= 0)
        return 883;
    variant = free;
    return 0;
}

int layoutSym_variant_text(int slot, qint32 id, int variant, QString& text)
{
    text.clear();
    std::vector<symbolFil> elements;
    if (layoutHeader(slot, id).typ != symbibTyp_layoutSymbol
        || !symbib_read_variant(slot, id, variant, elements))
        return 884;
    if (!elements.empty() && elements[0].typ == 200)
        text = elements[0].text;
    // An empty text gives the same code as a variant that is missing or does not start with a head
    // element.
    return text.isEmpty() ? 884 : 0;
}

bool layoutSym_delete_variant(int slot, qint32 id, int variant, const QDateTime& now)
{
    QString text;
    // The text itself is not needed: the call makes sure that the object is a layout symbol and
    // that the variant reads and has a head text.
    if (layoutSym_variant_text(slot, id, variant, text) != 0)
        return false;
    return symbib_all_or_nothing(slot, [&] {
        symbolBib_v200 h = layoutHeader(slot, id);
        if (!symbib_delete_block(slot, id, variant, symbibTyp_layoutSymbol, h.start_E1[size_t(variant)]))
            return false;
        // The removal moved later blocks: the positions are the index's now.
        h.start_E1 = symbibSlot(slot).index[size_t(id)].start_E1;
        // Zero marks the number as free, so the next added or pasted variant can take it.
        h.start_E1[size_t(variant)] = 0;
        h.modified = symbib_dayCount(now);
        h.edit_changed = true;
        return store_symbib(slot, id, h, false);
    });
}

qint32 layoutSym_store_header(int slot, qint32 id, const layoutSymHeader& dialog, const QDateTime& now)
{
    const bool stored = symbib_all_or_nothing(slot, [&] {
        symbolBib_v200 h = layoutHeader(slot, id);
        if (h.typ != symbibTyp_layoutSymbol)
            return false;
        if (dialog.status == 2) {
            // A withdrawn layout symbol keeps no graphics.
            for (int v = 1; v <= kVariants; ++v) {
                // Read afresh in each round, because removing the previous variant may have moved
                // this one.
                const qint32 position = symbibSlot(slot).index[size_t(id)].start_E1[size_t(v)];
                if (!symbib_delete_block(slot, id, v, symbibTyp_layoutSymbol, position))
                    return false;
                symbibSlot(slot).index[size_t(id)].start_E1[size_t(v)] = 0;
            }
        }
        // The header was read before any removal, so its positions are replaced by the index's,
        // including the zeros set above.
        h.start_E1 = symbibSlot(slot).index[size_t(id)].start_E1;
        h.symbolNamn = dialog.name;
        h.beskrivning[0] = dialog.description;
        h.edit_XSize = dialog.xSize;
        h.edit_ySize = dialog.ySize;
        h.edit_gridSetting = dialog.grid;
        h.edit_gridOn = dialog.gridOn;
        h.status = dialog.status;
        h.alternativ = dialog.alternative;
        h.modified = symbib_dayCount(now);
        h.edit_changed = true;
        return symbib_replace_object(slot, id, h);
    });
    return stored ? id : 0;
}

int layoutSym_copy(int slot, qint32 id, int variant)
{
    const symbolBib_v200 h = layoutHeader(slot, id);
    if (h.typ != symbibTyp_layoutSymbol || variant < 0 || variant > kVariants)
        return 921;
    // Variant 0 asks for the whole symbol, here every variant that can be read; another number
    // must be among them.
    const std::vector<int> present = layoutSym_variants(slot, id);
    std::vector<int> copied = present;
    if (variant > 0) {
        if (std::find(present.begin(), present.end(), variant) == present.end())
            return 921;
        copied = { variant };
    }
    // The buffer is cleared only after all checks, so a refused copy keeps its earlier contents.
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    if (!clear_copyTarget())
        return 921;
    copyRecord_Memory head;
    head.typ = symbibTyp_layoutSymbol;
    // Tells the two kinds of copy apart: 1 is a single variant, 0 a whole symbol. Each paste
    // function accepts only its own kind.
    head.x1 = variant > 0 ? 1 : 0;
    head.specialInfo = symbibTyp_layoutSymbol;
    head.text = h.symbolNamn;
    put_copyRecord_A(-1, head);
    copyRecord_Memory size;
    size.x2 = h.edit_XSize;
    size.y2 = h.edit_ySize;
    // The size record has no fields of its own for the grid, so the setting travels in `objektNr`
    // and the switch in `specialInfo`; layoutSym_paste reads them back from there.
    size.objektNr = h.edit_gridSetting;
    size.specialInfo = h.edit_gridOn ? 1 : 0;
    size.text = h.beskrivning[0];
    put_copyRecord_A(-1, size);
    if (variant == 0) {
        // One character per variant: with variants 1 and 3 present the text is "10100000". The
        // record otherwise repeats the size record.
        QString presence(kVariants, QLatin1Char('0'));
        for (int v : present)
            presence[v - 1] = QLatin1Char('1');
        size.text = presence;
        put_copyRecord_A(-1, size);
    }
    for (int v : copied) {
        std::vector<symbolFil> elements;
        symbib_read_variant(slot, id, v, elements);
        for (const symbolFil& e : elements)
            symbib_put_element_records(e, v);
    }
    return 0;
}

bool copyBufferA_has_layoutSym_variant()
{
    copyRecord_Memory first;
    // Pasting goes to slot 1, so that slot must have its entry 0 as well as a fitting buffer.
    return symbibSlot(1).hasEntry(0) && get_copyRecord_A(0, first) && first.typ == symbibTyp_layoutSymbol
        && first.x1 == 1;
}

qint32 layoutSym_paste(const QDateTime& now)
{
    // Everything is read and checked first; only a whole layout symbol is written.
    copyRecord_Memory head;
    copyRecord_Memory size;
    copyRecord_Memory presence;
    if (!get_copyRecord_A(0, head) || head.typ != symbibTyp_layoutSymbol || head.x1 != 0
        || !get_copyRecord_A(1, size) || !get_copyRecord_A(2, presence) || presence.text.size() < kVariants)
        return 0;
    std::array<std::vector<symbolFil>, kVariants + 1> variants;
    // Records 0 to 2 are head, size and presence text. The index runs on from one variant to the
    // next, so they must be read in rising order, as layoutSym_copy wrote them.
    int index = 3;
    for (int v = 1; v <= kVariants; ++v) {
        if (presence.text[v - 1] == QLatin1Char('1')
            && !symbib_get_variant_records(index, v, variants[size_t(v)]))
            return 0;
    }
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    h.typ = head.specialInfo == symbibTyp_layoutSymbol ? head.specialInfo : symbibTyp_layoutSymbol;
    h.symbolNamn = head.text;
    h.beskrivning[0] = size.text;
    h.edit_XSize = size.x2;
    h.edit_ySize = size.y2;
    h.edit_gridSetting = size.objektNr;
    h.edit_gridOn = size.specialInfo == 1;
    // The copy starts as a new object: it gets status 0 and today's dates, not those of the symbol
    // it was copied from.
    h.revision = -1;
    h.status = 0;
    h.created = h.modified = symbib_dayCount(now);
    h.edit_changed = true;

    qint32 id = 0;
    symbib_all_or_nothing(1, [&] {
        id = add_indexObjekt_v200_Memory(1, h, 0, 1);
        if (id < 2)
            return false;
        for (int v = 1; v <= kVariants; ++v) {
            if (presence.text[v - 1] != QLatin1Char('1'))
                continue;
            if (!symbib_append_variant_indexed(1, id, v, h, variants[size_t(v)]))
                return false;
            // Collected for each variant, so that the header stored after the loop names all the
            // blocks.
            h.start_E1[size_t(v)] = symbibSlot(1).index[size_t(id)].start_E1[size_t(v)];
        }
        return store_symbib(1, id, h, true);
    });
    // `id` is set before the later steps can fail, so a number alone proves nothing; the index is
    // asked whether the symbol is really there.
    return symbibSlot(1).hasEntry(id) && symbib_get_index_typ(1, id) == symbibTyp_layoutSymbol ? id : 0;
}

int layoutSym_paste_variant(qint32 id, const QDateTime& now, int& variant)
{
    variant = 0;
    if (!copyBufferA_has_layoutSym_variant())
        return 886;
    symbolBib_v200 h = layoutHeader(1, id);
    if (h.typ != symbibTyp_layoutSymbol)
        return 886;
    const int free = freeVariant(h);
    if (free == 0)
        return 882;
    std::vector<symbolFil> elements;
    int index = 2; // the first two records (name and size) are passed over
    // The head and size records do not say which variant was copied, so 0 is passed here where
    // layoutSym_paste passes a number.
    if (!symbib_get_variant_records(index, 0, elements))
        return 886;
    const bool stored = symbib_all_or_nothing(1, [&] {
        if (!symbib_append_variant_indexed(1, id, free, h, elements))
            return false;
        // The elements go under the first free number, whatever number they had before. The target
        // keeps its own name, size and grid, as the copied ones are not read.
        h.start_E1[size_t(free)] = symbibSlot(1).index[size_t(id)].start_E1[size_t(free)];
        h.modified = symbib_dayCount(now);
        h.edit_changed = true;
        return store_symbib(1, id, h, false);
    });
    if (!stored)
        return 886;
    variant = free;
    return 0;
}
