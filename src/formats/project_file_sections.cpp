// Section layouts of the project file and the generic section reader and writer. Column
// numbers count from 0 (`aktiv`) in the column order of the store; where the file orders a
// family's fields differently from the store, the layout lists the file's order.
#include "formats/project_file_sections.h"

#include "formats/project_settings_block.h"
#include "model/number_helpers.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "platform/byte_stream.h"

#include <QtEndian>
#include <algorithm>

namespace
{

constexpr int kSlots = 16;
constexpr int kMaxArrows = 100;

// Builds the item list of one section.
class LayoutBuilder
{
public:
    LayoutBuilder& item(FileItemKind kind, int column, int slot = 0)
    {
        m_items.push_back(FileItem { kind, column, slot });
        return *this;
    }
    LayoutBuilder& run(FileItemKind kind, int first, int last)
    {
        for (int c = first; c <= last; ++c)
            item(kind, c);
        return *this;
    }
    LayoutBuilder& flags(int first, int last) { return run(FileItemKind::Flag, first, last); }
    LayoutBuilder& ints(int first, int last) { return run(FileItemKind::Integer, first, last); }
    LayoutBuilder& texts(int first, int last) { return run(FileItemKind::Text, first, last); }
    LayoutBuilder& slotText(int column, int slot) { return item(FileItemKind::SlotText, column, slot); }
    // The 16 slots of a translation group whose slot 0 is in column `first`.
    LayoutBuilder& translation(int first)
    {
        for (int s = 0; s < kSlots; ++s)
            slotText(first + s, s);
        return *this;
    }
    // Two translation groups written slot by slot: slot s of the first, then of the second.
    LayoutBuilder& interleavedTranslations(int first, int second)
    {
        for (int s = 0; s < kSlots; ++s)
            slotText(first + s, s).slotText(second + s, s);
        return *this;
    }

    SectionLayout finish(StoreFamily family, quint8 tag, std::vector<int> unstored = {}, bool inFull = false)
    {
        return SectionLayout { family, tag, inFull, std::move(m_items), std::move(unstored) };
    }

private:
    std::vector<FileItem> m_items;
};

SectionLayout designationSection(StoreFamily family, quint8 tag)
{
    // aktiv, name, beskrivning1 (16 slots), guid: file order is column order.
    return LayoutBuilder().texts(1, 1).translation(2).texts(18, 18).finish(family, tag, {}, true);
}

SectionLayout pageSummarySection()
{
    // Columns: 1 printSelekt, 2-4 refs, 5 sidnummer, 6 typ, 7 header_bibID, 8-10 list sizes,
    // 11-14 sort keys, 15-30 beskrivning1, 31-46 beskrivning2, 47 gridSettingOn, 48 gridSetting,
    // 49-51 dates, 52-54 initials, 55-56 layout size, 57 PDFobjectNumber, 58 pageStatus,
    // 59 list_infoMisc, 60-379 sidTexter (text k slot s in 60 + (k-1)*16 + s), 380 guid.
    LayoutBuilder b;
    b.flags(1, 1).ints(2, 4).item(FileItemKind::PageNumber, 5).ints(6, 14);
    b.interleavedTranslations(15, 31);
    b.flags(47, 47).ints(48, 48);
    b.run(FileItemKind::DateText, 49, 51).texts(52, 54).ints(55, 56).ints(59, 59);
    b.item(FileItemKind::Reserved, -1);
    for (int k = 0; k < 20; ++k)
        b.translation(60 + k * kSlots);
    b.texts(380, 380);
    return b.finish(StoreFamily::pageSummary, 103, { 57, 58 });
}

SectionLayout pageSymbolSection()
{
    // Columns: 1-7 flags, 8-10 refs, 11 symbolID, 12-20 integers, 21-40 kompAntal,
    // 41-60 kompLista, 61-64 gravyrID, 65 plintNr, 66-67, 68-117 groupAntal, 118-122,
    // 123-172 DIP_setting, 173-192 spareAntal, 193 offline, 194 guid, 195 bbChild.
    LayoutBuilder b;
    b.flags(1, 7).ints(8, 10).texts(11, 11).ints(12, 20);
    for (int k = 1; k <= 20; ++k)
        b.ints(20 + k, 20 + k).ints(40 + k, 40 + k); // kompAntal[k], then kompLista[k]
    b.ints(61, 64).texts(65, 65).ints(66, 122).flags(123, 172).ints(173, 192);
    b.flags(193, 193).texts(194, 194).flags(195, 195);
    return b.finish(StoreFamily::pageSymbol_Memory, 104);
}

SectionLayout pageGrafikSection()
{
    // Columns: 1 page, 2 kind, 3-8 three points, 9 rotation (one byte on disk), 10 extra.
    LayoutBuilder b;
    b.ints(1, 6).ints(10, 10).item(FileItemKind::JumpMarkPair, 7).item(FileItemKind::LowByte, 9);
    return b.finish(StoreFamily::pageGrafik, 105);
}

SectionLayout pageTextSection()
{
    return LayoutBuilder().ints(1, 4).translation(5).ints(21, 25).texts(26, 26).finish(
        StoreFamily::pageText, 106);
}

SectionLayout crossRefSection()
{
    LayoutBuilder b;
    b.flags(1, 1).run(FileItemKind::SpareFlag, 2, 3).ints(4, 6).texts(7, 7).ints(8, 14).flags(15, 15);
    return b.finish(StoreFamily::crossRefSymbol, 107);
}

SectionLayout pageWireSection()
{
    // Columns: 1 moved, 2-6, 7 wireNumber, 8-9 library symbol, 10 logic_back, 11 logic_forw,
    // 12 symbolUndoID, 13 the analysis link (not stored), 14-15 refs, 16 offline.
    LayoutBuilder b;
    b.flags(1, 1).ints(2, 6).texts(7, 7).ints(8, 9).ints(12, 12).ints(10, 11).ints(14, 15).flags(16, 16);
    return b.finish(StoreFamily::pageWire, 108, { 13 });
}

SectionLayout pageWireSpecSection()
{
    LayoutBuilder b;
    b.flags(1, 1).ints(2, 8).translation(9).ints(25, 32).texts(33, 33);
    return b.finish(StoreFamily::pageWireSpec, 109);
}

SectionLayout pageLogicSection()
{
    // Columns: 1 analys, 2 symbol_Ref, 3 typ, 4 text, 5-8, 9 line_type_connection (not
    // stored), 10-13 wire references.
    LayoutBuilder b;
    b.flags(1, 1).ints(2, 2).item(FileItemKind::ProjectId, 3).texts(4, 4).ints(5, 8).ints(10, 13);
    return b.finish(StoreFamily::pageLogic, 110, { 9 });
}

SectionLayout integerSection(StoreFamily family, quint8 tag, int lastColumn)
{
    return LayoutBuilder().ints(1, lastColumn).finish(family, tag);
}

SectionLayout daraCableSection()
{
    LayoutBuilder b;
    b.flags(1, 1).ints(2, 3).texts(4, 4).ints(5, 7).translation(8).ints(24, 24).flags(25, 26).ints(27, 28);
    b.texts(29, 29);
    return b.finish(StoreFamily::daraCable, 112);
}

SectionLayout pageKabelPartSection()
{
    return LayoutBuilder().flags(1, 1).ints(2, 13).flags(14, 14).finish(StoreFamily::pageKabelPart, 113);
}

SectionLayout engravingTextSection()
{
    // Columns: 1-3, 4-243 textRad (line k slot s in 4 + (k-1)*16 + s), 244-259
    // gravyrKommentar, 260 guid. The file holds slot by slot the 15 lines and the comment.
    LayoutBuilder b;
    b.ints(1, 3);
    for (int s = 0; s < kSlots; ++s) {
        for (int k = 0; k < 15; ++k)
            b.slotText(4 + k * kSlots + s, s);
        b.slotText(244 + s, s);
    }
    b.texts(260, 260);
    return b.finish(StoreFamily::symbolGravyrTyp_v2, 114);
}

SectionLayout dimensionSection()
{
    // Columns: 1-7, 8-9 flags, 10-17 (17 = pilar), arrow k: 17+k pil_Auto, 117+k pil_Pos,
    // 217+k pil_manTextPosX, 317+k pil_manTextPosY; 418 mattsattningUndoID.
    LayoutBuilder b;
    b.ints(1, 7).flags(8, 9).ints(10, 17).item(FileItemKind::Arrows, 17).ints(418, 418);
    return b.finish(StoreFamily::pageMattsattningTyp, 115);
}

SectionLayout ioListSection()
{
    return LayoutBuilder().flags(1, 1).ints(2, 4).texts(5, 7).translation(8).finish(
        StoreFamily::IOlistTyp, 116);
}

SectionLayout macroLayoutSection()
{
    // Columns: 1-2 flags, 3-13, then for text t = 1-9: 13+t visas, 22+t man, 31+t x, 40+t y,
    // 50 + (t-1)*16 + s manText, 193+t textH, 202+t textJust, 211+t textRot; 221 makroUndoID,
    // 222 komp_till_spare2, 223 guid. The file holds each text's values together.
    LayoutBuilder b;
    b.flags(1, 2).ints(3, 13);
    for (int t = 1; t <= 9; ++t) {
        b.flags(13 + t, 13 + t).flags(22 + t, 22 + t).ints(31 + t, 31 + t).ints(40 + t, 40 + t);
        b.translation(50 + (t - 1) * kSlots);
        b.ints(193 + t, 193 + t).ints(202 + t, 202 + t).ints(211 + t, 211 + t);
    }
    b.ints(221, 221).flags(222, 222).texts(223, 223);
    return b.finish(StoreFamily::pageMacroLayoutTyp, 117);
}

SectionLayout revisionSection()
{
    LayoutBuilder b;
    b.ints(1, 5).texts(6, 9).interleavedTranslations(10, 26).ints(42, 42).texts(43, 43);
    return b.finish(StoreFamily::revRefSymbol, 124);
}

std::vector<SectionLayout> buildSections()
{
    return {
        designationSection(StoreFamily::instSummary, 100),
        designationSection(StoreFamily::locSummary, 101),
        designationSection(StoreFamily::funcSummary, 102),
        pageSummarySection(),
        pageSymbolSection(),
        pageGrafikSection(),
        pageTextSection(),
        crossRefSection(),
        pageWireSection(),
        pageWireSpecSection(),
        pageLogicSection(),
        integerSection(StoreFamily::pageConnection, 111, 8),
        daraCableSection(),
        pageKabelPartSection(),
        engravingTextSection(),
        dimensionSection(),
        ioListSection(),
        macroLayoutSection(),
        integerSection(StoreFamily::pageKanal, 118, 10),
        integerSection(StoreFamily::pageSkena, 119, 8),
        integerSection(StoreFamily::pageGravyr, 123, 7),
        revisionSection(),
    };
}

// Section 106 is followed by one int32 that is always 0.
constexpr quint8 kTextSectionTag = 106;
constexpr qint32 kJumpMarkKind = 18;
constexpr int kGrafikKindColumn = 2;

int arrowCount(qint32 pilar)
{
    return std::clamp<qint32>(pilar, 0, kMaxArrows);
}

// A row is written in two passes over the same walk: one that counts its bytes and one that
// encodes them into room made for the whole row, which keeps large projects fast to save.
class RowSizeCounter
{
public:
    void u8(quint8) { m_size += 1; }
    void i32(qint32) { m_size += 4; }
    void text(const QString& value)
    {
        if (value.size() > 0xFFFF)
            m_tooLong = true;
        m_size += 2 + 2 * qint64(value.size());
    }
    qint64 size() const { return m_size; }
    bool tooLong() const { return m_tooLong; }

private:
    qint64 m_size = 0;
    bool m_tooLong = false;
};

class RowEncoder
{
public:
    explicit RowEncoder(char* out)
        : m_out(out)
    {
    }
    void u8(quint8 value) { *m_out++ = char(value); }
    void i32(qint32 value)
    {
        qToLittleEndian(value, m_out);
        m_out += 4;
    }
    void text(const QString& value)
    {
        const qsizetype units = value.size();
        qToLittleEndian(quint16(units), m_out);
        qToLittleEndian<quint16>(value.utf16(), units, m_out + 2);
        m_out += 2 + 2 * units;
    }

private:
    char* m_out;
};

template <class Sink>
void walkRow(Sink& out, const columnTable& table, const SectionLayout& layout, int row,
    const projectSetting_Memory& settings)
{
    static const QString empty;
    auto flag = [&](int column) { out.u8(table.ints(column)[row] == 1 ? 1 : 0); };
    auto integer = [&](int column) { out.i32(table.ints(column)[row]); };
    for (const FileItem& item : layout.items) {
        switch (item.kind) {
        case FileItemKind::Flag:
            flag(item.column);
            break;
        case FileItemKind::SpareFlag:
        case FileItemKind::IgnoredFlag:
            out.u8(0);
            break;
        case FileItemKind::Integer:
            integer(item.column);
            break;
        case FileItemKind::Text:
            out.text(table.texts(item.column)[row]);
            break;
        case FileItemKind::SlotText:
            out.text(item.slot == 0 || settings.translationLang[item.slot] != 0
                    ? table.texts(item.column)[row]
                    : empty);
            break;
        case FileItemKind::LowByte:
            out.u8(quint8(table.ints(item.column)[row] & 0xFF));
            break;
        case FileItemKind::Reserved:
            out.i32(0);
            break;
        case FileItemKind::PageNumber:
            out.i32(pageNumberFromText(table.texts(item.column)[row]));
            break;
        case FileItemKind::DateText:
            if (row > 0)
                out.text(table.texts(item.column)[row]);
            break;
        case FileItemKind::JumpMarkPair:
            if (table.ints(kGrafikKindColumn)[row] == kJumpMarkKind) {
                integer(item.column);
                integer(item.column + 1);
            }
            break;
        case FileItemKind::Arrows: {
            const int arrows = arrowCount(table.ints(item.column)[row]);
            for (int k = 1; k <= arrows; ++k) {
                flag(item.column + k);
                integer(item.column + kMaxArrows + k);
                integer(item.column + 2 * kMaxArrows + k);
                integer(item.column + 3 * kMaxArrows + k);
            }
            break;
        }
        case FileItemKind::ProjectId:
            out.i32(row == 0 ? settings.projID : table.ints(item.column)[row]);
            break;
        }
    }
}

// Writes one row after its `aktiv` flag; false when a text is too long for a text item.
bool writeRow(ByteWriter& out, const columnTable& table, const SectionLayout& layout, int row,
    const projectSetting_Memory& settings)
{
    RowSizeCounter counter;
    walkRow(counter, table, layout, row, settings);
    if (counter.tooLong()) {
        out.fail();
        return false;
    }
    RowEncoder encoder(out.appendUninitialized(counter.size()));
    walkRow(encoder, table, layout, row, settings);
    return true;
}

void appendEmpty(columnTable& table, int column)
{
    if (table.column(column).kind == ColumnKind::Text)
        table.texts(column).emplace_back();
    else
        table.ints(column).push_back(0);
}

QString readText(ByteReader& in, const SectionLayout& layout)
{
    return layout.byteTexts ? read_project_byte_text(in) : in.string16();
}

void readRow(ByteReader& in, columnTable& table, const SectionLayout& layout, int row)
{
    for (const FileItem& item : layout.items) {
        switch (item.kind) {
        case FileItemKind::Flag:
        case FileItemKind::SpareFlag:
            table.ints(item.column).push_back(in.u8() == 1 ? 1 : 0);
            break;
        case FileItemKind::Integer:
        case FileItemKind::ProjectId:
            table.ints(item.column).push_back(in.i32());
            break;
        case FileItemKind::Text:
        case FileItemKind::SlotText:
            table.texts(item.column).push_back(readText(in, layout));
            break;
        case FileItemKind::LowByte:
            table.ints(item.column).push_back(in.u8());
            break;
        case FileItemKind::Reserved:
            in.skip(4);
            break;
        case FileItemKind::IgnoredFlag:
            in.skip(1);
            break;
        case FileItemKind::PageNumber:
            table.texts(item.column).push_back(pageNumberText(in.i32()));
            break;
        case FileItemKind::DateText:
            table.texts(item.column).push_back(row > 0 ? readText(in, layout) : QString());
            break;
        case FileItemKind::JumpMarkPair: {
            const bool present = table.ints(kGrafikKindColumn).back() == kJumpMarkKind;
            table.ints(item.column).push_back(present ? in.i32() : 0);
            table.ints(item.column + 1).push_back(present ? in.i32() : 0);
            break;
        }
        case FileItemKind::Arrows: {
            const int arrows = arrowCount(table.ints(item.column).back());
            for (int k = 1; k <= kMaxArrows; ++k) {
                const bool stored = k <= arrows;
                table.ints(item.column + k).push_back(stored && in.u8() == 1 ? 1 : 0);
                table.ints(item.column + kMaxArrows + k).push_back(stored ? in.i32() : 0);
                table.ints(item.column + 2 * kMaxArrows + k).push_back(stored ? in.i32() : 0);
                table.ints(item.column + 3 * kMaxArrows + k).push_back(stored ? in.i32() : 0);
            }
            break;
        }
        }
        if (!in.ok())
            return;
    }
    for (int column : layout.unstoredColumns)
        appendEmpty(table, column);
    if (layout.newGuidColumn >= 0)
        table.texts(layout.newGuidColumn).push_back(new_guid_text());
}

// The fewest bytes an active row of the layout takes (every text empty).
qint64 minimumActiveRowBytes(const SectionLayout& layout)
{
    qint64 bytes = 1; // aktiv
    for (const FileItem& item : layout.items) {
        switch (item.kind) {
        case FileItemKind::Flag:
        case FileItemKind::SpareFlag:
        case FileItemKind::LowByte:
        case FileItemKind::IgnoredFlag:
            bytes += 1;
            break;
        case FileItemKind::Integer:
        case FileItemKind::Reserved:
        case FileItemKind::PageNumber:
        case FileItemKind::ProjectId:
            bytes += 4;
            break;
        case FileItemKind::Text:
        case FileItemKind::SlotText:
        case FileItemKind::DateText:
            bytes += layout.byteTexts ? 1 : 2;
            break;
        case FileItemKind::JumpMarkPair:
        case FileItemKind::Arrows:
            break;
        }
    }
    return bytes;
}

} // namespace

const std::vector<SectionLayout>& projectFileSections()
{
    static const std::vector<SectionLayout> sections = buildSections();
    return sections;
}

bool writeProjectSection(ByteWriter& out, const SectionLayout& layout, const projectSetting_Memory& settings)
{
    const columnTable& table = doc().store.table(layout.family);
    const std::vector<qint32>& aktiv = table.ints(0);
    const int rows = table.rowCount();
    out.writeI32(rows);
    for (int row = 0; row < rows; ++row) {
        const bool active = aktiv[row] == 1;
        out.writeBool(active);
        if ((active || row == 0 || layout.inactiveRowsInFull) && !writeRow(out, table, layout, row, settings))
            return false;
    }
    out.writeU8(layout.tag);
    if (layout.tag == kTextSectionTag)
        out.writeI32(0);
    return out.ok();
}

bool readProjectSection(ByteReader& in, const SectionLayout& layout, qint64& cellBudget)
{
    columnTable& table = doc().store.table(layout.family);
    const qint32 rows = in.i32();
    if (!in.ok() || rows < 0)
        return false;
    // Every row takes at least one byte, so the loop ends with the data however large the
    // count. Room is reserved only for as many rows as the rest of the data can hold.
    const qint64 columns = table.columnCount();
    table.reserve(int(
        std::min({ qint64(rows), in.remaining() / minimumActiveRowBytes(layout), cellBudget / columns })));
    std::vector<qint32>& aktiv = table.ints(0);
    for (qint32 row = 0; row < rows && in.ok(); ++row) {
        const bool active = in.u8() == 1;
        cellBudget -= columns;
        if (!in.ok() || cellBudget < 0)
            return false;
        if (active || row == 0 || layout.inactiveRowsInFull) {
            aktiv.push_back(active ? 1 : 0);
            readRow(in, table, layout, row);
        } else {
            table.appendEmptyRow();
        }
    }
    if (in.u8() != layout.tag || !in.ok())
        return false;
    if (layout.tag == kTextSectionTag && in.i32() != 0)
        return false;
    return in.ok();
}
