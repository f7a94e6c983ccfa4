// Section layouts of the project file and the generic section reader and writer. Column
// numbers count from 0 (`aktiv`) in the column order of the store; where the file orders a
// family's fields differently from the store, the layout lists the file's order.
#include "formats/project_file_sections.h"

#include "formats/project_settings_block.h"
#include "model/number_helpers.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "platform/byte_stream.h"
#include "platform/text_blocks.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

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

// How the writer sees a section's row: the items in runs of one kind, each run's columns resolved
// to their data once per section, so that a row is encoded without a lookup or a choice per item.
// Items that are always written as zero bytes (spare flags, reserved values, the texts of a slot
// not in use and text columns that hold no text) become runs of zeros.
enum class WriteOp : quint8 { Flags, Integers, Zeros, Text, DateText, LowByte, PageNumber, ProjectId, JumpMarkPair, Arrows };

struct WriteStep {
    WriteOp op;
    int count; // items of a Flags or Integers run, bytes of a Zeros run, else 1
    int first; // the step's first entry in WritePlan::ints or WritePlan::texts
};

struct WritePlan {
    std::vector<WriteStep> steps;
    std::vector<const qint32*> ints; // Arrows: `pilar`, then per arrow its flag and three values
    std::vector<const TextColumn*> texts;
    qint64 fixedRowBytes = 0; // the bytes of a written row that do not depend on its values
    int dateTexts = 0; // DateText steps: absent from row 0
    bool variableRows = false; // jump marks or arrows
};

WritePlan writePlan(const SectionLayout& layout, const columnTable& table, const projectSetting_Memory& settings)
{
    WritePlan plan;
    auto add = [&](WriteOp op, int count) {
        const bool run = op == WriteOp::Flags || op == WriteOp::Integers || op == WriteOp::Zeros;
        if (run && !plan.steps.empty() && plan.steps.back().op == op) {
            plan.steps.back().count += count;
            return;
        }
        const bool textStep = op == WriteOp::Text || op == WriteOp::DateText || op == WriteOp::PageNumber;
        plan.steps.push_back({ op, count, int(textStep ? plan.texts.size() : plan.ints.size()) });
    };
    auto intColumn = [&](WriteOp op, int column) {
        add(op, 1);
        plan.ints.push_back(table.ints(column).data());
    };
    auto textColumn = [&](WriteOp op, int column) {
        add(op, 1);
        plan.texts.push_back(&table.texts(column));
    };
    auto text = [&](int column, bool written) {
        if (written && table.texts(column).hasStorage())
            textColumn(WriteOp::Text, column);
        else
            add(WriteOp::Zeros, 2);
    };
    for (const FileItem& item : layout.items) {
        switch (item.kind) {
        case FileItemKind::Flag:
            intColumn(WriteOp::Flags, item.column);
            plan.fixedRowBytes += 1;
            break;
        case FileItemKind::SpareFlag:
        case FileItemKind::IgnoredFlag:
            add(WriteOp::Zeros, 1);
            plan.fixedRowBytes += 1;
            break;
        case FileItemKind::Integer:
            intColumn(WriteOp::Integers, item.column);
            plan.fixedRowBytes += 4;
            break;
        case FileItemKind::Text:
            text(item.column, true);
            plan.fixedRowBytes += 2;
            break;
        case FileItemKind::SlotText:
            text(item.column, item.slot == 0 || settings.translationLang[item.slot] != 0);
            plan.fixedRowBytes += 2;
            break;
        case FileItemKind::LowByte:
            intColumn(WriteOp::LowByte, item.column);
            plan.fixedRowBytes += 1;
            break;
        case FileItemKind::Reserved:
            add(WriteOp::Zeros, 4);
            plan.fixedRowBytes += 4;
            break;
        case FileItemKind::PageNumber:
            textColumn(WriteOp::PageNumber, item.column);
            plan.fixedRowBytes += 4;
            break;
        case FileItemKind::DateText:
            textColumn(WriteOp::DateText, item.column);
            plan.fixedRowBytes += 2;
            ++plan.dateTexts;
            break;
        case FileItemKind::JumpMarkPair:
            add(WriteOp::JumpMarkPair, 1);
            for (int column : { kGrafikKindColumn, item.column, item.column + 1 })
                plan.ints.push_back(table.ints(column).data());
            plan.variableRows = true;
            break;
        case FileItemKind::Arrows:
            intColumn(WriteOp::Arrows, item.column);
            for (int k = 1; k <= kMaxArrows; ++k) {
                for (int group = 0; group < 4; ++group)
                    plan.ints.push_back(table.ints(item.column + group * kMaxArrows + k).data());
            }
            plan.variableRows = true;
            break;
        case FileItemKind::ProjectId:
            intColumn(WriteOp::ProjectId, item.column);
            plan.fixedRowBytes += 4;
            break;
        }
    }
    return plan;
}

// Whether a row carries its fields: active rows, the header row and every row of the
// designation sections; any other row is its `aktiv` byte alone.
bool rowWrittenInFull(const SectionLayout& layout, const std::vector<qint32>& aktiv, int row)
{
    return aktiv[row] == 1 || row == 0 || layout.inactiveRowsInFull;
}

// The exact size of the section in the file; -1 when a text is too long for its count.
qint64 sectionBytes(const SectionLayout& layout, const columnTable& table, const WritePlan& plan)
{
    const std::vector<qint32>& aktiv = table.ints(0);
    const int rows = table.rowCount();
    qint64 bytes = 4 + qint64(rows) + 1 + (layout.tag == kTextSectionTag ? 4 : 0);
    for (int row = 0; row < rows; ++row) {
        if (!rowWrittenInFull(layout, aktiv, row))
            continue;
        bytes += plan.fixedRowBytes;
        if (row == 0)
            bytes -= 2 * qint64(plan.dateTexts);
        if (!plan.variableRows)
            continue;
        for (const WriteStep& step : plan.steps) {
            const qint32* const* ints = plan.ints.data() + step.first;
            if (step.op == WriteOp::JumpMarkPair && ints[0][row] == kJumpMarkKind)
                bytes += 8;
            else if (step.op == WriteOp::Arrows)
                bytes += 13 * qint64(arrowCount(ints[0][row]));
        }
    }
    // The characters of the texts.
    for (const WriteStep& step : plan.steps) {
        if (step.op != WriteOp::Text && step.op != WriteOp::DateText)
            continue;
        const TextColumn& column = *plan.texts[step.first];
        for (int row = step.op == WriteOp::DateText ? 1 : 0; row < rows; ++row) {
            if (!rowWrittenInFull(layout, aktiv, row))
                continue;
            const qsizetype units = column[row].size();
            if (units > 0xFFFF)
                return -1;
            bytes += 2 * qint64(units);
        }
    }
    return bytes;
}

char* putI32(char* out, qint32 value)
{
    qToLittleEndian(value, out);
    return out + 4;
}

char* putText(char* out, const QString& value)
{
    const qsizetype units = value.size();
    qToLittleEndian(quint16(units), out);
    if (units > 0)
        qToLittleEndian<quint16>(value.constData(), units, out + 2);
    return out + 2 + 2 * units;
}

// Encodes the fields of one row after its `aktiv` byte.
char* encodeRow(char* out, const WritePlan& plan, int row, qint32 projID)
{
    for (const WriteStep& step : plan.steps) {
        const qint32* const* ints = plan.ints.data() + step.first;
        switch (step.op) {
        case WriteOp::Flags:
            for (int k = 0; k < step.count; ++k)
                *out++ = ints[k][row] == 1 ? 1 : 0;
            break;
        case WriteOp::Integers:
            for (int k = 0; k < step.count; ++k)
                out = putI32(out, ints[k][row]);
            break;
        case WriteOp::Zeros:
            std::memset(out, 0, size_t(step.count));
            out += step.count;
            break;
        case WriteOp::Text:
            out = putText(out, (*plan.texts[step.first])[row]);
            break;
        case WriteOp::DateText:
            if (row > 0)
                out = putText(out, (*plan.texts[step.first])[row]);
            break;
        case WriteOp::LowByte:
            *out++ = char(ints[0][row] & 0xFF);
            break;
        case WriteOp::PageNumber:
            out = putI32(out, pageNumberFromText((*plan.texts[step.first])[row]));
            break;
        case WriteOp::ProjectId:
            out = putI32(out, row == 0 ? projID : ints[0][row]);
            break;
        case WriteOp::JumpMarkPair:
            if (ints[0][row] == kJumpMarkKind) {
                out = putI32(out, ints[1][row]);
                out = putI32(out, ints[2][row]);
            }
            break;
        case WriteOp::Arrows: {
            const int arrows = arrowCount(ints[0][row]);
            for (int k = 0; k < arrows; ++k) {
                const qint32* const* arrow = ints + 1 + 4 * k;
                *out++ = arrow[0][row] == 1 ? 1 : 0;
                for (int v = 1; v <= 3; ++v)
                    out = putI32(out, arrow[v][row]);
            }
            break;
        }
        }
    }
    return out;
}

// How the reader sees a section's row: the items in runs of one kind, each run's columns resolved
// once per section, so that a run of flags or integers is bounds-checked and appended at once.
enum class ReadOp : quint8 { Flags, Integers, Skip, Texts, DateText, LowByte, PageNumber, JumpMarkPair, Arrows };

struct ReadStep {
    ReadOp op;
    int count; // items of a Flags, Integers or Texts run, bytes of a Skip, else 1
    int first; // the step's first entry in ReadPlan::ints or ReadPlan::texts
};

// The integer columns of a section are sized a block of rows ahead of the rows read, each row's
// values then stored by index: a value costs a store, not an append that checks and moves its
// column's end, and a deleted row's integers are the zeros already there. The block is small,
// so that its zeros are still in the cache when the row's values are stored over them.
constexpr std::size_t kRowsPerSizing = 1024;

struct ReadPlan {
    std::vector<ReadStep> steps;
    std::vector<std::vector<qint32>*> ints; // Arrows: `pilar`, then per arrow its flag and three values
    std::vector<qint32*> intData; // the data of each column in `ints`, valid while sized
    std::vector<TextColumn*> texts;
    std::vector<TextColumn*> unstoredTexts;
    std::vector<TextColumn*> allTexts; // every text column of the table, for deleted rows
    std::vector<std::vector<qint32>*> allInts; // every integer column of the table, `aktiv` first
    qint32* aktiv = nullptr; // the data of `aktiv`, valid while sized
    std::size_t sized = 0; // the rows every integer column holds
    TextColumn* newGuids = nullptr;

    // Gives every integer column `rows` rows, new rows holding 0.
    void sizeIntColumns(std::size_t rows)
    {
        for (std::vector<qint32>* column : allInts)
            column->resize(rows);
        for (std::size_t i = 0; i < ints.size(); ++i)
            intData[i] = ints[i]->data();
        aktiv = allInts.front()->data();
        sized = rows;
    }
};

ReadPlan readPlan(const SectionLayout& layout, columnTable& table)
{
    ReadPlan plan;
    auto add = [&](ReadOp op, int count) {
        const bool run = op == ReadOp::Flags || op == ReadOp::Integers || op == ReadOp::Skip || op == ReadOp::Texts;
        if (run && !plan.steps.empty() && plan.steps.back().op == op) {
            plan.steps.back().count += count;
            return;
        }
        const bool textStep = op == ReadOp::Texts || op == ReadOp::DateText || op == ReadOp::PageNumber;
        plan.steps.push_back({ op, count, int(textStep ? plan.texts.size() : plan.ints.size()) });
    };
    auto intColumn = [&](ReadOp op, int column) {
        add(op, 1);
        plan.ints.push_back(&table.ints(column));
    };
    auto textColumn = [&](ReadOp op, int column) {
        add(op, 1);
        plan.texts.push_back(&table.texts(column));
    };
    for (const FileItem& item : layout.items) {
        switch (item.kind) {
        case FileItemKind::Flag:
        case FileItemKind::SpareFlag:
            intColumn(ReadOp::Flags, item.column);
            break;
        case FileItemKind::Integer:
        case FileItemKind::ProjectId:
            intColumn(ReadOp::Integers, item.column);
            break;
        case FileItemKind::Text:
        case FileItemKind::SlotText:
            textColumn(ReadOp::Texts, item.column);
            break;
        case FileItemKind::LowByte:
            intColumn(ReadOp::LowByte, item.column);
            break;
        case FileItemKind::Reserved:
            add(ReadOp::Skip, 4);
            break;
        case FileItemKind::IgnoredFlag:
            add(ReadOp::Skip, 1);
            break;
        case FileItemKind::PageNumber:
            textColumn(ReadOp::PageNumber, item.column);
            break;
        case FileItemKind::DateText:
            textColumn(ReadOp::DateText, item.column);
            break;
        case FileItemKind::JumpMarkPair:
            add(ReadOp::JumpMarkPair, 1);
            for (int column : { kGrafikKindColumn, item.column, item.column + 1 })
                plan.ints.push_back(&table.ints(column));
            break;
        case FileItemKind::Arrows:
            intColumn(ReadOp::Arrows, item.column);
            for (int k = 1; k <= kMaxArrows; ++k) {
                for (int group = 0; group < 4; ++group)
                    plan.ints.push_back(&table.ints(item.column + group * kMaxArrows + k));
            }
            break;
        }
    }
    for (int column : layout.unstoredColumns) {
        // An unstored integer column reads as the 0 its sizing gives it.
        if (table.column(column).kind == ColumnKind::Text)
            plan.unstoredTexts.push_back(&table.texts(column));
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).kind == ColumnKind::Text)
            plan.allTexts.push_back(&table.texts(column));
        else
            plan.allInts.push_back(&table.ints(column));
    }
    plan.intData.resize(plan.ints.size());
    plan.sized = table.ints(0).size();
    if (layout.newGuidColumn >= 0)
        plan.newGuids = &table.texts(layout.newGuidColumn);
    return plan;
}

// A row's bytes walked on the data in hand: each run of items is checked against the end of the
// data on a local pointer, and the reader is moved only where an item is read through it, where
// the bytes in hand run out (a file read in pieces) and at the end of the row, not once per run.
class RowBytes
{
public:
    explicit RowBytes(ByteReader& in)
        : m_in(in)
    {
        resume();
    }
    // The next `count` bytes, or nullptr when fewer are left.
    const char* take(qint64 count)
    {
        if (m_end - m_next < count && !getInHand(count))
            return nullptr;
        const char* bytes = m_next;
        m_next += count;
        return bytes;
    }
    // Where the walk stands and where the data ends, for a run walked on a pointer of its own.
    const char* next() const { return m_next; }
    const char* end() const { return m_end; }
    // Carries on from `next`, a point between next() and end() that a run walked to.
    void moveTo(const char* next) { m_next = next; }
    // Moves the reader to where the walk stands, for an item read through it.
    bool sync()
    {
        const bool moved = m_in.skip(m_next - m_synced);
        m_synced = m_next;
        return moved;
    }
    // Carries on from where the reader stands.
    void resume()
    {
        m_synced = m_next = m_in.inHand();
        m_end = m_in.inHandEnd();
    }
    // Has at least `count` bytes in hand from where the walk stands, reading on when the reader
    // holds fewer; the pointers of before are then stale. False when the data ends first.
    bool getInHand(qint64 count)
    {
        if (!sync() || !m_in.get(count))
            return false;
        resume();
        return true;
    }
    ByteReader& reader() { return m_in; }

private:
    ByteReader& m_in;
    const char* m_synced = nullptr;
    const char* m_next = nullptr;
    const char* m_end = nullptr;
};

// True when `text` holds exactly the `units` little-endian UTF-16 code units at `bytes`.
bool holdsUnits(const QString& text, const char* bytes, qsizetype units)
{
    if (text.size() != units)
        return false;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return std::memcmp(text.constData(), bytes, std::size_t(2 * units)) == 0;
#else
    for (qsizetype k = 0; k < units; ++k) {
        if (text.at(k).unicode() != qFromLittleEndian<quint16>(bytes + 2 * k))
            return false;
    }
    return true;
#endif
}

// What the texts of a section share while it is read.
struct SectionTexts {
    TextBlocks blocks; // the characters of the texts read
    QString previous; // the last text read that was not empty
};

// The text of `units` UTF-16 code units (units > 0) at `bytes`, sharing the string of the text
// read before it or of the text above it in its column when it is equal to one of them. Rows
// repeat their texts (one name in several columns of a row, one type down a run of rows): a
// shared text takes no room of its own.
QString decodeText(const char* bytes, qsizetype units, const TextColumn& column, SectionTexts& texts)
{
    QString& previous = texts.previous;
    if (holdsUnits(previous, bytes, units))
        return previous;
    if (!column.empty() && holdsUnits(column[column.size() - 1], bytes, units))
        return previous = column[column.size() - 1];
    return previous = texts.blocks.fromLittleEndian(bytes, units);
}

// Reads `count` texts into their columns. Most texts of a large file are empty (the slots of
// languages not in use): their zero count is all there is to read, so the run is walked on a
// local pointer and an empty text costs a check of its count and a row added to its column.
bool readTexts(
    RowBytes& bytes, const SectionLayout& layout, SectionTexts& texts, TextColumn* const* columns, int count)
{
    if (layout.byteTexts) {
        ByteReader& in = bytes.reader();
        if (!bytes.sync())
            return false;
        for (int k = 0; k < count; ++k) {
            QString text = read_project_byte_text(in);
            if (text.isEmpty())
                columns[k]->emplace_back();
            else
                columns[k]->push_back(std::move(text));
        }
        bytes.resume();
        return in.ok();
    }
    const char* next = bytes.next();
    const char* end = bytes.end();
    // True when `size` bytes from `next` on are in hand, after reading on if need be.
    auto inHand = [&](qint64 size) {
        if (end - next >= size)
            return true;
        bytes.moveTo(next);
        if (!bytes.getInHand(size))
            return false;
        next = bytes.next();
        end = bytes.end();
        return true;
    };
    for (int k = 0; k < count; ++k) {
        if (!inHand(2))
            return false;
        const quint16 units = qFromLittleEndian<quint16>(next);
        next += 2;
        if (units == 0) {
            columns[k]->emplace_back();
            continue;
        }
        if (!inHand(2 * qint64(units)))
            return false;
        columns[k]->push_back(decodeText(next, units, *columns[k], texts));
        next += 2 * qint64(units);
    }
    bytes.moveTo(next);
    return true;
}

// Reads the fields of one row after its `aktiv` flag: the integers into row `index` of their
// sized columns, the texts appended. False when the data ends early (the columns may then be
// uneven).
bool readRow(ByteReader& in, const SectionLayout& layout, const ReadPlan& plan, SectionTexts& texts, int row,
    std::size_t index)
{
    RowBytes bytes(in);
    auto fail = [&in] {
        in.fail();
        return false;
    };
    for (const ReadStep& step : plan.steps) {
        qint32* const* ints = plan.intData.data() + step.first;
        switch (step.op) {
        case ReadOp::Flags: {
            const char* flags = bytes.take(step.count);
            if (!flags)
                return fail();
            for (int k = 0; k < step.count; ++k)
                ints[k][index] = flags[k] == 1 ? 1 : 0;
            continue;
        }
        case ReadOp::Integers: {
            const char* values = bytes.take(4 * qint64(step.count));
            if (!values)
                return fail();
            for (int k = 0; k < step.count; ++k)
                ints[k][index] = qFromLittleEndian<qint32>(values + 4 * k);
            continue;
        }
        case ReadOp::Skip:
            if (!bytes.take(step.count))
                return fail();
            continue;
        case ReadOp::Texts:
            if (!readTexts(bytes, layout, texts, plan.texts.data() + step.first, step.count))
                return fail();
            continue;
        case ReadOp::DateText:
            if (row == 0)
                plan.texts[step.first]->emplace_back();
            else if (!readTexts(bytes, layout, texts, plan.texts.data() + step.first, 1))
                return fail();
            continue;
        default:
            break;
        }
        // The items below are read through the reader itself.
        if (!bytes.sync())
            return false;
        switch (step.op) {
        case ReadOp::LowByte:
            ints[0][index] = in.u8();
            break;
        case ReadOp::PageNumber:
            plan.texts[step.first]->push_back(pageNumberText(in.i32()));
            break;
        case ReadOp::JumpMarkPair: {
            // The kind is read before the pair in the row; a pair not present stays 0.
            if (ints[0][index] == kJumpMarkKind) {
                ints[1][index] = in.i32();
                ints[2][index] = in.i32();
            }
            break;
        }
        case ReadOp::Arrows: {
            // `pilar` is read before the arrows in the row; the arrows not stored stay 0.
            const int arrows = arrowCount(ints[0][index]);
            for (int k = 0; k < arrows; ++k) {
                qint32* const* arrow = ints + 1 + 4 * k;
                arrow[0][index] = in.u8() == 1 ? 1 : 0;
                for (int v = 1; v <= 3; ++v)
                    arrow[v][index] = in.i32();
            }
            break;
        }
        default:
            break;
        }
        if (!in.ok())
            return false;
        bytes.resume();
    }
    if (!bytes.sync())
        return false;
    for (TextColumn* column : plan.unstoredTexts)
        column->emplace_back();
    if (plan.newGuids)
        plan.newGuids->push_back(new_guid_text());
    return true;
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
    const WritePlan plan = writePlan(layout, table, settings);
    // The section's size is known before its bytes are made, so that it is encoded straight
    // into its place in the stream.
    const qint64 bytes = sectionBytes(layout, table, plan);
    if (bytes < 0) {
        out.fail();
        return false;
    }
    char* const start = out.appendUninitialized(bytes);
    const std::vector<qint32>& aktiv = table.ints(0);
    const int rows = table.rowCount();
    char* o = putI32(start, rows);
    for (int row = 0; row < rows; ++row) {
        *o++ = aktiv[row] == 1 ? 1 : 0;
        if (rowWrittenInFull(layout, aktiv, row))
            o = encodeRow(o, plan, row, settings.projID);
    }
    *o++ = char(layout.tag);
    if (layout.tag == kTextSectionTag)
        o = putI32(o, 0);
    // The size and the encoding walk the same plan; a difference would be a fault of this file.
    if (o != start + bytes)
        out.fail();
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
    const qint64 fit = in.remaining() / minimumActiveRowBytes(layout);
    const int expected = int(std::min({ qint64(rows), fit, cellBudget / columns }));
    table.reserve(expected);
    ReadPlan plan = readPlan(layout, table);
    const std::size_t first = plan.sized;
    const std::size_t reserved = first + std::size_t(expected);
    SectionTexts texts;
    for (qint32 row = 0; row < rows; ++row) {
        const bool active = in.u8() == 1;
        cellBudget -= columns;
        if (!in.ok() || cellBudget < 0)
            return false;
        const std::size_t index = first + std::size_t(row);
        // The sizing stops at the room reserved; only a section of many deleted rows, which
        // take less room than the reserve counts on, goes beyond it and grows the columns.
        if (index >= plan.sized) {
            const std::size_t ahead = index + kRowsPerSizing;
            plan.sizeIntColumns(index < reserved ? std::min(ahead, reserved) : ahead);
        }
        if (active || row == 0 || layout.inactiveRowsInFull) {
            plan.aktiv[index] = active ? 1 : 0;
            if (!readRow(in, layout, plan, texts, row, index))
                return false;
        } else {
            for (TextColumn* column : plan.allTexts)
                column->emplace_back();
        }
    }
    plan.sizeIntColumns(first + std::size_t(rows));
    if (in.u8() != layout.tag || !in.ok())
        return false;
    if (layout.tag == kTextSectionTag && in.i32() != 0)
        return false;
    return in.ok();
}
