// The list page file: header, row layouts of every list id, writer and reader. One layout per
// row record, given as the table columns in file order, drives both the writer and the reader.
#include "formats/list_page_file.h"

#include "model/progress_service.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

namespace
{

// A column of the list data table.
enum class Group { Key, Text, Trans, Num };
struct Col {
    Group group;
    int index;
};
Col K(int i)
{
    return { Group::Key, i };
}
Col N(int i)
{
    return { Group::Num, i };
}

// How the values of one layout line are stored.
enum class Enc {
    Int, // int32 from an integer column (prices and factors too: the table holds them scaled)
    IntText, // int32 from a text column that holds a decimal integer
    Text, // text from a text column
    DecText, // text from a text column that holds a decimal integer (checked when read)
    Flag, // int32 1 or 0 from an integer column; only 1 reads as true
    Trans, // translated group: the slots of the columns interleaved slot by slot
    GravyrTexts, // the 15 engraving text rows, each a translated field
    GravyrNums, // for each text row the four engraving values
    Tag, // the row kind as a constant
};

struct Item {
    Enc enc;
    std::vector<Col> cols;
    qint32 tag = 0;
};

Item ints(std::initializer_list<Col> cols)
{
    return { Enc::Int, cols };
}
Item columnsOf(Enc enc, Group group, std::initializer_list<int> indexes)
{
    Item item { enc, {} };
    for (int i : indexes)
        item.cols.push_back({ group, i });
    return item;
}
Item texts(std::initializer_list<int> c)
{
    return columnsOf(Enc::Text, Group::Text, c);
}
Item intTexts(std::initializer_list<int> c)
{
    return columnsOf(Enc::IntText, Group::Text, c);
}
Item decTexts(std::initializer_list<int> c)
{
    return columnsOf(Enc::DecText, Group::Text, c);
}
Item trans(std::initializer_list<int> c)
{
    return columnsOf(Enc::Trans, Group::Trans, c);
}
Item tag(qint32 kind)
{
    return { Enc::Tag, {}, kind };
}

using Layout = std::vector<Item>;

// What a row reader writes besides the fields: the row kind and, for the table of pages, the
// magic kept with the row.
enum class KindRule { None, Fixed, Placement };
struct RowFormat {
    Layout layout;
    KindRule kindRule = KindRule::None;
    qint32 kind = 0;
};

Layout concat(Layout a, const Layout& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Layout& connectionLayout()
{
    static const Layout l { texts({ 10 }), ints({ N(0), N(1), N(2), N(3) }), texts({ 11, 12 }),
        ints({ N(8), N(9), N(10) }), texts({ 14, 15, 16, 18, 20 }), ints({ N(4), N(5), N(6), N(7) }),
        texts({ 21, 22 }), ints({ N(11), N(12), N(13) }), texts({ 24, 25, 26, 28, 30, 31, 32, 33, 34 }),
        trans({ 2, 3 }), intTexts({ 37 }), texts({ 38 }), trans({ 1 }),
        texts({ 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50 }) };
    return l;
}

const Layout& cableCoreListLayout()
{
    static const Layout l { texts({ 0, 1, 2, 3 }), trans({ 1 }), intTexts({ 6 }), texts({ 7 }),
        ints({ N(17), N(18) }), texts({ 10, 11, 12, 13 }), intTexts({ 14 }), texts({ 15, 16 }),
        trans({ 2, 3, 4 }), texts({ 20, 21, 22, 23, 24, 25, 26, 27, 28 }), intTexts({ 29 }),
        texts({ 30, 31, 32, 33, 40, 41, 43, 44 }), ints({ N(8), N(9), N(10) }), texts({ 50, 51, 53, 54 }),
        ints({ N(11), N(12), N(13) }) };
    return l;
}

// Sub-table A up to t1229; the cable list's main rows continue from there with their core.
const Layout& cableLayoutHead()
{
    static const Layout l { ints({ K(2), K(3), K(4) }), texts({ 0, 1, 2, 3 }), trans({ 3 }), intTexts({ 6 }),
        texts({ 10, 11, 12, 13 }), intTexts({ 14 }), texts({ 15, 16 }), trans({ 0, 1, 2 }),
        texts({ 20, 21, 22, 23, 24, 25, 26, 27, 28 }), intTexts({ 29 }) };
    return l;
}

const Layout& cableCoreLayout()
{
    static const Layout l { ints({ K(4) }), texts({ 40, 41, 42, 43, 45, 46 }), ints({ N(8), N(9), N(10) }),
        texts({ 48, 50, 51, 52, 53, 55, 56 }), ints({ N(11), N(12), N(13) }), texts({ 58, 60, 61, 62 }),
        ints({ N(14), N(15), N(16) }) };
    return l;
}

const Layout& cableMainLayout()
{
    static const Layout l = concat(cableLayoutHead(),
        { texts({ 30, 31, 32, 33, 40, 41, 42, 43, 45, 46 }), ints({ N(8), N(9), N(10) }),
            texts({ 48, 50, 51, 52, 53, 55, 56 }), ints({ N(11), N(12), N(13) }), texts({ 58, 60 }),
            ints({ N(0) }), texts({ 61, 62 }), ints({ N(14), N(15), N(16) }) });
    return l;
}

const Layout& componentLayout()
{
    static const Layout l { texts({ 0, 1, 2, 3 }), ints({ N(0), N(8), N(9), N(10) }), texts({ 5 }),
        ints({ K(2) }), decTexts({ 10 }), trans({ 1 }), texts({ 12, 13 }), trans({ 4, 5 }), trans({ 2, 3 }),
        ints({ K(3) }), texts({ 18, 19, 20, 21 }), decTexts({ 22, 23 }), ints({ N(2) }),
        texts({ 25, 26, 27 }), ints({ N(1) }), texts({ 28, 24, 29, 30 }), decTexts({ 31 }), ints({ N(3) }),
        texts({ 32, 33 }) };
    return l;
}

// The component part of the spare-parts list and the bill of materials by placement, from the
// component on.
const Layout& componentTailLayout()
{
    static const Layout l { ints({ K(2) }), trans({ 1 }), texts({ 12, 13 }), trans({ 4, 5, 2, 3 }),
        ints({ K(3) }), texts({ 18, 19, 20, 21 }), intTexts({ 22, 23 }), ints({ N(2) }),
        texts({ 25, 26, 27 }), ints({ N(1) }), texts({ 28, 24, 29, 30 }), intTexts({ 31 }), ints({ N(3) }),
        texts({ 32, 33 }) };
    return l;
}

const Layout& revisionLayout()
{
    static const Layout l { texts({ 0 }), trans({ 1, 2 }), texts({ 3, 4, 5 }), ints({ N(17) }),
        texts({ 6, 7 }), ints({ N(8), N(9), N(10) }), texts({ 8 }) };
    return l;
}

const Layout& engravingLayout()
{
    static const Layout l { ints({ N(0), N(1), N(2), N(3), N(4), N(5), N(6), N(7), K(2), K(3) }),
        { Enc::Flag, { K(4) } }, texts({ 0, 1, 2, 3, 4 }), ints({ N(8), N(9), N(10) }), trans({ 1 }),
        intTexts({ 6 }), { Enc::GravyrTexts, {} }, texts({ 20 }), trans({ 2, 3 }), ints({ N(11) }),
        intTexts({ 24 }), texts({ 23 }), trans({ 4, 5 }), { Enc::GravyrNums, {} } };
    return l;
}

Layout supplierLayout(qint32 kind)
{
    return { ints({ K(2) }), trans({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }), intTexts({ 11 }), ints({ N(0) }),
        texts({ 12 }), ints({ N(1) }), texts({ 13, 14, 15, 18, 19 }), tag(kind) };
}

const Layout& partsItemLayout()
{
    static const Layout l { ints({ N(0), K(2) }), ints({ N(1) }), intTexts({ 20 }), trans({ 1 }),
        texts({ 22, 23 }), trans({ 4, 5 }), trans({ 2, 3 }), ints({ N(2) }), texts({ 28, 29, 30, 31 }),
        intTexts({ 32, 33, 34 }), texts({ 35, 36, 37, 38, 39, 40 }), intTexts({ 41 }), ints({ N(3) }),
        texts({ 42, 43 }), intTexts({ 44 }), texts({ 45 }), tag(kListaKindPartsItem) };
    return l;
}

const Layout& ioLayout()
{
    static const Layout l { texts({ 0, 1, 2, 3 }), ints({ N(8), N(9), N(10) }), texts({ 5, 10 }),
        ints({ N(11), N(12), N(13) }), texts({ 20, 21, 22 }), trans({ 1 }) };
    return l;
}

// The duct list and (without its last value) the DIN rail list.
const Layout& ductLayout()
{
    static const Layout l { decTexts({ 0, 1 }), texts({ 2 }), ints({ K(2) }), texts({ 10 }), trans({ 1 }),
        decTexts({ 12, 13 }) };
    return l;
}

const Layout& railLayout()
{
    static const Layout l { decTexts({ 0, 1 }), texts({ 2 }), ints({ K(2) }), texts({ 10 }), trans({ 1 }),
        decTexts({ 12 }) };
    return l;
}

const Layout& wireItemLayout()
{
    static const Layout l { ints({ N(0), N(4), K(2) }), ints({ N(6) }), intTexts({ 20 }),
        texts({ 21, 22, 23, 24, 25, 26 }), ints({ N(2) }), texts({ 28 }), intTexts({ 29, 30, 31 }),
        texts({ 32, 33, 34, 35, 36 }), intTexts({ 37 }), texts({ 38 }), trans({ 1 }), texts({ 41 }),
        tag(kListaKindWireItem) };
    return l;
}

const Layout& cableItemLayout()
{
    static const Layout l { ints({ N(0), N(4), K(2) }), ints({ N(1) }), intTexts({ 20 }),
        texts({ 21, 22, 23, 24 }), ints({ N(5) }), intTexts({ 25 }), texts({ 26, 27 }), trans({ 1, 2 }),
        texts({ 31 }), intTexts({ 32, 33, 34 }), texts({ 35, 36, 37, 38, 39, 40 }), intTexts({ 41 }),
        texts({ 42, 44 }), tag(kListaKindCableItem) };
    return l;
}

// The table of pages; `transBase` is its first translated column (1 in listaTable, 0 in
// listaTable73).
Layout pagesLayout(int transBase)
{
    return { ints({ K(4), K(2) }), texts({ 0, 1, 2 }), ints({ N(0) }), texts({ 3 }),
        ints({ N(1), N(2), N(3) }), trans({ transBase, transBase + 1 }), texts({ 9, 10, 11, 12, 13, 14 }) };
}

const Layout& spareLayout()
{
    static const Layout l = concat({ intTexts({ 0, 1 }) }, componentTailLayout());
    return l;
}

const Layout& placementLayout()
{
    static const Layout l = concat({ intTexts({ 0, 1 }), texts({ 2, 3, 4, 5 }),
                                       ints({ N(0), N(8), N(9), N(10) }), texts({ 7 }), intTexts({ 8, 9 }) },
        componentTailLayout());
    return l;
}

bool isCompanyList(qint32 listId)
{
    return listId == 17 || listId == 71 || listId == 72;
}

qint32 supplierKind(qint32 listId)
{
    return listId * 1000 + 1;
}

qint32 itemKind(qint32 listId)
{
    return listId * 1000 + 2;
}

// The row format of list `listId`: `second` asks for the second-kind rows of a company list.
// nullopt for a list id without a layout.
std::optional<RowFormat> rowFormat(qint32 listId, bool second, int pagesTransBase)
{
    switch (listId) {
    case 10:
    case 16:
        return RowFormat { connectionLayout() };
    case 11:
        return RowFormat { cableCoreListLayout(), KindRule::Fixed, kListaKindCableCore };
    case 12:
        return RowFormat { cableMainLayout(), KindRule::Fixed, kListaKindCableMain };
    case kListaIdCableA:
        return RowFormat { concat(cableLayoutHead(), { texts({ 30, 31, 32, 33 }) }), KindRule::Fixed,
            kListaKindCableA };
    case kListaIdCableB:
        return RowFormat { cableCoreLayout(), KindRule::Fixed, kListaKindCableB };
    case 13:
        return RowFormat { componentLayout() };
    case 14:
        return RowFormat { revisionLayout() };
    case 15:
        return RowFormat { engravingLayout() };
    case 17:
    case 71:
    case 72: {
        if (!second)
            return RowFormat { supplierLayout(supplierKind(listId)), KindRule::Fixed, supplierKind(listId) };
        const Layout& items = listId == 17 ? partsItemLayout()
            : listId == 71                 ? wireItemLayout()
                                           : cableItemLayout();
        return RowFormat { items, KindRule::Fixed, itemKind(listId) };
    }
    case 18:
        return RowFormat { ioLayout() };
    case 19:
        return RowFormat { ductLayout() };
    case 70:
        return RowFormat { railLayout() };
    case 73:
        return RowFormat { pagesLayout(pagesTransBase) };
    case 74:
        return RowFormat { spareLayout() };
    case 75:
        return RowFormat { placementLayout(), KindRule::Placement };
    default:
        return std::nullopt;
    }
}

bool hasSecondCount(qint32 listId)
{
    return isCompanyList(listId) || listId == 75;
}

qint32 magicFor(qint32 listId)
{
    if (listId == 73)
        return listaMagic_pages;
    if ((listId >= 10 && listId <= 19) || (listId >= 70 && listId <= 79) || listId == kListaIdCableA)
        return listaMagic_translated;
    return listaMagic_oneLang;
}

// ---- writing ----

qint32& intColumn(ListaTable& t, Col c, int row)
{
    return c.group == Group::Key ? t.key(c.index, row) : t.num(c.index, row);
}

qint32 intValue(const ListaTable& t, Col c, int row)
{
    return c.group == Group::Key ? t.key(c.index, row) : t.num(c.index, row);
}

// The bytes of a list page file as they are encoded, stored in place in one buffer: a row holds
// hundreds of small values, most of them empty texts, and a call per value to grow and append
// would cost more than the value itself. The buffer grows geometrically and its new room is
// never filled before it is written. Given a sink, the buffer hands it every whole piece of the
// file it holds after a row and keeps only the rest, so that a large list's file never stands
// whole in memory (a file of tens of megabytes would be fresh memory touched page by page).
class FileBytes
{
public:
    // Takes `size` bytes of the file; false when they cannot be written.
    using Sink = std::function<bool(const char* data, qsizetype size)>;
    FileBytes() = default;
    explicit FileBytes(Sink sink)
        : m_sink(std::move(sink))
    {
    }

    void i32(qint32 v) { qToLittleEndian(quint32(v), room(4)); }
    // A 16-bit count and the UTF-16 units; false for a text longer than 65,535 units.
    bool string16(const QString& v)
    {
        const qsizetype n = v.size();
        if (n > 0xFFFF)
            return false;
        char* at = room(2 + 2 * n);
        qToLittleEndian(quint16(n), at);
        if (n > 0)
            qToLittleEndian<quint16>(v.constData(), n, at + 2);
        return true;
    }
    // After a row: the whole pieces held go to the sink. False when the sink failed.
    bool rowDone()
    {
        if (!m_sink || used() < kFileWritePieceBytes)
            return true;
        const qsizetype whole = used() - used() % kFileWritePieceBytes;
        if (!m_sink(m_bytes.constData(), whole))
            return false;
        const qsizetype rest = used() - whole;
        std::memmove(m_bytes.data(), m_bytes.constData() + whole, size_t(rest));
        m_at = m_bytes.data() + rest;
        return true;
    }
    // At the end: what is left goes to the sink.
    bool finish() { return !m_sink || m_sink(m_bytes.constData(), used()); }
    // The bytes written (without a sink), handed over.
    QByteArray take()
    {
        m_bytes.resize(used());
        m_at = m_end = nullptr;
        return std::move(m_bytes);
    }

private:
    qsizetype used() const { return m_at ? m_at - m_bytes.constData() : 0; }
    // The next `n` bytes of the buffer, to be written by the caller.
    char* room(qsizetype n)
    {
        if (m_end - m_at < n)
            grow(n);
        char* at = m_at;
        m_at += n;
        return at;
    }
    void grow(qsizetype n)
    {
        const qsizetype at = used();
        m_bytes.resize(std::max({ at + n, 2 * m_bytes.size(), qsizetype(64 * 1024) }));
        m_at = m_bytes.data() + at;
        m_end = m_bytes.data() + m_bytes.size();
    }

    Sink m_sink;
    QByteArray m_bytes; // sized to its room; the bytes written end at m_at
    char* m_at = nullptr;
    char* m_end = nullptr;
};

bool writeRow(FileBytes& w, const ListaTable& t, int row, const Layout& layout, bool translated)
{
    for (const Item& item : layout) {
        switch (item.enc) {
        case Enc::Int:
        case Enc::Flag:
            for (Col c : item.cols)
                w.i32(intValue(t, c, row));
            break;
        case Enc::IntText:
            for (Col c : item.cols) {
                const std::optional<qint32> v = parse_lista_decimal(t.text(c.index, row));
                if (!v)
                    return false;
                w.i32(*v);
            }
            break;
        case Enc::Text:
        case Enc::DecText:
            for (Col c : item.cols) {
                // A decimal text that holds no number would make the file unreadable.
                if (item.enc == Enc::DecText && !parse_lista_decimal(t.text(c.index, row)))
                    return false;
                if (!w.string16(t.text(c.index, row)))
                    return false;
            }
            break;
        case Enc::Trans: {
            // The group's cells are looked up once, then written slot by slot.
            std::array<const ListaTransCell*, kListaTransColumns> cells {};
            const size_t n = item.cols.size();
            for (size_t i = 0; i < n; ++i)
                cells[i] = &t.trans(item.cols[i].index, row);
            for (int s = 0; s < (translated ? kTranslationSlots : 1); ++s) {
                for (size_t i = 0; i < n; ++i) {
                    if (!w.string16((*cells[i])[s]))
                        return false;
                }
            }
            break;
        }
        case Enc::GravyrTexts:
            for (int line = 1; line <= kListaGravyrRows; ++line) {
                const ListaTransCell& cell = t.gravyrText(line, row);
                for (int s = 0; s < (translated ? kTranslationSlots : 1); ++s) {
                    if (!w.string16(cell[s]))
                        return false;
                }
            }
            break;
        case Enc::GravyrNums:
            for (int line = 1; line <= kListaGravyrRows; ++line) {
                for (int g = 0; g < kListaGravyrNumGroups; ++g)
                    w.i32(t.gravyrNum(g, line, row));
            }
            break;
        case Enc::Tag:
            w.i32(item.tag);
            break;
        }
    }
    return true;
}

// ---- reading ----

// Reads one row into the new last row of listaTable; false when the data runs out, a decimal
// text holds no number or a kind tag does not match.
bool readRow(
    ByteReader& r, const RowFormat& format, bool translated, qint32 projID, qint32 magic, qint32 listId)
{
    ListaTable& t = listaTable();
    const int row = t.appendRow();
    for (const Item& item : format.layout) {
        switch (item.enc) {
        case Enc::Int:
            for (Col c : item.cols)
                intColumn(t, c, row) = r.i32();
            break;
        case Enc::Flag:
            for (Col c : item.cols)
                intColumn(t, c, row) = r.i32() == 1 ? 1 : 0;
            break;
        case Enc::IntText:
            for (Col c : item.cols)
                t.text(c.index, row) = QString::number(r.i32());
            break;
        case Enc::Text:
            for (Col c : item.cols)
                t.text(c.index, row) = r.string16();
            break;
        case Enc::DecText:
            for (Col c : item.cols) {
                t.text(c.index, row) = r.string16();
                if (r.ok() && !parse_lista_decimal(t.text(c.index, row)))
                    return false;
            }
            break;
        case Enc::Trans:
            for (int s = 0; s < (translated ? kTranslationSlots : 1); ++s) {
                for (Col c : item.cols)
                    t.trans(c.index, row)[s] = r.string16();
            }
            break;
        case Enc::GravyrTexts:
            for (int line = 1; line <= kListaGravyrRows; ++line) {
                for (int s = 0; s < (translated ? kTranslationSlots : 1); ++s)
                    t.gravyrText(line, row)[s] = r.string16();
            }
            break;
        case Enc::GravyrNums:
            for (int line = 1; line <= kListaGravyrRows; ++line) {
                for (int g = 0; g < kListaGravyrNumGroups; ++g)
                    t.gravyrNum(g, line, row) = r.i32();
            }
            break;
        case Enc::Tag:
            if (r.i32() != item.tag)
                return false;
            break;
        }
        if (!r.ok())
            return false;
    }
    t.key(0, row) = projID;
    if (format.kindRule == KindRule::Fixed)
        t.key(1, row) = format.kind;
    else if (format.kindRule == KindRule::Placement)
        t.key(1, row) = t.text(0, row).toInt() >= 1 ? kListaKindPlacementHead : kListaKindPlacementRow;
    if (listId == 73)
        t.key(3, row) = translated ? magic : listaMagic_translated;
    return true;
}

// Reads past one row without keeping it, checking what readRow checks; false as readRow.
bool skipRow(ByteReader& r, const RowFormat& format, bool translated)
{
    const int slots = translated ? kTranslationSlots : 1;
    const auto skipTexts = [&r](qsizetype count) {
        for (qsizetype i = 0; i < count && r.ok(); ++i)
            r.skip(2 * qint64(r.u16()));
    };
    for (const Item& item : format.layout) {
        const qsizetype columns = qsizetype(item.cols.size());
        switch (item.enc) {
        case Enc::Int:
        case Enc::Flag:
        case Enc::IntText:
            r.skip(4 * qint64(columns));
            break;
        case Enc::Text:
            skipTexts(columns);
            break;
        case Enc::DecText:
            for (qsizetype i = 0; i < columns && r.ok(); ++i) {
                if (!parse_lista_decimal(r.string16()) && r.ok())
                    return false;
            }
            break;
        case Enc::Trans:
            skipTexts(columns * slots);
            break;
        case Enc::GravyrTexts:
            skipTexts(qsizetype(kListaGravyrRows) * slots);
            break;
        case Enc::GravyrNums:
            r.skip(4 * qint64(kListaGravyrRows) * kListaGravyrNumGroups);
            break;
        case Enc::Tag:
            if (r.i32() != item.tag)
                return false;
            break;
        }
        if (!r.ok())
            return false;
    }
    return true;
}

// The rows of a file kept in listaTable: those from `first` to before `end` (of the first
// kind); the others are read past.
struct RowWindow {
    qint32 first = 0;
    qint32 end = std::numeric_limits<qint32>::max();
    bool keeps(qint32 row) const { return row >= first && row < end; }
};

// Rows between two positions a row index keeps.
constexpr qint32 kRowIndexStride = 64;

// Where the rows of the first kind of a list page file start, every kRowIndexStride-th of them,
// and where they end: taken while the whole file is read and checked, so that a later sheet
// of the same, unchanged file seeks to its own rows and past the others.
struct RowIndex {
    std::vector<qint64> starts;
    qint64 end = 0;
};

// Reads `count` rows of one format, keeping those `window` keeps; false at the first row that
// cannot be read. With `index`, the position of every kRowIndexStride-th row goes into it.
bool readRows(ByteReader& r, qint32 count, const std::optional<RowFormat>& format, bool translated,
    qint32 projID, qint32 magic, qint32 listId, const ListaFileStep& step, RowWindow window = {},
    RowIndex* index = nullptr)
{
    if (count > 0 && !format)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (index && i % kRowIndexStride == 0)
            index->starts.push_back(r.pos());
        if (!(window.keeps(i) ? readRow(r, *format, translated, projID, magic, listId)
                              : skipRow(r, *format, translated)))
            return false;
        if (step)
            step();
    }
    if (index)
        index->end = r.pos();
    return true;
}

// Reads the rows `window` keeps of `count` rows of one format whose positions `index` holds:
// from the indexed row before the window's first, to the window's end, then on to where the
// rows end. False as readRows, or when the index does not fit the count.
bool readIndexedRows(ByteReader& r, const RowIndex& index, qint32 count, const std::optional<RowFormat>& format,
    bool translated, qint32 projID, qint32 magic, qint32 listId, const ListaFileStep& step, RowWindow window)
{
    const qint32 first = std::clamp(window.first, 0, count);
    const qint32 end = std::clamp(window.end, first, count);
    const std::size_t at = std::size_t(first / kRowIndexStride);
    if (index.starts.size() != std::size_t((qint64(count) + kRowIndexStride - 1) / kRowIndexStride))
        return false;
    if (first == end)
        return r.seek(index.end);
    const qint32 from = qint32(at) * kRowIndexStride;
    return r.seek(index.starts[at])
        && readRows(r, end - from, format, translated, projID, magic, listId, step, { first - from })
        && r.seek(index.end);
}

// The row index of a list page file whose sheets were read, and the file as it was then.
struct KeptRowIndex {
    QString path;
    qint32 listId = 0;
    qint32 projID = 0;
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    RowIndex rows;
};

// The row indexes of the files whose sheets were read last: a list page's sheets are read one
// after the other, those of a cable list from two files.
constexpr std::size_t kKeptRowIndexes = 4;
std::vector<KeptRowIndex>& keptRowIndexes()
{
    static std::vector<KeptRowIndex> indexes;
    return indexes;
}

// The kept row index of list `listId`'s file at `path`: the one taken of the file when it is
// the same file still (size and times unchanged), else an empty one that the next read fills.
RowIndex& rowIndexOf(const QString& path, qint32 listId, qint32 projID)
{
    const QFileInfo file(path);
    KeptRowIndex now { path, listId, projID, file.size(), file.lastModified(),
        file.fileTime(QFileDevice::FileMetadataChangeTime), {} };
    std::vector<KeptRowIndex>& indexes = keptRowIndexes();
    const auto same = [&now](const KeptRowIndex& kept) {
        return kept.path == now.path && kept.listId == now.listId && kept.projID == now.projID;
    };
    auto it = std::find_if(indexes.begin(), indexes.end(), same);
    if (it != indexes.end()) {
        // The file's index moves to the end, where the least recently read goes from the front.
        std::rotate(it, it + 1, indexes.end());
        KeptRowIndex& kept = indexes.back();
        if (kept.size != now.size || kept.modified != now.modified || kept.changed != now.changed)
            kept = std::move(now);
        return kept.rows;
    }
    if (indexes.size() == kKeptRowIndexes)
        indexes.erase(indexes.begin());
    indexes.push_back(std::move(now));
    return indexes.back().rows;
}

// Forgets the row index of the file at `path`, which is written anew.
void forgetRowIndex(const QString& path)
{
    std::vector<KeptRowIndex>& indexes = keptRowIndexes();
    std::erase_if(indexes, [&path](const KeptRowIndex& kept) { return kept.path == path; });
}

// Rows read between two holds of a running job's progress bars.
constexpr int kRowsPerHold = 64;

// The header of a list page file: magic, project, list id, first count and, for the lists
// with two row kinds, the second count.
struct ListaFileHead {
    qint32 magic = 0;
    qint32 count = 0;
    qint32 secondCount = 0;

    bool tooLarge() const { return qint64(count) + qMax(secondCount, 0) > kListaMaxRows; }
};
// The most bytes a header takes.
constexpr qint64 kListaHeadBytes = 20;

// The header when it is one of list `listId` of project `projID` with rows; else nullopt.
std::optional<ListaFileHead> readHead(ByteReader& r, qint32 listId, qint32 projID)
{
    ListaFileHead head;
    head.magic = r.i32();
    const qint32 fileProject = r.i32();
    const qint32 fileList = r.i32();
    head.count = r.i32();
    head.secondCount = hasSecondCount(fileList) ? r.i32() : 0;
    if (!r.ok()
        || (head.magic != listaMagic_oneLang && head.magic != listaMagic_translated
            && head.magic != listaMagic_pages)
        || fileProject != projID || fileList != listId || head.count <= 0)
        return std::nullopt;
    return head;
}

// True when the file at `path` is past the bounds a list page reads: larger than
// kListaMaxFileBytes, or its header claims more than kListaMaxRows rows. Only the header is read.
bool pastTheBounds(const QString& path, qint32 listId, qint32 projID)
{
    QFile file(path);
    if (!openRegularFile(file))
        return false;
    if (file.size() > kListaMaxFileBytes)
        return true;
    ByteReader r(file.read(kListaHeadBytes));
    const std::optional<ListaFileHead> head = readHead(r, listId, projID);
    return head && head->tooLarge();
}

// The key under which the loaded rows are remembered: both sub-tables of a cable list page
// stand in the table together once B has been read.
qint32 loadedKey(qint32 listId)
{
    return listId == kListaIdCableA ? kListaIdCableB : listId;
}

// The answer for a page whose rows are loaded already.
qint32 loadedCount(qint32 listId, qint32& magic)
{
    ListaTables& tables = listaTables();
    if (listId == kListaIdCableA)
        return tables.lista_rowCountA;
    if (listId == kListaIdCableB)
        return tables.lista_rowCountB;
    if (isCompanyList(listId))
        return count_lista_rows_of_kind(supplierKind(listId));
    const int rows = tables.listaTable.rowCount();
    if (listId == 73 && rows > 0)
        magic = tables.listaTable.key(3, 0);
    return rows;
}

// Encodes the header and rows of `table` as the file of list `listId` into `w`, with a step
// per row; false when a row cannot be stored or the sink fails.
bool encodeFile(FileBytes& w, const ListaTable& table, qint32 listId, qint32 count, qint32 projID,
    const ListaFileStep& step)
{
    const int rows = table.rowCount();
    // The header: magic, project, list id, first count and, for the lists with two row kinds
    // and the bill of materials by placement, the second count.
    w.i32(magicFor(listId));
    w.i32(projID);
    w.i32(listId);
    w.i32(count == -1 ? rows : count);
    if (hasSecondCount(listId)) {
        qint32 second = 0;
        if (count != -1)
            second = isCompanyList(listId) ? rows - count : count_lista_numbered_rows(table);
        w.i32(second);
    }
    const int pagesTransBase = table.transColumns() == 2 ? 0 : 1;
    const std::optional<RowFormat> first = rowFormat(listId, false, pagesTransBase);
    const std::optional<RowFormat> second = rowFormat(listId, true, pagesTransBase);
    for (int row = 0; row < rows && first; ++row) {
        if (step)
            step();
        const qint32 kind = table.key(1, row);
        const RowFormat* format = &*first;
        if (isCompanyList(listId)) {
            if (kind == itemKind(listId))
                format = &*second;
            else if (kind != supplierKind(listId))
                continue;
        } else if ((listId == 11 || listId == kListaIdCableA || listId == kListaIdCableB)
            && kind != first->kind) {
            // The cable core list and the cable list's sub-tables take only the rows of their kind.
            continue;
        }
        if (!writeRow(w, table, row, format->layout, listId != kListaIdCableB) || !w.rowDone())
            return false;
    }
    w.i32(listaFile_endMark);
    return w.finish();
}

// Writes `table` as the file of list `listId` of `page`, through a temporary file that takes
// the file's name only once every row is written and flushed: the rows go to it as they are
// encoded, a piece at a time.
bool writeTableFile(
    const ListaTable& table, qint32 page, qint32 listId, qint32 count, const ListaFileStep& step)
{
    const QString path = lista_file_name(page, listId);
    if (path.isEmpty())
        return false;
    forgetRowIndex(path);
    FileReplacement file(path);
    FileBytes bytes([&](const char* data, qsizetype size) { return file.append(data, size, step); });
    const bool written = file.open()
        && encodeFile(bytes, table, listId, count, doc().projectSetting.projID, step) && file.finish()
        && file.commit();
    listaTables().lista_writeFailure = written ? FileFailure {} : FileFailure { path, file.error() };
    return written;
}

} // namespace

QString lista_file_name(qint32 page, qint32 listId)
{
    const QString folder = doc().projectSetting.nuBibliotek;
    if (folder.isEmpty())
        return {};
    const char* suffix = listId == kListaIdCableA || listId == 73 ? "A" : listId == kListaIdCableB ? "B" : "";
    return folder + QStringLiteral("Data/P") + QString::number(page) + QLatin1String(suffix)
        + QStringLiteral(".qlp21");
}

std::optional<QByteArray> encode_lista_file(
    const ListaTable& table, qint32 listId, qint32 count, qint32 projID, const ListaFileStep& step)
{
    FileBytes w;
    if (!encodeFile(w, table, listId, count, projID, step))
        return std::nullopt;
    return w.take();
}

namespace
{

// Parses a list page file of `listId` for the project `projID` from `r` and appends the rows
// `window` keeps to listaTable, as decode_lista_file. With `index` holding the file's row
// positions the first kind's rows outside the window are sought past, not read; with an empty
// `index` they are read, and their positions go into it.
qint32 decodeFile(ByteReader& r, qint32 listId, qint32 projID, qint32& magic, const ListaFileStep& step,
    bool* tooLarge, RowWindow window, RowIndex* index = nullptr)
{
    magic = 0;
    if (tooLarge)
        *tooLarge = false;
    ListaTable& table = listaTable();
    const int rowsBefore = table.rowCount();
    const std::optional<ListaFileHead> head = readHead(r, listId, projID);
    if (!head)
        return 0;
    if (head->tooLarge()) {
        if (tooLarge)
            *tooLarge = true;
        return 0;
    }
    const bool translated = head->magic != listaMagic_oneLang;
    std::optional<RowFormat> first = rowFormat(listId, false, 1);
    // The bill of materials by placement is stored in the translated layout only.
    if (listId == 75 && !translated)
        first.reset();
    const bool indexed = index && !index->starts.empty();
    bool ok = indexed
        ? readIndexedRows(r, *index, head->count, first, translated, projID, head->magic, listId, step, window)
        : readRows(r, head->count, first, translated, projID, head->magic, listId, step, window, index);
    if (ok && isCompanyList(listId))
        ok = readRows(
            r, head->secondCount, rowFormat(listId, true, 1), translated, projID, head->magic, listId, step);
    if (ok)
        ok = r.i32() == listaFile_endMark && r.ok();
    if (!ok) {
        table.truncate(rowsBefore);
        return 0;
    }
    magic = head->magic;
    return head->count;
}

// Reads the file of list `listId` of `page` into listaTable as read_lista_file does, keeping
// the rows `window` keeps; the table is marked as holding the page's rows only when it keeps
// them all. The file is read a piece at a time: a file of hundreds of megabytes never stands
// whole in memory. With `indexed`, the rows outside the window are sought past once the file's
// row index is taken (on its first such read).
qint32 loadFile(
    qint32 page, qint32 listId, qint32& magic, const ListaFileStep& step, RowWindow window, bool indexed = false)
{
    ListaTables& tables = listaTables();
    if (listId == kListaIdCableA)
        tables.lista_rowCountA = 0;
    if (listId == kListaIdCableB)
        tables.lista_rowCountB = 0;
    // Sub-table B rows are appended behind the A rows read before them.
    if (listId != kListaIdCableB)
        clear_listaTable();
    const QString path = lista_file_name(page, listId);
    if (path.isEmpty())
        return 0;
    // Refused from its size and header, before its rows take any memory.
    if (pastTheBounds(path, listId, doc().projectSetting.projID)) {
        tables.lista_refusedFile = path;
        return 0;
    }
    RowIndex* index = indexed ? &rowIndexOf(path, listId, doc().projectSetting.projID) : nullptr;
    std::optional<ByteReader> file = ByteReader::streamFile(path);
    if (!file)
        return 0;
    // A page of thousands of rows read inside a running job (a print, an export) keeps the
    // job's window painted and answering while it is read, when the caller steps no bar itself.
    int rowsRead = 0;
    const ListaFileStep holdBars = [&rowsRead] {
        if (++rowsRead % kRowsPerHold == 0)
            utskriftProgress().holdBars();
    };
    const qint32 count = decodeFile(
        *file, listId, doc().projectSetting.projID, magic, step ? step : holdBars, nullptr, window, index);
    if (count == 0) {
        if (index)
            forgetRowIndex(path);
        return 0;
    }
    if (listId == kListaIdCableA)
        tables.lista_rowCountA = count;
    else if (window.first == 0 && window.end >= count)
        set_lista_loaded(page, loadedKey(listId));
    if (listId == kListaIdCableB)
        tables.lista_rowCountB = count;
    return count;
}

} // namespace

qint32 decode_lista_file(const QByteArray& bytes, qint32 listId, qint32 projID, qint32& magic,
    const ListaFileStep& step, bool* tooLarge)
{
    ByteReader r(bytes);
    return decodeFile(r, listId, projID, magic, step, tooLarge, {});
}

qint32 read_lista_file(qint32 page, qint32 listId, qint32& magic, const ListaFileStep& step)
{
    magic = 0;
    const ListaTables& tables = listaTables();
    // The table holds this page's rows of this list already: answer from it.
    if (page == tables.lista_loadedPageID && loadedKey(listId) == tables.lista_loadedListID)
        return loadedCount(listId, magic);
    return loadFile(page, listId, magic, step, {});
}

ListaSheetRows read_lista_sheet_rows(qint32 page, qint32 listId, qint32 first, qint32 rows)
{
    const ListaTables& tables = listaTables();
    qint32 magic = 0;
    if (page == tables.lista_loadedPageID && loadedKey(listId) == tables.lista_loadedListID)
        return { loadedCount(listId, magic), first };
    const qint32 end = qint32(std::min<qint64>(qint64(first) + rows, std::numeric_limits<qint32>::max()));
    return { loadFile(page, listId, magic, {}, { first, end }, true), 0 };
}

bool write_lista_file(qint32 page, qint32 listId, qint32 count, const ListaFileStep& step)
{
    return writeTableFile(listaTable(), page, listId, count, step);
}

bool write_lista73_file(qint32 page, qint32 count, const ListaFileStep& step)
{
    return writeTableFile(listaTables().listaTable73, page, 73, count, step);
}
