// Copy and paste of whole library symbols through copy buffer A.
#include "formats/library/symbib_symbol_copy.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/copy_buffer_a.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace
{

// Carries a whole library symbol through copy buffer A as a run of general-purpose records and
// builds a new symbol from them in slot 1. The copy side writes a head record, an info record, one
// record per group, then for each variant a marker followed by its elements if it has graphics.
// readCopiedSymbol expects exactly that order, so both sides must change together. Pasting reads
// the buffer completely first, then adds the index entry, the variants and the header as one
// all-or-nothing step.
constexpr int kMissingError = 921;
constexpr int kDeletedError = 948;
// The marker record before each variant: its graphics follow, or it has none.
constexpr qint32 kVariantFollows = 11111;
constexpr qint32 kVariantMissing = -1;
constexpr int kVariants = 8;
constexpr int kGroups = 50;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// The header of symbol `id` of a slot; typ 0 when there is none.
symbolBib_v200 symbolHeader(int slot, qint32 id)
{
    // Entries 0 and 1 are the library header and the reserved entry, so an id below 2 is never a
    // symbol.
    if (!symbib_valid_slot(slot) || id < 2 || !symbibSlot(slot).hasEntry(id))
        return {};
    return symbib_get_symbolBib(slot, id);
}

// Only an arc and the two text kinds keep their third point in the copy.
symbolFil copiedElement(symbolFil e)
{
    if (e.typ != 18 && e.typ != 6 && e.typ != -6) {
        e.x3 = 0;
        e.y3 = 0;
    }
    return e;
}

// Everything the buffer says of a symbol, read before anything is written.
struct CopiedSymbol {
    symbolBib_v200 header;
    // An empty optional is a variant without graphics, which paste skips; a list that is present
    // but empty is still written. Element 0 is unused, so the index is the variant number.
    std::array<std::optional<std::vector<symbolFil>>, kVariants + 1> variants;
};

std::optional<CopiedSymbol> readCopiedSymbol()
{
    copyRecord_Memory head;
    copyRecord_Memory info;
    if (!get_copyRecord_A(0, head) || head.typ != copyTyp_librarySymbol || !get_copyRecord_A(1, info))
        return std::nullopt;
    CopiedSymbol c;
    symbolBib_v200& h = c.header;
    tom_cacheSymbolBib(h);
    // The record fields carry header values unrelated to their names, for example loggNr holds
    // origoX and undoTyp holds origoY. Each assignment mirrors one in symbib_copy_symbol.
    h.typ = head.specialInfo;
    h.symbolNamn = head.text;
    h.info_symID = head.x1;
    h.info_connections = head.y1;
    h.info_groups = head.x2;
    h.info_editable = head.y2;
    h.info_ioPunkter2 = head.objektNr;
    h.info_ioAnslutningar = head.textH;
    h.info_DIPswitchar = head.textJust;
    h.beskrivning[0] = info.text;
    // Code 0 stands for no character: "AB" arrives as 65 and 66, "A" as 65 and 0.
    if (info.x1 > 0)
        h.info_symbolID += QChar(char16_t(info.x1));
    if (info.y1 > 0)
        h.info_symbolID += QChar(char16_t(info.y1));
    h.edit_XSize = info.x2;
    h.edit_ySize = info.y2;
    h.edit_gridSetting = info.objektNr;
    h.edit_gridOn = info.specialInfo == 1;
    h.origoX = info.loggNr;
    h.origoY = info.undoTyp;
    h.plint_allowMultilple = info.textH == 1;
    h.IO_parent_suppress_info_text = info.textJust == 1;
    // These counts come from the buffer and index fixed-size arrays below, so they must be checked
    // before the loops run.
    if (!symbib_is_symbol_kind(h.typ) || !inRange(h.info_symID, 0, kVariants)
        || !inRange(h.info_groups, 0, kGroups))
        return std::nullopt;
    // Records 0 and 1 are the head and the info. With 3 groups, records 2 to 4 hold them and the
    // first variant marker is record 5.
    int index = 2;
    for (int g = 1; g <= h.info_groups; ++g, ++index) {
        copyRecord_Memory group;
        if (!get_copyRecord_A(index, group))
            return std::nullopt;
        h.info_groupAntal[size_t(g)] = group.x1;
    }
    for (int v = 1; v <= h.info_symID; ++v) {
        copyRecord_Memory marker;
        if (!get_copyRecord_A(index++, marker))
            return std::nullopt;
        // Any value other than kVariantFollows counts as no graphics, and index already stands on
        // the next marker.
        if (marker.typ != kVariantFollows)
            continue;
        std::vector<symbolFil> elements;
        // The next marker is read at index, so this call has to leave it just past the variant's
        // elements.
        if (!symbib_get_variant_records(index, v, elements))
            return std::nullopt;
        c.variants[size_t(v)] = std::move(elements);
    }
    return c;
}

} // namespace

bool symbib_copy_enabled(qint32 id)
{
    // Looks only at slot 1, although symbib_copy_symbol takes any slot. A missing entry yields typ
    // 0 and therefore false.
    const symbolBib_v200 h = symbolHeader(1, id);
    return h.typ >= 1 && inRange(h.status, 0, 1);
}

int symbib_copy_symbol(int slot, qint32 id)
{
    const symbolBib_v200 h = symbolHeader(slot, id);
    if (!symbib_is_symbol_kind(h.typ))
        return kMissingError;
    if (h.status >= 2)
        return kDeletedError;
    // Every variant with graphics travels, also in a symbol whose variant count is short of
    // them: the count is raised to the last of them.
    int variants = std::clamp(int(h.info_symID), 0, kVariants);
    // With a count of 2 and graphics in variant 4, variants becomes 4, and variant 3 travels as a
    // marker alone if it has none.
    for (int v = variants + 1; v <= kVariants; ++v)
        if (h.start_E1[size_t(v)] > 0)
            variants = v;
    // The checks come before this point, so a refused copy leaves the earlier buffer contents
    // alone. The target must be chosen before it is cleared.
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    clear_copyTarget();
    copyRecord_Memory head;
    head.typ = copyTyp_librarySymbol;
    head.x1 = variants;
    head.y1 = h.info_connections;
    head.x2 = h.info_groups;
    head.y2 = h.info_editable;
    head.objektNr = h.info_ioPunkter2;
    head.textH = h.info_ioAnslutningar;
    head.specialInfo = h.typ;
    head.text = h.symbolNamn;
    head.textJust = h.info_DIPswitchar;
    put_copyRecord_A(-1, head);
    copyRecord_Memory info;
    info.text = h.beskrivning[0];
    // The short ID travels as the codes of its one or two characters.
    if (!h.info_symbolID.isEmpty())
        info.x1 = h.info_symbolID[0].unicode();
    if (h.info_symbolID.size() > 1)
        info.y1 = h.info_symbolID[1].unicode();
    info.x2 = h.edit_XSize;
    info.y2 = h.edit_ySize;
    info.objektNr = h.edit_gridSetting;
    info.specialInfo = h.edit_gridOn ? 1 : 0;
    info.loggNr = h.origoX;
    info.undoTyp = h.origoY;
    info.textH = h.plint_allowMultilple ? 1 : 0;
    info.textJust = h.IO_parent_suppress_info_text ? 1 : 0;
    put_copyRecord_A(-1, info);
    for (int g = 1; g <= h.info_groups && g <= kGroups; ++g) {
        copyRecord_Memory group;
        group.x1 = h.info_groupAntal[size_t(g)];
        put_copyRecord_A(-1, group);
    }
    for (int v = 1; v <= variants; ++v) {
        std::vector<symbolFil> elements;
        // A variant that cannot be read is marked as missing and the copy goes on, so the number
        // of markers still equals head.x1, which the reader counts on.
        const bool loaded = h.start_E1[size_t(v)] > 0 && symbib_read_variant(slot, id, v, elements);
        copyRecord_Memory marker;
        marker.typ = loaded ? kVariantFollows : kVariantMissing;
        put_copyRecord_A(-1, marker);
        if (!loaded)
            continue;
        for (const symbolFil& e : elements)
            symbib_put_element_records(copiedElement(e), v);
    }
    return 0;
}

// Returns the id of the new symbol in slot 1, whichever slot it was copied from, or 0 when the
// buffer holds no usable symbol or storing it failed.
qint32 symbib_paste_symbol(const QDateTime& now)
{
    const std::optional<CopiedSymbol> copied = readCopiedSymbol();
    if (!copied || !symbib_valid_slot(1))
        return 0;
    symbolBib_v200 h = copied->header;
    h.revision = -1;
    h.created = h.modified = symbib_dayCount(now);
    h.edit_changed = true;
    qint32 id = 0;
    symbib_all_or_nothing(1, [&] {
        // The entry must exist first because the variants are appended under its id. Returning
        // false at any step makes the whole paste fail.
        id = add_indexObjekt_v200_Memory(1, h, 0, 1);
        if (id < 2)
            return false;
        for (int v = 1; v <= kVariants; ++v) {
            const auto& elements = copied->variants[size_t(v)];
            if (!elements)
                continue;
            if (!symbib_append_variant_indexed(1, id, v, h, *elements))
                return false;
            // The index entry received the start of the new block, but h is a separate copy.
            // Without this line the header stored below would lack the variant's position.
            h.start_E1[size_t(v)] = symbibSlot(1).index[size_t(id)].start_E1[size_t(v)];
        }
        return store_symbib(1, id, h, true);
    });
    // Success is judged from the index: the entry must still exist with the pasted typ. An id that
    // was never set ends as 0 on either branch.
    return symbibSlot(1).hasEntry(id) && symbib_get_index_typ(1, id) == h.typ ? id : 0;
}
