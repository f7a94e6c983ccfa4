// Object blocks: what store_symbib writes per type, what the reader gives back, and how cutting
// blocks out of the stream keeps every index position right.
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "library_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr int kSlot = 1;

// The library slots are shared state, so they are reset both before and after each test.
class SymbibObjectBlocks : public ::testing::Test
{
protected:
    void SetUp() override { symbib_reset_state(); }
    void TearDown() override { symbib_reset_state(); }

    // Copies an object's bytes from its index position up to the computed block end, so comparing
    // them checks the block's length as well as its content. The id must be a valid index, as it
    // is used unchecked.
    static QByteArray blockOf(qint32 id)
    {
        const symbib_slot& s = symbibSlot(kSlot);
        const qint64 start = s.index[size_t(id)].streamPosition;
        return s.stream.mid(start, symbib_object_block_end(kSlot, id) - start);
    }
};

// Builds the start that the expected blocks here share: id, name, first description and type. The
// status is not among these bytes; it is kept in the index entry. The caller appends the sections
// that depend on the type and the closing marker.
ByteWriter head(qint32 id, const symbolBib_v200& h)
{
    ByteWriter w;
    w.writeI32(id);
    w.writeString16(h.symbolNamn);
    w.writeString16(h.beskrivning[0]);
    w.writeI32(h.typ);
    return w;
}

} // namespace

TEST_F(SymbibObjectBlocks, ComponentCarriesOneTranslationEntryPerLanguageSlot)
{
    // Each pair is a language slot and its language code: slot 3 holds code 44 and slot 7 holds
    // code 49.
    makeLibrary(kSlot, { { 3, 44 }, { 7, 49 } });
    symbolBib_v200 h = newHeader(191, QStringLiteral("K1"));
    h.info_connections = 11;
    h.info_groups = 12;
    h.info_editable = 13;
    // This value and info_ioPunkter2 are not written into the block; they travel in the index
    // entry, at start_E1[2] and start_E1[8], as checked below.
    h.info_groupAntal[2] = 22;
    h.info_ioPunkter2 = 8;
    h.beskrivning[3] = QStringLiteral("three");
    h.beskrivning[7] = QStringLiteral("seven");
    symbibObjectExtras x;
    x.texts.komponentText_partNummer = QStringLiteral("P-1");
    // The assignment sets element 0 and leaves the rest empty, so the next line adds only slot 7.
    x.texts.komponentText_tech1 = { QStringLiteral("a0") };
    x.texts.komponentText_tech1[7] = QStringLiteral("a7");
    x.texts.komponentText_tech2[3] = QStringLiteral("b3");
    const qint32 id = addObject(kSlot, h, x);

    ByteWriter expected = head(id, h);
    expected.writeI32(11); // info_connections
    expected.writeI32(12); // info_groups
    expected.writeI32(13); // info_editable
    expected.writeString16(QStringLiteral("P-1"));
    expected.writeString16(QStringLiteral("a0"));
    // The second technical text has no base value, but its empty string is still written: the
    // reader takes the strings by their order.
    expected.writeString16(QString());
    expected.writeBytes("\xE6\x6F\x02", 3); // translation marker, two entries
    expected.writeU8(44); // slot 3
    // Each entry carries the description and both technical texts of its slot, in that order. Slot
    // 3 has no first technical text and slot 7 no second one, so an empty string holds each of
    // those places.
    expected.writeString16(QStringLiteral("three"));
    expected.writeString16(QString());
    expected.writeString16(QStringLiteral("b3"));
    expected.writeU8(49); // slot 7
    expected.writeString16(QStringLiteral("seven"));
    expected.writeString16(QStringLiteral("a7"));
    expected.writeString16(QString());
    expected.writeBytes("\xB2\x60", 2);
    EXPECT_EQ(blockOf(id), expected.data());
    EXPECT_EQ(symbibSlot(kSlot).index[size_t(id)].start_E1[2], 22);
    EXPECT_EQ(symbibSlot(kSlot).index[size_t(id)].start_E1[8], 8);

    const symbolBib_v200 back = symbib_get_symbolBib(kSlot, id);
    EXPECT_EQ(back.typ, 191);
    EXPECT_EQ(back.info_groupAntal[2], 22);
    EXPECT_EQ(back.info_ioPunkter2, 8);
    EXPECT_EQ(back.beskrivning, h.beskrivning);
    // The component's texts do not fit in the returned header; the read leaves them in the shared
    // state, where the next read can replace them.
    EXPECT_EQ(symbibState().texts.komponentText_partNummer, QStringLiteral("P-1"));
    EXPECT_EQ(symbibState().texts.komponentText_tech1, x.texts.komponentText_tech1);
    EXPECT_EQ(symbibState().texts.komponentText_tech2, x.texts.komponentText_tech2);
}

TEST_F(SymbibObjectBlocks, CompanySectionAndDeletedCompany)
{
    makeLibrary(kSlot);
    // For a company the name field holds the telephone number, which is why it comes back as
    // foretagText_telefon below.
    symbolBib_v200 h = newHeader(190, QStringLiteral("0123-45"));
    symbibObjectExtras x;
    x.texts.foretagText_fax[0] = QStringLiteral("fax");
    x.texts.foretagText_ovrigt[0] = QStringLiteral("other");
    const qint32 live = addObject(kSlot, h, x);
    // The same data is stored a second time as deleted. Status 2 makes the writer stop after the
    // head, so neither the translations nor the company texts are stored.
    h.status = 2;
    const qint32 deleted = addObject(kSlot, h, x);

    ByteWriter expected = head(live, newHeader(190, QStringLiteral("0123-45")));
    expected.writeBytes("\xE6\x6F\x00", 3); // no translation languages
    // Nine texts are written in a fixed order, including the empty ones; only the first and the
    // last are set here.
    const QString nine[] = { QStringLiteral("fax"), {}, {}, {}, {}, {}, {}, {}, QStringLiteral("other") };
    for (const QString& t : nine)
        expected.writeString16(t);
    expected.writeBytes("\xB2\x60", 2);
    EXPECT_EQ(blockOf(live), expected.data());
    ByteWriter headOnly = head(deleted, h);
    headOnly.writeBytes("\xB2\x60", 2);
    EXPECT_EQ(blockOf(deleted), headOnly.data());

    // The live company is read first on purpose: it fills the shared texts, so the empty fax after
    // the second read proves that reading the deleted one clears them.
    symbib_get_symbolBib(kSlot, live);
    EXPECT_EQ(symbibState().texts.foretagText_telefon[0], QStringLiteral("0123-45"));
    EXPECT_EQ(symbibState().texts.foretagText_ovrigt[0], QStringLiteral("other"));
    const symbolBib_v200 back = symbib_get_symbolBib(kSlot, deleted);
    EXPECT_EQ(back.typ, 190);
    EXPECT_EQ(back.status, 2);
    EXPECT_TRUE(symbibState().texts.foretagText_fax[0].isEmpty());
}

TEST_F(SymbibObjectBlocks, PicturesFromImportFileOrNothing)
{
    makeLibrary(kSlot);
    QTemporaryDir dir;
    // The kind comes from the file's first bytes, whatever its name says.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // The lambda returns a value, so a fatal ASSERT, which returns void, could not be used
        // here.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file closes when the lambda ends, which flushes the bytes to disk before addObject
        // reads them.
        return file.fileName();
    };
    const QByteArray pngBytes("\x89PNG\r\n\x1A\nDATA", 12);
    const QByteArray jpegBytes("\xFF\xD8\xFF\xE0JFIF");
    const QString png = write("p.png", pngBytes);
    const QString jpeg = write("photo.jpeg", jpegBytes);
    const QString fakePng = write("fake.png", "PNGDATA");

    struct Case {
        const char* name;
        qint32 status;
        QString fileName;
        // The kind expected in the index entry: 2 for JPEG, 3 for PNG, 0 when no picture is
        // stored.
        qint32 kind;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "imported", 5, {}, 2, "JPEGBYTES" },
        { "file", 0, png, 3, pngBytes },
        { "jpeg under its long extension", 0, jpeg, 2, jpegBytes },
        { "missing file", 0, dir.filePath(QStringLiteral("none.bmp")), 0, {} },
        { "unknown kind", 0, dir.filePath(QStringLiteral("x.gif")), 0, {} },
        { "named png but no picture", 0, fakePng, 0, {} },
        { "deleted", 2, png, 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbolBib_v200 h = newHeader(199, QString::fromLatin1(c.name));
        // Status 5 marks an imported picture: its bytes come from the import stream instead of a
        // file, and the entry is then stored with status 0.
        h.status = c.status;
        symbibObjectExtras x;
        x.res_nyBitmap_filnamn = c.fileName;
        // The import data is set in every case, so the cases that expect a file or nothing also
        // prove that it is ignored without status 5.
        x.import_bild_bildTyp = 2;
        x.import_bild_stream = "JPEGBYTES";
        const qint32 id = addObject(kSlot, h, x);
        const symbibIndexEntry& e = symbibSlot(kSlot).index[size_t(id)];
        EXPECT_EQ(e.status, c.status == 5 ? 0 : c.status);
        // The index entry repeats the picture's kind and its length in bytes; for the PNG file
        // these are 3 and 12.
        EXPECT_EQ(e.start_E1[4], c.kind);
        EXPECT_EQ(e.start_E1[5], c.bytes.size());
        // One marker closes the head and a second follows the picture. Without a picture the two
        // stand side by side, so the block keeps its form even for a missing file or a deleted
        // object.
        const QByteArray expected = head(id, h).data() + "\xB2\x60" + c.bytes + "\xB2\x60";
        EXPECT_EQ(blockOf(id), expected);
    }
}

TEST_F(SymbibObjectBlocks, CableTypeColoursAndRows)
{
    makeLibrary(kSlot);
    symbolBib_v200 h = newHeader(195, QStringLiteral("Cable"));
    // The grid claims three rows while only one can be stored; the value read back must follow the
    // stored rows.
    h.info_groups = 3;
    h.origoX = 55;
    symbibObjectExtras x;
    x.colours.kabelFarger = { QStringLiteral("BN"), QStringLiteral("BK"), QStringLiteral("GY") };
    x.colours.kabelFarger_jordFinns = true;
    x.colours.kabelFarger_jord = QStringLiteral("GNYE");
    cableRowRecord row;
    row.c0_rowId = 4;
    row.c1_text = QStringLiteral("3G1.5");
    row.c13_date = { 2024, 3, 5, 9, 5, 7 };
    cableRowRecord unnumbered = row;
    unnumbered.c0_rowId = 0; // a grid row without a positive id is not stored
    x.cableRows = { row, unnumbered };
    const qint32 coloured = addObject(kSlot, h, x);
    // With numbered cores the colours in x are left out of the block, though they are still set;
    // only the rows follow the common part.
    h.edit_gridOn = true; // numbered cores
    const qint32 numbered = addObject(kSlot, h, x);

    // The section starts with the number of core colours and two flags, the first of them for the
    // earth core. The count of 3 leaves the earth colour out, so four names follow it, with the
    // earth colour last.
    ByteWriter colours;
    colours.writeI32(3);
    colours.writeBool(true);
    colours.writeBool(false);
    for (const char* c : { "BN", "BK", "GY", "GNYE" })
        colours.writeString16(QString::fromLatin1(c));
    ByteWriter rows;
    symbib_write_cable_row(rows, row);
    // The length is given because the third byte is zero; without it the constructor would stop
    // there and drop the marker.
    const QByteArray common = QByteArray("\xE6\x6F\x00\xB2\x60", 5);
    EXPECT_EQ(
        blockOf(coloured), head(coloured, h).data() + common + colours.data() + rows.data() + "\xB2\x60");
    EXPECT_EQ(blockOf(numbered), head(numbered, h).data() + common + rows.data() + "\xB2\x60");

    const symbolBib_v200 back = symbib_get_symbolBib(kSlot, coloured);
    EXPECT_EQ(back.info_groups, 1); // the rows stored, not the rows of the grid
    EXPECT_EQ(back.origoX, 55);

    // The row is also read on its own, since the header returned above shows only how many rows
    // there are, not their content.
    ByteReader in(rows.data());
    cableRowRecord readRow;
    ASSERT_TRUE(symbib_read_cable_row(in, readRow));
    EXPECT_EQ(readRow, row);
}

TEST_F(SymbibObjectBlocks, ReaderRejectsBlocksThatDoNotMatchTheirEntry)
{
    makeLibrary(kSlot, { { 1, 44 } });
    symbolBib_v200 unit = newHeader(196, QStringLiteral("mm"));
    const qint32 id = addObject(kSlot, unit);
    const qint64 pos = symbibSlot(kSlot).index[size_t(id)].streamPosition;
    // Ids run from 0 to count - 1, so count itself is the first one out of range.
    const qint32 count = symbibSlot(kSlot).entryCount();
    EXPECT_EQ(symbib_get_symbolBib(kSlot, count).typ, -1);
    EXPECT_EQ(symbib_get_symbolBib(kSlot, -1).typ, -1);
    // The untouched block reads correctly first, so each failure below comes from the one byte
    // that was changed.
    EXPECT_EQ(symbib_get_symbolBib(kSlot, id).typ, 196);

    struct Case {
        const char* name;
        qint64 offset; // from the block start
        char value;
    };
    // id, name "mm", its description, then the type and the end marker
    const qint64 typOffset = 4 + (2 + 2 * 2) + (2 + 2 * unit.beskrivning[0].size());
    const Case cases[] = {
        { "wrong entry number", 0, 9 },
        { "wrong type", typOffset, 1 },
        { "no end marker", typOffset + 4, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray& stream = symbibSlot(kSlot).stream;
        // The copy shares its data with the stream until the next line writes to it; the stream
        // then detaches, and the copy keeps the intact bytes.
        const QByteArray saved = stream;
        stream[pos + c.offset] = c.value;
        EXPECT_EQ(symbib_get_symbolBib(kSlot, id).typ, -1);
        // Put back after each case, so that no two faults are ever present together.
        stream = saved;
    }

    // An entry whose position lies beyond the stream reads as missing.
    symbibSlot(kSlot).index[size_t(id)].streamPosition = qint32(symbibSlot(kSlot).stream.size() + 5);
    EXPECT_EQ(symbib_get_symbolBib(kSlot, id).typ, -1);
}

TEST_F(SymbibObjectBlocks, TranslationBlocksOfOlderLibrariesAndUnknownLanguages)
{
    makeLibrary(kSlot, { { 2, 44 } });
    symbolBib_v200 h = newHeader(210, QStringLiteral("Rail"));
    // Only the index entry is made here, not the block, so that the test can write bytes that
    // store_symbib would not produce.
    const qint32 id = add_indexObjekt_v200_Memory(kSlot, h, 0, 0);
    symbib_slot& s = symbibSlot(kSlot);
    // Has to be taken before the append: the current size is where the new block will begin.
    s.index[size_t(id)].streamPosition = qint32(s.stream.size());
    ByteWriter block = head(id, h);
    block.writeBytes("\xB2\x60", 2); // written before translations existed: no marker
    s.stream.append(block.data());
    EXPECT_EQ(symbib_get_symbolBib(kSlot, id).typ, 210);

    const qint32 other = add_indexObjekt_v200_Memory(kSlot, h, 0, 0);
    // The entry is looked up by its index again rather than held by reference, because adding an
    // entry can move the others.
    s.index[size_t(other)].streamPosition = qint32(s.stream.size());
    ByteWriter withUnknown = head(other, h);
    withUnknown.writeBytes("\xE6\x6F\x02", 3);
    // For this type an entry is just a language code and a description. The unknown language's
    // text must still be consumed, or the next code would be read from the middle of it; the text
    // for code 44 arriving intact proves that.
    withUnknown.writeU8(99); // a language the library does not have: read and dropped
    withUnknown.writeString16(QStringLiteral("dropped"));
    withUnknown.writeU8(44);
    withUnknown.writeString16(QStringLiteral("kept"));
    withUnknown.writeBytes("\xB2\x60", 2);
    s.stream.append(withUnknown.data());
    const symbolBib_v200 back = symbib_get_symbolBib(kSlot, other);
    EXPECT_EQ(back.typ, 210);
    // Code 44 belongs to slot 2 of this library, so the text lands in element 2, whatever its
    // place in the block.
    EXPECT_EQ(back.beskrivning[2], QStringLiteral("kept"));
    EXPECT_EQ(back.beskrivning[1], QString());
}

TEST_F(SymbibObjectBlocks, HeaderObjectFillsLineTypesAndLanguagesByVersion)
{
    makeLibrary(kSlot, { { 1, 44 } });
    // Entry 0 is the library's own header. Reading it also fills the slot's line types and
    // languages, which later reads need to assign translations.
    const symbolBib_v200 header = symbib_get_symbolBib(kSlot, 0);
    EXPECT_EQ(header.typ, symbib_header);
    EXPECT_EQ(header.symbolNamn, QStringLiteral("Test library"));
    EXPECT_EQ(header.start_E1[2], 3);
    EXPECT_EQ(symbibSlot(kSlot).symbib_lineTypes[3].name, QStringLiteral("Dots 0.2-2mm"));
    EXPECT_EQ(symbibSlot(kSlot).symbib_translationLang[1], 44);
    EXPECT_FALSE(symbibState().symbib_header_no_translation);

    // The same header under version 2.2 has no translation part: it no longer reads.
    symbibSlot(kSlot).index[0].streamPosition = 2;
    // The bytes are unchanged, but under the older version the translation part is not expected,
    // so the block no longer fits and the read gives -1. The flag is set and the language table
    // cleared even though the read fails.
    EXPECT_EQ(symbib_get_symbolBib(kSlot, 0).typ, -1);
    EXPECT_TRUE(symbibState().symbib_header_no_translation);
    EXPECT_EQ(symbibSlot(kSlot).symbib_translationLang[1], 0);
}

TEST_F(SymbibObjectBlocks, RemovingBytesMovesLaterPositionsOnly)
{
    makeLibrary(kSlot);
    // This object comes first in the stream, so cutting its block must shift everything stored
    // after it.
    const qint32 first = addObject(kSlot, newHeader(196, QStringLiteral("m")));
    const qint32 symbol = addSymbol(kSlot, newHeader(164, QStringLiteral("Rev")), 1);
    symbolBib_v200 picture = newHeader(199, QStringLiteral("pic"));
    picture.info_groupAntal[1] = 999999; // kept in start_E1[1]: a value, not a position
    const qint32 pic = addObject(kSlot, picture);
    symbib_slot& s = symbibSlot(kSlot);
    // A full copy of the index, against which the shifted positions are compared.
    const auto before = s.index;
    const qint64 p = s.index[size_t(first)].streamPosition;
    // The block end is found from the object itself, so p and size cover exactly its bytes.
    const qint64 size = symbib_object_block_end(kSlot, first) - p;

    // Only bytes are removed; the entry of the first object stays and now points at whatever
    // followed its block.
    ASSERT_TRUE(delete_symbolData(kSlot, p, size));
    EXPECT_EQ(s.index[size_t(first)].streamPosition, p); // equal to p: stays
    EXPECT_EQ(s.index[size_t(symbol)].streamPosition, before[size_t(symbol)].streamPosition - size);
    // A symbol's graphics lie in a block of their own, so the variant position must move back by
    // the same amount as the object's position.
    EXPECT_EQ(s.index[size_t(symbol)].start_E1[1], before[size_t(symbol)].start_E1[1] - size);
    EXPECT_EQ(s.index[size_t(pic)].start_E1[1], 999999);
    EXPECT_EQ(s.index[0], before[0]);
    // Reading the object and its variant shows that the new positions really meet the starts of
    // their blocks, beyond the arithmetic being right.
    EXPECT_EQ(symbib_get_symbolBib(kSlot, symbol).typ, 164);
    std::vector<symbolFil> elements;
    EXPECT_TRUE(symbib_read_variant(kSlot, symbol, 1, elements));
    EXPECT_EQ(elements.size(), 2u);

    EXPECT_FALSE(delete_symbolData(kSlot, 0, 1)); // byte 0 stays
    // The start lies inside the stream, but two bytes from the last one run one byte past the end,
    // so the call is refused.
    EXPECT_FALSE(delete_symbolData(kSlot, s.stream.size() - 1, 2)); // beyond the end
}

TEST_F(SymbibObjectBlocks, ReplaceAndDeleteKeepEveryOtherObjectReadable)
{
    makeLibrary(kSlot);
    symbolBib_v200 h = newHeader(140, QStringLiteral("S1"));
    h.info_groupAntal[50] = 7;
    // Stored before the others, so replacing its block can disturb all of them.
    const qint32 kept = addSymbol(kSlot, newHeader(160, QStringLiteral("W")), 2);
    const qint32 saved = addSymbol(kSlot, h, 4);
    // Revision 0 is what makes symbib_delete_symbol refuse this symbol below; the pasted one keeps
    // the revision it got when it was added.
    symbibSlot(kSlot).index[size_t(saved)].revision = 0; // loaded from a file
    const qint32 pasted = addSymbol(kSlot, newHeader(164, QStringLiteral("R")), 1);
    const qint32 last = addObject(kSlot, newHeader(193, QStringLiteral("G")));

    symbolBib_v200 changed = symbib_get_symbolBib(kSlot, kept);
    // One more character makes the block 2 bytes longer, so the new one cannot simply overwrite
    // the old one in place.
    changed.symbolNamn = QStringLiteral("W2");
    ASSERT_TRUE(symbib_replace_object(kSlot, kept, changed));
    EXPECT_EQ(symbib_get_symbolBib(kSlot, kept).symbolNamn, QStringLiteral("W2"));

    EXPECT_FALSE(symbib_delete_symbol(kSlot, saved));
    const qint64 sizeBefore = symbibSlot(kSlot).stream.size();
    ASSERT_TRUE(symbib_delete_symbol(kSlot, pasted));
    // The entry is emptied but stays in the index. Removing it would renumber the objects behind
    // it and break every reference by id, such as the one held in last.
    const symbibIndexEntry& e = symbibSlot(kSlot).index[size_t(pasted)];
    EXPECT_EQ(e.typ, 0);
    EXPECT_EQ(e.streamPosition, 0);
    EXPECT_EQ(e.start_E1[1], 0);
    EXPECT_LT(symbibSlot(kSlot).stream.size(), sizeBefore);

    for (qint32 id : { kept, saved, last }) {
        SCOPED_TRACE(id);
        EXPECT_GT(symbib_get_symbolBib(kSlot, id).typ, 0);
    }
    // Reading the value back shows that the neighbour's removal did not damage data beyond the
    // type.
    EXPECT_EQ(symbib_get_symbolBib(kSlot, saved).info_groupAntal[50], 7);
    std::vector<symbolFil> elements;
    // All four variants are read, since each has its own position in the index entry that had to
    // be kept right.
    for (int v = 1; v <= 4; ++v)
        EXPECT_TRUE(symbib_read_variant(kSlot, saved, v, elements));
    EXPECT_TRUE(symbib_read_variant(kSlot, kept, 2, elements));
}

TEST_F(SymbibObjectBlocks, VariantBlockSizeAndRemovalCheckTheHead)
{
    makeLibrary(kSlot);
    symbolBib_v200 layout = newHeader(200, QStringLiteral("L"));
    // The variant block is appended before the object and needs its id, so the next free id is
    // used and confirmed by the assertion below.
    const qint32 id = symbibSlot(kSlot).entryCount();
    symbolFil dimension = element(221, 1, 1);
    // The value makes the dimension own more than the one element that follows it: 1 + 2 = 3, the
    // three blank elements listed next. They must come back as its parts.
    dimension.textRot = 2; // followed by one element, then two more
    const std::vector<symbolFil> elements = { element(1, 0, 0), dimension, element(0, 0, 0), element(0, 0, 0),
        element(0, 0, 0), element(3, 4, 4) };
    layout.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, layout, elements));
    ASSERT_EQ(addObject(kSlot, layout), id);

    std::vector<symbolFil> back;
    ASSERT_TRUE(symbib_read_variant(kSlot, id, 1, back));
    // The end element that closes the block is counted in its size but is not handed back, so the
    // list equals the one passed in.
    EXPECT_EQ(back, elements);
    // With the parts listed below the size is 9 + 6 + 18 + 18 + 14 + 6 = 71 bytes.
    const qint64 size = symbib_get_block_size(kSlot, 1, id);
    // head 9; elements 6, the dimension 6 + 8 + 4, three of 6, one of 6 + 8; the end element 6
    EXPECT_EQ(size, 9 + 6 + 18 + 3 * 6 + 14 + 6);
    EXPECT_EQ(symbib_get_block_size(kSlot, 2, id), 0);
    // The position is right, but the block's head names variant 1, so a request for variant 2 is
    // refused and removes nothing.
    EXPECT_FALSE(symbib_delete_block(kSlot, id, 2, 200, layout.start_E1[1])); // other variant
    // Position 0 means that no block is stored; this counts as success, so a caller need not check
    // for absent variants first.
    EXPECT_TRUE(symbib_delete_block(kSlot, id, 1, 200, 0)); // nothing there
    const qint64 streamSize = symbibSlot(kSlot).stream.size();
    EXPECT_TRUE(symbib_delete_block(kSlot, id, 1, 200, layout.start_E1[1]));
    EXPECT_EQ(symbibSlot(kSlot).stream.size(), streamSize - size);
    // The object's own block lies behind the removed one, so it is still readable only if its
    // position was moved back too.
    EXPECT_EQ(symbib_get_symbolBib(kSlot, id).typ, 200);
}

TEST_F(SymbibObjectBlocks, DuplicateNamesByType)
{
    makeLibrary(kSlot);
    const qint32 mm = addObject(kSlot, newHeader(196, QStringLiteral("MM")));
    const qint32 symbol = addObject(kSlot, newHeader(164, QStringLiteral("MM")));
    symbolBib_v200 company = newHeader(190, QStringLiteral("phone"));
    company.beskrivning[0] = QStringLiteral("ACME");
    const qint32 acme = addObject(kSlot, company);
    // Names are compared without regard to case, and the id of the match is returned.
    EXPECT_EQ(finnsSymbibObjekt(QStringLiteral("mm"), kSlot, 196, 0), mm);
    // The last argument is an id to leave out, so an object being edited does not count as its own
    // duplicate.
    EXPECT_EQ(finnsSymbibObjekt(QStringLiteral("mm"), kSlot, 196, mm), 0);
    EXPECT_EQ(finnsSymbibObjekt(QStringLiteral("MM"), kSlot, 164, 0), 0); // symbols are not looked up
    // A company is matched by its first description, because its name field holds the telephone
    // number.
    EXPECT_EQ(finnsSymbibObjekt(QStringLiteral("acme"), kSlot, 190, 0), acme);
    // The library header in entry 0 carries this name but must not be taken for a unit.
    EXPECT_EQ(finnsSymbibObjekt(QStringLiteral("Test library"), kSlot, 196, 0), 0);
    // Shows that the symbol does exist, so the 0 for type 164 above comes from the type and not
    // from a failed add.
    EXPECT_NE(symbol, 0);
}

TEST_F(SymbibObjectBlocks, StoreRefusesMissingEntriesAndOverlongTexts)
{
    makeLibrary(kSlot);
    const symbolBib_v200 h = newHeader(196, QStringLiteral("u"));
    // A fresh library has only entry 0, so neither 5 nor 1 can be stored to; store_symbib does not
    // create entries.
    EXPECT_FALSE(store_symbib(kSlot, 5, h, true));
    EXPECT_FALSE(store_symbib(kSlot, 1, h, true));
    const qint32 id = addObject(kSlot, h);
    const QByteArray stream = symbibSlot(kSlot).stream;
    symbolBib_v200 tooLong = h;
    // A string's length is kept in 2 bytes, at most 65535, so 70000 characters cannot be
    // represented.
    tooLong.symbolNamn = QString(70000, QChar(u'a'));
    EXPECT_FALSE(store_symbib(kSlot, id, tooLong, true));
    // The refusal must come before the stream is touched: a partly written block would shift or
    // corrupt what is already there.
    EXPECT_EQ(symbibSlot(kSlot).stream, stream);
    EXPECT_EQ(symbib_get_symbolBib(kSlot, id).symbolNamn, QStringLiteral("u"));
    // In entry 0 the type field holds the number of entries, so it must still agree with the index
    // after the refused calls.
    EXPECT_EQ(symbibSlot(kSlot).index[0].typ, symbibSlot(kSlot).entryCount());
}

namespace
{

// A deleted object whose variant position points at another object's block removes nothing of
// that block, and still keeps no position: nothing of the deleted entry points anywhere.
TEST_F(SymbibObjectBlocks, ADeleteThatMeetsAnotherObjectsBlockKeepsNoPosition)
{
    makeLibrary(kSlot);
    const qint32 other = addSymbol(kSlot, newHeader(141, QStringLiteral("O")), 1);
    const qint32 pasted = addSymbol(kSlot, newHeader(141, QStringLiteral("P")), 3);
    // Held across the delete, which is possible because deleting clears the entry where it stands.
    symbibIndexEntry& e = symbibSlot(kSlot).index[size_t(pasted)];
    // Variant 2 of the pasted symbol now names a block whose head belongs to variant 1 of the
    // other symbol, so the check of the head must spare it.
    e.start_E1[2] = symbibSlot(kSlot).index[size_t(other)].start_E1[1];

    // The mismatch does not make the delete fail; the remaining variants and the object are still
    // removed.
    ASSERT_TRUE(symbib_delete_symbol(kSlot, pasted));
    EXPECT_EQ(e.typ, 0);
    EXPECT_EQ(e.streamPosition, 0);
    // Positions 1 to 8 are checked, beyond the three variants in use, since any one left over
    // could later be taken for a block of this entry.
    for (int v = 1; v <= 8; ++v)
        EXPECT_EQ(e.start_E1[size_t(v)], 0) << v;
    std::vector<symbolFil> elements;
    // The other symbol's graphics are still whole and still found, although blocks behind them
    // were cut out.
    EXPECT_TRUE(symbib_read_variant(kSlot, other, 1, elements));
}

} // namespace
