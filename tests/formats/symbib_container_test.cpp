// Library containers: round trips, the oldest uncompressed versions, damaged files, backups.
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "library_fixture.h"
#include "support/deflated_zeros.h"
#include "support/file_bytes.h"
#include "support/resident_memory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace
{

// A library in slot n with one object of every block type, variant blocks included.
void buildEveryBlockLibrary(int n)
{
    makeLibrary(n, { { 1, 44 }, { 4, 49 } });
    for (qint32 typ : { 80, 142, 145, 150, 160, 162, 164 }) {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("S%1").arg(typ));
        h.origoX = 100;
        h.info_symbolID = QStringLiteral("K");
        h.beskrivning[4] = QStringLiteral("four");
        addSymbol(n, h, symbib_count_variants(typ));
    }
    symbolBib_v200 symbol = newHeader(140, QStringLiteral("Relay"));
    symbol.info_groupAntal[1] = 3;
    symbol.plint_allowMultilple = true;
    symbol.edit_changed = true; // stored since the library was read
    addSymbol(n, symbol, 4);

    symbibObjectExtras x;
    x.texts.foretagText_adress1 = { QStringLiteral("Street 1"), QStringLiteral("Gatan 1") };
    x.texts.komponentText_partNummer = QStringLiteral("PN-7");
    x.texts.gravyrText_textFont[4] = QStringLiteral("Arial");
    x.colours.kabelFarger = { QStringLiteral("BN") };
    x.colours.kabelFarger_skarmFinns = true;
    cableRowRecord cableRow;
    cableRow.c0_rowId = 1;
    cableRow.c13_date = { 2023, 1, 2, 3, 4, 5 };
    x.cableRows = { cableRow };
    wireRowRecord wireRow;
    wireRow.c0_rowId = 2;
    wireRow.c5_text = QStringLiteral("H07V-K");
    x.wireRows = { wireRow };
    x.import_bild_bildTyp = 3;
    x.import_bild_stream = QByteArray("\x89PNG\r\n", 6);
    for (qint32 typ : { 189, 190, 191, 192, 193, 195, 196, 197, 198, 199, 210, 216, 194, 200 }) {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("O%1").arg(typ));
        h.info_groups = 1;
        h.edit_XSize = 4200;
        h.beskrivning[1] = QStringLiteral("one");
        if (typ == 199)
            h.status = 5;
        addSymbol(n, h, symbib_count_variants(typ));
        if (typ == 199)
            continue;
        addObject(n, newHeader(190, QStringLiteral("deleted company")));
    }
    symbolBib_v200 gone = newHeader(164, QStringLiteral("gone"));
    symbib_delete_symbol(n, addSymbol(n, gone, 1));
    symbibSlot(n).index[1].info_symID = 0;
}

class SymbibContainer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        folder = dir.path() + QLatin1Char('/');
    }
    void TearDown() override { symbib_reset_state(); }

    symbibSaveOptions saveAs(const QString& name) const
    {
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = folder;
        o.name = name;
        o.now = fixedNow();
        return o;
    }

    QTemporaryDir dir;
    QString folder;
};

// Every entry of slot a equals that of slot b, apart from the flags that only live in memory.
void expectSameIndex(int a, int b)
{
    ASSERT_EQ(symbibSlot(a).entryCount(), symbibSlot(b).entryCount());
    for (int i = 0; i < symbibSlot(a).entryCount(); ++i) {
        SCOPED_TRACE(i);
        symbibIndexEntry x = symbibSlot(a).index[size_t(i)];
        symbibIndexEntry y = symbibSlot(b).index[size_t(i)];
        x.changed = y.changed = 0;
        EXPECT_EQ(x, y);
    }
}

} // namespace

TEST_F(SymbibContainer, EveryBlockTypeRoundTripsByteForByte)
{
    buildEveryBlockLibrary(1);
    const qint32 changedRevision = symbibSlot(1).index[9].revision;
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("lib"))), SymbibSaveResult::Saved);
    const QString path = folder + QStringLiteral("lib.qld");
    EXPECT_EQ(symbibSlot(1).index[0].revision, 1);
    EXPECT_EQ(symbibSlot(1).index[9].revision, changedRevision + 1);

    ASSERT_TRUE(symbib_open_slot(2, path, true));
    EXPECT_EQ(symbibSlot(2).stream, symbibSlot(1).stream);
    expectSameIndex(1, 2);
    for (int id = 0; id < symbibSlot(1).entryCount(); ++id) {
        SCOPED_TRACE(id);
        symbolBib_v200 a = symbib_get_symbolBib(1, id);
        const symbibObjectTexts textsA = symbibState().texts;
        symbolBib_v200 b = symbib_get_symbolBib(2, id);
        a.edit_changed = b.edit_changed = false;
        EXPECT_EQ(a, b);
        EXPECT_TRUE(a.typ > 0 || symbibSlot(1).index[size_t(id)].typ == 0);
        EXPECT_EQ(textsA.foretagText_adress1, symbibState().texts.foretagText_adress1);
        for (int v = 1; v <= symbib_count_variants(a.typ) && a.typ > 0 && id > 1; ++v) {
            std::vector<symbolFil> ea, eb;
            EXPECT_EQ(symbib_read_variant(1, id, v, ea), symbib_read_variant(2, id, v, eb));
            EXPECT_EQ(ea, eb);
        }
    }

    symbibSaveOptions again;
    again.slot2Mode = true;
    again.slot2Path = folder + QStringLiteral("again.qld");
    again.now = fixedNow();
    ASSERT_EQ(symbib_save_container(again), SymbibSaveResult::Saved);
    EXPECT_EQ(readAll(again.slot2Path), readAll(path));
}

TEST_F(SymbibContainer, EmptyLibraryWithOnlyItsReservedRecordsIsValid)
{
    makeLibrary(1);
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("empty"))), SymbibSaveResult::Saved);
    ASSERT_TRUE(symbib_open_slot(3, folder + QStringLiteral("empty.qld"), true));
    EXPECT_EQ(symbibSlot(3).entryCount(), 2);
    EXPECT_EQ(symbib_get_symbolBib(3, 0).typ, symbib_header);
}

// A 2.0.x container: 88-byte records, then the stream without its leading byte 250 and with the
// old header object (description, font, end mark).
QByteArray oldContainer(qint32 build)
{
    const QString description = QStringLiteral("Old");
    const QString font = QStringLiteral("Arial");
    const qint32 oldHeaderEnd = 1 + (2 + 6) + (2 + 10) + 4; // slot stream position after the header

    ByteWriter stream;
    stream.writeString16(description);
    stream.writeString16(font);
    stream.writeI32(symbib_header);
    const qint32 groupPos = oldHeaderEnd; // object 2, a component group
    stream.writeI32(2);
    stream.writeString16(QStringLiteral("G"));
    stream.writeString16(QStringLiteral("Group"));
    stream.writeI32(193);
    stream.writeBytes("\xB2\x60", 2);
    const qint32 variantPos = qint32(1 + stream.size()); // object 3's variant 1
    stream.writeI32(3);
    stream.writeU8(1);
    stream.writeI32(164);
    symbib_write_symbolFil(stream, element(1, 10, 20));
    symbib_write_symbolFil_end(stream);
    const qint32 revisionPos = qint32(1 + stream.size()); // object 3, a revision mark
    stream.writeI32(3);
    stream.writeString16(QStringLiteral("R"));
    stream.writeString16(QString());
    stream.writeI32(164);
    stream.writeI32(5); // origoX
    stream.writeI32(6); // origoY
    stream.writeString16({}); // info_symbolID
    stream.writeI32(0); // edit_XSize
    stream.writeI32(0); // edit_ySize
    stream.writeBytes("\xB2\x60", 2);

    indexObjekt_record r0;
    r0.revision = 4;
    r0.typ = 4; // records 0 to 3
    r0.status = symbib_container_magic;
    r0.alternativ = 2;
    r0.streamPosition = 0;
    r0.info_symID = build;
    indexObjekt_record group;
    group.typ = 193;
    group.streamPosition = groupPos;
    indexObjekt_record revision;
    revision.typ = 164;
    revision.streamPosition = revisionPos;
    revision.start_E1[1] = variantPos;
    ByteWriter file;
    for (const indexObjekt_record& r : { r0, indexObjekt_record {}, group, revision })
        container_encode_record(file, r);
    file.writeBytes(stream.data());
    return file.data();
}

TEST_F(SymbibContainer, ReadsUncompressedContainersOfTheFirstVersions)
{
    for (qint32 build : { 0, 2, 3 }) {
        SCOPED_TRACE(build);
        const QString path = folder + QStringLiteral("old.qld");
        writeAll(path, oldContainer(build));
        ASSERT_TRUE(symbib_open_slot(1, path, true));
        const symbolBib_v200 header = symbib_get_symbolBib(1, 0);
        EXPECT_EQ(header.typ, symbib_header);
        EXPECT_EQ(header.symbolNamn, QStringLiteral("Old"));
        EXPECT_EQ(symbibSlot(1).symbib_lineTypes, symbib_standard_line_types());
        EXPECT_EQ(symbibSlot(1).index[0].info_symID, build); // the version stays until saved
        EXPECT_EQ(symbib_get_symbolBib(1, 2).symbolNamn, QStringLiteral("G"));
        EXPECT_EQ(symbib_get_symbolBib(1, 3).origoY, 6);
        std::vector<symbolFil> elements;
        ASSERT_TRUE(symbib_read_variant(1, 3, 1, elements));
        EXPECT_EQ(elements, std::vector<symbolFil> { element(1, 10, 20) });
    }
}

TEST_F(SymbibContainer, OldContainerCutInsideItsLastObjectIsRefused)
{
    // The last object of the fixture is the revision mark, 34 bytes: id (4), name "R" (2 + 2),
    // description (2), type (4), origoX (4), origoY (4), info_symbolID (2), edit_XSize (4),
    // edit_ySize (4) and the end mark (2). Every cut keeps its start inside the stream.
    const QByteArray whole = oldContainer(0);
    const QString path = folder + QStringLiteral("old.qld");
    struct Case {
        const char* name;
        qsizetype cut; // bytes taken off the end of the file
        bool opens;
    };
    const Case cases[] = {
        { "whole", 0, true },
        { "half the end mark", 1, false },
        { "no end mark", 2, false },
        { "inside edit_ySize", 3, false },
        { "inside the symbol body", 14, false },
        { "only the first byte of the object", 33, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, whole.left(whole.size() - c.cut));
        EXPECT_EQ(symbib_open_slot(1, path, true), c.opens);
        EXPECT_EQ(symbibSlot(1).entryCount(), c.opens ? 4 : 0);
    }

    // A variant block that does not name its object (object 3's id in its head) is refused too.
    QByteArray wrongVariant = whole;
    // Index (4 records), old header (description, font, end mark), object 2 (id, name,
    // description, type, end mark); the file's stream has no leading byte.
    const qint64 variantHead = 4 * 88 + (2 + 6) + (2 + 10) + 4 + 4 + (2 + 2) + (2 + 10) + 4 + 2;
    ASSERT_EQ(wrongVariant.mid(variantHead, 5), QByteArray("\x03\0\0\0\x01", 5));
    wrongVariant[variantHead] = '\x02';
    writeAll(path, wrongVariant);
    EXPECT_FALSE(symbib_open_slot(1, path, true));
}

TEST_F(SymbibContainer, SavingAnOldLibraryWritesTheCurrentVersion)
{
    const QString path = folder + QStringLiteral("old.qld");
    writeAll(path, oldContainer(2));
    ASSERT_TRUE(symbib_open_slot(1, path, true));
    symbibSaveOptions o = saveAs(QStringLiteral("old"));
    o.isNew = false;
    ASSERT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
    EXPECT_EQ(container_read_version(path), (std::array<qint32, 3> { 2, 3, 2 }));
    ASSERT_TRUE(symbib_open_slot(2, path, true));
    EXPECT_EQ(symbib_get_symbolBib(2, 0).typ, symbib_header);
    EXPECT_EQ(symbib_get_symbolBib(2, 3).origoY, 6);
    EXPECT_EQ(symbib_get_symbolBib(2, 0).revision, 5);
}

TEST_F(SymbibContainer, AcceptsExactlyTheListedVersions)
{
    struct Case {
        std::array<qint32, 3> version;
        bool accepted;
        bool compressed;
    };
    const Case cases[] = {
        { { 2, 0, 0 }, true, false },
        { { 2, 0, 3 }, true, false },
        { { 2, 0, 4 }, true, true },
        { { 2, 0, 6 }, true, true },
        { { 2, 0, 7 }, false, true },
        { { 2, 1, 0 }, true, true },
        { { 2, 1, 1 }, false, true },
        { { 2, 2, 9 }, true, true },
        { { 2, 3, 2 }, true, true },
        { { 2, 4, 0 }, false, true },
        { { 1, 0, 0 }, false, true },
        { { 0, 0, 0 }, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.version));
        EXPECT_EQ(container_version_accepted(c.version), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(container_version_compressed(c.version), c.compressed);
        }
    }
}

TEST_F(SymbibContainer, DamagedContainersFailCleanly)
{
    buildEveryBlockLibrary(1);
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("good"))), SymbibSaveResult::Saved);
    const QByteArray good = readAll(folder + QStringLiteral("good.qld"));
    const qint64 indexSize = 88LL * symbibSlot(1).entryCount();
    const QString path = folder + QStringLiteral("bad.qld");

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray hugeCount = good;
    hugeCount[4] = '\xff'; // record count far beyond the file
    hugeCount[5] = '\xff';
    QByteArray negativeCount = good;
    negativeCount[7] = '\x80';
    QByteArray positionBeyond = good;
    positionBeyond[88 * 2 + 19] = '\x7f'; // object 2's stream position
    QByteArray notZlib = good;
    notZlib[indexSize] = '\0'; // the zlib header byte
    ByteWriter wrongFirstByte;
    wrongFirstByte.writeBytes(good.left(indexSize));
    wrongFirstByte.writeBytes(*symbib_deflate(QByteArray("\x01\x02\x03", 3)));
    const Case cases[] = {
        { "empty", QByteArray() },
        { "half a record", good.left(50) },
        { "record 0 only", good.left(88) },
        { "index cut", good.left(indexSize - 1) },
        { "no stream", good.left(indexSize) },
        { "stream cut", good.left(good.size() - 1) },
        { "stream half", good.left(indexSize + (good.size() - indexSize) / 2) },
        { "huge count", hugeCount },
        { "negative count", negativeCount },
        { "position beyond the stream", positionBeyond },
        { "not a zlib stream", notZlib },
        { "stream not starting with 250", wrongFirstByte.data() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.bytes);
        EXPECT_FALSE(symbib_open_slot(2, path, true));
        EXPECT_EQ(symbibSlot(2).entryCount(), 0);
        EXPECT_TRUE(symbibSlot(2).stream.isEmpty());
    }

    // Any single flipped bit is either refused or gives a library every reader survives.
    for (qint64 i = 0; i < good.size(); i += 11) {
        QByteArray flipped = good;
        flipped[i] = char(flipped[i] ^ (1 << (i % 8)));
        writeAll(path, flipped);
        if (!symbib_open_slot(2, path, true))
            continue;
        for (int id = 0; id < symbibSlot(2).entryCount(); ++id) {
            const symbolBib_v200 h = symbib_get_symbolBib(2, id);
            symbib_object_block_end(2, id);
            std::vector<symbolFil> elements;
            for (int v = 1; v <= 8; ++v) {
                symbib_read_variant(2, id, v, elements);
                symbib_get_block_size(2, v, id);
            }
            (void)h;
        }
    }
}

TEST_F(SymbibContainer, StreamGoingOnBeyondItsIndexIsRefusedWithoutInflatingIt)
{
    // A library whose last block is a symbol's object block; its index records, then a
    // stream that inflates to the slot stream and whatever the case adds or takes away.
    makeLibrary(1);
    addSymbol(1, newHeader(160, QStringLiteral("Lamp")), symbib_count_variants(160));
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("lib"))), SymbibSaveResult::Saved);
    const QByteArray good = readAll(folder + QStringLiteral("lib.qld"));
    const qint64 indexSize = 88LL * symbibSlot(1).entryCount();
    const QByteArray stream = symbibSlot(1).stream;
    const QString path = folder + QStringLiteral("bad.qld");

    struct Case {
        const char* name;
        QByteArray head; // the start of the inflated stream
        qint64 zeros; // zero bytes after it
        bool opens;
    };
    const Case cases[] = {
        { "exactly the stream", stream, 0, true },
        { "one byte beyond the last block", stream, 1, false },
        // About 1 MB on disk; inflated whole it would take 1.5 GiB.
        { "1.5 GiB beyond the last block", stream, 3LL << 29, false },
        { "last block cut by its end mark", stream.left(stream.size() - 2), 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter file;
        file.writeBytes(good.left(indexSize));
        file.writeBytes(deflateWithZeros(c.head, c.zeros));
        writeAll(path, file.data());
        EXPECT_EQ(symbib_open_slot(2, path, true), c.opens);
        EXPECT_EQ(symbibSlot(2).stream.size(), c.opens ? stream.size() : 0);
    }
}

// A small file whose index points far into its stream, with nothing but zeros before the block
// it points at: the bytes that belong to no object outweigh the objects, and the library is
// refused before the stream is inflated that far. Bytes between blocks in proportion to them
// (a block left from an earlier store) keep the library readable.
TEST_F(SymbibContainer, AnIndexPointingFarBeyondItsObjectsIsRefusedWithoutInflatingThere)
{
    makeLibrary(1);
    const qint32 lamp = addSymbol(1, newHeader(160, QStringLiteral("Lamp")), symbib_count_variants(160));
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("lib"))), SymbibSaveResult::Saved);
    const QByteArray good = readAll(folder + QStringLiteral("lib.qld"));
    const qint64 streamSize = symbibSlot(1).stream.size();
    const QString path = folder + QStringLiteral("far.qld");

    struct Case {
        const char* name;
        qint64 zeros; // before the lamp's blocks
        bool opens;
    };
    const Case cases[] = {
        { "no gap", 0, true },
        { "a gap of a left block's size", 2000, true },
        // About 256 KB on disk; the reader that inflates up to the position takes 256 MiB.
        { "256 MiB of zeros before the block", qint64(1) << 28, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, containerWithZerosBefore(good, 1, lamp, c.zeros));
        const double before = residentKilobytes();
        EXPECT_EQ(symbib_open_slot(2, path, true), c.opens);
        EXPECT_LT(residentKilobytes() - before, 64 * 1024) << "kB more resident";
        EXPECT_EQ(symbibSlot(2).stream.size(), c.opens ? streamSize + c.zeros : 0);
    }
}

TEST_F(SymbibContainer, BackupsRotate)
{
    struct Case {
        int kept;
        std::vector<int> backups;
    };
    const Case cases[] = { { 2, { 2, 3 } }, { 0, { 1, 2, 3 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        QDir(folder + QStringLiteral("Backup")).removeRecursively();
        QFile::remove(folder + QStringLiteral("lib.qld"));
        buildEveryBlockLibrary(1);
        ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("lib"))), SymbibSaveResult::Saved);
        const QByteArray first = readAll(folder + QStringLiteral("lib.qld"));
        symbibSaveOptions o = saveAs(QStringLiteral("lib"));
        o.isNew = false;
        o.backupsKept = c.kept;
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);

        qint32 counter = 0;
        container_check_header(folder + QStringLiteral("lib.qld"), 0, 0, counter);
        EXPECT_EQ(counter, 4);
        QStringList expected;
        for (int b : c.backups)
            expected << QStringLiteral("lib~%1.qld").arg(b);
        EXPECT_EQ(QDir(folder + QStringLiteral("Backup")).entryList(QDir::Files, QDir::Name), expected);
        if (c.kept == 0) {
            EXPECT_EQ(readAll(folder + QStringLiteral("Backup/lib~1.qld")), first);
        }
        EXPECT_EQ(QDir(folder).entryList({ QStringLiteral("Temp-*") }, QDir::Files), QStringList());
    }
}

TEST_F(SymbibContainer, FailedOrCancelledSavesChangeNothing)
{
    buildEveryBlockLibrary(1);
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("lib"))), SymbibSaveResult::Saved);
    const QString path = folder + QStringLiteral("lib.qld");
    const QByteArray onDisk = readAll(path);
    const auto index = symbibSlot(1).index;

    symbibSaveOptions refused = saveAs(QStringLiteral("lib"));
    refused.isNew = false;
    refused.referencesOk = [](int) { return false; };
    symbibSaveOptions cancelled = refused;
    cancelled.referencesOk = {};
    cancelled.cancelRequested = [] { return true; };
    symbibSaveOptions replacesExisting = saveAs(QStringLiteral("lib"));
    symbibSaveOptions noFolder = refused;
    noFolder.referencesOk = {};
    noFolder.folder = folder + QStringLiteral("missing/");
    struct Case {
        const char* name;
        symbibSaveOptions options;
        SymbibSaveResult result;
    };
    const Case cases[] = {
        { "reference check", refused, SymbibSaveResult::Failed },
        { "cancel", cancelled, SymbibSaveResult::Cancelled },
        { "save-as onto an existing file", replacesExisting, SymbibSaveResult::Failed },
        { "folder missing", noFolder, SymbibSaveResult::Failed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(symbib_save_container(c.options), c.result);
        EXPECT_EQ(readAll(path), onDisk);
        EXPECT_EQ(symbibSlot(1).index, index);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("lib.qld") });
    }
}

TEST_F(SymbibContainer, TemporaryFileNamesHaveNoLeadingZeros)
{
    EXPECT_EQ(symbib_temp_file_name(QTime(9, 5, 7), 0), QStringLiteral("Temp-957.qld"));
    EXPECT_EQ(symbib_temp_file_name(QTime(1, 5, 33), 0), symbib_temp_file_name(QTime(1, 53, 3), 0));
    EXPECT_EQ(symbib_temp_file_name(QTime(1, 5, 33), 2), QStringLiteral("Temp-1533-2.qld"));
}

TEST_F(SymbibContainer, InUseMarkAndCurrentSlot)
{
    makeLibrary(1);
    ASSERT_EQ(symbib_save_container(saveAs(QStringLiteral("lib"))), SymbibSaveResult::Saved);
    const QString path = folder + QStringLiteral("lib.qld");
    const QByteArray before = readAll(path);
    ASSERT_TRUE(container_put_inUse(symbib_inUse_mark, folder, QStringLiteral("lib")));
    QByteArray marked = readAll(path);
    EXPECT_EQ(marked.mid(88 + 20, 4), QByteArray("\xFF\xE0\xF5\x05", 4));
    marked.replace(88 + 20, 4, QByteArray(4, '\0'));
    EXPECT_EQ(marked, before);
    // A library that was never saved gets no empty file of its name.
    EXPECT_FALSE(container_put_inUse(0, folder, QStringLiteral("nothing")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("nothing.qld")));

    ASSERT_TRUE(symbib_open_slot(3, path, true));
    EXPECT_EQ(symbibSlot(3).index[1].info_symID, symbib_inUse_mark);
    EXPECT_TRUE(container_slot_is_current(path, 3));
    symbibSlot(3).index[0].revision = 0; // what a change in library mode does
    EXPECT_FALSE(container_slot_is_current(path, 3));
    const symbolBib_v200 header = symbib_get_symbolBib(3, 0);
    qint32 stored = -1;
    EXPECT_TRUE(container_check_header(path, header.start_E1[5], 1, stored));
    EXPECT_FALSE(container_check_header(path, header.start_E1[5], 2, stored));
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(container_check_header(QString(), 1, 1, stored));
}

namespace
{

// A library whose last object is a picture of `pictureBytes` zero bytes, written the way the
// program writes it but deflated piece by piece, so that a picture of hundreds of MB takes a
// moment and little memory: the container of a picture of 1,000 bytes, with the picture's size
// written where that one has 1,000 and the zeros deflated in place of its bytes (between the
// object's end mark and the block's). The fields that hold the size are found by comparing it
// with the container of a picture of 1,001 bytes.
QByteArray libraryWithPicture(const QString& folder, qint64 pictureBytes)
{
    constexpr qint32 kSmall = 1000;
    QByteArray index[2];
    QByteArray stream[2]; // up to the picture's bytes
    QByteArray tail; // the end mark after them
    for (int i = 0; i < 2; ++i) {
        makeLibrary(1);
        symbolBib_v200 h = newHeader(199, QStringLiteral("Photo"));
        h.status = 5; // an imported picture: its bytes come from the extras
        symbibObjectExtras x;
        x.import_bild_bildTyp = 3;
        x.import_bild_stream = QByteArray(kSmall + i, '\0');
        if (addObject(1, h, x) < 2)
            return {};
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = folder;
        o.name = QStringLiteral("photo%1").arg(i);
        o.now = fixedNow();
        QFile::remove(folder + o.name + QStringLiteral(".qld"));
        if (symbib_save_container(o) != SymbibSaveResult::Saved)
            return {};
        const qint64 indexSize = 88LL * symbibSlot(1).entryCount();
        index[i] = readAll(folder + o.name + QStringLiteral(".qld")).left(indexSize);
        const QByteArray whole = symbibSlot(1).stream;
        const qsizetype bytesAt = whole.lastIndexOf(QByteArray(kSmall + i, '\0'));
        if (bytesAt < 0)
            return {};
        stream[i] = whole.left(bytesAt);
        tail = whole.mid(bytesAt + kSmall + i);
    }
    // Every 32-bit field that reads 1,000 in one and 1,001 in the other takes the new size.
    const auto resized = [pictureBytes](QByteArray small, const QByteArray& large) {
        for (qsizetype at = 0; at + 4 <= small.size() && at + 4 <= large.size(); ++at) {
            if (qFromLittleEndian<qint32>(small.constData() + at) == kSmall
                && qFromLittleEndian<qint32>(large.constData() + at) == kSmall + 1)
                qToLittleEndian<qint32>(qint32(pictureBytes), small.data() + at);
        }
        return small;
    };
    return resized(index[0], index[1]) + deflateWithZeros(resized(stream[0], stream[1]), pictureBytes, tail);
}

} // namespace

// A valid library that unpacks to more than any library needs, or out of proportion to its
// small file, is refused: before the reader holds much more than the bound, and before it is
// inflated at all where its index gives its pictures that size. A picture of a few MB of zeros
// still opens.
TEST_F(SymbibContainer, ALibraryThatUnpacksPastTheBoundIsRefusedAsTooLarge)
{
    struct Case {
        const char* name;
        qint64 pictureBytes;
        SymbibOpenFailure failure;
    };
    const Case cases[] = {
        { "a picture as it was saved", 1000, SymbibOpenFailure::None },
        { "a picture of 8 MB", qint64(8) << 20, SymbibOpenFailure::None },
        { "a picture past the bound", symbib_max_stream_bytes + (qint64(16) << 20),
            SymbibOpenFailure::OutOfProportion },
        { "a picture under the bound, out of proportion to its file",
            symbib_unpack_ratio_from + (qint64(16) << 20), SymbibOpenFailure::OutOfProportion },
    };
    const QString path = folder + QStringLiteral("bomb.qld");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = libraryWithPicture(folder, c.pictureBytes);
        ASSERT_FALSE(file.isEmpty());
        ASSERT_LT(file.size(), 1 << 20); // the file itself is small
        writeAll(path, file);
        const bool peakKnown = resetPeakResidentMemory();
        const double before = residentKilobytes();
        SymbibOpenFailure failure = SymbibOpenFailure::NotRead;
        EXPECT_EQ(symbib_open_slot(2, path, true, &failure), c.failure == SymbibOpenFailure::None);
        EXPECT_EQ(failure, c.failure);
        if (peakKnown) {
            EXPECT_LT(peakResidentKilobytes() - before, 1.5 * double(symbib_max_stream_bytes >> 10));
            // The index gives the picture's size: the library is refused before it is inflated.
            if (c.failure != SymbibOpenFailure::None) {
                EXPECT_LT(peakResidentKilobytes() - before, 16 * 1024);
            }
        }
        if (c.failure == SymbibOpenFailure::None)
            EXPECT_GT(symbibSlot(2).stream.size(), c.pictureBytes);
        else
            EXPECT_TRUE(symbibSlot(2).stream.isEmpty());
    }
    // Damage is no size: a file that is no container says so.
    writeAll(path, QByteArray(300, 'x'));
    SymbibOpenFailure failure = SymbibOpenFailure::None;
    EXPECT_FALSE(symbib_open_slot(2, path, true, &failure));
    EXPECT_EQ(failure, SymbibOpenFailure::NotRead);
}

// The bound holds for the libraries together: a library that fits alone is refused while the
// other slots hold nearly the bound, and opens once they let go.
TEST_F(SymbibContainer, TheBoundHoldsForAllSlotsTogether)
{
    constexpr qint64 kPicture = qint64(8) << 20;
    const QString path = folder + QStringLiteral("eight.qld");
    const QByteArray file = libraryWithPicture(folder, kPicture);
    ASSERT_FALSE(file.isEmpty());
    writeAll(path, file);
    symbib_reset_slot(1); // where the file was made
    struct Case {
        const char* name;
        qint64 othersHold; // bytes in slots 5 and 7, half each
        SymbibOpenFailure failure;
    };
    const Case cases[] = {
        { "the other slots empty", 0, SymbibOpenFailure::None },
        { "the other slots holding nearly the bound", symbib_max_stream_bytes - (qint64(4) << 20),
            SymbibOpenFailure::TooLarge },
        { "the other slots holding the bound", symbib_max_stream_bytes, SymbibOpenFailure::TooLarge },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Never written to, so the other slots take address space but no memory.
        symbibSlot(5).stream = QByteArray(qsizetype(c.othersHold / 2), Qt::Uninitialized);
        symbibSlot(7).stream = QByteArray(qsizetype(c.othersHold - c.othersHold / 2), Qt::Uninitialized);
        EXPECT_EQ(symbib_stream_budget(2), symbib_max_stream_bytes - c.othersHold);
        SymbibOpenFailure failure = SymbibOpenFailure::NotRead;
        EXPECT_EQ(symbib_open_slot(2, path, true, &failure), c.failure == SymbibOpenFailure::None);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(symbibSlot(2).stream.isEmpty(), c.failure != SymbibOpenFailure::None);
        symbib_reset_slot(5);
        symbib_reset_slot(7);
    }
}
