// Reading project files: an empty project built byte by byte, write-read-write identity with
// every family filled, the values the file normalises, damaged or cut files, and files read in
// pieces.
#include "formats/project_file_reader.h"
#include "formats/project_file_sections.h"
#include "formats/project_file_writer.h"
#include "formats/project_settings_block.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"
#include "project_store_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Checks the reader from two sides: against bytes laid down by hand, and against images that the
// writer makes from a store filled by the fixture. The round-trip tests follow one path: fill the
// global store behind doc(), build the image, copy the store, clear it, read the image and compare
// with the copy. The copy and the image must be taken before the first read, because reading
// replaces what doc() holds. The failure tests use the section offsets from imageWithOffsets() to
// cut or damage a chosen place, then expect the error code and a store without rows.
constexpr qint32 kId = 77;

// The value defaults to zero, so a bare count stands for that many empty fields. The count comes
// first: ints(w, 1, 2) is one int32 holding 2, not two of them.
void ints(ByteWriter& w, int count, qint32 value = 0)
{
    for (int i = 0; i < count; ++i)
        w.writeI32(value);
}
void flags(ByteWriter& w, int count, bool value = false)
{
    for (int i = 0; i < count; ++i)
        w.writeBool(value);
}
void texts(ByteWriter& w, int count, const QString& value = QString())
{
    for (int i = 0; i < count; ++i)
        w.writeString16(value);
}

// The file of a new, empty project: every section with its header row alone.
// clang-format off
QByteArray emptyProjectFile()
{
    ByteWriter w;
    // The three version numbers and the marker are four int32 values, so they fill bytes 0 to 15.
    // The tests that cut the file at 15 bytes or change byte 12 depend on this.
    ints(w, 1, 2); ints(w, 1, 3); ints(w, 1, 2); // version 2.3.2
    ints(w, 1, 79);                              // format marker
    flags(w, 1);                                 // libraries included
    texts(w, 1, QStringLiteral("Empty"));        // project name
    projectSetting_Memory settings;
    // 77 is written nowhere else in this file image, so a cell that reads back as 77 must have
    // come from a place that holds the project's id.
    settings.projID = kId;
    write_project_settings_block(w, settings);
    // The tag closes its section instead of opening it, so a reader that took one field too many
    // or too few is out of step when it gets here.
    auto section = [&](quint8 tag) { w.writeU8(tag); };
    // The flag of row 0 is false and yet all its fields follow. Later rows with a false flag are
    // that one byte and nothing more.
    auto row0 = [&] { ints(w, 1, 1); flags(w, 1); }; // row count 1, aktiv false
    for (quint8 tag : {100, 101, 102}) {         // designations: name = projID text
        row0(); texts(w, 1, QString::number(kId)); texts(w, 16); texts(w, 1); section(tag);
    }
    // The page number is an int32 in the file but a text in the store, so the 0 written here must
    // read back as "0".
    row0();                                      // 103 pages
    flags(w, 1); ints(w, 3); ints(w, 1);         // printSelekt, refs, sidnummer
    ints(w, 1, kId); ints(w, 8);                 // typ, header_bibID .. lista_Sort_4
    // The 32 texts are two descriptions for each of 16 slots, taken in turn: both texts of slot 0,
    // then both of slot 1, and so on.
    texts(w, 32); flags(w, 1); ints(w, 1);       // descriptions, grid
    texts(w, 3); ints(w, 3);                     // initials (no dates in row 0), layout, list_infoMisc
    ints(w, 1);                                  // reserved
    texts(w, 320); texts(w, 1); section(103);    // sidTexter, guid
    row0();                                      // 104 placed symbols
    flags(w, 7); ints(w, 3); texts(w, 1);
    ints(w, 1); ints(w, 1, kId); ints(w, 7);     // symbolNameDef, typ, ..IOStart
    ints(w, 40); ints(w, 4); texts(w, 1); ints(w, 2); ints(w, 50);
    ints(w, 3); ints(w, 1, 1); ints(w, 1);       // editableText.., symbolUndoID 1, DIP count
    flags(w, 50); ints(w, 20); flags(w, 1); texts(w, 1); flags(w, 1); section(104);
    // The rotation takes a single byte before the tag, not an int32. The second point is absent,
    // since only jump marks carry one.
    row0(); ints(w, 1); ints(w, 1, kId); ints(w, 5); w.writeU8(0); section(105); // graphics
    row0(); ints(w, 1); ints(w, 1, kId); ints(w, 2); texts(w, 16); ints(w, 5); texts(w, 1);
    section(106); ints(w, 1);                    // texts, then the int32 0
    row0(); flags(w, 3); ints(w, 3); texts(w, 1); ints(w, 1, kId); ints(w, 6); flags(w, 1); section(107);
    row0(); flags(w, 1); ints(w, 1); ints(w, 1, kId); ints(w, 3); texts(w, 1); ints(w, 7); flags(w, 1);
    section(108);                                // wire names
    row0(); flags(w, 1); ints(w, 1, kId); ints(w, 6); texts(w, 16); ints(w, 8); texts(w, 1); section(109);
    row0(); flags(w, 1); ints(w, 1); ints(w, 1, kId); texts(w, 1); ints(w, 8); section(110); // logic
    row0(); ints(w, 1, kId); ints(w, 7); section(111);                                       // connections
    row0(); flags(w, 1); ints(w, 1, kId); ints(w, 1); texts(w, 1); ints(w, 3); texts(w, 16); ints(w, 1);
    flags(w, 2); ints(w, 2); texts(w, 1); section(112);                                      // cables
    row0(); flags(w, 1); ints(w, 1, kId); ints(w, 10); ints(w, 1, 1); flags(w, 1); section(113);
    row0(); ints(w, 1, kId); ints(w, 2); texts(w, 256); texts(w, 1); section(114);          // engraving texts
    // The last int32 is the arrow count. With 0 no arrow values follow, although the store keeps
    // 400 columns for them in each row.
    row0(); ints(w, 1, kId); ints(w, 6); flags(w, 2); ints(w, 8); ints(w, 1); section(115); // no arrows
    row0(); flags(w, 1); ints(w, 1, kId); ints(w, 2); texts(w, 3); texts(w, 16); section(116);
    row0(); flags(w, 2); ints(w, 1, kId); ints(w, 10);                                        // 117
    // All nine groups are alike, so t only counts them. The true flag at the head of each group
    // lets the test look at element 9 and see that the reader stayed in step to the last group.
    for (int t = 1; t <= 9; ++t) {               // visas true, man, x, y, manText, textH/Just/Rot
        flags(w, 1, true); flags(w, 1); ints(w, 2); texts(w, 16); ints(w, 3);
    }
    ints(w, 1); flags(w, 1); texts(w, 1); section(117);
    row0(); ints(w, 1, kId); ints(w, 9); section(118);                                       // ducts
    row0(); ints(w, 1, kId); ints(w, 7); section(119);                                       // rails
    row0(); ints(w, 1); ints(w, 1, kId); ints(w, 5); section(123);                           // engravings
    row0(); ints(w, 1, kId); ints(w, 4); texts(w, 4); texts(w, 32); ints(w, 1); texts(w, 1); section(124);
    ints(w, 1, 346224);                          // end value
    return w.take();
}
// clang-format on

// The project file of the store with the offset at which each section starts.
struct Image {
    QByteArray bytes;
    // Entry i is the position of the row count of section i, in the order of
    // projectFileSections(). The first entry is therefore also the length of the header and
    // settings block together, and the byte before entry 1 is the closing tag of the first
    // section.
    std::vector<qint64> sectionStarts;
};

Image imageWithOffsets()
{
    // The header and the end value are repeated by hand because build_project_file_image() gives
    // no offsets. The write-read-write test compares the two images, which is what lets the other
    // tests apply these offsets to a real file.
    ByteWriter w;
    ints(w, 1, 2);
    ints(w, 1, 3);
    ints(w, 1, 2);
    ints(w, 1, 79);
    flags(w, 1);
    texts(w, 1, doc().projectSetting.nuProjekt);
    write_project_settings_block(w, doc().projectSetting);
    Image image;
    for (const SectionLayout& section : projectFileSections()) {
        // The size before the section is written is its start, so this line must stay ahead of the
        // write.
        image.sectionStarts.push_back(w.size());
        writeProjectSection(w, section, doc().projectSetting);
    }
    ints(w, 1, 346224);
    image.bytes = w.take();
    return image;
}

// For tests that need only the result code: the version numbers are read into locals and dropped.
int readBytes(const QByteArray& bytes, bool settingsOnly = false)
{
    qint32 a = -1, b = -1, c = -1;
    return read_project_file_bytes(bytes, settingsOnly, a, b, c);
}

// Row 0 counts as well. Even a new project has one row in each family, so zero rows everywhere is
// a different state from an empty project that was read.
bool storeIsEmpty()
{
    for (StoreFamily family : allStoreFamilies())
        if (doc().store.table(family).rowCount() != 0)
            return false;
    return true;
}

class ProjectFileReader : public ::testing::Test
{
protected:
    void SetUp() override { set_program_folders(dir.path()); }
    // The store is global and outlives the test object, so rows left here would be seen by the
    // next test.
    void TearDown() override { clear_project_lists(); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProjectFileReader, EmptyProjectBuiltByteByByteReads)
{
    QFile file(dir.filePath(QStringLiteral("Empty.qlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(emptyProjectFile());
    file.close();
    qint32 major = 0, minor = 0, build = 0;
    ASSERT_EQ(
        read_project_file(dir.path() + "/", QStringLiteral("Empty.qlp"), false, major, minor, build), 0);
    // 2 * 10000 + 3 * 100 + 2 = 20302, so one comparison covers all three version numbers.
    EXPECT_EQ(major * 10000 + minor * 100 + build, 20302);
    EXPECT_EQ(doc().projectSetting.projID, kId);
    for (StoreFamily family : allStoreFamilies()) {
        SCOPED_TRACE(storeFamilyName(family));
        EXPECT_EQ(doc().store.table(family).rowCount(), 1);
        // Column 0 is the flag that tells whether a row is in use; row 0 holds defaults and is
        // never marked as used in this file.
        EXPECT_EQ(doc().store.table(family).ints(0)[0], 0);
    }
    struct Cell {
        StoreFamily family;
        const char* field;
        int element;
        qint32 value;
    };
    // These are the cells of row 0 that are not zero. Each has zeros around it in the file, so a
    // reader that is off by one field finds 0 here instead of 77 or 1.
    const Cell cells[] = {
        { StoreFamily::pageSummary, "typ", 0, kId },
        { StoreFamily::pageSymbol_Memory, "typ", 0, kId },
        { StoreFamily::pageSymbol_Memory, "symbolUndoID", 0, 1 },
        { StoreFamily::pageGrafik, "typ", 0, kId },
        { StoreFamily::pageLogic, "typ", 0, kId },
        { StoreFamily::pageConnection, "typ", 0, kId },
        { StoreFamily::daraCable, "inst_Ref", 0, kId },
        { StoreFamily::pageKabelPart, "page_Ref", 0, kId },
        { StoreFamily::pageKabelPart, "symbolUndoID", 0, 1 },
        { StoreFamily::symbolGravyrTyp_v2, "symbol_Ref", 0, kId },
        { StoreFamily::IOlistTyp, "ref_EDS", 0, kId },
        { StoreFamily::pageMacroLayoutTyp, "texter.visas", 9, 1 },
        { StoreFamily::pageGravyr, "typ", 0, kId },
        { StoreFamily::revRefSymbol, "typ", 0, kId },
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.field);
        const columnTable& table = doc().store.table(c.family);
        const int column = table.columnIndex(c.field, c.element);
        ASSERT_GE(column, 0);
        EXPECT_EQ(table.ints(column)[0], c.value);
    }
    const columnTable& inst = doc().store.table(StoreFamily::instSummary);
    // Text column 1 of a designation is its name, which the file fills with the project id written
    // as text: "77".
    EXPECT_EQ(inst.texts(1)[0], QString::number(kId));
    const columnTable& pages = doc().store.table(StoreFamily::pageSummary);
    EXPECT_EQ(pages.texts(pages.columnIndex("sidnummer"))[0], QStringLiteral("0"));
    // Row 0 has no bytes for the dates, so the reader has to leave this text empty without taking
    // anything from the file.
    EXPECT_EQ(pages.texts(pages.columnIndex("created"))[0], QString());
}

TEST_F(ProjectFileReader, WriteReadWriteIsByteIdenticalWithEveryFamilyFilled)
{
    fillStoreWithEveryFamily(7);
    const std::optional<QByteArray> first = build_project_file_image();
    ASSERT_TRUE(first.has_value());
    // Ties the hand-assembled image to the real writer. If this fails, the offsets used by the cut
    // and damage tests can't be relied on either.
    EXPECT_EQ(*first, imageWithOffsets().bytes);
    // This must be a copy, since the live store is cleared and filled again below.
    const ProjectColumnStore written = doc().store;
    const projectSetting_Memory settings = doc().projectSetting;

    clear_project_lists();
    // Default settings ensure that what is compared afterwards came from the file and was not left
    // over from the fixture.
    doc().projectSetting = projectSetting_Memory();
    ASSERT_EQ(readBytes(*first), 0);
    QString difference;
    EXPECT_TRUE(sameStoreContents(written, doc().store, &difference)) << difference.toStdString();
    EXPECT_EQ(doc().projectSetting.backup_counter, settings.backup_counter + 1);
    // The opener names the project after its file and the save counts on from the stored value.
    doc().projectSetting.nuProjekt = settings.nuProjekt;
    // Reading gives the counter one higher than it was when the image was built, for example 6
    // after 5. Without this step the second image would differ from the first in the counter
    // alone.
    doc().projectSetting.backup_counter -= 1;
    const std::optional<QByteArray> second = build_project_file_image();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, *first);
}

TEST_F(ProjectFileReader, ManyRowsAndManyDeletedRowsAtTheEndReadBack)
{
    // Thousands of rows in one section, read in several blocks; and a last section whose deleted
    // rows (one byte each) outnumber what the rest of the file could hold as active rows, so
    // that its columns grow while it is read.
    fillStoreWithEveryFamily(4);
    columnTable& connections = doc().store.table(StoreFamily::pageConnection);
    for (int k = 0; k < 3000; ++k) {
        const int row = connections.appendEmptyRow();
        // Every seventh row, starting with k = 0, is deleted: 429 of the 3000. Its other columns
        // must be zero too, because the file keeps only the flag of such a row and the comparison
        // would find any other value missing.
        connections.ints(0)[row] = k % 7 == 0 ? 0 : 1;
        for (int c = 1; c < connections.columnCount(); ++c)
            connections.ints(c)[row] = k % 7 == 0 ? 0 : row * 10 + c;
    }
    columnTable& last = doc().store.table(StoreFamily::revRefSymbol);
    for (int row = 0; row < 5000; ++row)
        last.appendEmptyRow();
    // One used row behind the 5000 deleted ones shows that the reader is still in step, and on the
    // right row, after the long run of single bytes.
    const int active = last.appendEmptyRow();
    const int x1 = last.columnIndex("x1");
    last.ints(0)[active] = 1;
    last.ints(x1)[active] = 4711;
    const std::optional<QByteArray> image = build_project_file_image();
    ASSERT_TRUE(image.has_value());
    const ProjectColumnStore written = doc().store;

    clear_project_lists();
    ASSERT_EQ(readBytes(*image), 0);
    QString difference;
    EXPECT_TRUE(sameStoreContents(written, doc().store, &difference, "guid")) << difference.toStdString();
    // The reference still names the live table after the clear and the read, so this counts the
    // rows that came from the file. The deleted rows keep their places, and so the index of the
    // used row is unchanged.
    EXPECT_EQ(last.rowCount(), active + 1);
    EXPECT_EQ(last.ints(x1)[active], 4711);
}

TEST_F(ProjectFileReader, ValuesTheFileNormalises)
{
    // Each case changes one cell, writes, reads and looks at the same cell again. Text columns use
    // held and readText, integer columns value and readValue; the other pair is ignored.
    struct Case {
        const char* name;
        StoreFamily family;
        const char* field;
        int row;
        QString held; // text columns
        qint32 value; // integer columns
        QString readText;
        qint32 readValue;
    };
    // The rotation shows the arithmetic: only one byte is stored, so 300 comes back as 300 - 256 =
    // 44. In the header rows the 5 is replaced by the project's id, and the 55 is lost because row
    // 4 of the graphics is not a jump mark.
    const Case cases[] = {
        { "page number with letters", StoreFamily::pageSummary, "sidnummer", 1, "12A", 0, "12", 0 },
        { "page number without digits", StoreFamily::pageSummary, "sidnummer", 1, "A", 0, "0", 0 },
        { "negative page number", StoreFamily::pageSummary, "sidnummer", 1, "-3", 0, "-3", 0 },
        { "rotation keeps its low byte", StoreFamily::pageGrafik, "rot", 4, "", 300, "", 44 },
        { "second points only of jump marks", StoreFamily::pageGrafik, "x3", 4, "", 55, "", 0 },
        { "logic header row holds projID", StoreFamily::pageLogic, "typ", 0, "", 5, "", kFixtureProjId },
        { "connection header row holds projID", StoreFamily::pageConnection, "typ", 0, "", 5, "",
            kFixtureProjId },
        { "analysis link is not stored", StoreFamily::pageWire, "analysisLink", 1, "", 9, "", 0 },
        { "text of a slot not in use", StoreFamily::pageText, "text", 1, "dropped", 0, "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store has to be filled again for each case, since the one before left it with the
        // values it had read.
        fillStoreWithEveryFamily(4);
        columnTable& table = doc().store.table(c.family);
        // The text field has one column per slot, so it needs the slot as well; the other fields
        // are found by name alone.
        const int column = std::string(c.field) == "text" ? table.columnIndex("text", 0, kFixtureUnusedSlot)
                                                          : table.columnIndex(c.field);
        ASSERT_GE(column, 0);
        const bool isText = table.column(column).kind == ColumnKind::Text;
        if (isText)
            table.texts(column).set(c.row, c.held);
        else
            table.ints(column)[c.row] = c.value;
        const std::optional<QByteArray> image = build_project_file_image();
        ASSERT_TRUE(image.has_value());
        clear_project_lists();
        ASSERT_EQ(readBytes(*image), 0);
        if (isText)
            EXPECT_EQ(table.texts(column)[c.row], c.readText);
        else
            EXPECT_EQ(table.ints(column)[c.row], c.readValue);
    }
}

TEST_F(ProjectFileReader, EveryCutFileFailsAndLeavesTheStoreEmpty)
{
    fillStoreWithEveryFamily(2);
    const Image image = imageWithOffsets();
    // 15 bytes end inside the fourth int32, one byte short of a whole header, so the read fails
    // before it touches the store.
    ASSERT_EQ(readBytes(image.bytes.left(15)), kProjectReadError);
    EXPECT_FALSE(storeIsEmpty()); // a header cut short changes nothing
    // Lengths below 16 leave the store as it was. Without this clear the first rounds of the loop
    // would find the fixture's rows and fail.
    clear_project_lists();
    // Tries every length from nothing to one byte short of the whole file. The ASSERTs stop at the
    // first bad length and print it, instead of reporting thousands.
    for (qint64 size = 0; size < image.bytes.size(); ++size) {
        ASSERT_EQ(readBytes(image.bytes.left(size)), kProjectReadError) << size;
        ASSERT_TRUE(storeIsEmpty()) << size;
    }
    // Only the header and the settings block are needed for the settings.
    EXPECT_EQ(readBytes(image.bytes.left(image.sectionStarts.front()), true), 0);
    EXPECT_EQ(doc().projectSetting.projID, kFixtureProjId);
}

TEST_F(ProjectFileReader, DamagedFilesFail)
{
    fillStoreWithEveryFamily(3);
    const Image image = imageWithOffsets();
    const qint64 textSection = image.sectionStarts[6];
    const qint64 crossRefSection = image.sectionStarts[7];
    struct Case {
        const char* name;
        qint64 offset;
        QByteArray bytes;
    };
    // The offsets count back from a section start: minus 1 is the tag of the section before it,
    // minus 4 an int32 just ahead of it. Integers are stored low byte first, so 71480500 is
    // 346225, one above the right end value, and ffffff7f is 2147483647 rows.
    const Case cases[] = {
        { "wrong tag of the first section", image.sectionStarts[1] - 1, QByteArray(1, 'x') },
        { "value after the text section", crossRefSection - 4, QByteArray::fromHex("01000000") },
        { "wrong end value", image.bytes.size() - 4, QByteArray::fromHex("71480500") },
        { "negative row count", textSection, QByteArray::fromHex("ffffffff") },
        { "huge row count", textSection, QByteArray::fromHex("ffffff7f") },
        { "wrong settings block marker", image.sectionStarts[0] - 4, QByteArray::fromHex("025cbc00") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray damaged = image.bytes;
        // The replacement is as long as what it replaces, so everything after it keeps its offset
        // and only the chosen value is wrong.
        damaged.replace(c.offset, c.bytes.size(), c.bytes);
        // Guards the case itself: if the new bytes equalled the old ones, an intact file would be
        // tested.
        ASSERT_NE(damaged, image.bytes);
        EXPECT_EQ(readBytes(damaged), kProjectReadError);
        EXPECT_TRUE(storeIsEmpty());
    }
}

TEST_F(ProjectFileReader, HeaderWithoutMarkerReadsNothing)
{
    fillStoreWithEveryFamily(1);
    const ProjectColumnStore before = doc().store;
    QByteArray bytes = imageWithOffsets().bytes;
    // Byte 12 is the low byte of the fourth int32, so the marker changes from 79 to 80. This is
    // not reported as an error: the result is 0, the version numbers become 0 and the rows already
    // in the store stay.
    bytes[12] = 80;
    qint32 major = -1, minor = -1, build = -1;
    EXPECT_EQ(read_project_file_bytes(bytes, false, major, minor, build), 0);
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(build, 0);
    EXPECT_TRUE(sameStoreContents(before, doc().store));
}

TEST_F(ProjectFileReader, MissingFileFails)
{
    // Starting from -1 shows that the reader sets the version even when there is no file to open.
    qint32 major = -1, minor = -1, build = -1;
    EXPECT_EQ(read_project_file(dir.path(), QStringLiteral("/none.qlp"), false, major, minor, build),
        kProjectReadError);
    EXPECT_EQ(major, 0);
}

TEST_F(ProjectFileReader, FileReadInPiecesOfAnySizeReadsAsInOne)
{
    // Pieces that end inside every kind of item: counts, flags, integers and texts.
    fillStoreWithEveryFamily(7);
    const std::optional<QByteArray> image = build_project_file_image();
    ASSERT_TRUE(image.has_value());
    const ProjectColumnStore written = doc().store;
    const QString path = dir.filePath(QStringLiteral("Pieces.qlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(*image), image->size());
    file.close();
    // With 1 or 3 bytes no int32 fits into a single piece, so each one has to be put together from
    // several. 4099 is not a multiple of 4, which moves the piece borders through the fields of a
    // longer file.
    for (const qint64 piece : { qint64(1), qint64(3), qint64(64), qint64(4099) }) {
        SCOPED_TRACE(piece);
        clear_project_lists();
        std::optional<ByteReader> in = ByteReader::streamFile(path, piece);
        ASSERT_TRUE(in.has_value());
        qint32 a = -1, b = -1, c = -1;
        ASSERT_EQ(read_project_file_from(*in, false, a, b, c), 0);
        EXPECT_EQ(a, 2);
        QString difference;
        EXPECT_TRUE(sameStoreContents(written, doc().store, &difference)) << difference.toStdString();
    }
    // The open reads the file the same way.
    clear_project_lists();
    qint32 a = -1, b = -1, c = -1;
    ASSERT_EQ(read_project_file(dir.path() + QLatin1Char('/'), QStringLiteral("Pieces.qlp"), false, a, b, c), 0);
    QString difference;
    EXPECT_TRUE(sameStoreContents(written, doc().store, &difference)) << difference.toStdString();
}

TEST_F(ProjectFileReader, FileCutShortWhileItIsReadFailsAndLeavesTheStoreEmpty)
{
    // The file gets shorter after the reader took its size: the read that finds its end fails,
    // whichever section it is in, and nothing half-read stays.
    fillStoreWithEveryFamily(3);
    const Image image = imageWithOffsets();
    const QString path = dir.filePath(QStringLiteral("Cut.qlp"));
    // The cuts fall inside the row count of the first section, inside the graphics section, and in
    // the middle of the end value, where all rows have already been read and must still be thrown
    // away.
    const qint64 cuts[] = { image.sectionStarts[0] + 3, image.sectionStarts[5] + 17, image.bytes.size() - 2 };
    for (const qint64 cut : cuts) {
        SCOPED_TRACE(cut);
        QFile file(path);
        // Opening for writing truncates the file, so each round starts again from the whole image
        // and not from the last cut.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(image.bytes), image.bytes.size());
        file.close();
        std::optional<ByteReader> in = ByteReader::streamFile(path, 256);
        ASSERT_TRUE(in.has_value());
        // The order matters: the reader is opened on the whole file first. Cutting before that
        // would only repeat the test of files that are short from the start.
        ASSERT_TRUE(QFile::resize(path, cut));
        qint32 a = -1, b = -1, c = -1;
        EXPECT_EQ(read_project_file_from(*in, false, a, b, c), kProjectReadError);
        EXPECT_TRUE(storeIsEmpty());
    }
}
