// Reading library object blocks into object headers.
#include "formats/library/symbib_object_reader.h"

#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_type_rows.h"

#include <functional>

namespace
{

// Builds an object's header from two sources: the slot's index entry supplies type, status, dates
// and up to eight numbers, and the block in the slot stream supplies the rest. The block opens
// with object number, name, description and type, goes on with a body whose layout depends on the
// type, and closes with an end mark that proves the body was read in step. Company, component and
// engraving texts go into the shared state, so reading another such object replaces them. Each
// read leaves the slot's position behind it, and the search for a block's end continues from
// there.
bool nextBytesAre(ByteReader& in, const quint8 (&mark)[2])
{
    // Both bytes are consumed whether they match or not; a caller that treats them as optional has
    // to save the position first and seek back.
    const quint8 a = in.u8();
    const quint8 b = in.u8();
    return in.ok() && a == mark[0] && b == mark[1];
}

// Reads the translation block when it is there: the marker, a count, then per entry a language
// id and the texts that `readTexts` takes into the translation slot of that language (-1 when
// the library does not have it: the texts are read and dropped). Without the marker the two
// bytes are given back.
void readTranslationBlock(int slot, ByteReader& in, const std::function<void(int, ByteReader&)>& readTexts)
{
    const qint64 start = in.pos();
    if (!nextBytesAre(in, translation_block_marker)) {
        // The bytes are given back only after a good read. When the stream ended inside them the
        // reader stays failed, which symbib_read_object_block turns into -1.
        if (in.ok())
            in.seek(start);
        return;
    }
    const int count = in.u8();
    for (int i = 0; i < count && in.ok(); ++i) {
        const int languageId = in.u8();
        // A language without a slot gives -1, yet its texts must still be read, because the
        // entries carry no length by which they could be skipped.
        readTexts(symbib_find_translation_slot(slot, languageId), in);
    }
}

void readTextInto(ByteReader& in, symbibTexts16& texts, int k)
{
    // The text is taken from the stream before the slot is looked at, so that a dropped text moves
    // the reader just as far as a kept one.
    const QString text = in.string16();
    if (k >= 0)
        texts[size_t(k)] = text;
}

// Slot 0 is left alone because it has just received the main text from the block; the other slots
// may still hold the translations of an object read earlier.
void clearTranslations(symbibTexts16& texts)
{
    for (int k = 1; k < symbib_translation_slots; ++k)
        texts[size_t(k)].clear();
}

// The nine company texts that follow the name and the telephone number, in stored order.
std::array<symbibTexts16*, 9> companyTexts(symbibObjectTexts& t)
{
    return { &t.foretagText_fax, &t.foretagText_webAdress, &t.foretagText_kontakt, &t.foretagText_email,
        &t.foretagText_telefonPers, &t.foretagText_adress1, &t.foretagText_adress2, &t.foretagText_adress3,
        &t.foretagText_ovrigt };
}

// Unlike readTranslationBlock, the marker and count stand before the nine main texts and the
// language entries after them. Each entry holds the description, the telephone text and the nine
// texts, so a count of 2 means 9 + 2 * 11 = 31 strings. Without the marker only the nine main
// texts are read.
void readCompanyBody(int slot, ByteReader& in, symbolBib_v200& h, symbibObjectTexts& t)
{
    const qint64 start = in.pos();
    const bool withTranslations = nextBytesAre(in, translation_block_marker);
    if (!withTranslations && in.ok())
        in.seek(start);
    const int count = withTranslations ? in.u8() : 0;
    for (symbibTexts16* texts : companyTexts(t))
        readTextInto(in, *texts, 0);
    for (int i = 0; i < count && in.ok(); ++i) {
        const int k = symbib_find_translation_slot(slot, in.u8());
        readTextInto(in, h.beskrivning, k);
        readTextInto(in, t.foretagText_telefon, k);
        for (symbibTexts16* texts : companyTexts(t))
            readTextInto(in, *texts, k);
    }
}

void readSymbolBody(ByteReader& in, symbolBib_v200& h)
{
    h.origoX = in.i32();
    h.origoY = in.i32();
    h.info_symbolID = in.string16();
    h.edit_XSize = in.i32();
    h.edit_ySize = in.i32();
}

// Takes each field either from the stream or from the index numbers in `start_E1`, and must
// consume exactly what writeBody wrote for the type, since the end mark is tested right behind it.
// A type without a case reads nothing, so its end mark has to follow the heading directly.
void readBody(int slot, ByteReader& in, symbolBib_v200& h)
{
    symbibObjectTexts& t = symbibState().texts;
    const auto& e = h.start_E1;
    const auto readDescriptions = [&h](int k, ByteReader& r) { readTextInto(r, h.beskrivning, k); };
    switch (h.typ) {
    case 80:
    case 81:
    case 82:
    case 83:
    case 144:
    case 158:
    case 160:
    case 162:
    case 164:
        readSymbolBody(in, h);
        break;
    case 140:
    case 141:
    case 143:
    case 148:
    case 149:
        h.info_connections = in.u8();
        h.info_groups = in.u8();
        // Fifty counts are stored whatever `info_groups` says, one byte each from entry 1 on;
        // stopping at the number of groups would put the fields after them out of step.
        for (int g = 1; g <= 50; ++g)
            h.info_groupAntal[size_t(g)] = in.u8();
        h.info_editable = in.u8();
        h.info_ioPunkter2 = in.u8();
        h.info_ioAnslutningar = in.u8();
        h.info_DIPswitchar = in.u8();
        readSymbolBody(in, h);
        symbib_read_bool(in, h.plint_allowMultilple);
        symbib_read_bool(in, h.IO_parent_suppress_info_text);
        break;
    case 142:
        h.info_connections = in.u8();
        h.info_editable = in.u8();
        h.info_DIPswitchar = in.u8();
        readSymbolBody(in, h);
        symbib_read_bool(in, h.plint_allowMultilple);
        break;
    case 145:
        h.info_editable = in.u8();
        readSymbolBody(in, h);
        break;
    case 189:
        h.edit_XSize = e[1];
        h.edit_ySize = e[2];
        break;
    case 190:
        // Only the company tables: a component's or engraving's texts read before stay.
        t.foretagText_telefon = {};
        for (symbibTexts16* texts : companyTexts(t))
            *texts = {};
        // The main telephone text is the block's first string, already read as the name; that is
        // why the nine texts of the body do not include it.
        t.foretagText_telefon[0] = h.symbolNamn;
        // Only status 0 and 1 have a company body. The writer makes the same test, so with another
        // status the end mark follows at once.
        if (h.status == 0 || h.status == 1)
            readCompanyBody(slot, in, h, t);
        break;
    case 191:
        h.info_connections = in.i32();
        h.info_groups = in.i32();
        h.info_editable = in.i32();
        t.komponentText_partNummer = in.string16();
        t.komponentText_tech1[0] = in.string16();
        t.komponentText_tech2[0] = in.string16();
        h.info_ioPunkter2 = e[8];
        for (int g = 1; g <= 7; ++g)
            h.info_groupAntal[size_t(g)] = e[size_t(g)];
        // These tables are shared by all reads. Without clearing, a component that lacks a
        // language would show the translation of the component read before it.
        clearTranslations(t.komponentText_tech1);
        clearTranslations(t.komponentText_tech2);
        readTranslationBlock(slot, in, [&](int k, ByteReader& r) {
            readTextInto(r, h.beskrivning, k);
            readTextInto(r, t.komponentText_tech1, k);
            readTextInto(r, t.komponentText_tech2, k);
        });
        break;
    case 192:
        h.info_connections = e[1];
        break;
    case 194:
        t.gravyrText_skyltFarg[0] = in.string16();
        t.gravyrText_textFarg[0] = in.string16();
        t.gravyrText_textFont[0] = in.string16();
        h.info_connections = e[4];
        h.info_DIPswitchar = e[5];
        h.info_ioPunkter2 = e[6];
        h.edit_XSize = e[7];
        h.edit_ySize = e[8];
        clearTranslations(t.gravyrText_skyltFarg);
        clearTranslations(t.gravyrText_textFarg);
        clearTranslations(t.gravyrText_textFont);
        readTranslationBlock(slot, in, [&](int k, ByteReader& r) {
            readTextInto(r, h.beskrivning, k);
            readTextInto(r, t.gravyrText_skyltFarg, k);
            readTextInto(r, t.gravyrText_textFarg, k);
            readTextInto(r, t.gravyrText_textFont, k);
        });
        break;
    case 195:
    case 197:
        h.info_connections = e[1];
        h.info_editable = e[2];
        h.info_groups = e[3];
        // The two types keep this pair at different places of the index: entries 5 and 6 for type
        // 195, entries 4 and 5 for type 197. What follows the first end mark is not read here but
        // stepped over in symbib_object_block_end.
        h.origoX = h.typ == 195 ? e[5] : e[4];
        h.origoY = h.typ == 195 ? e[6] : e[5];
        readTranslationBlock(slot, in, readDescriptions);
        break;
    case 198:
        h.info_connections = e[4];
        h.info_groups = e[5];
        h.info_editable = e[6];
        h.info_ioPunkter2 = in.i32();
        h.origoX = in.i32();
        h.origoY = in.i32();
        for (int g = 1; g <= 30; ++g)
            h.info_groupAntal[size_t(g)] = in.i32();
        break;
    case 199:
        for (int g = 1; g <= 3; ++g)
            h.info_groupAntal[size_t(g)] = e[size_t(g)];
        // For pictures these fields carry no coordinates: entry 5 is the number of picture bytes
        // and entry 4 the picture kind, so a picture of 2000 bytes gives `origoX` 2000.
        h.origoX = e[5];
        h.origoY = e[4];
        break;
    case 200:
        h.edit_XSize = in.i32();
        h.edit_ySize = in.i32();
        h.origoX = in.i32();
        h.origoY = in.i32();
        break;
    case 210:
        h.edit_XSize = e[1];
        h.edit_ySize = e[2];
        // Entries 1 and 2 hold the size, so the six counts are shifted by two: count 1 comes from
        // entry 3 and count 6 from entry 8.
        for (int g = 1; g <= 6; ++g)
            h.info_groupAntal[size_t(g)] = e[size_t(g + 2)];
        readTranslationBlock(slot, in, readDescriptions);
        break;
    case 216:
        h.edit_XSize = e[1];
        h.edit_ySize = e[2];
        h.origoX = e[4];
        h.origoY = e[5];
        readTranslationBlock(slot, in, readDescriptions);
        break;
    default:
        break;
    }
}

qint32 readLibraryHeader(int slot, ByteReader& in, symbolBib_v200& h)
{
    SymbibState& state = symbibState();
    symbib_slot& s = symbibSlot(slot);
    // The layout depends on the version numbers, which readSymbolBib takes from index entry 0
    // before it gets here; a read in another order would choose the layout by the previous
    // library's version.
    const bool withTranslations
        = symbib_header_has_translations(state.symbibVersion[0], state.symbibVersion[1]);
    symbibHeaderObject header;
    const bool ok = symbib_read_header_object(in, withTranslations, header);
    h.symbolNamn = header.description;
    h.beskrivning[0] = header.fontName;
    s.symbib_lineTypes = header.lineTypes;
    s.symbib_trans_counter = header.trans_counter;
    symbib_set_translation_languages(slot, header.translationLang);
    state.symbib_header_no_translation = !withTranslations;
    return ok ? 0 : -1;
}

// The header of object `id` (see symbib_get_symbolBib); `cut` becomes true when its block runs
// past the end of the stream.
symbolBib_v200 readSymbolBib(int slot, qint32 id, bool& cut)
{
    symbolBib_v200 h;
    h.typ = -1;
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return h;
    SymbibState& state = symbibState();
    symbib_slot& s = symbibSlot(slot);
    // Reset first, so that a read that fails before reaching a block does not leave the details of
    // an earlier object behind.
    state.symbib_lastObject = {};
    const symbibIndexEntry& e = s.index[size_t(id)];
    h.typ = e.typ;
    h.status = e.status;
    h.alternativ = e.alternativ;
    h.revision = e.revision;
    h.info_symID = e.info_symID;
    h.start_E1 = e.start_E1;
    h.edit_changed = e.changed == 1;
    h.edit_gridOn = e.edit_gridOn == 1;
    h.edit_gridSetting = e.edit_gridSetting;
    h.created = e.created;
    h.modified = e.modified;
    h.extra_datum = e.extra_datum;

    ByteReader in(s.stream);
    if (id == 0) {
        // Entry 0 describes the library itself: its position field is part of the version, not a
        // place in the stream. The header object is therefore sought at the fixed position 1.
        state.symbibVersion = { e.alternativ, e.streamPosition, e.info_symID };
        h.typ = symbib_header;
        in.seek(1);
    } else if (!in.seek(e.streamPosition)) {
        h.typ = -1;
        // More bytes can help only when the position is a real one beyond the present end; for
        // zero or a negative position waiting would be useless.
        cut = e.streamPosition > 0;
        return h;
    }
    // The block reader sets the type to 0 when the block names another one, so the index type is
    // kept for the comparison. Both the object number and the type must agree before the header
    // counts as read.
    const qint32 typ = h.typ;
    const qint32 read = symbib_read_object_block(slot, in, h);
    cut = !in.ok();
    if (read != id || h.typ != typ)
        h.typ = -1;
    s.position = in.pos();
    return h;
}

} // namespace

int symbib_find_translation_slot(int slot, qint32 languageId)
{
    // Numbers below 1 are refused up front, so a slot holding 0 can never be taken for a language.
    // When a language stands in two slots the lower one wins.
    if (languageId <= 0 || !symbib_valid_slot(slot))
        return -1;
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    for (int k = 0; k < symbib_translation_slots; ++k) {
        if (languages[size_t(k)] == languageId)
            return k;
    }
    return -1;
}

// Expects the index fields, above all the type, to be set already: the type selects the layout and
// is compared with the one stored in the block. On a mismatch the type becomes 0 and the body is
// left unread, as its layout would be a guess.
qint32 symbib_read_object_block(int slot, ByteReader& in, symbolBib_v200& h)
{
    SymbibState& state = symbibState();
    qint32 result = 0;
    if (h.typ == symbib_header) {
        result = readLibraryHeader(slot, in, h);
    } else {
        result = in.i32();
        h.symbolNamn = in.string16();
        h.beskrivning[0] = in.string16();
        if (in.i32() != h.typ) {
            h.typ = 0;
            result = -1;
        }
    }
    // Taken before the body is read, so for an ordinary object the position is the start of its
    // body, not the end of its block.
    state.symbib_lastObject = { in.pos(), result };
    if (h.typ > 0 && h.typ != symbib_header) {
        readBody(slot, in, h);
        if (!nextBytesAre(in, library_object_end_marker))
            result = -1;
    }
    return in.ok() ? result : -1;
}

symbolBib_v200 symbib_get_symbolBib(int slot, qint32 id)
{
    bool cut = false;
    return readSymbolBib(slot, id, cut);
}

qint64 symbib_object_block_end(int slot, qint32 id)
{
    bool cut = false;
    return symbib_object_block_end(slot, id, cut);
}

qint64 symbib_object_block_end(int slot, qint32 id, bool& cut)
{
    // readSymbolBib returns early for an invalid slot or entry without touching `cut`, so it has
    // to be cleared here.
    cut = false;
    const symbolBib_v200 h = readSymbolBib(slot, id, cut);
    if (h.typ <= 0 || id < 2)
        return -1;
    symbib_slot& s = symbibSlot(slot);
    ByteReader in(s.stream);
    in.seek(s.position);
    if (h.typ == 195 || h.typ == 197) {
        if (h.typ == 195 && !h.edit_gridOn) {
            cableColourList colours;
            symbib_read_colour_list(in, colours);
        }
        // The rows are decoded only to move past them. Their number comes from the index, so it
        // must equal the number of rows in the stream or the closing mark is missed.
        for (qint32 i = 0; i < h.info_groups && in.ok(); ++i) {
            cableRowRecord cableRow;
            wireRowRecord wireRow;
            if (h.typ == 195)
                symbib_read_cable_row(in, cableRow);
            else
                symbib_read_wire_row(in, wireRow);
        }
    } else if (h.typ == 199) {
        const qint32 count = h.start_E1[5];
        // A negative length cannot be cured by further bytes, so `cut` stays false, whereas a
        // failed skip below means that the picture is not completely there yet.
        if (count < 0)
            return -1;
        if (!in.skip(count)) {
            cut = true;
            return -1;
        }
    } else {
        return s.position;
    }
    if (!nextBytesAre(in, library_object_end_marker)) {
        // Two wrong bytes mean a damaged block and leave `cut` false; only running out of stream
        // sets it.
        cut = !in.ok();
        return -1;
    }
    return in.pos();
}
