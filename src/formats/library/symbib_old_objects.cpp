// Old-format objects read into the records of the current stores.
#include "formats/library/symbib_old_objects.h"

#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_old_format.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_type_caches.h"
#include "formats/old_length_units.h"
#include "model/library_lookups.h"
#include "model/symbib_types.h"

#include <QtEndian>
#include <limits>

namespace
{

constexpr int kLibrary = 1;

// Library 1's old files for one read: opened here when the caller has not, closed again.
class OldFilesOpen
{
public:
    OldFilesOpen()
        : m_opened(!symbibOldState().libraries[kLibrary].open && symbib_open_old_files(kLibrary))
    {
    }
    ~OldFilesOpen()
    {
        if (m_opened)
            symbib_close_old_files(kLibrary);
    }
    OldFilesOpen(const OldFilesOpen&) = delete;
    OldFilesOpen& operator=(const OldFilesOpen&) = delete;

    bool ok() const { return symbibOldState().libraries[kLibrary].open; }

private:
    bool m_opened;
};

bool readRecord(qint32 r, qint32 typ, symbolBib_v200& h)
{
    return symbib_read_record_old(kLibrary, r, h) && h.typ == typ;
}

// An old length in 1/10000 mm (or another old value times `factor`); false when the stored 32
// bits cannot hold it.
bool scaled(qint32 old, qint32& value, qint32 factor = 1000)
{
    const qint64 v = qint64(old) * factor;
    if (v > std::numeric_limits<qint32>::max() || v < std::numeric_limits<qint32>::min())
        return false;
    value = qint32(v);
    return true;
}

bool scaleAll(std::initializer_list<qint32*> fields)
{
    for (qint32* field : fields) {
        if (!scaled(*field, *field))
            return false;
    }
    return true;
}

// Bytes of the record the header decoder does not read: the DIP switch count at 616 and the
// terminal and IO flags at 620 and 621.
void readLateFields(qint32 r, symbolBib_v200& h)
{
    const QByteArray& records = symbibOldState().libraries[kLibrary].records;
    const qint64 at = qint64(r) * symbibOld_recordSize;
    if (at + symbibOld_recordSize > records.size())
        return;
    h.info_DIPswitchar = qFromLittleEndian<qint32>(records.constData() + at + 616);
    h.plint_allowMultilple = records.at(at + 620) != 0;
    h.IO_parent_suppress_info_text = records.at(at + 621) != 0;
}

// Graphics kinds whose angle field is no text angle; every other element becomes a text or a
// symbol or connection point whose label is drawn at a quarter turn.
bool keepsAngle(qint32 g)
{
    return (g >= 1 && g <= 5) || (g >= 7 && g <= 9) || g == 12 || g == 18 || g == 201 || g == 400;
}

bool isDimension(qint32 g)
{
    return g == 221 || g == 224;
}

} // namespace

bool komponent_load_old(qint32 r, komponentRecord& record)
{
    const OldFilesOpen files;
    symbolBib_v200 h;
    if (!files.ok() || !readRecord(r, symbibTyp_component, h) || !komponent_read_old(true, false, r))
        return false;
    record = komponent_record_of_header(h, symbibState().texts);
    // The weight was kept in thousandths, the sizes in 1/10 mm: both now in ten-thousandths.
    return scaled(h.info_groupAntal[4], record.weight, 10) && scaled(h.info_groupAntal[5], record.sizeX)
        && scaled(h.info_groupAntal[6], record.sizeY);
}

bool symbib_type_object_load_old(qint32 typ, qint32 r, symbibTypeObject& object)
{
    if (typ != symbibTyp_cableType && typ != symbibTyp_wireType)
        return false;
    const OldFilesOpen files;
    const ScratchTypeCaches scratch;
    symbolBib_v200 h;
    QString memo;
    const bool cable = typ == symbibTyp_cableType;
    if (!files.ok() || !readRecord(r, typ, h) || !(cable ? kabelDB_read_old(r, &memo) : wireDB_read_old(r, &memo)))
        return false;
    object = symbibTypeObject {};
    object.typ = typ;
    object.name = h.symbolNamn;
    object.descriptions[0] = memo;
    object.maker = h.info_symID;
    object.supplier = h.info_connections;
    object.currency = h.info_editable;
    object.status = h.status;
    object.alternative = h.alternativ;
    object.numbered = cable && h.edit_gridOn;
    object.highestRow = h.origoX;
    object.watermark = h.origoY;
    object.created = h.created;
    object.modified = h.modified;
    // Rows follow only when the record points to data; each row reads to its end or the object
    // is damaged, so the count the record gives cannot run past the file.
    if (h.start_E1[1] < 1)
        return true;
    if (cable)
        object.conductors = kabelDBCache().currentSlot().conductors;
    for (qint32 row = 0; row < h.info_groups; ++row) {
        if (cable) {
            if (!kabelDB_read_row_old(kLibrary))
                return false;
            object.cableRows.push_back(kabelDBCache().currentSlot().currentRow);
        } else {
            if (!wireDB_read_row_old(kLibrary))
                return false;
            object.wireRows.push_back(wireDBCache().currentSlot().currentRow);
        }
    }
    return true;
}

bool bitmap_load_old(qint32 r, bitmapRecord& record, QByteArray& bytes)
{
    bytes.clear();
    const OldFilesOpen files;
    symbolBib_v200 h;
    if (!files.ok() || !readRecord(r, symbibTyp_picture, h))
        return false;
    record = bitmap_record_of_header(h);
    if (!scaled(h.info_groupAntal[1], record.width) || !scaled(h.info_groupAntal[2], record.height))
        return false;
    if (h.status != 0 && h.status != 1)
        return true;
    // The picture's data: the byte 199, an element of kind 199 naming this record, then the
    // count of bytes the record gives.
    const qint32 count = h.origoX;
    if (h.start_E1[1] < 1 || !symbib_seek_old(kLibrary, h.start_E1[1]) || symbib_read_byte_old(kLibrary) != 199
        || !symbib_read_symbolFil_old(kLibrary))
        return false;
    const symbolFil e = symbib_get_symbolFil_old();
    ByteReader& in = symbibOldState().libraries[kLibrary].bytes;
    if (e.typ != symbibTyp_picture || e.x1 != r || count < 0 || !in.readBytes(count, bytes)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool symbib_graphic_header_load_old(qint32 r, symbolBib_v200& header)
{
    const OldFilesOpen files;
    symbolBib_v200 h;
    if (!files.ok() || !symbib_read_record_old(kLibrary, r, h))
        return false;
    const qint32 typ = h.typ;
    if (!symbib_is_symbol_kind(typ) && typ != symbibTyp_layoutSymbol && typ != symbibTyp_drawingHeader)
        return false;
    readLateFields(r, h);
    tom_cacheSymbolBib(header);
    if (typ == symbibTyp_drawingHeader) {
        // The head's lengths, page size included, in the current unit; a head this old has no
        // margins.
        if (!drawing_head_scale_lengths(h, 1000))
            return false;
        for (int g = 21; g <= 26; ++g)
            h.info_groupAntal[size_t(g)] = 0;
        drawing_head_to_header(drawing_head_from_header(h), header);
        header.edit_XSize = h.edit_XSize;
        header.edit_ySize = h.edit_ySize;
    } else {
        if (!scaleAll({ &h.edit_XSize, &h.edit_ySize, &h.edit_gridSetting, &h.origoX, &h.origoY }))
            return false;
        header.typ = typ;
        header.symbolNamn = h.symbolNamn;
        header.beskrivning[0] = h.beskrivning[0];
        header.info_symbolID = h.info_symbolID;
        header.plint_allowMultilple = typ == 142 && h.plint_allowMultilple;
        header.IO_parent_suppress_info_text = (typ == 148 || typ == 149) && h.IO_parent_suppress_info_text;
        header.edit_XSize = h.edit_XSize;
        header.edit_ySize = h.edit_ySize;
        header.edit_gridSetting = h.edit_gridSetting;
        header.edit_gridOn = h.edit_gridOn;
        header.origoX = h.origoX;
        header.origoY = h.origoY;
        // The counts the drawing decides were kept in the record as they are kept now.
        header.info_symID = h.info_symID;
        header.info_connections = h.info_connections;
        header.info_groups = h.info_groups;
        header.info_groupAntal = h.info_groupAntal;
        header.info_editable = h.info_editable;
        header.info_ioPunkter2 = h.info_ioPunkter2;
        header.info_ioAnslutningar = h.info_ioAnslutningar;
        header.info_DIPswitchar = h.info_DIPswitchar;
    }
    header.status = h.status;
    header.alternativ = h.status == 1 || h.status == 2 ? h.alternativ : 0;
    header.revision = -1;
    header.edit_changed = true;
    header.created = h.created;
    header.modified = h.modified;
    header.extra_datum = h.extra_datum;
    return true;
}

bool symbib_variant_load_old(qint32 r, int variant, std::vector<symbolFil>& elements)
{
    const OldFilesOpen files;
    std::vector<symbolFil> old;
    elements.clear();
    if (!files.ok() || !symbib_read_variant_old(kLibrary, r, variant, old))
        return false;
    for (symbolFil e : old) {
        if (isDimension(e.typ))
            continue;
        for (qint32* length : { &e.x1, &e.y1, &e.x2, &e.y2, &e.textH })
            *length = old_length_to_store(*length);
        if (!keepsAngle(e.typ))
            e.textRot = snap_old_text_angle(e.textRot);
        elements.push_back(e);
    }
    return true;
}
