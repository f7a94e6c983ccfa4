// Writing library object blocks and keeping the index in step with the stream.
#include "formats/library/symbib_object_writer.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_variant_blocks.h"
#include "platform/files.h"

#include <QFile>
#include <functional>

namespace
{

// Turns a header and its extra data into an object block and keeps the slot's index and stream in
// agreement. A block is first built in memory, with part of the values going to the index numbers
// instead, and is then appended to the stream while the entry takes its position. Replacing an
// object removes the old bytes and appends the new block, restoring the slot if a step fails;
// deleting removes the bytes but leaves an empty entry. The order of the fields is a contract with
// the block reader and can only be changed on both sides.
void writeMark(ByteWriter& out, const quint8 (&mark)[2])
{
    out.writeU8(mark[0]);
    out.writeU8(mark[1]);
}

// The marker, the number of entries, then per language its id and the texts of its slot. The
// count is the number of entries written, so that a reader always finds them all.
void writeTranslationSection(ByteWriter& out, int slot, const std::function<void(int)>& writeTexts)
{
    const std::vector<int> slots = symbib_language_slots(slot);
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    // The marker is written even when the library has no translation languages; the reader then
    // finds a count of 0 and goes on to the end mark.
    writeMark(out, translation_block_marker);
    out.writeU8(quint8(slots.size()));
    for (int k : slots) {
        out.writeU8(quint8(languages[size_t(k)]));
        writeTexts(k);
    }
}

// The order is the stored order and must stay equal to the list of the same name in the reader, or
// texts would come back in one another's fields.
const std::array<const symbibTexts16*, 9> companyTexts(const symbibObjectTexts& t)
{
    return { &t.foretagText_fax, &t.foretagText_webAdress, &t.foretagText_kontakt, &t.foretagText_email,
        &t.foretagText_telefonPers, &t.foretagText_adress1, &t.foretagText_adress2, &t.foretagText_adress3,
        &t.foretagText_ovrigt };
}

// The main telephone text is not written here: the block's first string, the header's
// `symbolNamn`, stands for it. A changed telephone number must therefore be put into the name
// before storing.
void writeCompanySection(ByteWriter& out, int slot, const symbolBib_v200& h, const symbibObjectTexts& t)
{
    const std::vector<int> slots = symbib_language_slots(slot);
    const auto& languages = symbibSlot(slot).symbib_translationLang;
    writeMark(out, translation_block_marker);
    out.writeU8(quint8(slots.size()));
    for (const symbibTexts16* texts : companyTexts(t))
        out.writeString16((*texts)[0]);
    for (int k : slots) {
        out.writeU8(quint8(languages[size_t(k)]));
        out.writeString16(h.beskrivning[size_t(k)]);
        out.writeString16(t.foretagText_telefon[size_t(k)]);
        for (const symbibTexts16* texts : companyTexts(t))
            out.writeString16((*texts)[size_t(k)]);
    }
}

void writeSymbolBody(ByteWriter& out, const symbolBib_v200& h)
{
    out.writeI32(h.origoX);
    out.writeI32(h.origoY);
    out.writeString16(h.info_symbolID);
    out.writeI32(h.edit_XSize);
    out.writeI32(h.edit_ySize);
}

QByteArray readPictureFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !openRegularFile(file))
        return {};
    QByteArray bytes = file.readAll();
    // After a read error the bytes already read are dropped, so that half a picture is never
    // stored.
    return file.error() == QFileDevice::NoError ? bytes : QByteArray();
}

// Writes the body of the header's type into `out` (when given) and puts the values that the
// type keeps in the index into `e`.
void writeBody(ByteWriter* out, int slot, const symbolBib_v200& h, bool imported, const symbibObjectExtras& x,
    std::array<qint32, 9>& e)
{
    // Without a block the cases still run because they fill the index numbers; what they write
    // goes to this scratch writer and is thrown away.
    ByteWriter scratch;
    ByteWriter& o = out ? *out : scratch;
    const auto descriptions = [&](int k) { o.writeString16(h.beskrivning[size_t(k)]); };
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
        writeSymbolBody(o, h);
        break;
    case 140:
    case 141:
    case 143:
    case 148:
    case 149:
        // One byte per value, so values must lie in 0 to 255; 300 would come back as 44.
        o.writeU8(quint8(h.info_connections));
        o.writeU8(quint8(h.info_groups));
        for (int g = 1; g <= 50; ++g)
            o.writeU8(quint8(h.info_groupAntal[size_t(g)]));
        o.writeU8(quint8(h.info_editable));
        o.writeU8(quint8(h.info_ioPunkter2));
        o.writeU8(quint8(h.info_ioAnslutningar));
        o.writeU8(quint8(h.info_DIPswitchar));
        writeSymbolBody(o, h);
        o.writeBool(h.plint_allowMultilple);
        o.writeBool(h.IO_parent_suppress_info_text);
        break;
    case 142:
        o.writeU8(quint8(h.info_connections));
        o.writeU8(quint8(h.info_editable));
        o.writeU8(quint8(h.info_DIPswitchar));
        writeSymbolBody(o, h);
        o.writeBool(h.plint_allowMultilple);
        break;
    case 145:
        o.writeU8(quint8(h.info_editable));
        writeSymbolBody(o, h);
        break;
    case 189:
        // This type has no body: its size lives in the index alone.
        e[1] = h.edit_XSize;
        e[2] = h.edit_ySize;
        break;
    case 190:
        if (h.status == 0 || h.status == 1)
            writeCompanySection(o, slot, h, x.texts);
        break;
    case 191:
        o.writeI32(h.info_connections);
        o.writeI32(h.info_groups);
        o.writeI32(h.info_editable);
        o.writeString16(x.texts.komponentText_partNummer);
        o.writeString16(x.texts.komponentText_tech1[0]);
        o.writeString16(x.texts.komponentText_tech2[0]);
        writeTranslationSection(o, slot, [&](int k) {
            descriptions(k);
            o.writeString16(x.texts.komponentText_tech1[size_t(k)]);
            o.writeString16(x.texts.komponentText_tech2[size_t(k)]);
        });
        for (int g = 1; g <= 7; ++g)
            e[size_t(g)] = h.info_groupAntal[size_t(g)];
        e[8] = h.info_ioPunkter2;
        break;
    case 192:
        e[1] = h.info_connections;
        break;
    case 194:
        o.writeString16(x.texts.gravyrText_skyltFarg[0]);
        o.writeString16(x.texts.gravyrText_textFarg[0]);
        o.writeString16(x.texts.gravyrText_textFont[0]);
        writeTranslationSection(o, slot, [&](int k) {
            descriptions(k);
            o.writeString16(x.texts.gravyrText_skyltFarg[size_t(k)]);
            o.writeString16(x.texts.gravyrText_textFarg[size_t(k)]);
            o.writeString16(x.texts.gravyrText_textFont[size_t(k)]);
        });
        e[4] = h.info_connections;
        e[5] = h.info_DIPswitchar;
        e[6] = h.info_ioPunkter2;
        e[7] = h.edit_XSize;
        e[8] = h.edit_ySize;
        break;
    case 195:
    case 197: {
        writeTranslationSection(o, slot, descriptions);
        // The first of two end marks. Reading the header stops here, while colours and rows lie
        // between this mark and the one store_symbib adds, where only symbib_object_block_end
        // passes over them.
        writeMark(o, library_object_end_marker);
        // Numbered cores (`edit_gridOn`) have no colour list; the row count in the index is the
        // number of rows written, which is what a reader of the rows goes by.
        if (h.typ == 195 && !h.edit_gridOn)
            symbib_write_colour_list(o, x.colours);
        qint32 rows = 0;
        if (h.info_groups > 0) {
            for (const cableRowRecord& row : x.cableRows) {
                // Rows without a positive id are left out and not counted: ids 1, 0 and 4 give two
                // written rows and a stored count of 2.
                if (h.typ == 195 && row.c0_rowId > 0) {
                    symbib_write_cable_row(o, row);
                    ++rows;
                }
            }
            for (const wireRowRecord& row : x.wireRows) {
                if (h.typ == 197 && row.c0_rowId > 0) {
                    symbib_write_wire_row(o, row);
                    ++rows;
                }
            }
        }
        e[1] = h.info_connections;
        e[2] = h.info_editable;
        // When no block is written the rows in the stream stay as they are, so the header's count
        // is kept; the count of rows sent to the scratch writer says nothing about them.
        e[3] = out ? rows : h.info_groups;
        e[h.typ == 195 ? 5 : 4] = h.origoX;
        e[h.typ == 195 ? 6 : 5] = h.origoY;
        break;
    }
    case 198:
        o.writeI32(h.info_ioPunkter2);
        o.writeI32(h.origoX);
        o.writeI32(h.origoY);
        for (int g = 1; g <= 30; ++g)
            o.writeI32(h.info_groupAntal[size_t(g)]);
        e[4] = h.info_connections;
        e[5] = h.info_groups;
        e[6] = h.info_editable;
        break;
    case 199: {
        for (int g = 1; g <= 3; ++g)
            e[size_t(g)] = h.info_groupAntal[size_t(g)];
        // Without a new block the picture in the stream stays, and so must its kind and length,
        // which are already in the index numbers from the header.
        if (!out)
            break;
        qint32 kind = 0;
        QByteArray bytes;
        // An imported picture comes as bytes in the extras, otherwise a file is read, and only for
        // status 0 or 1. With any other status the kind stays 0 and the block is stored without a
        // picture.
        if (imported) {
            kind = x.import_bild_bildTyp;
            bytes = x.import_bild_stream;
        } else if (h.status < 2) {
            kind = symbib_picture_kind(x.res_nyBitmap_filnamn);
            if (kind != 0)
                bytes = readPictureFile(x.res_nyBitmap_filnamn);
        }
        if (kind == 0)
            bytes.clear();
        writeMark(o, library_object_end_marker);
        o.writeBytes(bytes);
        e[4] = kind;
        // The picture bytes carry no length of their own and may contain the end mark by chance,
        // so this number is the only way to find the end of the block.
        e[5] = qint32(bytes.size());
        break;
    }
    case 200:
        o.writeI32(h.edit_XSize);
        o.writeI32(h.edit_ySize);
        o.writeI32(h.origoX);
        o.writeI32(h.origoY);
        break;
    case 210:
    case 216:
        writeTranslationSection(o, slot, descriptions);
        break;
    default:
        break;
    }
}

} // namespace

int add_indexObjekt_v200_Memory(int slot, const symbolBib_v200& h, qint32 position, qint32 changed)
{
    // An empty index is refused because the count is kept in entry 0, which must exist before
    // objects can be added.
    if (!symbib_valid_slot(slot) || symbibSlot(slot).index.empty())
        return -1;
    indexObjekt_record r;
    r.revision = h.revision;
    r.typ = h.typ;
    r.status = h.status;
    r.alternativ = h.alternativ;
    r.streamPosition = position;
    r.info_symID = h.info_symID;
    r.start_E1 = h.start_E1;
    r.edit_gridSetting = h.edit_gridSetting;
    r.edit_gridOn = h.edit_gridOn ? 1 : 0;
    r.created = h.created;
    r.modified = h.modified;
    r.extra_datum = h.extra_datum;
    const int id = symbib_add_index_entry(slot, r, changed);
    symbib_slot& s = symbibSlot(slot);
    // The type field of entry 0 holds the number of entries and must follow each addition;
    // readSymbolBib replaces it with the header type when it reads object 0.
    s.index[0].typ = s.entryCount();
    return id;
}

// Updates an entry that already exists, with or without a new block. A new block goes to the end
// of the stream; the old one is not removed, which is the task of symbib_replace_object.
bool store_symbib(int slot, qint32 id, symbolBib_v200 h, bool writeBlock, const symbibObjectExtras& extras)
{
    if (!symbib_valid_slot(slot) || id < 2 || !symbibSlot(slot).hasEntry(id))
        return false;
    // Status 5 marks an import and is never stored. It must become 0 before the body is written,
    // since a company body is written only for status 0 or 1; the flag keeps the fact for the
    // choice of the picture source.
    const bool imported = h.status == 5;
    if (imported)
        h.status = 0;

    // Starts from the header's numbers, so that entries the type does not set, such as the
    // positions of variant blocks, survive the store.
    std::array<qint32, 9> indexValues = h.start_E1;
    ByteWriter block;
    if (writeBlock) {
        block.writeI32(id);
        block.writeString16(h.symbolNamn);
        block.writeString16(h.beskrivning[0]);
        block.writeI32(h.typ);
    }
    writeBody(writeBlock ? &block : nullptr, slot, h, imported, extras, indexValues);
    if (writeBlock) {
        writeMark(block, library_object_end_marker);
        // Nothing in the slot has been touched up to here, so a block that could not be built
        // leaves index and stream as they were.
        if (!block.ok())
            return false;
    }

    symbib_slot& s = symbibSlot(slot);
    symbibIndexEntry& e = s.index[size_t(id)];
    e.typ = h.typ;
    e.status = h.status;
    e.alternativ = h.alternativ;
    e.revision = h.revision;
    // The present end of the stream is where the block will start, so this has to be read before
    // the append below. Without a block the entry keeps its old position.
    if (writeBlock)
        e.streamPosition = qint32(s.stream.size());
    e.info_symID = h.info_symID;
    e.start_E1 = indexValues;
    e.changed = h.edit_changed ? 1 : 0;
    e.edit_gridOn = h.edit_gridOn ? 1 : 0;
    e.edit_gridSetting = h.edit_gridSetting;
    e.created = h.created;
    e.modified = h.modified;
    e.extra_datum = h.extra_datum;
    if (writeBlock) {
        s.stream.append(block.data());
        s.position = s.stream.size();
    }
    return true;
}

bool symbib_replace_object(
    int slot, qint32 id, const symbolBib_v200& header, const symbibObjectExtras& extras)
{
    // Finding the end reads the old object and so puts its texts into symbibState().texts; the new
    // content is taken from `header` and `extras`.
    const qint64 end = symbib_object_block_end(slot, id);
    if (end < 0)
        return false;
    symbib_slot& s = symbibSlot(slot);
    // A copy of the whole slot, index and stream together, because the removal changes both and a
    // failed store afterwards must undo both.
    const symbib_slot before = s;
    const qint64 start = s.index[size_t(id)].streamPosition;
    if (!delete_symbolData(slot, start, end - start)) {
        s = before;
        return false;
    }
    // The removal moved the variant blocks behind the old block: their positions are the
    // index's now, not the ones the header was read with.
    symbolBib_v200 moved = header;
    // If the old block lay at 100 to 160 and a variant block at 500, the variant stands at 440
    // after the removal; storing the header's 500 would make the entry point into foreign bytes.
    for (int k = 1; k <= symbib_count_variants(header.typ); ++k)
        moved.start_E1[size_t(k)] = s.index[size_t(id)].start_E1[size_t(k)];
    if (!store_symbib(slot, id, moved, true, extras)) {
        s = before;
        return false;
    }
    return true;
}

bool symbib_delete_symbol(int slot, qint32 id)
{
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    // Only objects with a negative revision, as new ones have, can be deleted; from revision 0 on
    // the object stays.
    if (h.typ <= 0 || h.revision >= 0)
        return false;
    const qint64 end = symbib_object_block_end(slot, id);
    if (end < 0)
        return false;
    symbib_slot& s = symbibSlot(slot);
    const qint64 start = s.index[size_t(id)].streamPosition;
    if (!delete_symbolData(slot, start, end - start))
        return false;
    symbibIndexEntry& e = s.index[size_t(id)];
    e.streamPosition = 0;
    // Removing stops at a block that is not the object's; no position is kept either way, so
    // that nothing of the deleted entry points into another object's bytes.
    bool removing = true;
    for (int k = 1; k <= symbib_count_variants(h.typ); ++k) {
        // Read from the entry in each turn and not collected beforehand, because removing bytes
        // moves the blocks that lie behind them.
        const qint32 position = e.start_E1[size_t(k)];
        if (removing && position > 0 && !symbib_delete_block(slot, id, k, h.typ, position))
            removing = false;
        e.start_E1[size_t(k)] = 0;
    }
    // The entry stays in the index with type 0, so the other objects keep their numbers.
    e.typ = 0;
    return true;
}

bool delete_symbolData(int slot, qint64 position, qint64 count)
{
    if (!symbib_valid_slot(slot))
        return false;
    symbib_slot& s = symbibSlot(slot);
    // A count of 0 means up to the slot's position, so the object must have been read just before:
    // with position 100 and the slot left at 160, 60 bytes go.
    if (count == 0)
        count = s.position - position;
    // Byte 0 and positions outside the stream are never removed.
    if (position < 1 || count <= 0 || position + count > s.stream.size())
        return false;
    symbib_stream_delete(s.stream, position, count);
    // Every removal has to be followed by this shift, or the entries behind the gap would point
    // too far by `count` bytes.
    symbib_shift_positions(slot, position, count);
    s.position = position;
    return true;
}

qint32 finnsSymbibObjekt(const QString& name, int slot, qint32 typ, qint32 exceptId)
{
    // Companies (190) are compared by description, as their name field holds the telephone number;
    // the types listed here by name. For any other type 0 is returned without a search.
    const bool byName = typ == 189 || typ == 192 || typ == 193 || typ == 196 || typ == 198 || typ == 199
        || typ == 194 || typ == 210 || typ == 216;
    if (!symbib_valid_slot(slot) || (typ != 190 && !byName))
        return 0;
    const int count = symbibSlot(slot).entryCount();
    for (qint32 id = 2; id < count; ++id) {
        if (id == exceptId || symbib_get_index_typ(slot, id) != typ)
            continue;
        // For companies and engravings this read also overwrites symbibState().texts, so texts
        // still needed from there must be copied before the search. A block that does not read
        // gives type -1 and is passed over below.
        const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
        const QString& other = typ == 190 ? h.beskrivning[0] : h.symbolNamn;
        if (h.typ == typ && QString::compare(other, name, Qt::CaseInsensitive) == 0)
            return id;
    }
    return 0;
}

qint32 symbib_picture_kind(const QString& fileName)
{
    qint32 kind = 0;
    return bitmap_check_file(fileName, kind) == 0 ? kind : 0;
}
