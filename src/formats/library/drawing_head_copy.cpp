// The copy records of a drawing header.
#include "formats/library/drawing_head_copy.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"

namespace
{

// Flattens a drawing header and its graphics into copy records and rebuilds them from copy buffer
// A. The header goes into the first records by fixed position, and each element follows as a pair
// of records. The record fields serve as plain carriers, so their names often do not tell what
// they hold. drawing_head_copy and drawing_head_from_copy must therefore stay mirror images: a
// field moved in one has to move in the other.
constexpr int kFirstElementRecord = 3;

// The block number travels in specialInfo, by which the paste recognises an element and chooses
// its block. The text is a parameter because each element is written twice, once with its text and
// once with its description.
copyRecord_Memory elementRecord(const symbolFil& e, int block, const QString& text)
{
    copyRecord_Memory r;
    r.typ = e.typ;
    r.x1 = e.x1;
    r.y1 = e.y1;
    r.x2 = e.x2;
    r.y2 = e.y2;
    r.x3_symbib = e.x3;
    r.y3_symbib = e.y3;
    r.text = text;
    r.objektNr = e.ref_ID;
    r.specialInfo = block;
    r.textH = e.textH;
    r.textJust = e.textJust;
    r.textRot = e.textRot;
    return r;
}

// The drawing block v of head `id` as records; false when its head does not read.
bool copyBlock(qint32 id, int v)
{
    // The whole block is read before the first record is put, so a block that does not read adds
    // nothing to the buffer.
    std::vector<symbolFil> elements;
    if (!symbib_read_variant(1, id, v, elements))
        return false;
    for (const symbolFil& e : elements) {
        put_copyRecord_A(-1, elementRecord(e, v, e.text));
        put_copyRecord_A(-1, elementRecord(e, v, e.beskrivning));
    }
    return true;
}

} // namespace

bool drawing_head_copy(qint32 id)
{
    if (id < 2 || !symbibSlot(1).hasEntry(id))
        return false;
    // A header whose first block has no position has no drawing to copy and is refused before the
    // buffer is touched.
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    if (h.typ != symbibTyp_drawingHeader || h.start_E1[1] <= 0)
        return false;
    // A library copy always goes to buffer A, whichever target the last copy left current. A copy
    // that fails on the way gives the buffer back what it held: what was copied before still
    // pastes.
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    const std::vector<copyRecord_Memory> before = copyBufferA();
    clear_copyTarget();
    const auto& g = h.info_groupAntal;
    copyRecord_Memory r1;
    r1.typ = symbibTyp_drawingHeader;
    r1.text = h.symbolNamn;
    r1.x1 = h.info_symID;
    r1.y1 = h.info_ioPunkter2;
    r1.x2 = h.origoX;
    r1.y2 = h.origoY;
    r1.objektNr = h.info_connections;
    r1.specialInfo = h.info_groups;
    // Tells the paste that record 4 holds margins; a copy without this mark is read as having
    // none.
    r1.x3_symbib = kDrawingHeadCopyMarginRecord;
    r1.textH = h.info_editable;
    r1.textJust = g[5];
    r1.textRot = g[6];
    copyRecord_Memory r2;
    r2.text = h.beskrivning[0];
    r2.typ = h.edit_gridSetting;
    r2.aktiv = h.edit_gridOn;
    r2.x1 = g[1];
    r2.y1 = g[2];
    r2.x2 = g[3];
    r2.y2 = g[4];
    r2.objektNr = g[12];
    r2.specialInfo = g[13];
    r2.textH = g[10];
    r2.textJust = g[11];
    copyRecord_Memory r3;
    r3.x1 = g[14];
    r3.y1 = g[15];
    r3.x2 = g[16];
    r3.y2 = g[17];
    r3.objektNr = g[7];
    r3.specialInfo = g[8];
    r3.textH = g[20];
    copyRecord_Memory r4;
    // Without the mark in g[21] the numbers in g[22] to g[26] do not count as margins, so zeros
    // are written. The record itself is put either way, which keeps the element records at the
    // same place.
    const bool margins = g[21] == kDrawingHeadMarginMark;
    r4.x1 = margins ? g[22] : 0;
    r4.y1 = margins ? g[23] : 0;
    r4.x2 = margins ? g[24] : 0;
    r4.y2 = margins ? g[25] : 0;
    r4.x3_symbib = margins ? g[26] : 0;
    // The paste finds these records by index, so their order is part of the format.
    for (const copyRecord_Memory& r : { r1, r2, r3, r4 })
        put_copyRecord_A(-1, r);
    bool copied = copyBlock(id, 1);
    // The page type has to be tested together with g[10], because other types use that number
    // differently: on type 15 it holds a length, on type 12 a choice.
    if (copied && drawing_head_has_second_table(h.info_symID) && g[10] == 1 && h.start_E1[2] > 0)
        copied = copyBlock(id, 2);
    if (!copied)
        copyBufferA() = before;
    return copied;
}

bool drawing_head_from_copy(drawingHeadProperties& p, drawingHeadGraphics& graphics)
{
    const std::vector<copyRecord_Memory>& records = copyBufferA();
    // Three records are the minimum, since records 0 to 2 are read below without a further check.
    if (records.size() < size_t(kFirstElementRecord) || records[0].typ != symbibTyp_drawingHeader)
        return false;
    const copyRecord_Memory& r1 = records[0];
    const copyRecord_Memory& r2 = records[1];
    const copyRecord_Memory& r3 = records[2];
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    h.typ = symbibTyp_drawingHeader;
    h.symbolNamn = r1.text;
    h.info_symID = r1.x1;
    h.info_ioPunkter2 = r1.y1;
    h.origoX = r1.x2;
    h.origoY = r1.y2;
    h.info_connections = r1.objektNr;
    h.info_groups = r1.specialInfo;
    h.info_editable = r1.textH;
    auto& g = h.info_groupAntal;
    g[5] = r1.textJust;
    g[6] = r1.textRot;
    h.beskrivning[0] = r2.text;
    h.edit_gridSetting = r2.typ;
    h.edit_gridOn = r2.aktiv;
    g[1] = r2.x1;
    g[2] = r2.y1;
    g[3] = r2.x2;
    g[4] = r2.y2;
    g[12] = r2.objektNr;
    g[13] = r2.specialInfo;
    g[10] = r2.textH;
    g[11] = r2.textJust;
    g[14] = r3.x1;
    g[15] = r3.y1;
    g[16] = r3.x2;
    g[17] = r3.y2;
    g[7] = r3.objektNr;
    g[8] = r3.specialInfo;
    g[20] = r3.textH;
    // A copy without its fourth record comes from a head older than margins: none.
    if (r1.x3_symbib == kDrawingHeadCopyMarginRecord && records.size() > 3) {
        const copyRecord_Memory& r4 = records[3];
        // Setting the mark is what makes drawing_head_from_header below take g[22] to g[26] as
        // margins.
        g[21] = kDrawingHeadMarginMark;
        g[22] = r4.x1;
        g[23] = r4.y1;
        g[24] = r4.x2;
        g[25] = r4.y2;
        g[26] = r4.x3_symbib;
    }
    p = drawing_head_from_header(h);
    // The pasted head counts as a new one, so it takes over neither a status nor dates.
    p.status = 0;
    p.created = p.modified = 0;
    // The elements: a record marked with its block, then its description record.
    graphics = drawingHeadGraphics {};
    // drawing_head_store writes a second block for a new head only when this is set.
    graphics.pasted = true;
    // The scan starts at index 3 with or without a margin record. That record gets no block number
    // when it is written, so it is stepped over and the pairs then start at 4, 6, 8 and so on.
    for (size_t i = kFirstElementRecord; i < records.size();) {
        const copyRecord_Memory& r = records[i];
        // Unmarked records are passed one at a time, and a marked record at the very end is
        // dropped because its description is absent.
        if ((r.specialInfo != 1 && r.specialInfo != 2) || i + 1 >= records.size()) {
            ++i;
            continue;
        }
        symbolFil e;
        e.typ = r.typ;
        e.x1 = r.x1;
        e.y1 = r.y1;
        e.x2 = r.x2;
        e.y2 = r.y2;
        e.x3 = r.x3_symbib;
        e.y3 = r.y3_symbib;
        e.text = r.text;
        e.beskrivning = records[i + 1].text;
        e.ref_ID = r.objektNr;
        e.textH = r.textH;
        e.textJust = r.textJust;
        e.textRot = r.textRot;
        (r.specialInfo == 1 ? graphics.block1 : graphics.block2).push_back(e);
        i += 2;
    }
    return true;
}
